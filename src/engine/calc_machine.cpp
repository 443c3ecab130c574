#include "engine/calc_machine.h"

#include "engine/x87.h"
#include "engine/x87_run.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace curvex {
namespace {

using namespace x87;

// A domain check or computation on one value: returns 0 or an error kind.
using TFunctionBody = int (*)(long double& x);
// The same for a binary operator, a := a op b.
using TBinaryBody = int (*)(long double& a, long double b);

inline TCalcStep Fail(int error, const TCalcInstr* next)
{
    CalcError = error;
    return {nullptr, next};
}

template <TFunctionBody Body> TCalcStep FunctionRoutine(long double* top, const TCalcInstr* ip)
{
    if (const int error = Body(*top))
        return Fail(error, ip + 1);
    return {top, ip + 1};
}

template <TBinaryBody Body> TCalcStep BinaryRoutine(long double* top, const TCalcInstr* ip)
{
    if (const int error = Body(top[-1], top[0]))
        return Fail(error, ip + 1);
    return {top - 1, ip + 1};
}

TCalcStep PushConst(long double* top, const TCalcInstr* ip)
{
    top[1] = ip->Value;
    return {top + 1, ip + 1};
}

template <int Slot> TCalcStep PushVar(long double* top, const TCalcInstr* ip)
{
    top[1] = CalcVars[Slot];
    return {top + 1, ip + 1};
}

// Fused routines: pushes and the instruction after them that consumes the
// values. Source 0 is the constant of the push, 1 and 2 the variable slots.
template <int Source> inline long double Fetch(const TCalcInstr* push)
{
    if constexpr (Source == 0)
        return push->Value;
    else
        return CalcVars[Source];
}

template <TBinaryBody Body, int Source> TCalcStep PushThenBinary(long double* top, const TCalcInstr* ip)
{
    if (const int error = Body(top[0], Fetch<Source>(ip)))
        return Fail(error, ip + 2);
    return {top, ip + 2};
}

template <TBinaryBody Body, int Source1, int Source2>
TCalcStep TwoPushesThenBinary(long double* top, const TCalcInstr* ip)
{
    long double a = Fetch<Source1>(ip);
    if (const int error = Body(a, Fetch<Source2>(ip + 1)))
        return Fail(error, ip + 3);
    top[1] = a;
    return {top + 1, ip + 3};
}

template <TFunctionBody Body, int Source> TCalcStep PushThenFunction(long double* top, const TCalcInstr* ip)
{
    long double x = Fetch<Source>(ip);
    if (const int error = Body(x))
        return Fail(error, ip + 2);
    top[1] = x;
    return {top + 1, ip + 2};
}

int AddBody(long double& a, long double b)
{
    a = a + b;
    return 0;
}

int SubtractBody(long double& a, long double b)
{
    a = a - b;
    return 0;
}

int MultiplyBody(long double& a, long double b)
{
    a = a * b;
    return 0;
}

int DivideBody(long double& a, long double b)
{
    if (b == 0.0L)
        return CalcDivByZero;
    a = a / b;
    return 0;
}

// a^b, always through exp and ln.
int PowerOf(long double a, long double b, long double& result)
{
    if (a == 0.0L) {
        if (b == 0.0L)
            return CalcBadPower;
        result = 0.0L;
    } else if (b == 0.0L) {
        result = 1.0L;
    } else if (a > 0.0L) {
        result = Exp(b * Ln(a));
    } else if (Frac(b) != 0.0L) {
        return CalcBadPower;
    } else if (b == 1.0L) {
        result = a;
    } else if (b == -1.0L) {
        result = 1.0L / a;
    } else if (Frac(b / 2.0L) == 0.0L) {
        result = Exp(b * Ln(Abs(a)));
    } else {
        result = -Exp(b * Ln(Abs(a)));
    }
    return 0;
}

int PowerBody(long double& a, long double b) { return PowerOf(a, b, a); }

// Ln 10 through the machine's own logarithm.
const long double Ln10 = Ln(10.0L);

int ArcSinh(long double& x)
{
    x = Ln(x + Sqrt(x * x + 1.0L));
    return 0;
}

int ArcCosh(long double& x)
{
    if (x < 1.0L)
        return CalcDomain;
    x = Ln(x + Sqrt(x * x - 1.0L));
    return 0;
}

int ArcTanh(long double& x)
{
    if (Abs(x) >= 1.0L)
        return CalcDomain;
    x = 0.5L * Ln((x + 1.0L) / (1.0L - x));
    return 0;
}

int ArcCsch(long double& x)
{
    if (x == 0.0L)
        return CalcDomain;
    x = Ln(Sqrt(x * x + 1.0L) / Abs(x) + 1.0L / x);
    return 0;
}

int ArcSech(long double& x)
{
    if (x <= 0.0L || x > 1.0L)
        return CalcDomain;
    x = Ln((Sqrt(1.0L - x * x) + 1.0L) / x);
    return 0;
}

int ArcCoth(long double& x)
{
    if (Abs(x) <= 1.0L)
        return CalcDomain;
    x = 0.5L * Ln((x + 1.0L) / (x - 1.0L));
    return 0;
}

int ArcSin(long double& x)
{
    if (x < -1.0L || x > 1.0L)
        return CalcDomain;
    if (x == 1.0L)
        x = Pi / 2.0L;
    else if (x == -1.0L)
        x = -Pi / 2.0L;
    else
        x = Atan(x / Sqrt(1.0L - x * x));
    return 0;
}

int ArcCos(long double& x)
{
    if (x < -1.0L || x > 1.0L)
        return CalcDomain;
    if (x == 1.0L)
        x = 0.0L;
    else if (x == -1.0L)
        x = Pi;
    else
        x = Pi / 2.0L + Atan(-x / Sqrt(1.0L - x * x));
    return 0;
}

int ArcTan(long double& x)
{
    x = Atan(x);
    return 0;
}

int ArcCsc(long double& x)
{
    if (x > -1.0L && x < 1.0L)
        return CalcDomain;
    x = 1.0L / x;
    return ArcSin(x);
}

int ArcSec(long double& x)
{
    if (x > -1.0L && x < 1.0L)
        return CalcDomain;
    x = 1.0L / x;
    return ArcCos(x);
}

int ArcCot(long double& x)
{
    if (x > 0.0L)
        x = Atan(1.0L / x);
    else if (x < 0.0L)
        x = Atan(1.0L / x) + Pi;
    else
        x = Pi / 2.0L;
    return 0;
}

// The hyperbolic functions use both exponentials as written, so a large |x|
// overflows even where the true value is bounded.
int Sinh(long double& x)
{
    x = (Exp(x) - Exp(-x)) * 0.5L;
    return 0;
}

int Cosh(long double& x)
{
    x = (Exp(x) + Exp(-x)) * 0.5L;
    return 0;
}

int Tanh(long double& x)
{
    const long double ep = Exp(x), em = Exp(-x);
    x = (ep - em) / (ep + em);
    return 0;
}

int Csch(long double& x)
{
    if (x == 0.0L)
        return CalcDomain;
    x = 2.0L / (Exp(x) - Exp(-x));
    return 0;
}

int Sech(long double& x)
{
    x = 2.0L / (Exp(x) + Exp(-x));
    return 0;
}

int Coth(long double& x)
{
    if (x == 0.0L)
        return CalcDomain;
    const long double ep = Exp(x), em = Exp(-x);
    x = (ep + em) / (ep - em);
    return 0;
}

// The processor cannot reduce arguments of 2^63 and above; they give 0.
inline bool Reducible(long double x) { return Abs(x) < TwoPow63; }

int SinF(long double& x)
{
    x = Reducible(x) ? x87::Sin(x) : 0.0L;
    return 0;
}

int CosF(long double& x)
{
    x = Reducible(x) ? x87::Cos(x) : 0.0L;
    return 0;
}

void SinAndCos(long double x, long double& s, long double& c)
{
    if (Reducible(x)) {
        SinCos(x, s, c);
    } else {
        s = 0.0L;
        c = 0.0L;
    }
}

int TanF(long double& x)
{
    long double s, c;
    SinAndCos(x, s, c);
    if (c == 0.0L)
        return CalcDomain;
    x = s / c;
    return 0;
}

int CscF(long double& x)
{
    long double s, c;
    SinAndCos(x, s, c);
    if (s == 0.0L)
        return CalcDomain;
    x = 1.0L / s;
    return 0;
}

int SecF(long double& x)
{
    long double s, c;
    SinAndCos(x, s, c);
    if (c == 0.0L)
        return CalcDomain;
    x = 1.0L / c;
    return 0;
}

int CotF(long double& x)
{
    long double s, c;
    SinAndCos(x, s, c);
    if (s == 0.0L)
        return CalcDomain;
    x = c / s;
    return 0;
}

int ExpF(long double& x)
{
    x = Exp(x);
    return 0;
}

int GrInt(long double& x)
{
    if (x < 0.0L && Frac(x) != 0.0L)
        x = Trunc(x) - 1.0L;
    else
        x = Trunc(x);
    return 0;
}

int TruncF(long double& x)
{
    x = Trunc(x);
    return 0;
}

int SqrtF(long double& x)
{
    if (x < 0.0L)
        return CalcDomain;
    x = Sqrt(x);
    return 0;
}

int Square(long double& x)
{
    x = x * x;
    return 0;
}

// Halves round away from zero.
int RoundF(long double& x)
{
    const long double t = Trunc(x);
    if (Abs(x - t) >= 0.5L)
        x = x >= 0.0L ? t + 1.0L : t - 1.0L;
    else
        x = t;
    return 0;
}

int FracF(long double& x)
{
    x = Frac(x);
    return 0;
}

int AbsF(long double& x)
{
    x = Abs(x);
    return 0;
}

int LnF(long double& x)
{
    if (x <= 0.0L)
        return CalcDomain;
    x = Ln(x);
    return 0;
}

int LogF(long double& x)
{
    if (x <= 0.0L)
        return CalcDomain;
    x = Ln(x) / Ln10;
    return 0;
}

int Fact(long double& x)
{
    if (x == 0.0L) {
        x = 1.0L;
        return 0;
    }
    if (x < 0.0L || Frac(x) != 0.0L)
        return CalcDomain;
    if (x > 20.0L)
        return CalcFactTooBig;
    long double r = x, t = x;
    while (t > 2.0L) {
        t = t - 1.0L;
        r = r * t;
    }
    x = r;
    return 0;
}

template <TFunctionBody... Bodies> struct TFunctionTables {
    static constexpr TFunctionBody Body[] = {Bodies...};
    static constexpr TCalcRoutine Plain[] = {FunctionRoutine<Bodies>...};
    // After a push of source 1 or 2; constants never reach a function.
    static constexpr TCalcRoutine AfterPush[3][sizeof...(Bodies)] = {
        {},
        {PushThenFunction<Bodies, 1>...},
        {PushThenFunction<Bodies, 2>...},
    };
};
// Codes 8 to 43, in token-code order.
using FunctionTables =
    TFunctionTables<ArcSinh, ArcCosh, ArcTanh, ArcCsch, ArcSech, ArcCoth, ArcSin, ArcCos, ArcTan, ArcCsc, ArcSec,
                    ArcCot, Sinh, Cosh, Tanh, Csch, Sech, Coth, SinF, CosF, TanF, CscF, SecF, CotF, ExpF, GrInt, TruncF,
                    SqrtF, Square, TruncF, RoundF, FracF, AbsF, LnF, LogF, Fact>;
static_assert(std::size(FunctionTables::Plain) == OpLastFunction - OpFirstFunction + 1);

template <TBinaryBody Body> struct TFusedBinary {
    static constexpr TCalcRoutine AfterPush[3] = {PushThenBinary<Body, 0>, PushThenBinary<Body, 1>,
                                                  PushThenBinary<Body, 2>};
    // Two constants never meet: folding has combined them.
    static constexpr TCalcRoutine AfterTwoPushes[3][3] = {
        {nullptr, TwoPushesThenBinary<Body, 0, 1>, TwoPushesThenBinary<Body, 0, 2>},
        {TwoPushesThenBinary<Body, 1, 0>, TwoPushesThenBinary<Body, 1, 1>, TwoPushesThenBinary<Body, 1, 2>},
        {TwoPushesThenBinary<Body, 2, 0>, TwoPushesThenBinary<Body, 2, 1>, TwoPushesThenBinary<Body, 2, 2>},
    };
};

template <TBinaryBody... Bodies> struct TBinaryTables {
    static constexpr TCalcRoutine Plain[] = {BinaryRoutine<Bodies>...};
    static constexpr const TCalcRoutine (*AfterPush[])[3] = {&TFusedBinary<Bodies>::AfterPush...};
    static constexpr const TCalcRoutine (*AfterTwoPushes[])[3][3] = {&TFusedBinary<Bodies>::AfterTwoPushes...};
};
// Operators 3 to 7: + - * / ^
using BinaryTables = TBinaryTables<AddBody, SubtractBody, MultiplyBody, DivideBody, PowerBody>;

bool IsBinaryOp(std::int32_t op) { return op >= OpPlus && op <= OpPower; }
bool IsFunctionOp(std::int32_t op) { return op >= OpFirstFunction && op <= OpLastFunction; }

// 0 for a constant push, 1 or 2 for a variable push, -1 for anything else.
int PushSource(std::int32_t op)
{
    if (op == OpConst)
        return 0;
    if (op == OpVar1 || op == OpVar2)
        return op - OpVar1 + 1;
    return -1;
}

// A routine that runs code[0] and the one or two instructions after it, with
// the number of instructions it covers; nullptr when none applies.
TCalcRoutine FusedRoutine(const TCalcInstr* code, int remaining, int& covers)
{
    const int first = PushSource(code[0].Op);
    if (first < 0 || remaining < 2)
        return nullptr;
    const int second = PushSource(code[1].Op);
    if (second >= 0 && remaining >= 3 && IsBinaryOp(code[2].Op)) {
        covers = 3;
        return (*BinaryTables::AfterTwoPushes[code[2].Op - OpPlus])[first][second];
    }
    covers = 2;
    if (IsBinaryOp(code[1].Op))
        return (*BinaryTables::AfterPush[code[1].Op - OpPlus])[first];
    if (IsFunctionOp(code[1].Op))
        return FunctionTables::AfterPush[first][code[1].Op - OpFirstFunction];
    return nullptr;
}

std::int32_t FaultKind(std::uint16_t status)
{
    // An overflow or a division by zero yields an infinity that later
    // operations may turn into an invalid one, never the reverse.
    if (status & OverflowFlag)
        return CalcOverflow;
    if (status & ZeroDivideFlag)
        return CalcDivByZero;
    return CalcInvalidOp;
}

enum class TFaultCheck { AtEnd, AfterEachRoutine };

// Runs the program. Checked after each routine, the first fault ends the run
// with its code; otherwise the flags are left for the caller to read once.
template <TFaultCheck Check> long double* RunLoop(const TCalcInstr* code, int len, int& executed)
{
    long double* top = CalcStack;
    const TCalcInstr* ip = code;
    const TCalcInstr* const end = code + len;
    while (ip < end) {
        const TCalcStep step = ip->Routine(top, ip);
        top = step.Top;
        ip = step.Next;
        if constexpr (Check == TFaultCheck::AfterEachRoutine) {
            if (const std::uint16_t status = StatusWord() & FaultFlags) {
                CalcError = FaultKind(status);
                top = nullptr;
            }
        }
        if (!top)
            break;
    }
    executed = static_cast<int>(ip - code);
    return top;
}

// A fault was flagged somewhere in the run: run again one routine at a time to
// find which came first, a fault or a domain error.
long double* RunStepwise(const TCalcInstr* code, int len, int& executed)
{
    ClearFlags();
    CalcError = 0;
    long double* top = RunLoop<TFaultCheck::AfterEachRoutine>(code, len, executed);
    ClearFlags();
    return top;
}

// The register path (x87_run.S). Its result's low half is 0 with the value at
// Result, an error kind with the failing instruction's 1-based index in the
// high half, or -1 when the program was not prepared for it.
extern "C" std::uint64_t CurvexRunOnX87(const TCalcInstr* code, const TCalcInstr* end, const long double* vars,
                                        const TX87Context* context);

// The memory path, and the step-by-step re-run after a fault. registerOutcome
// is what the register path left: an error kind, or -1 when it did not run.
__attribute__((noinline)) void RunThroughMemory(std::int32_t registerOutcome, std::uint32_t failedAt)
{
    int executed = 0;
    long double* top = nullptr;
    if (registerOutcome >= 0) {
        CalcError = registerOutcome;
        executed = registerOutcome == 0 ? CurProgramLen : static_cast<int>(failedAt);
        top = registerOutcome == 0 ? CalcStack + 1 : nullptr;
    } else {
        CalcError = 0;
        top = RunLoop<TFaultCheck::AtEnd>(CurProgram, CurProgramLen, executed);
    }
    if (StatusWord() & FaultFlags)
        top = RunStepwise(CurProgram, CurProgramLen, executed);
    ProgCounter = executed;
    if (top)
        StackTop = static_cast<int>(top - CalcStack);
}

// The functions with handlers of their own in the register path.
enum : std::int32_t {
    OpArcTan = 16,
    OpSin = 26,
    OpCos = 27,
    OpTan = 28,
    OpCsc = 29,
    OpSec = 30,
    OpCot = 31,
    OpExp = 32,
    OpInt = 34,
    OpSqrt = 35,
    OpSquare = 36,
    OpTrunc = 37,
    OpAbs = 40,
    OpLn = 41,
    OpLog = 42,
};

// Register path handlers: the operator and function codes, then these.
enum : std::int32_t {
    X87PushConst = 44,
    X87PushVar2 = 46,
    X87PushSmallInt = 47, // the value in the high half
    X87PushX = 48,        // + the number of values above X
    X87FiniteX = 55,      // tests X first; the handler in the second byte (x87_run.S knows the number)
    // A push fused with the operator after it:
    X87OpWithX = 56,     // + 8 * (op - OpPlus) + the values above X; + - * /
    X87OpWithSmall = 88, // + op - OpPlus; + - * /, the constant in the high half
    X87PowerBy = 92,     // + the kind of constant exponent, + 5 for a small one
    X87XThen = 128,      // + function code - OpFirstFunction: X at the start, then the function
};

// What a constant exponent decides in PowerOf when the base is negative.
enum : std::int32_t {
    ExponentFraction,
    ExponentOne,
    ExponentMinusOne,
    ExponentEven,
    ExponentOdd,
};

// The x87 registers the register path has: X below the operand stack.
constexpr int X87Registers = 8;

// How many values a handler pushes beyond the stack it finds, at its deepest.
int X87Scratch(std::int32_t op)
{
    switch (op) {
    case OpPlus:
    case OpMinus:
    case OpTimes:
    case OpDivide: return 0;
    case OpPower: return 4; // frac of the exponent, through trunc
    case OpSin:
    case OpCos:
    case OpTan:
    case OpCsc:
    case OpSec:
    case OpCot:
    case OpExp:
    case OpInt:
    case OpTrunc: return 2;
    case OpLn:
    case OpLog:
    case OpArcTan: return 1;
    default: return 0; // no scratch, or spilled around the C++ body
    }
}

// A constant that fild loads exactly (an int16, not -0) comes from the handler
// field, which is cheaper than the 80-bit load. 0 for a constant that is not
// finite: the register path relies on finite ones.
std::int32_t ConstHandler(long double v)
{
    if (!(Abs(v) <= std::numeric_limits<long double>::max()))
        return 0;
    if (!(v >= -32768.0L && v <= 32767.0L) || (v == 0.0L && __builtin_signbitl(v)))
        return X87PushConst;
    const auto small = static_cast<std::int16_t>(v);
    if (small != v)
        return X87PushConst;
    return X87PushSmallInt | static_cast<std::int32_t>(static_cast<std::uint16_t>(small)) << 16;
}

// Whether the register path has a handler of its own for the function rather
// than calling its C++ body.
bool HasOwnX87Handler(std::int32_t op)
{
    switch (op) {
    case OpArcTan:
    case OpSin:
    case OpCos:
    case OpTan:
    case OpCsc:
    case OpSec:
    case OpCot:
    case OpExp:
    case OpInt:
    case OpSqrt:
    case OpSquare:
    case OpTrunc:
    case OpAbs:
    case OpLn:
    case OpLog: return true;
    default: return false;
    }
}

// The kind of a constant exponent for X87PowerBy, or -1 when the general
// power handler must decide (0, not finite, or so small that halving rounds).
int ExponentKind(long double c)
{
    if (!(Abs(c) <= std::numeric_limits<long double>::max()) || Abs(c) < 0x1p-16000L)
        return -1;
    if (Frac(c) != 0.0L)
        return ExponentFraction;
    if (c == 1.0L)
        return ExponentOne;
    if (c == -1.0L)
        return ExponentMinusOne;
    return Frac(c / 2.0L) == 0.0L ? ExponentEven : ExponentOdd;
}

// The handler of a push at code[0] run together with the operator after it,
// or 0. depth counts the values above X before the push.
std::int32_t FusedX87Handler(const TCalcInstr* code, int remaining, int depth, std::int32_t pushHandler)
{
    if (remaining < 2)
        return 0;
    if (code[0].Op == OpVar1 && depth == 0 && IsFunctionOp(code[1].Op))
        return HasOwnX87Handler(code[1].Op) ? X87XThen + code[1].Op - OpFirstFunction : 0;
    if (!IsBinaryOp(code[1].Op) || depth < 1)
        return 0;
    const std::int32_t op = code[1].Op;
    const std::int32_t smallHigh = pushHandler & ~0xFF;
    const bool small = (pushHandler & 0xFF) == X87PushSmallInt;
    if (code[0].Op == OpVar1)
        return op == OpPower ? 0 : X87OpWithX + 8 * (op - OpPlus) + depth;
    if (code[0].Op != OpConst)
        return 0;
    if (op == OpPower) {
        const int kind = ExponentKind(code[0].Value);
        return kind < 0 ? 0 : (X87PowerBy + kind + (small ? 5 : 0)) | smallHigh;
    }
    if (!small || (op == OpDivide && code[0].Value == 0.0L))
        return 0;
    return (X87OpWithSmall + op - OpPlus) | smallHigh;
}

// The handlers of a program on the register path, or all 0 when it needs
// more registers than there are.
void BindX87Handlers(TCalcInstr* code, int codeLen)
{
    int depth = 0; // values above X
    bool fits = codeLen > 0;
    bool uncheckedDomain = false; // domain checks left to the fault flags
    for (int i = 0; i < codeLen && fits; ++i) {
        const std::int32_t op = code[i].Op;
        int handler = 0, pops = 0, pushes = 1, scratch = X87Scratch(op);
        if (op == OpConst) {
            handler = ConstHandler(code[i].Value);
            scratch = 1;
        } else if (op == OpVar1) {
            handler = X87PushX + depth;
            scratch = 1;
        } else if (op == OpVar2) {
            handler = X87PushVar2;
            scratch = 3; // the value and its finiteness test
        } else if (IsBinaryOp(op)) {
            handler = op;
            pops = 2;
        } else if (IsFunctionOp(op)) {
            handler = op;
            pops = 1;
        }
        fits = handler != 0 && depth >= pops && 1 + depth + scratch <= X87Registers;
        if (pushes > pops) {
            if (const std::int32_t fused = FusedX87Handler(code + i, codeLen - i, depth, handler))
                handler = fused;
        }
        code[i].X87Handler = handler;
        depth += pushes - pops;
        uncheckedDomain = uncheckedDomain || op == OpSqrt || op == OpLn || op == OpLog || op == OpDivide;
    }
    if (!fits || depth != 1) {
        for (int i = 0; i < codeLen; ++i)
            code[i].X87Handler = 0;
    } else if (uncheckedDomain) {
        code[0].X87Handler = (code[0].X87Handler & ~0xFFFF) | (code[0].X87Handler & 0xFF) << 8 | X87FiniteX;
    }
}

} // namespace

