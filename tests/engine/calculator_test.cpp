/*
 * Checks CalculateFunction without any dialog. Each table row passes a definition, x, z and a
 * format to a new calculator and compares the text, the focus request and the value flag that come
 * back. A separate test reuses one calculator for two calls to pin down what a failed definition
 * leaves behind.
 */
#include "engine/calculator.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

// X and Z are strings because they are expressions in their own right: "2pi" gives 6.283.
struct TCalcCase {
    const char* Name;
    const char* Definition;
    const char* X;
    const char* Z;
    TResultFormat Format;
    const char* Text;
    TCalcFocus Focus;
};

constexpr auto Dec = TResultFormat::Decimal;
constexpr auto Sci = TResultFormat::Scientific;
constexpr auto Stay = TCalcFocus::Unchanged;

// When a fault is found decides the focus. 1/0 already fails as a definition and points at that
// field, while 1/x is accepted, fails on evaluation with x = 0 and leaves the focus unchanged.
const TCalcCase CalcCases[] = {
    {"PowerPlusZ", "x^2+z", "3", "1", Dec, "10", Stay},
    {"PowerPlusZScientific", "x^2+z", "3", "1", Sci, "1.00000000000000E+0001", Stay},
    {"OneThird", "1/3", "0", "0", Dec, "0.33333333333333333", Stay},
    {"TwoThirds", "2/3", "0", "0", Dec, "0.66666666666666667", Stay},
    {"Two", "x", "2", "0", Dec, "2", Stay},
    {"MinusHalf", "x", "-0.5", "0", Dec, "-0.5", Stay},
    {"OneThirdScientific", "1/3", "0", "0", Sci, "3.33333333333333E-0001", Stay},
    {"HugeFallsBackToScientific", "10^40", "0", "0", Dec, "1.00000000000E+0040", Stay},
    {"XIsAnExpression", "x", "2pi", "0", Dec, "6.28318530717958648", Stay},
    {"NegativeZeroKeepsItsSign", "int(x)", "-0.7", "0", Dec, "-0", Stay},
    {"EmptyDefinition", "", "0", "0", Dec, "Function Definition: Empty Expression", TCalcFocus::FunctionStr},
    {"UnknownY", "sin(y)", "0", "0", Dec, "Function Definition: UnKnown Symbol at Character 5",
     TCalcFocus::FunctionStr},
    {"FoldedDivision", "1/0", "0", "0", Dec, "Function Definition: Division by Zero", TCalcFocus::FunctionStr},
    {"EmptyX", "x", "", "0", Dec, "Variable X: Empty Expression", TCalcFocus::VariableX},
    {"BadNumberX", "x", "1..5", "0", Dec, "Variable X: Invalid Numeric Floating Point Number at Character 3",
     TCalcFocus::VariableX},
    {"XIsNotAVariableThere", "x", "x", "0", Dec, "Variable X: UnKnown Symbol at Character 1", TCalcFocus::VariableX},
    {"BadZ", "z", "0", "(", Dec, "Variable Z: Invalid Parentheses Grouping", TCalcFocus::VariableZ},
    {"DivisionByZero", "1/x", "0", "0", Dec, "Error: Division by Zero", Stay},
    {"SqrtDomain", "sqrt(x)", "-1", "0", Dec, "Error: Invalid Function Domain", Stay},
    {"FactorialTooBig", "fact(x)", "21", "0", Dec, "Error: Factorial to Big", Stay},
    {"Overflow", "exp(x)", "20000", "0", Sci, "Error: Floating Point Over Flow", Stay},
};

class Calculator : public ::testing::TestWithParam<TCalcCase> {};

TEST_P(Calculator, ResultFieldText)
{
    const TCalcCase& c = GetParam();
    // A new calculator per row, so no row can lean on the definition of another.
    TFuncCalc calc;
    const TCalcOutcome outcome = CalculateFunction(calc, c.Definition, c.X, c.Z, c.Format);
    EXPECT_EQ(outcome.Text, c.Text);
    EXPECT_EQ(outcome.Focus, c.Focus);
    // The expected flag is derived from the row: values have no spaces, messages do. "10" is a
    // value; "Error: Division by Zero" leaves the focus alone too, but its spaces mark it as a
    // message. A new row must keep to this.
    EXPECT_EQ(outcome.IsValue, c.Focus == Stay && std::string(c.Text).find(' ') == std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, Calculator, ::testing::ValuesIn(CalcCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(CalculatorState, FailedDefinitionIsNotUsed)
{
    TFuncCalc calc;
    EXPECT_EQ(CalculateFunction(calc, "x+1", "1", "0", Dec).Text, "2");
    // The calculator still holds x+1, but the click ends at the message.
    const TCalcOutcome outcome = CalculateFunction(calc, "x+", "1", "0", Dec);
    // Had the old x+1 been evaluated after the failure, the text would be "2" again.
    EXPECT_EQ(outcome.Text, "Function Definition: Expression Syntax Error");
    EXPECT_FALSE(outcome.IsValue);
    // The failed text does not replace the last accepted definition.
    EXPECT_EQ(calc.FuncStr(), "x+1");
}

} // namespace
} // namespace curvex
