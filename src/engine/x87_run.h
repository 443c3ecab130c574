#pragma once

// The register path called with X in an x87 register: the argument and the
// value never pass through memory, which costs more than the run of a short
// program.

#include "engine/calc_machine.h"
#include "engine/x87.h"

#include <cstdint>

namespace curvex {

// What the register path reads besides the program and the slots.
struct TX87Context {
    long double* Result;
    const long double* Ln10;
};
extern const TX87Context X87Context;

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
    for (int i = 0; i < count; ++i) {
        long double x = xs[i];
        errors[i] = static_cast<std::int32_t>(RunOnRegisters(x));
        ys[i] = x;
    }
    FinishRegisterBatch(xs, ys, errors, count);
}

} // namespace curvex
