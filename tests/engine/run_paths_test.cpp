#include "engine_test_util.h"

#include "engine/x87.h"
#include "engine/x87_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace curvex {
namespace {

constexpr const char* Functions[] = {
    "ARCSINH", "ARCCOSH", "ARCTANH", "ARCCSCH", "ARCSECH", "ARCCOTH", "ARCSIN", "ARCCOS", "ARCTAN",
    "ARCCSC",  "ARCSEC",  "ARCCOT",  "SINH",    "COSH",    "TANH",    "CSCH",   "SECH",   "COTH",
    "SIN",     "COS",     "TAN",     "CSC",     "SEC",     "COT",     "EXP",    "GRINT",  "INT",
    "SQRT",    "SQUARE",  "TRUNC",   "ROUND",   "FRAC",    "ABS",     "LN",     "LOG",    "FACT",
};
// Integral ones inside and outside what fild loads from 16 bits, and powers'
// exponents of every kind.
constexpr const char* Constants[] = {"0",     "1",        "2",        "3",      "0.5",   "10",   "2.5",  "1000",
                                     "12000", "PI",       "E",        "0.001",  "(-1)",  "(-2)", "(-3)", "32767",
                                     "32768", "(-32768)", "(-32769)", "(-0.5)", "65537", "(1/3)"};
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
        case 0: return Rng() % 2 ? "X" : "Z";
        case 1: return Rng() % 4 ? "X" : "(-X)";
        case 2: return Constants[Rng() % std::size(Constants)];
        case 3:
        case 4: return std::string(Functions[Rng() % std::size(Functions)]) + "(" + Make(depth - 1) + ")";
        default: return "(" + Make(depth - 1) + Operators[Rng() % std::size(Operators)] + Make(depth - 1) + ")";
        }
    }

    long double Argument()
    {
        static const long double special[] = {0.0L,
                                              -0.0L,
                                              1.0L,
                                              -1.0L,
                                              0.5L,
                                              -0.5L,
                                              2.0L,
                                              -2.0L,
                                              3.0L,
                                              -3.0L,
                                              20.0L,
                                              21.0L,
                                              12000.0L,
                                              -12000.0L,
                                              9223372036854775808.0L,
                                              1e-4000L,
                                              1e-4940L, // denormal
                                              1e30L,
                                              -1e30L,
                                              std::numeric_limits<long double>::max(),
                                              std::numeric_limits<long double>::infinity(),
                                              -std::numeric_limits<long double>::infinity(),
                                              std::numeric_limits<long double>::quiet_NaN(),
                                              -std::numeric_limits<long double>::quiet_NaN()};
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

TOutcome RunOn(const TFuncCalc& calc, long double x, long double z, testing::TPath path)
{
    ExprError error = 0;
    const long double value = testing::RunOnPath(calc, x, z, path, error);
    return {error, value, ProgCounter, StackTop};
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Runs calc on every path at (x, z): the register paths must give what the
// memory path gives, value bit for bit, error code, where the run stopped; and
// every run leaves the control word, an empty register stack and clear fault
// flags. Returns the reference outcome.
TOutcome ExpectSameOnEveryPath(const TFuncCalc& calc, const std::string& text, long double x, long double z)
{
    const std::uint16_t controlWord = x87::ControlWord();
    const TOutcome slow = RunOn(calc, x, z, testing::TPath::Memory);
    for (const testing::TPath path : {testing::TPath::Registers, testing::TPath::RegistersAt}) {
        const TOutcome fast = RunOn(calc, x, z, path);
        const auto where = [&] {
            return text + " at x = " + std::to_string(static_cast<double>(x)) +
                   ", z = " + std::to_string(static_cast<double>(z)) + " (" + testing::PathName(path) + ")";
        };
        EXPECT_EQ(x87::ControlWord(), controlWord) << where();
        EXPECT_EQ(x87::TagWord(), 0xFFFF) << where();
        EXPECT_EQ(x87::StatusWord() & x87::FaultFlags, 0) << where();
        EXPECT_EQ(fast.Error, slow.Error) << where();
        EXPECT_EQ(fast.Counter, slow.Counter) << where();
        if (fast.Error == 0 && slow.Error == 0) {
            EXPECT_TRUE(SameBits(fast.Value, slow.Value)) << where() << ": " << fast.Value << " against " << slow.Value;
            EXPECT_EQ(fast.Top, slow.Top) << where();
        }
    }
    return slow;
}

TEST(RunPaths, AgreeOnRandomPrograms)
{
    TExpressionMaker maker(20261222);
    int compared = 0, failed = 0, onRegisters = 0;
    for (int program = 0; program < 4000; ++program) {
        const std::string text = maker.Make(1 + program % 7);
        TFuncCalc calc;
        if (!calc.SetFunction(TVarSet::vsXZ, text))
            continue; // folded to an error
        onRegisters += calc.Code()[0].X87Handler != 0;
        for (int sample = 0; sample < 8; ++sample) {
            const long double x = maker.Argument(), z = maker.Argument();
            failed += ExpectSameOnEveryPath(calc, text, x, z).Error != 0;
            ++compared;
            if (::testing::Test::HasFailure())
                return;
        }
    }
    // The mix reaches both outcomes often, and mostly fits the registers.
    EXPECT_GT(compared, 20000);
    EXPECT_GT(failed, compared / 10);
    EXPECT_LT(failed, compared * 9 / 10);
    EXPECT_GT(onRegisters, 2000);
}

// Every handler that takes a shortcut of its own, at the arguments where its
// checks decide: a push run together with the operator after it (X at each
// depth, small constants, constant exponents of each kind), constants that
// fild loads, and the hand-written functions.
TEST(RunPaths, AgreeOnEveryShortcut)
{
    // clang-format off
    const char* const texts[] = {
        "X+1", "X-1", "X*3", "X/4", "X/(-7)", "X/0", "X-32768", "X*(-32768)", "X+32767", "X-32769", "X*0.1", "X/0.5",
        "X+(-0)", "X*0", "1/X", "1+X", "1-X", "3*X", "(X+1)+X", "(X+1)-X", "(X+1)*X", "(X+1)/X",
        "1+(2+X*(3+X/(4+X)))", "1+(1+(1+(1+(1+X))))", "1+(1+(1+(1+(1+X/2))))", "Z*X+Z", "X^2", "X^3", "X^(-2)",
        "X^(-3)", "X^1", "X^(-1)", "X^0.5", "X^(-0.5)", "X^2.5", "X^0", "X^32768", "X^65537", "X^1000000", "X^(1/3)",
        "X^1E-4000", "(X+1)^2", "X^X", "2^X", "(-2)^X", "SIN(X)", "COS(X)", "TAN(X)", "CSC(X)", "SEC(X)", "COT(X)",
        "EXP(X)", "INT(X)", "TRUNC(X)", "SQRT(X)", "SQUARE(X)", "ABS(X)", "LN(X)", "LOG(X)", "ARCTAN(X)", "ARCSIN(X)",
        "FACT(X)", "ROUND(X)", "FRAC(X)", "GRINT(X)", "X/Z", "LN(X*Z)", "SQRT(Z-X)", "LOG(Z)", "Z^2", "(X+Z)/(X-Z)"
    };
    // clang-format on
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double xs[] = {0.0L,
                              -0.0L,
                              1.0L,
                              -1.0L,
                              2.0L,
                              -2.0L,
                              0.5L,
                              -0.5L,
                              -7.0L,
                              3.0L,
                              1e-4940L,
                              1e4000L,
                              -1e4000L,
                              9223372036854775808.0L,
                              -9223372036854775807.0L,
                              inf,
                              -inf,
                              nan};
    for (const char* text : texts) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(TVarSet::vsXZ, text)) << text;
        EXPECT_NE(calc.Code()[0].X87Handler, 0) << text << " does not take the register path";
        for (const long double x : xs) {
            for (const long double z : {2.0L, -0.0L, nan})
                ExpectSameOnEveryPath(calc, text, x, z);
        }
    }
}