const TX87Context X87Context{&CalcStack[1], &Ln10};
const TX87Context X87BatchContext{nullptr, &Ln10};

long double FinishRegisterRun(std::uint64_t outcome)
{
    RunThroughMemory(static_cast<std::int32_t>(outcome), static_cast<std::uint32_t>(outcome >> 32));
    return CalcStack[1];
}

namespace {

// The runs of a batch that did not finish cleanly, the x of run i being
// xOf(i), and the machine state after the last.
template <class XOf> void FinishBatch(XOf xOf, long double* ys, std::int32_t* errors, int count)
{
    if (count <= 0)
        return;
    // A fault flag cannot be traced to its run: all of them again, one by one.
    const bool faulted = StatusWord() & FaultFlags;
    if (faulted)
        ClearFlags();
    for (int i = 0; i < count; ++i) {
        if (faulted || errors[i] != 0) {
            ys[i] = RunCurrentProgramAt(xOf(i));
            errors[i] = CalcError;
        }
    }
    const int last = count - 1;
    if (!faulted && errors[last] == 0) {
        CalcVars[1] = xOf(last);
        CalcStack[1] = ys[last];
        CalcError = 0;
        ProgCounter = CurProgramLen;
        StackTop = 1;
    }
}

} // namespace

void FinishRegisterBatch(const long double* xs, long double* ys, std::int32_t* errors, int count)
{
    FinishBatch([xs](int i) { return xs[i]; }, ys, errors, count);
}

