#pragma once

#include "engine/compiler.h"
#include "engine/func_calc.h"
#include "engine/x87_run.h"

#include <cmath>
#include <string>

namespace curvex::testing {

struct TRunResult {
    ExprError Error = 0;
    long double Value = 0.0L;
};

// The ways to run a program: the register path with X in its slot or handed
// over in st0, and the memory path, which is the reference.
enum class TPath { Registers, RegistersAt, Memory };
inline constexpr TPath AllPaths[] = {TPath::Registers, TPath::RegistersAt, TPath::Memory};

inline const char* PathName(TPath path)
{
    return path == TPath::Registers ? "registers" : path == TPath::RegistersAt ? "registers, X in st0" : "memory";
}

// Runs a compiled program once with X = x and Z = z.
inline long double RunOnPath(const TFuncCalc& calc, long double x, long double z, TPath path, ExprError& error)
{
    if (path != TPath::RegistersAt)
        return RunProgram(calc.Code(), calc.CodeLen(), x, z, error,
                          path == TPath::Registers ? TRunPath::Registers : TRunPath::Memory);
    CurProgram = calc.Code();
    CurProgramLen = calc.CodeLen();
    CalcVars[2] = z;
    const long double value = RunCurrentProgramAt(x);
    error = CalcError;
    return value;
}

// Compiles text for X and Z and runs it once.
inline TRunResult CompileAndRun(const std::string& text, long double x, long double z = 0.0L,
                                TPath path = TPath::Registers)
{
    TFuncCalc calc;
    if (!calc.SetFunction(TVarSet::vsXZ, text))
        return {calc.ErrorCode(), 0.0L};
    TRunResult result;
    result.Value = RunOnPath(calc, x, z, path, result.Error);
    return result;
}

inline TRunResult EvalConst(const std::string& text)
{
    TRunResult result;
    result.Value = EvalConstExpr(text, result.Error);
    return result;
}

// Relative closeness for values computed through exp and ln.
inline bool NearlyEqual(long double a, long double b, long double relTol = 1e-17L)
{
    if (a == b)
        return true;
    return std::fabs(a - b) <= relTol * std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace curvex::testing