// Programs deeper than the registers, and a power with too little room for
// its scratch values, take the memory path and still agree.
TEST(RunPaths, ProgramsTooDeepForTheRegisters)
{
    const char* const texts[] = {
        "X+(X+(X+(X+(X+(X+(X+(X+X)))))))",  "1+(2+(3+(4+(5+(6+(7+X))))))",
        "1+(1+(1+(1+(1+(1+X/2)))))",        "X+(X+(X+(X^Z)))",
        "X*(X*(X*(X*(X*(X*(X*SIN(X)))))))",
    };
    for (const char* text : texts) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(TVarSet::vsXZ, text)) << text;
        EXPECT_EQ(calc.Code()[0].X87Handler, 0) << text;
        for (const long double x : {-2.0L, 0.0L, 1.5L})
            ExpectSameOnEveryPath(calc, text, x, 3.0L);
    }
}

// A batch gives each x what a run of its own gives, whether the batch is
// clean, holds domain errors, raises a fault flag part way, or does not fit
// the registers; the machine state is that of the last run.
TEST(RunPaths, BatchesAgreeWithSingleRuns)
{
    const char* const texts[] = {
        "SIN(X)*X^2+COS(3*X)", "SQRT(X)+LN(X)", "1/X", "EXP(X*12000)", "X+(X+(X+(X+(X+(X+(X+(X+X)))))))", "TAN(X)"};
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const std::vector<std::vector<long double>> batches = {
        {1.0L},
        {0.5L, 1.0L, 2.0L, 3.0L},
        {1.0L, -1.0L, 0.0L, 2.0L},  // domain errors inside
        {1.0L, 2.0L, 1.0L, 0.0L},   // ... and last
        {0.5L, 0.01L, 1.0L, -2.0L}, // EXP(X*12000) overflows part way
        {2.0L, nan, 9223372036854775808.0L, 3.0L},
    };
    for (const char* text : texts) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, text)) << text;
        for (const auto& xs : batches) {
            std::vector<long double> ys(xs.size());
            std::vector<std::int32_t> errors(xs.size());
            CurProgram = calc.Code();
            CurProgramLen = calc.CodeLen();
            RunCurrentProgramAtEach(xs.data(), ys.data(), errors.data(), static_cast<int>(xs.size()));
            const TOutcome batchEnd{CalcError, CalcStack[1], ProgCounter, StackTop};
            EXPECT_EQ(x87::TagWord(), 0xFFFF) << text;
            EXPECT_EQ(x87::StatusWord() & x87::FaultFlags, 0) << text;
            TOutcome single{};
            for (std::size_t i = 0; i < xs.size(); ++i) {
                single = RunOn(calc, xs[i], 0.0L, testing::TPath::Memory);
                EXPECT_EQ(errors[i], single.Error) << text << " at x = " << static_cast<double>(xs[i]);
                if (single.Error == 0) {
                    EXPECT_TRUE(SameBits(ys[i], single.Value)) << text << " at x = " << static_cast<double>(xs[i]);
                }
            }
            EXPECT_EQ(batchEnd.Error, single.Error) << text;
            EXPECT_EQ(batchEnd.Counter, single.Counter) << text;
            if (single.Error == 0) {
                EXPECT_TRUE(SameBits(batchEnd.Value, single.Value)) << text;
                EXPECT_EQ(batchEnd.Top, single.Top) << text;
            }
        }
    }
}