namespace {

// The row offsets of the values. Rounding and the subtraction from CenterY
// are monotonic, so clamping the rounded offset between those of Top and
// Bottom gives what clamping the product first gives; only a product whose
// offset does not fit an int (or is not a number) needs the clamp itself.
// That leaves a short loop of x87 steps and one of integer steps.
void ColumnRows(const TX87Columns& job)
{
    const long double* y = job.Ys;
    std::int32_t* out = job.Rows;
    int n = job.Count;
    const bool cleanBefore = !(StatusWord() & FaultFlags);
    asm volatile("fldl %[centerY]\n\t"
                 "fldl %[zoom]\n"
                 "1:\n\t"
                 "fldt (%[y])\n\t"
                 "fmul %%st(1), %%st\n\t"
                 "fsubr %%st(2), %%st\n\t" // centerY - s
                 "fistpl (%[out])\n\t"     // INT_MIN when it does not fit
                 "addq $16, %[y]\n\t"
                 "addq $4, %[out]\n\t"
                 "decl %[n]\n\t"
                 "jnz 1b\n\t"
                 "fstp %%st(0)\n\t"
                 "fstp %%st(0)"
                 : [y] "+r"(y), [out] "+r"(out), [n] "+r"(n)
                 : [centerY] "m"(job.CenterY), [zoom] "m"(job.Zoom)
                 : "st", "st(1)", "st(2)", "cc", "memory");
    const std::int32_t top = RoundToInt(job.CenterY - static_cast<long double>(job.Top));
    const std::int32_t bottom = RoundToInt(job.CenterY - static_cast<long double>(job.Bottom));
    bool outside = false;
    for (int i = 0; i < job.Count; ++i) {
        const std::int32_t r = job.Rows[i];
        outside |= r == std::numeric_limits<std::int32_t>::min();
        job.Rows[i] = std::clamp(r, top, bottom);
    }
    if (!outside)
        return;
    for (int i = 0; i < job.Count; ++i) {
        if (job.Rows[i] == top)
            job.Rows[i] = job.Row(job.Ys[i]);
    }
    // The conversions that did not fit raised invalid; the runs did not.
    if (cleanBefore)
        ClearFlags();
}

} // namespace

