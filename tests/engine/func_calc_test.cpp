/*
 * Checks how TFuncCalc keeps a definition, made up of variable set, text, program and error code,
 * across good and bad calls of SetFunction. A good call replaces the whole definition; a refused
 * text changes the error code alone, and an unknown variable set not even that. The last test
 * covers the messages that ErrorText builds from the codes.
 */
#include "engine_test_util.h"

#include "engine/x87.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

// Passes v1 to the first variable of the set and v2 to the second. A run error fails the calling
// test but does not stop it.
long double RunCalc(const TFuncCalc& calc, long double v1, long double v2 = 0.0L)
{
    ExprError error = 0;
    const long double value = RunProgram(calc.Code(), calc.CodeLen(), v1, v2, error);
    EXPECT_EQ(error, 0);
    return value;
}

TEST(FuncCalc, StartsEmpty)
{
    TFuncCalc calc;
    EXPECT_EQ(calc.Kind(), TVarSet::vsX);
    EXPECT_TRUE(calc.FuncStr().empty());
    EXPECT_EQ(calc.ErrorCode(), 0);
    EXPECT_FALSE(calc.HasCode());
    EXPECT_EQ(calc.CodeLen(), 0);
}

// The refused call names another variable set as well, so a kind stored before compiling would
// show up here.
TEST(FuncCalc, FailedSetKeepsTheWorkingDefinition)
{
    TFuncCalc calc;
    ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, "X^2"));
    EXPECT_FALSE(calc.SetFunction(TVarSet::vsXY, "SIN(X"));
    EXPECT_EQ(calc.ErrorCode(), 5);
    EXPECT_EQ(calc.FuncStr(), "X^2");
    EXPECT_EQ(calc.Kind(), TVarSet::vsX);
    EXPECT_TRUE(calc.HasCode());
    // Doubles next to 9 are about 1.8e-15 away, so after the cast only 9 itself passes.
    EXPECT_NEAR(static_cast<double>(RunCalc(calc, 3)), 9.0, 1e-15);

    // A good definition also clears the error that the refused one left.
    ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, "X+1"));
    EXPECT_EQ(calc.ErrorCode(), 0);
    EXPECT_EQ(RunCalc(calc, 3), 4.0L);
}

TEST(FuncCalc, UnknownSetChangesNothing)
{
    TFuncCalc calc;
    // Leaves a real error code behind, so that the calls with 5 and 255 have something they could
    // wrongly overwrite.
    EXPECT_FALSE(calc.SetFunction(TVarSet::vsX, "SIN("));
    const ExprError before = calc.ErrorCode();
    EXPECT_FALSE(calc.SetFunction(std::uint8_t{5}, "X"));
    EXPECT_FALSE(calc.SetFunction(std::uint8_t{255}, "X"));
    EXPECT_EQ(calc.ErrorCode(), before);
    EXPECT_FALSE(calc.HasCode());
}

// Blanks mean nothing to the compiler, yet the stored text keeps them. The value must equal the
// processor routine's result exactly.
TEST(FuncCalc, TextIsKeptAsTyped)
{
    TFuncCalc calc;
    ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, "sin (x)"));
    EXPECT_EQ(calc.FuncStr(), "sin (x)");
    EXPECT_EQ(RunCalc(calc, 0.5L), x87::Sin(0.5L));
}

// The names choose the slot: for vsYZ, y reads V1 = 7 and z reads V2 = 2. The 99 in the polar rows
// would spoil the result if a name read the second slot; theta+x must be 1.25 + 1.25 = 2.5.
TEST(FuncCalc, VariableSetsChooseTheNames)
{
    struct TCase {
        TVarSet Set;
        const char* Text;
        long double V1, V2, Value;
    } cases[] = {
        {TVarSet::vsX, "x*10", 3, 0, 30},
        {TVarSet::vsYZ, "y-z", 7, 2, 5},
        {TVarSet::vsXZ, "x-z", 7, 2, 5},
        {TVarSet::vsXY, "x-y", 7, 2, 5},
        // X and THETA both read the one angle.
        {TVarSet::vsPolar, "theta+x", 1.25L, 99, 2.5L},
        {TVarSet::vsPolar, "theta*10", 1.5L, 99, 15},
    };
    for (const auto& c : cases) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(c.Set, c.Text)) << c.Text;
        EXPECT_EQ(calc.Kind(), c.Set);
        EXPECT_EQ(RunCalc(calc, c.V1, c.V2), c.Value) << c.Text;
    }
    // Each text uses a name that belongs to another set, and the position points at that name: x+z
    // fails at character 3.
    const struct {
        TVarSet Set;
        const char* Text;
        ExprError Code;
    } refused[] = {
        {TVarSet::vsX, "theta", MakeExprError(7, 1)}, {TVarSet::vsX, "x+z", MakeExprError(7, 3)},
        {TVarSet::vsYZ, "x", MakeExprError(7, 1)},    {TVarSet::vsXZ, "y", MakeExprError(7, 1)},
        {TVarSet::vsXY, "z", MakeExprError(7, 1)},
    };
    for (const auto& r : refused) {
        TFuncCalc calc;
        EXPECT_FALSE(calc.SetFunction(r.Set, r.Text));
        EXPECT_EQ(calc.ErrorCode(), r.Code) << r.Text;
    }
}

// A code is kind + 256 * position, so 7 + 12 * 256 = 3079 reads as kind 7 at character 12.
TEST(ErrorText, Messages)
{
    const struct {
        ExprError Code;
        const char* Text;
    } cases[] = {
        {0, "No Error"},
        {1, "Empty Expression"},
        {2 + 5 * 256, "Illegal Char at Character 5"},
        {3, "Expression Syntax Error"},
        {4 + 3 * 256, "Invalid Numeric Floating Point Number at Character 3"},
        {5, "Invalid Parentheses Grouping"},
        {6, "Function Not Followed by Open Parentheses Character"},
        {7 + 12 * 256, "UnKnown Symbol at Character 12"},
        {7 + 255 * 256, "UnKnown Symbol at Character 255"},
        {8, "Undetermined Error"},
        {9, "Division by Zero"},
        {10, "Invalid Function Domain"},
        {11, "Invalid Exponential"},
        {12, "Factorial to Big"},
        {13, "Floating Point Over Flow"},
        {14, "Floating Point Under Flow"},
        {15, "Invalid Floating Point Operation"},
        {16, "Undetermined Error"},
        {255, "Undetermined Error"},
        // Any code of 256 or more carries its position, whatever the kind.
        {256, "No Error at Character 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.Code), c.Text) << c.Code;
    // The second argument limits the length: seven characters keep "UnKnown", and zero gives an
    // empty text.
    EXPECT_EQ(ErrorText(7 + 12 * 256, 7), "UnKnown");
    EXPECT_EQ(ErrorText(1, 0), "");
}

} // namespace
} // namespace curvex