// A column batch gives each column what a run of its own at its x gives, and
// the row offset of the value by the clamp, whether the columns are clean,
// hold errors or poles, raise a fault part way or do not fit the registers.
TEST(RunPaths, ColumnBatchesAgreeWithSingleRuns)
{
    const char* const texts[] = {"SIN(3*X)+X/3",
                                 "SQRT(X)+LN(X)",
                                 "1/X",
                                 "EXP(X*12000)",
                                 "TAN(X)*100000",
                                 "X*10^300",
                                 "X+(X+(X+(X+(X+(X+(X+(X+X)))))))"};
    struct TView {
        double CenterX, Zoom, CenterY;
        int First, Count;
    } const views[] = {
        {0, 35, 0, -499, 128},  {0, 35, 0, -7, 14},       {120, 2, -3, 0, 1},
        {-1e6, 0.5, 1e6, 5, 3}, {0.25, 4, 0.5, -60, 121}, // rows at exact halves
    };
    for (const char* text : texts) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, text)) << text;
        for (const TView& view : views) {
            std::vector<long double> ys(view.Count);
            std::vector<std::int32_t> rows(view.Count), errors(view.Count);
            TX87Columns job;
            job.CenterX = view.CenterX;
            job.Zoom = view.Zoom;
            job.CenterY = view.CenterY;
            job.Top = view.CenterY + 515;
            job.Bottom = view.CenterY - 516;
            job.Ys = ys.data();
            job.Rows = rows.data();
            job.Errors = errors.data();
            job.First = view.First;
            job.Count = view.Count;
            CurProgram = calc.Code();
            CurProgramLen = calc.CodeLen();
            RunCurrentProgramAtColumns(job);
            const TOutcome batchEnd{CalcError, CalcStack[1], ProgCounter, StackTop};
            EXPECT_EQ(x87::TagWord(), 0xFFFF) << text;
            EXPECT_EQ(x87::StatusWord() & x87::FaultFlags, 0) << text;
            TOutcome single{};
            for (int i = 0; i < view.Count; ++i) {
                const long double x = (view.First + i + static_cast<long double>(view.CenterX)) / view.Zoom;
                single = RunOn(calc, x, 0.0L, testing::TPath::Memory);
                ASSERT_EQ(errors[i], single.Error) << text << " at x = " << static_cast<double>(x);
                if (single.Error != 0)
                    continue;
                EXPECT_TRUE(SameBits(ys[i], single.Value)) << text << " at x = " << static_cast<double>(x);
                const long double s = single.Value * static_cast<long double>(view.Zoom);
                const long double c = std::isnan(s) ? job.Bottom : std::clamp<long double>(s, job.Bottom, job.Top);
                EXPECT_EQ(rows[i], static_cast<int>(std::nearbyint(view.CenterY - c)))
                    << text << " at x = " << static_cast<double>(x);
            }
            EXPECT_EQ(batchEnd.Error, single.Error) << text;
            EXPECT_EQ(batchEnd.Counter, single.Counter) << text;
            if (single.Error == 0) {
                EXPECT_TRUE(SameBits(batchEnd.Value, single.Value)) << text;
                EXPECT_EQ(batchEnd.Top, single.Top) << text;
            }
        }
    }
}

