#pragma once

// The register path called with X in an x87 register: the argument and the
// value never pass through memory, which costs more than the run of a short
// program.

#include "engine/calc_machine.h"
#include "engine/x87.h"

#include <cstddef>
#include <cstdint>

namespace curvex {

// What the register path reads besides the program and the slots.
struct TX87Context {
    long double* Result;
    const long double* Ln10;
};
extern const TX87Context X87Context;
// The same without a result slot: a batch leaves each value in st0 only.
extern const TX87Context X87BatchContext;

extern "C" void CurvexRunOnX87Each(const TCalcInstr* code, const TCalcInstr* end, const long double* vars,
                                   const TX87Context* context, const long double* xs, long double* ys,
                                   std::int32_t* errors, int count);

// The rest of a run that the register path did not finish cleanly (a fault
// flag, an error, a program it does not take); returns CalcStack[1].
long double FinishRegisterRun(std::uint64_t outcome);

// One run of the register path with X = x, which becomes the value (x again
// when the low half of the outcome is not 0). The fault flags are left as the
// run left them.
[[gnu::always_inline]] inline std::uint64_t RunOnRegisters(long double& x)
{
    std::uint64_t outcome;
    // Below the red zone; every register the assembly or its C++ calls may
    // change is declared.
    asm volatile("sub $128, %%rsp\n\t"
                 "call CurvexRunOnX87At\n\t"
                 "add $128, %%rsp"
                 : "+t"(x), "=a"(outcome)
                 : "D"(CurProgram), "S"(CurProgram + CurProgramLen), "d"(CalcVars), "c"(&X87Context)
                 : "r8", "r9", "r10", "r11", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)", "xmm0",
                   "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12",
                   "xmm13", "xmm14", "xmm15", "cc", "memory");
    return outcome;
}

// RunCurrentProgram with CalcVars[1] = x: the same outcome and machine state,
// the value also returned.
inline long double RunCurrentProgramAt(long double x)
{
    const std::uint64_t outcome = RunOnRegisters(x);
    if (static_cast<std::uint32_t>(outcome) == 0 && !(x87::StatusWord() & x87::FaultFlags)) [[likely]] {
        CalcError = 0;
        ProgCounter = CurProgramLen;
        StackTop = 1;
        return x;
    }
    return FinishRegisterRun(outcome);
}

// The runs of RunCurrentProgramAtEach that did not finish cleanly, and the
// machine state after the last.
void FinishRegisterBatch(const long double* xs, long double* ys, std::int32_t* errors, int count);

// RunCurrentProgramAt at each xs[i]: ys[i] the value, errors[i] the error
// code, and the machine state as after the last. The fault flags are read once
// for the whole batch, which lets the processor overlap the runs (reading them
// waits for every instruction before); a batch in which one was raised runs
// again one x at a time.
inline void RunCurrentProgramAtEach(const long double* xs, long double* ys, std::int32_t* errors, int count)
{
    CurvexRunOnX87Each(CurProgram, CurProgram + CurProgramLen, CalcVars, &X87BatchContext, xs, ys, errors, count);
    FinishRegisterBatch(xs, ys, errors, count);
}

// The columns of a plot, run in one batch: column First + i stands for
// x = (First + i + CenterX) / Zoom, and a value y becomes the row offset
// CenterY - clamp(y * Zoom, Bottom, Top) rounded, a product that is not a
// number counting as below Bottom. The numbers are doubles (which the caller
// has found to hold its long doubles exactly); the offsets must lie within
// the int range for every product in [Bottom, Top].
struct TX87Columns {
    double CenterX = 0, Zoom = 1, Top = 0, Bottom = 0, CenterY = 0;
    long double* Ys = nullptr;
    std::int32_t* Rows = nullptr;
    std::int32_t* Errors = nullptr;
    std::int32_t First = 0, Count = 0;

    long double ColumnX(int i) const { return (First + i + static_cast<long double>(CenterX)) / Zoom; }
    int Row(long double y) const
    {
        const long double s = y * Zoom;
        const long double c = !(s >= Bottom) ? Bottom : s > Top ? Top : s;
        return x87::RoundToInt(CenterY - c);
    }
};
static_assert(offsetof(TX87Columns, Zoom) == 8 && offsetof(TX87Columns, CenterY) == 32 &&
              offsetof(TX87Columns, Ys) == 40 && offsetof(TX87Columns, Errors) == 56 &&
              offsetof(TX87Columns, First) == 64 && offsetof(TX87Columns, Count) == 68);

extern "C" void CurvexRunOnX87Columns(const TCalcInstr* code, const TCalcInstr* end, const long double* vars,
                                      const TX87Context* context, TX87Columns* job);

// RunCurrentProgramAt at the x of each column: Errors[i] the error code,
// Ys[i] the value, Rows[i] its row offset (of no meaning after an error), and
// the machine state as after the last.
void RunCurrentProgramAtColumns(TX87Columns& job);

} // namespace curvex
