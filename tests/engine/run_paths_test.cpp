#include "engine_test_util.h"

#include "engine/x87.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace curvex {
namespace {

constexpr const char* Functions[] = {
    "ARCSINH", "ARCCOSH", "ARCTANH", "ARCCSCH", "ARCSECH", "ARCCOTH", "ARCSIN", "ARCCOS", "ARCTAN",
    "ARCCSC",  "ARCSEC",  "ARCCOT",  "SINH",    "COSH",    "TANH",    "CSCH",   "SECH",   "COTH",
    "SIN",     "COS",     "TAN",     "CSC",     "SEC",     "COT",     "EXP",    "GRINT",  "INT",
    "SQRT",    "SQUARE",  "TRUNC",   "ROUND",   "FRAC",    "ABS",     "LN",     "LOG",    "FACT",
};
constexpr const char* Constants[] = {"0", "1", "2", "3", "0.5", "10", "2.5", "1000", "12000", "PI", "E", "0.001"};
constexpr char Operators[] = {'+', '-', '*', '/', '^'};

// Random expressions over X and Z: every function and operator, constants
// that hit the special cases, nesting deep enough to exceed the registers.
class TExpressionMaker {
public:
    explicit TExpressionMaker(unsigned seed) : Rng(seed) {}

    std::string Make(int depth)
    {
        const unsigned pick = depth <= 0 ? Rng() % 3 : Rng() % 8;
        switch (pick) {
        case 0:
            return Rng() % 2 ? "X" : "Z";
        case 1:
            return Rng() % 4 ? "X" : "(-X)";
        case 2:
            return Constants[Rng() % std::size(Constants)];
        case 3:
        case 4:
            return std::string(Functions[Rng() % std::size(Functions)]) + "(" + Make(depth - 1) + ")";
        default:
            return "(" + Make(depth - 1) + Operators[Rng() % std::size(Operators)] + Make(depth - 1) + ")";
        }
    }

    long double Argument()
    {
        static const long double special[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.5L, -0.5L, 2.0L, -2.0L, 3.0L, -3.0L,
                                              20.0L, 21.0L, 12000.0L, -12000.0L, 9223372036854775808.0L, 1e-4000L,
                                              1e30L, -1e30L};
        if (Rng() % 2)
            return special[Rng() % std::size(special)];
        return std::uniform_real_distribution<double>(-10.0, 10.0)(Rng);
    }

private:
    std::mt19937 Rng;
};

struct TOutcome {
    std::int32_t Error;
    long double Value;
    int Counter;
    int Top;
};

TOutcome RunOn(const TFuncCalc& calc, long double x, long double z, TRunPath path)
{
    ExprError error = 0;
    const long double value = RunProgram(calc.Code.get(), calc.CodeLen, x, z, error, path);
    return {error, value, ProgCounter, StackTop};
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Both paths agree on the value bit for bit, the error code, and where the run
// stopped; every run leaves the control word, an empty register stack and
// clear fault flags.
TEST(RunPaths, AgreeOnRandomPrograms)
{
    TExpressionMaker maker(20261222);
    const std::uint16_t controlWord = x87::ControlWord();
    int compared = 0, failed = 0;
    for (int program = 0; program < 4000; ++program) {
        const std::string text = maker.Make(1 + program % 7);
        TFuncCalc calc;
        if (!calc.SetFunction(TVarSet::vsXZ, text))
            continue; // folded to an error
        for (int sample = 0; sample < 8; ++sample) {
            const long double x = maker.Argument(), z = maker.Argument();
            const TOutcome fast = RunOn(calc, x, z, TRunPath::Registers);
            ASSERT_EQ(x87::ControlWord(), controlWord) << text;
            ASSERT_EQ(x87::TagWord(), 0xFFFF) << text;
            ASSERT_EQ(x87::StatusWord() & x87::FaultFlags, 0) << text;
            const TOutcome slow = RunOn(calc, x, z, TRunPath::Memory);
            ASSERT_EQ(fast.Error, slow.Error) << text << " at x = " << x << ", z = " << z;
            ASSERT_EQ(fast.Counter, slow.Counter) << text << " at x = " << x << ", z = " << z;
            if (fast.Error == 0) {
                ASSERT_TRUE(SameBits(fast.Value, slow.Value))
                    << text << " at x = " << x << ", z = " << z << ": " << fast.Value << " against " << slow.Value;
                ASSERT_EQ(fast.Top, slow.Top) << text;
            } else {
                ++failed;
            }
            ++compared;
        }
    }
    // The mix reaches both outcomes often.
    EXPECT_GT(compared, 20000);
    EXPECT_GT(failed, compared / 10);
    EXPECT_LT(failed, compared * 9 / 10);
}

// The register path keeps the state of the unit as it found it, also after
// domain errors, faults and programs too deep for it.
TEST(RunPaths, LeaveTheUnitAsTheyFoundIt)
{
    const char* const texts[] = {
        "SQRT(X)",                           // domain error
        "EXP(X*12000)",                      // overflow, re-run step by step
        "X/(X-1)",                           // division by zero
        "FACT(X+20)",                        // factorial too big, through the C++ body
        "X+(X+(X+(X+(X+(X+(X+(X+X)))))))",   // deeper than the registers
        "X^(Z+(X+(X+(X*SIN(X+COT(X))))))",   // power with a deep operand
    };
    // A rounding mode and precision other than the defaults must survive too.
    const std::uint16_t saved = x87::ControlWord();
    for (const std::uint16_t controlWord : {saved, static_cast<std::uint16_t>(saved ^ 0x0C00)}) {
        asm volatile("fldcw %0" ::"m"(controlWord));
        for (const char* text : texts) {
            TFuncCalc calc;
            ASSERT_TRUE(calc.SetFunction(TVarSet::vsXZ, text)) << text;
            for (const long double x : {-1.0L, 1.0L, 2.0L}) {
                RunOn(calc, x, 0.5L, TRunPath::Registers);
                EXPECT_EQ(x87::ControlWord(), controlWord) << text;
                EXPECT_EQ(x87::TagWord(), 0xFFFF) << text;
            }
        }
    }
    asm volatile("fldcw %0" ::"m"(saved));
}

} // namespace
} // namespace curvex
