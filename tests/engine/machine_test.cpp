/*
 * Checks the values and faults that compiled programs and single operations produce. A table
 * drives each operation on all three run paths and once more through constant folding, and the
 * results must agree to the last bit. The remaining tests look at zero tests in trigonometry, the
 * order in which faults are reported, and state that outlives a run. That state is the processor's
 * status flags and the globals CurProgram, CalcVars, CalcStack and CalcError, so one run could
 * disturb the next.
 */
#include "engine_test_util.h"

#include "engine/x87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace curvex {
namespace {

using testing::CompileAndRun;
using testing::EvalConst;
using testing::NearlyEqual;

constexpr long double Pi = x87::Pi;
// Not a tolerance for the closeness test but a mark: rows with it are compared by plain equality.
constexpr long double Exact = 0.0L;
// A relative bound, about ninety times the spacing of long double values at 1, for results that
// pass through several rounded steps.
constexpr long double Rounded = 1e-17L;

// Text holds '@' for the argument: it becomes X for the compiled run and the
// parenthesised argument text for the folded form. Both must agree exactly.
struct TMachineCase {
    const char* Name;
    const char* Text;
    // An expression itself, such as PI/2 or 2^80+0.5, which is evaluated before the run.
    const char* Arg;
    // Compared with the whole error code, which works because faults of a computation carry no
    // position.
    int Error;
    // Ignored when Error is not 0.
    long double Value;
    long double Tol;
};

// Several rows fix results that differ from common mathematics or from other libraries. 0^-1 is 0
// and no division by zero, while 0^0 is an error. (10^-4000)^2 would be 10^-8000, which is too
// small to hold and quietly becomes 0. SIN and COS give 0 from 2^63 on, and COT gives a domain
// error there. GRINT rounds down, so -2.5 becomes -3; INT and TRUNC drop the fraction and give -2;
// ROUND takes halves away from zero.
const TMachineCase MachineCases[] = {
    // Powers
    {"ZeroToZero", "@^0", "0", 11, 0, Exact},
    {"ZeroToNegative", "0^@", "-1", 0, 0, Exact},
    {"ZeroSquared", "@^2", "0", 0, 0, Exact},
    {"FiveToZero", "@^0", "5", 0, 1, Exact},
    {"NegFiveToZero", "@^0", "-5", 0, 1, Exact},
    {"NegTwoCubed", "@^3", "-2", 0, -8, Rounded},
    {"NegTwoSquared", "@^2", "-2", 0, 4, Rounded},
    {"NegTwoToOneExact", "@^1", "-2", 0, -2, Exact},
    {"NegTwoToMinusOneExact", "@^(-1)", "-2", 0, -0.5, Exact},
    {"NegEightCubeRoot", "@^(1/3)", "-8", 11, 0, Exact},
    {"PowerOverflows", "10^@", "5000", 13, 0, Exact},
    {"PowerUnderflowsQuietly", "(10^@)^2", "-4000", 0, 0, Exact},
    {"TwoToHalf", "@^0.5", "2", 0, std::sqrt(2.0L), Rounded},
    // Division
    {"OneOverZero", "1/@", "0", 9, 0, Exact},
    {"ZeroOverZero", "@/0", "0", 9, 0, Exact},
    // Exponential and logarithms
    {"ExpOverflows", "EXP(@)", "11357", 13, 0, Exact},
    {"ExpUnderflowsToZero", "EXP(@)", "-12000", 0, 0, Exact},
    {"ExpOfOne", "EXP(@)", "1", 0, 2.718281828459045235360287471352662498L, Rounded},
    {"SqrtNegative", "SQRT(@)", "-0.0001", 10, 0, Exact},
    {"SqrtZero", "SQRT(@)", "0", 0, 0, Exact},
    {"SqrtExact", "SQRT(@)", "2.25", 0, 1.5, Exact},
    {"LnZero", "LN(@)", "0", 10, 0, Exact},
    {"LogZero", "LOG(@)", "0", 10, 0, Exact},
    {"LogNegative", "LOG(@)", "-1", 10, 0, Exact},
    {"LogThousand", "LOG(@)", "1000", 0, 3, Rounded},
    {"LnE", "LN(@)", "E", 0, 1, Rounded},
    // Factorial
    {"FactZero", "FACT(@)", "0", 0, 1, Exact},
    {"FactOne", "FACT(@)", "1", 0, 1, Exact},
    {"FactTwo", "FACT(@)", "2", 0, 2, Exact},
    {"FactTwenty", "FACT(@)", "20", 0, 2432902008176640000.0L, Exact},
    {"FactTwentyOne", "FACT(@)", "21", 12, 0, Exact},
    {"FactNegative", "FACT(@)", "-1", 10, 0, Exact},
    {"FactFraction", "FACT(@)", "2.5", 10, 0, Exact},
    // Inverse trigonometric functions
    {"ArcSinOne", "ARCSIN(@)", "1", 0, Pi / 2, Exact},
    {"ArcSinMinusOne", "ARCSIN(@)", "-1", 0, -Pi / 2, Exact},
    {"ArcSinHalf", "ARCSIN(@)", "0.5", 0, Pi / 6, Rounded},
    {"ArcSinBeyondOne", "ARCSIN(@)", "1.0000001", 10, 0, Exact},
    {"ArcCosMinusOne", "ARCCOS(@)", "-1", 0, Pi, Exact},
    {"ArcCosOne", "ARCCOS(@)", "1", 0, 0, Exact},
    {"ArcCosHalf", "ARCCOS(@)", "0.5", 0, Pi / 3, Rounded},
    {"ArcCscHalf", "ARCCSC(@)", "0.5", 10, 0, Exact},
    {"ArcCscMinusOne", "ARCCSC(@)", "-1", 0, -Pi / 2, Exact},
    {"ArcSecTwo", "ARCSEC(@)", "2", 0, Pi / 3, Rounded},
    {"ArcSecHalf", "ARCSEC(@)", "0.5", 10, 0, Exact},
    {"ArcCotZero", "ARCCOT(@)", "0", 0, Pi / 2, Exact},
    {"ArcCotMinusOne", "ARCCOT(@)", "-1", 0, 3 * Pi / 4, Rounded},
    {"ArcCotOne", "ARCCOT(@)", "1", 0, Pi / 4, Rounded},
    {"ArcTanOne", "ARCTAN(@)", "1", 0, Pi / 4, Rounded},
    // Inverse hyperbolic functions
    {"ArcTanhOne", "ARCTANH(@)", "1", 10, 0, Exact},
    {"ArcTanhHalf", "ARCTANH(@)", "0.5", 0, 0.549306144334054845697622618461262852L, Rounded},
    {"ArcCothOne", "ARCCOTH(@)", "1", 10, 0, Exact},
    {"ArcCothTwo", "ARCCOTH(@)", "2", 0, 0.549306144334054845697622618461262852L, Rounded},
    {"ArcCoshOne", "ARCCOSH(@)", "1", 0, 0, Exact},
    {"ArcCoshBelowOne", "ARCCOSH(@)", "0.5", 10, 0, Exact},
    {"ArcSechOne", "ARCSECH(@)", "1", 0, 0, Exact},
    {"ArcSechZero", "ARCSECH(@)", "0", 10, 0, Exact},
    {"ArcCschZero", "ARCCSCH(@)", "0", 10, 0, Exact},
    {"ArcCschOne", "ARCCSCH(@)", "1", 0, 0.881373587019543025232609324979792309L, Rounded},
    {"ArcSinhOne", "ARCSINH(@)", "1", 0, 0.881373587019543025232609324979792309L, Rounded},
    // As written, x + sqrt(x^2+1) cancels to 0 and its logarithm divides by zero.
    {"ArcSinhCancels", "ARCSINH(@)", "-10000000000", 9, 0, Exact},
    // Hyperbolic functions, from two exponentials
    {"TanhOverflows", "TANH(@)", "12000", 13, 0, Exact},
    {"SechOverflows", "SECH(@)", "12000", 13, 0, Exact},
    {"TanhOne", "TANH(@)", "1", 0, 0.761594155955764888119458282604793496L, Rounded},
    {"CschZero", "CSCH(@)", "0", 10, 0, Exact},
    {"CothZero", "COTH(@)", "0", 10, 0, Exact},
    {"SechZero", "SECH(@)", "0", 0, 1, Exact},
    {"SinhZero", "SINH(@)", "0", 0, 0, Exact},
    {"CoshZero", "COSH(@)", "0", 0, 1, Exact},
    // Trigonometric functions
    {"CotZero", "COT(@)", "0", 10, 0, Exact},
    {"CscZero", "CSC(@)", "0", 10, 0, Exact},
    {"SecZero", "SEC(@)", "0", 0, 1, Exact},
    {"SinHalfPi", "SIN(@)", "PI/2", 0, 1, Rounded},
    {"CosZero", "COS(@)", "0", 0, 1, Exact},
    {"TanQuarterPi", "TAN(@)", "PI/4", 0, 1, Rounded},
    {"SinBeyondReduction", "SIN(@)", "9223372036854775808", 0, 0, Exact},
    {"CosBeyondReduction", "COS(@)", "-(2^64)", 0, 0, Exact},
    {"CotBeyondReduction", "COT(@)", "2^70", 10, 0, Exact},
    // Rounding functions
    {"GrintNegHalf", "GRINT(@)", "-2.5", 0, -3, Exact},
    {"GrintNegWhole", "GRINT(@)", "-2", 0, -2, Exact},
    {"GrintPositive", "GRINT(@)", "2.7", 0, 2, Exact},
    {"IntNegative", "INT(@)", "-2.5", 0, -2, Exact},
    {"TruncNegative", "TRUNC(@)", "-2.5", 0, -2, Exact},
    {"TruncHuge", "TRUNC(@)", "2^80+0.5", 0, 1208925819614629174706176.0L, Rounded},
    {"RoundHalfUp", "ROUND(@)", "2.5", 0, 3, Exact},
    {"RoundHalfDown", "ROUND(@)", "-2.5", 0, -3, Exact},
    {"RoundBelowHalf", "ROUND(@)", "2.4999", 0, 2, Exact},
    {"FracNegative", "FRAC(@)", "-2.75", 0, -0.75, Exact},
    {"AbsNegative", "ABS(@)", "-3", 0, 3, Exact},
    {"SquareNegative", "SQUARE(@)", "-3", 0, 9, Exact},
};

class MachineTable : public ::testing::TestWithParam<TMachineCase> {};

TEST_P(MachineTable, RunAndFoldAgree)
{
    const TMachineCase& c = GetParam();
    ExprError argError = 0;
    // X receives the same long double that the folded text computes for its argument, otherwise
    // the two results could differ in the last bit through no fault of the operation.
    const long double x = EvalConstExpr(c.Arg, argError);
    ASSERT_EQ(argError, 0) << c.Arg;

    // The parentheses matter for negative arguments: (-5)^0 is 1, but -5^0 at the start of a text
    // means -(5^0) = -1. Only the first '@' is replaced, so a row's text may hold just one.
    std::string runText = c.Text, foldText = c.Text;
    runText.replace(runText.find('@'), 1, "X");
    foldText.replace(foldText.find('@'), 1, std::string("(") + c.Arg + ")");

    const auto folded = EvalConst(foldText);
    EXPECT_EQ(folded.Error, c.Error) << foldText;
    // Each path must report the same error and the same value, so a shortcut in the register path
    // cannot drift from the memory path.
    for (const testing::TPath path : testing::AllPaths) {
        SCOPED_TRACE(testing::PathName(path));
        const auto run = CompileAndRun(runText, x, 0.0L, path);
        EXPECT_EQ(run.Error, c.Error) << runText;
        // After a fault only the code counts, not the value.
        if (c.Error != 0)
            continue;
        if (c.Tol == Exact)
            EXPECT_EQ(run.Value, c.Value) << runText;
        else
            EXPECT_PRED3(NearlyEqual, run.Value, c.Value, c.Tol) << runText;
        // No tolerance here, even for rows marked Rounded: the result may be slightly off the
        // mathematical value, but folding must be off by the same amount.
        EXPECT_EQ(run.Value, folded.Value) << "folding differs from the run for " << c.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, MachineTable, ::testing::ValuesIn(MachineCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Pi is rounded to a long double, so the divisor is tiny but not 0 and the quotient passes 1e18. A
// zero test with a margin would turn both calls into errors.
TEST(Machine, TrigZeroTestsAreExact)
{
    // cos(pi/2) and sin(pi) are tiny, not zero, in extended precision.
    const auto tan = CompileAndRun("TAN(X)", Pi / 2);
    EXPECT_EQ(tan.Error, 0);
    EXPECT_GT(std::fabs(tan.Value), 1e18L);
    const auto csc = CompileAndRun("CSC(X)", Pi);
    EXPECT_EQ(csc.Error, 0);
    EXPECT_GT(std::fabs(csc.Value), 1e18L);
    // Just below 2^63 the processor still reduces the argument.
    EXPECT_NE(CompileAndRun("SIN(X)", 9223372036854775807.0L).Value, 0.0L);
}

TEST(Machine, RunStopsAtFirstFailure)
{
    for (const testing::TPath path : testing::AllPaths) {
        SCOPED_TRACE(testing::PathName(path));
        // With X = -1 the root fails first and gives 10. With X = 0 the root is fine and 0/0 gives
        // 9. With X = 4 the result is 2/4 = 0.5.
        EXPECT_EQ(CompileAndRun("SQRT(X)/X", -1, 0, path).Error, 10); // the division is never reached
        EXPECT_EQ(CompileAndRun("SQRT(X)/X", 0, 0, path).Error, 9);
        EXPECT_EQ(CompileAndRun("SQRT(X)/X", 4, 0, path).Value, 0.5L);
        // The overflow comes before the domain error that its infinity would cause.
        EXPECT_EQ(CompileAndRun("SQRT(-EXP(X))", 12000, 0, path).Error, 13);
        // The domain error comes first; the overflow later in the program never runs.
        EXPECT_EQ(CompileAndRun("LN(X)+EXP(-12000*X)", -1, 0, path).Error, 10);
        // Deeper than the registers hold, with a fault in the middle.
        EXPECT_EQ(CompileAndRun("X+(X+(X+(X+(X+(X+(X+X/(X-1)))))))", 1, 0, path).Error, 9);
        // X = 2 gives 2/(2-1) = 2 plus seven times 2, which is 16. While X-1 is worked out, ten
        // values are pending, more than the eight registers of the x87 stack.
        EXPECT_EQ(CompileAndRun("X+(X+(X+(X+(X+(X+(X+X/(X-1)))))))", 2, 0, path).Value, 16.0L);
    }
}

// The first run overflows in its exponentials and raises a processor flag that stays set until it
// is cleared. If it survived, the second run would report 13 for the harmless TANH(1).
TEST(Machine, FaultFlagsDoNotLeakIntoLaterRuns)
{
    TFuncCalc calc;
    ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, "TANH(X)"));
    ExprError error = 0;
    RunProgram(calc.Code(), calc.CodeLen(), 12000, 0, error);
    EXPECT_EQ(error, 13);
    const long double value = RunProgram(calc.Code(), calc.CodeLen(), 1, 0, error);
    EXPECT_EQ(error, 0);
    EXPECT_PRED3(NearlyEqual, value, 0.761594155955764888119458282604793496L, Rounded);
}

TEST(Machine, FlagsLeftByOtherCodeAreNotReported)
{
    // Volatile makes the division happen at run time; worked out by the C++ compiler, it would
    // raise no flag.
    volatile long double zero = 0.0L;
    volatile long double junk = zero / zero; // raises invalid and leaves it set
    (void)junk;
    // Makes sure that the flag is really up, as the run below proves nothing otherwise.
    ASSERT_TRUE(x87::StatusWord() & x87::InvalidFlag);
    const auto run = CompileAndRun("X+1", 2);
    EXPECT_EQ(run.Error, 0);
    EXPECT_EQ(run.Value, 3.0L);
}

// The number after the routine is its operand count. Infinity minus infinity is invalid and gives
// 15; 1e4000 squared would be 1e8000, beyond the long double range of about 1.2e4932, and gives
// 13. Both return 0.
TEST(Machine, ApplyOperationMapsFaults)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    ExprError error = 0;
    EXPECT_EQ(ApplyOperation(RoutineForOp(OpMinus), 2, inf, inf, error), 0.0L);
    EXPECT_EQ(error, 15);
    EXPECT_EQ(ApplyOperation(RoutineForOp(OpTimes), 2, 1e4000L, 1e4000L, error), 0.0L);
    EXPECT_EQ(error, 13);
    // A good call sets the error back to 0, so the 13 from the call before must not remain.
    EXPECT_EQ(ApplyOperation(RoutineForOp(OpPlus), 2, 2, 3, error), 5.0L);
    EXPECT_EQ(error, 0);
    // With an operand count of 1, the tangent of 0 is taken and the second value is just a filler.
    EXPECT_EQ(ApplyOperation(RoutineForOp(28), 1, 0, 0, error), 0.0L); // TAN
    EXPECT_EQ(error, 0);
}

TEST(Machine, RunProgramSetsTheMachineState)
{
    TFuncCalc calc;
    ASSERT_TRUE(calc.SetFunction(TVarSet::vsXZ, "X-Z"));
    // Starts at -1 so that the 0 below shows that RunProgram writes it on success as well.
    ExprError error = -1;
    EXPECT_EQ(RunProgram(calc.Code(), calc.CodeLen(), 10, 4, error), 6.0L);
    EXPECT_EQ(error, 0);
    // The machine keeps a pointer to the program of calc, not a copy, so calc has to stay alive
    // and unchanged for the rerun below.
    EXPECT_EQ(CurProgram, calc.Code());
    EXPECT_EQ(CalcVars[1], 10.0L);
    EXPECT_EQ(CalcVars[2], 4.0L);
    // Plotting writes the slots and reruns the current program.
    CalcVars[1] = 1;
    // Reads the slots afresh: X is now 1 and Z still 4, so the result left at the bottom of the
    // stack is 1 - 4 = -3.
    RunCurrentProgram();
    EXPECT_EQ(CalcError, 0);
    EXPECT_EQ(CalcStack[1], -3.0L);
}

} // namespace
} // namespace curvex
