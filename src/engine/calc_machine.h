#pragma once

// The evaluation machine: postfix programs of TCalcInstr run on a stack of
// extended reals. Its state is process-wide, like the shared token list, so
// runs are not re-entrant.

#include <cstdint>

namespace curvex {

inline constexpr int MaxCalcTokens = 526;

// Operation codes of tokens and instructions.
enum : std::int32_t {
    OpOpenParen = 1,
    OpCloseParen = 2,
    OpPlus = 3,
    OpMinus = 4,
    OpTimes = 5,
    OpDivide = 6,
    OpPower = 7,
    OpFirstFunction = 8, // ARCSINH
    OpLastFunction = 43, // FACT
    OpConst = 1000,
    OpVar1 = 5001,
    OpVar2 = 5002,
};

// Machine error kinds raised while running.
enum : std::int32_t {
    CalcDivByZero = 9,
    CalcDomain = 10,
    CalcBadPower = 11,
    CalcFactTooBig = 12,
    CalcOverflow = 13,
    CalcUnderflow = 14,
    CalcInvalidOp = 15,
};

struct TCalcInstr;

// What a routine leaves: the new stack top (nullptr after it set CalcError)
// and the next instruction to run.
struct TCalcStep {
    long double* Top;
    const TCalcInstr* Next;
};

// A routine executes the instruction at ip on the stack whose top is top.
using TCalcRoutine = TCalcStep (*)(long double* top, const TCalcInstr* ip);

struct TCalcInstr {
    TCalcRoutine Routine = nullptr;
    std::int32_t Op = 0;
    // The register path's handler in the low byte, 0 when the program does not
    // fit that path; a small integral constant in the high half.
    std::int32_t X87Handler = 0;
    long double Value = 0.0L;
};

// Machine state, one per process: every compiled program runs on this one
// stack and these variable slots, indexed from 1.
inline long double CalcStack[MaxCalcTokens + 1];
inline int StackTop = 0;
inline long double CalcVars[3];
inline std::int32_t CalcError = 0;
inline const TCalcInstr* CurProgram = nullptr;
inline int CurProgramLen = 0;
inline int ProgCounter = 0;

// The routine that executes Op; nullptr for codes that never occur in a program.
TCalcRoutine RoutineForOp(std::int32_t op);

// Sets the routines of a finished program: each from its Op, except that a push
// directly followed by the operator or function that consumes it gets a routine
// doing both, which then skips that next instruction. Also sets the register
// path's handlers when the whole program fits that path.
void BindRoutines(TCalcInstr* code, int codeLen);

// Where a run keeps its operand stack. Both give the same values, error codes
// and machine state.
enum class TRunPath {
    Registers, // the x87 register stack; deeper programs and faulted runs go through memory
    Memory,    // CalcStack, one routine call per instruction
};

// Runs CurProgram with CalcVars as they stand; CalcError and CalcStack[1] hold
// the outcome.
void RunCurrentProgram(TRunPath path = TRunPath::Registers);

// Sets CurProgram and both slots, runs, and returns the value (meaningless when
// errorCode is non-zero).
long double RunProgram(const TCalcInstr* code, int codeLen, long double v1, long double v2, std::int32_t& errorCode,
                       TRunPath path = TRunPath::Registers);

// Applies one routine to one or two operands, as constant folding does. The
// value is 0 when errorCode is non-zero.
long double ApplyOperation(TCalcRoutine routine, int operandCount, long double a, long double b,
                           std::int32_t& errorCode);

} // namespace curvex