// The register path keeps the state of the unit as it found it, also after
// domain errors, faults and programs too deep for it.
TEST(RunPaths, LeaveTheUnitAsTheyFoundIt)
{
    const char* const texts[] = {
        "SQRT(X)",                         // domain error
        "EXP(X*12000)",                    // overflow, re-run step by step
        "X/(X-1)",                         // division by zero
        "FACT(X+20)",                      // factorial too big, through the C++ body
        "X+(X+(X+(X+(X+(X+(X+(X+X)))))))", // deeper than the registers
        "X^(Z+(X+(X+(X*SIN(X+COT(X))))))", // power with a deep operand
    };
    // A rounding mode and precision other than the defaults must survive too.
    const std::uint16_t saved = x87::ControlWord();
    for (const std::uint16_t controlWord : {saved, static_cast<std::uint16_t>(saved ^ 0x0C00)}) {
        asm volatile("fldcw %0" ::"m"(controlWord));
        for (const char* text : texts) {
            TFuncCalc calc;
            ASSERT_TRUE(calc.SetFunction(TVarSet::vsXZ, text)) << text;
            for (const long double x : {-1.0L, 1.0L, 2.0L}) {
                for (const testing::TPath path : {testing::TPath::Registers, testing::TPath::RegistersAt}) {
                    RunOn(calc, x, 0.5L, path);
                    EXPECT_EQ(x87::ControlWord(), controlWord) << text;
                    EXPECT_EQ(x87::TagWord(), 0xFFFF) << text;
                }
            }
        }
    }
    asm volatile("fldcw %0" ::"m"(saved));
}

} // namespace
} // namespace curvex