void RunCurrentProgramAtColumns(TX87Columns& job)
{
    if (job.Count <= 0)
        return;
    CurvexRunOnX87Columns(CurProgram, CurProgram + CurProgramLen, CalcVars, &X87BatchContext, &job);
    FinishBatch([&job](int i) { return job.ColumnX(i); }, job.Ys, job.Errors, job.Count);
    ColumnRows(job);
}

// The functions of the register path without a handler of their own: the body
// of the function op applied to *x; 0 or an error kind.
extern "C" __attribute__((visibility("hidden"))) int CurvexX87Function(std::int32_t op, long double* x)
{
    return FunctionTables::Body[op - OpFirstFunction](*x);
}

TCalcRoutine RoutineForOp(std::int32_t op)
{
    if (op == OpConst)
        return PushConst;
    if (op == OpVar1)
        return PushVar<1>;
    if (op == OpVar2)
        return PushVar<2>;
    if (IsBinaryOp(op))
        return BinaryTables::Plain[op - OpPlus];
    if (IsFunctionOp(op))
        return FunctionTables::Plain[op - OpFirstFunction];
    return nullptr;
}

void BindRoutines(TCalcInstr* code, int codeLen)
{
    for (int i = 0; i < codeLen; ++i)
        code[i].Routine = RoutineForOp(code[i].Op);
    for (int i = 0; i < codeLen;) {
        int covers = 1;
        if (const TCalcRoutine fused = FusedRoutine(code + i, codeLen - i, covers))
            code[i].Routine = fused;
        else
            covers = 1;
        i += covers;
    }
    BindX87Handlers(code, codeLen);
}

