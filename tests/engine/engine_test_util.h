#pragma once

#include "engine/compiler.h"
#include "engine/func_calc.h"

#include <cmath>
#include <string>

namespace curvex::testing {

struct TRunResult {
    ExprError Error = 0;
    long double Value = 0.0L;
};

inline constexpr TRunPath BothPaths[] = {TRunPath::Registers, TRunPath::Memory};

inline const char* PathName(TRunPath path) { return path == TRunPath::Registers ? "registers" : "memory"; }

// Compiles text for X and Z and runs it once.
inline TRunResult CompileAndRun(const std::string& text, long double x, long double z = 0.0L,
                                TRunPath path = TRunPath::Registers)
{
    TFuncCalc calc;
    if (!calc.SetFunction(TVarSet::vsXZ, text))
        return {calc.ErrorCode, 0.0L};
    TRunResult result;
    result.Value = RunProgram(calc.Code.get(), calc.CodeLen, x, z, result.Error, path);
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