// The fault flags stay clear between runs, so a clean run costs one status read.
void RunCurrentProgram(TRunPath path)
{
    if (path == TRunPath::Registers) {
        const std::uint64_t outcome = CurvexRunOnX87(CurProgram, CurProgram + CurProgramLen, CalcVars, &X87Context);
        const auto error = static_cast<std::int32_t>(outcome);
        if (error == 0 && !(StatusWord() & FaultFlags)) [[likely]] {
            CalcError = 0;
            ProgCounter = CurProgramLen;
            StackTop = 1;
            return;
        }
        RunThroughMemory(error, static_cast<std::uint32_t>(outcome >> 32));
        return;
    }
    RunThroughMemory(-1, 0);
}

long double RunProgram(const TCalcInstr* code, int codeLen, long double v1, long double v2, std::int32_t& errorCode,
                       TRunPath path)
{
    CurProgram = code;
    CurProgramLen = codeLen;
    CalcVars[1] = v1;
    CalcVars[2] = v2;
    RunCurrentProgram(path);
    errorCode = CalcError;
    return CalcStack[1];
}

long double ApplyOperation(TCalcRoutine routine, int operandCount, long double a, long double b,
                           std::int32_t& errorCode)
{
    ClearFlags();
    CalcError = 0;
    StackTop = operandCount;
    CalcStack[1] = a;
    CalcStack[2] = b;
    const TCalcInstr instr{.Routine = routine};
    routine(CalcStack + operandCount, &instr);
    if (const std::uint16_t status = StatusWord() & FaultFlags) {
        CalcError = FaultKind(status);
        ClearFlags();
    }
    errorCode = CalcError;
    return CalcError == 0 ? CalcStack[1] : 0.0L;
}

} // namespace curvex
