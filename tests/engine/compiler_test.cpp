/*
 * Feeds texts to the compiler and checks what comes back: an error kind with its position, a
 * value, or the length and make-up of the compiled program. Two tables carry the plain cases: one
 * lists texts that must be refused, the other texts that must compile, run and give a known value.
 * The later tests cover constant folding, the cut at 255 characters, token-heavy and random texts,
 * the symbol table and the release of the token list. Texts go in through TFuncCalc when the
 * program itself matters and through EvalConst when a constant value is enough.
 */
#include "engine_test_util.h"

#include "engine/x87.h"

#include <gtest/gtest.h>

#include <random>

namespace curvex {
namespace {

using testing::CompileAndRun;
using testing::EvalConst;
using testing::NearlyEqual;

// Position counts from 1 and skips blanks; 0 means that the error carries no position. A number
// that ends too early is reported one past its last character, so "5." gives 3.
struct TErrorCase {
    const char* Name;
    const char* Text;
    int Kind;
    int Position;
};

// Compiled for the variables X and Z.
const TErrorCase ErrorCases[] = {
    {"Empty", "", 1, 0},
    {"OnlyBlanks", "   ", 1, 0},
    {"Comma", "x,y", 2, 2},
    {"Tab", "x\t1", 2, 2},
    {"Bang", "3!", 2, 2},
    {"HighCharacter", "x\xe9", 2, 2},
    {"BlanksNotCounted", "x + $", 2, 3},
    {"SecondPoint", "1.2.3", 4, 4},
    {"TrailingPoint", "5.", 4, 3},
    {"LonePoint", ".", 4, 2},
    {"DoublePoint", "1..5", 4, 3},
    {"TrailingPointMidText", "x+5.+1", 4, 5},
    // COS and E match; the C that is left does not.
    {"Cosec", "cosec(x)", 7, 5},
    {"YNotAVariable", "x+y", 7, 3},
    {"ThetaNotForX", "theta", 7, 1},
    {"OpenOnly", "(x", 5, 0},
    {"CloseOnly", "x)", 5, 0},
    {"CloseBeforeOpen", ")x(", 5, 0},
    {"LeadingTimes", "*x", 3, 0},
    {"TrailingMinus", "x-", 3, 0},
    {"TwoOperators", "x*/2", 3, 0},
    {"EmptyParentheses", "()", 3, 0},
    {"OperatorBeforeClose", "(x+)", 3, 0},
    {"FunctionAlone", "sin", 6, 0},
    {"FunctionThenFunction", "sin cos(x)", 6, 0},
    // Blanks vanish: SIN followed by X.
    {"FunctionWithoutParen", "sin x", 6, 0},
    {"NegatedFunctionWithoutParen", "x*-sin", 6, 0},
    {"NegatedFunctionThenValue", "x^-sin 2", 6, 0},
    {"FoldedDivisionByZero", "1/0", 9, 0},
    {"FoldedLnZero", "ln(0)", 10, 0},
    {"FoldedSqrtNegative", "sqrt(-1)", 10, 0},
    {"FoldedFactorial", "fact(21)", 12, 0},
    {"FoldedBadPower", "(-8)^(1/3)", 11, 0},
    {"FoldedOverflow", "exp(20000)+x", 13, 0},
};

class CompilerErrors : public ::testing::TestWithParam<TErrorCase> {};

// The code packs both numbers as kind + 256 * position: "x+y" is refused with 7 + 3 * 256 = 775,
// which splits into 7 and 3 again.
TEST_P(CompilerErrors, ReportKindAndPosition)
{
    const TErrorCase& c = GetParam();
    TFuncCalc calc;
    EXPECT_FALSE(calc.SetFunction(TVarSet::vsXZ, c.Text));
    EXPECT_EQ(ExprErrorKind(calc.ErrorCode()), c.Kind);
    EXPECT_EQ(ExprErrorPosition(calc.ErrorCode()), c.Position);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, CompilerErrors, ::testing::ValuesIn(ErrorCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TValueCase {
    const char* Name;
    const char* Text;
    long double X;
    long double Z;
    long double Value;
};

// The engine's own constant, because 2pi is compared with 2 * Pi without a tolerance further down.
constexpr long double Pi = x87::Pi;
const long double E = 2.718281828459045235360287471352662498L;

// Most rows tell two readings of a text apart. 2^3^2 must be (2^3)^2 = 64, where grouping to the
// right would give 2^9 = 512. 2^-(2^-x) with x = 1 is 2^-0.5 = 0.7071.
const TValueCase ValueCases[] = {
    {"ImpliedTimesVariable", "2x", 3, 0, 6},
    {"ImpliedTimesPi", "2pi", 0, 0, 2 * Pi},
    // No exponent notation: 1E5 is 1 * e * 5.
    {"NoExponentNotation", "1e5", 0, 0, 5 * E},
    {"BracketsAndBraces", "[x+1]{x-1}", 3, 0, 8},
    {"ValueTimesFunction", "2sin(x)", 0, 0, 0},
    {"VariableTimesFunction", "xsin(pi/2)", 3, 0, 3},
    {"FunctionTimesValue", "sqrt(x)2", 4, 0, 4},
    {"VariableTimesVariable", "xx", 3, 0, 9},
    {"XTimesZ", "xz", 3, 5, 15},
    {"ValueTimesParen", "3(x+1)", 1, 0, 6},
    {"DoubleMinus", "--x", 3, 0, 3},
    {"MinusMinus", "x--x", 3, 0, 6},
    {"LongSignRun", "x+-+-+-x", 3, 0, 0},
    {"NegatedSquare", "-x^2", 3, 0, -9},
    // The bracket closes right after the 3, so this is x * (-3)^2.
    {"NegatedBase", "x*-3^2", 1, 0, 9},
    {"NegativeExponent", "2^-1", 0, 0, 0.5},
    {"NegatedParen", "-(x+1)", 2, 0, -3},
    {"NegatedFunctionOperand", "x*-sqrt(x)", 4, 0, -8},
    {"NegatedParenOperand", "2^-(x-1)", 3, 0, 0.25},
    {"NestedNegations", "2^-(2^-x)", 1, 0, 0.70710678118654752440084436210484903928L},
    {"UnaryPlus", "+x*+2", 3, 0, 6},
    {"UnaryAfterParen", "(-x)*(+x)", 3, 0, -9},
    {"PowerGroupsLeft", "2^3^2", 0, 0, 64},
    {"DivisionGroupsLeft", "8/2/2", 0, 0, 2},
    {"Precedence", "2+3*4^2", 0, 0, 50},
    {"FunctionThenPower", "sin(x)^2", Pi / 6, 0, 0.25},
    {"LeadingPointNumber", ".5+x", 0, 0, 0.5},
    {"LongestSymbolWins", "sinh(x)-sin(x)", 0, 0, 0},
    {"ArcSinhBeatsArcSin", "arcsinh(0)+arcsin(x)", 1, 0, Pi / 2},
    {"SechBeatsSec", "sech(x)", 0, 0, 1},
    {"ExpBeatsE", "exp(x)", 0, 0, 1},
    {"NestedParens", "((((x))))", 7, 0, 7},
};

class CompilerValues : public ::testing::TestWithParam<TValueCase> {};

// The assertion ends the test on an error, so a meaningless value is not compared. The tolerance
// is relative, so a row that expects 0 passes only with an exact 0.
TEST_P(CompilerValues, CompileAndRun)
{
    const TValueCase& c = GetParam();
    const auto run = CompileAndRun(c.Text, c.X, c.Z);
    ASSERT_EQ(run.Error, 0) << ErrorText(run.Error);
    EXPECT_PRED3(NearlyEqual, run.Value, c.Value, 1e-17L) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(Table, CompilerValues, ::testing::ValuesIn(ValueCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Equality without tolerance: the text must convert to the same long double as the literal.
// 9223372036854775807 is 2^63 - 1 and just fits a 64-bit significand, while the thirty-digit
// number has to be rounded correctly.
TEST(Compiler, NumbersConvertExactly)
{
    EXPECT_EQ(EvalConst("0.1").Value, 0.1L);
    EXPECT_EQ(EvalConst("123456789012345678901234567890").Value, 123456789012345678901234567890.0L);
    EXPECT_EQ(EvalConst("9223372036854775807").Value, 9223372036854775807.0L);
}

// CodeLen counts instructions, with one for each constant, variable, operator or function that is
// left. Without folding, 2*pi*x would need five instead of three.
TEST(Compiler, ConstantsFoldAway)
{
    struct TCase {
        const char* Text;
        int CodeLen;
    } cases[] = {
        {"x", 1},
        {"2*pi*x", 3},       // 2 pi * folds, then * x
        {"x+2*3", 3},        // x 6 +
        {"sin(2)*x", 3},     // sin 2 folds
        {"-x", 3},           // -1 x *
        {"x*-(1+2)", 3},     // x -3 *
        {"sin(x)^(1/2)", 4}, // x sin 0.5 ^
    };
    for (const auto& c : cases) {
        TFuncCalc calc;
        ASSERT_TRUE(calc.SetFunction(TVarSet::vsX, c.Text)) << c.Text;
        EXPECT_EQ(calc.CodeLen(), c.CodeLen) << c.Text;
        for (int i = 0; i < calc.CodeLen(); ++i) {
            const auto op = calc.Code()[i].Op;
            EXPECT_TRUE(op == OpConst || op == OpVar1 || (op >= OpPlus && op <= OpLastFunction)) << c.Text;
            // Loads of constants and variables need a routine as well, not just operators and
            // functions.
            EXPECT_NE(calc.Code()[i].Routine, nullptr);
        }
    }
}

// With no variables, X is an unknown symbol at character 1. Folding errors have no position, so
// 1/0 gives the bare kind 9. A failure also sets the value to 0.
TEST(Compiler, EvalConstExprHasNoVariables)
{
    const auto x = EvalConst("x");
    EXPECT_EQ(x.Error, MakeExprError(7, 1));
    EXPECT_EQ(x.Value, 0.0L);
    const auto bad = EvalConst("1/0");
    EXPECT_EQ(bad.Error, 9);
    EXPECT_EQ(bad.Value, 0.0L);
    EXPECT_EQ(EvalConst("2pi").Value, 2 * Pi);
    EXPECT_EQ(EvalConst("1/3").Value, 1.0L / 3.0L);
}

TEST(Compiler, LongTextsAreCutAt255)
{
    // One "1" and 127 times "+1" make 1 + 2 * 127 = 255 characters and a sum of 128.
    std::string text = "1";
    while (text.size() < 255)
        text += "+1";
    ASSERT_EQ(text.size(), 255u);
    EXPECT_EQ(EvalConst(text).Value, 128.0L);
    // Whatever follows the 255th character is never read.
    EXPECT_EQ(EvalConst(text + "$$$/0+" + std::string(5000, '(')).Value, 128.0L);

    // An error at the last character reports position 255.
    std::string bad = std::string(254, '1') + "$";
    EXPECT_EQ(EvalConst(bad).Error, MakeExprError(2, 255));
    // A run of plus signs is legal, so the 253 of them cause no error of their own and the first
    // complaint is about the q at 255.
    std::string unknown = "x" + std::string(253, '+') + "q";
    TFuncCalc calc;
    EXPECT_FALSE(calc.SetFunction(TVarSet::vsX, unknown));
    EXPECT_EQ(calc.ErrorCode(), MakeExprError(7, 255));
}

// Texts that come near the most tokens a 255-character text can make.
TEST(Compiler, TokenHeavyTextsFit)
{
    // Neighbouring variables multiply, so 255 times x holds 254 implied multiplications. The
    // second text stops at 1 + 84 * 3 = 253 characters, the third has 1 + 50 * 4 + 50 = 251.
    const std::string heavy[] = {
        "x*-" + std::string(252, 'x'),
        [] {
        std::string t = "x";
        while (t.size() + 3 <= 255)
            t += "^-x";
        return t;
        }(),
        [] {
        std::string t = "x";
        for (int i = 0; i < 50; ++i)
            t += "^-(x";
        return t + std::string(50, ')');
    }(),
                      std::string(255, 'x'),
                      };
    for (const auto& text : heavy) {
        TFuncCalc calc;
        EXPECT_TRUE(calc.SetFunction(TVarSet::vsX, text)) << ErrorText(calc.ErrorCode()) << " for " << text;
        ExprError error = 0;
        // With X = 1 each product and power stays at 1 or -1, so even the longest program cannot
        // overflow and report an error.
        RunProgram(calc.Code(), calc.CodeLen(), 1.0L, 0.0L, error);
        EXPECT_EQ(error, 0);
    }
}

// Random texts over the language's alphabet never crash and never run out of
// token room (which would read "Undetermined Error").
TEST(Compiler, RandomTextsAreHandled)
{
    const std::string alphabet = "()+-*/^.0123456789XZEPISNCOTAHRQLGFUDxz []{}";
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    int compiled = 0;
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 1 to 300, which takes some texts past the cut at 255.
        std::string text(1 + rng() % 300, ' ');
        for (char& c : text)
            c = alphabet[rng() % alphabet.size()];
        TFuncCalc calc;
        if (calc.SetFunction(TVarSet::vsXZ, text)) {
            ++compiled;
            ExprError error = 0;
            RunProgram(calc.Code(), calc.CodeLen(), 0.5L, -2.0L, error);
            // A run may fail, for instance by dividing by zero, but only with a kind below 16,
            // since ErrorText has no message of its own from 16 on.
            EXPECT_LT(ExprErrorKind(error), 16);
        } else {
            EXPECT_NE(ExprErrorKind(calc.ErrorCode()), 8) << text;
        }
    }
    // Without this the test could pass with each text refused and no program ever run.
    EXPECT_GT(compiled, 0);
}

// A symbol's code is its index plus one, so reordering the table changes the operation codes. The
// two constants come after the functions.
TEST(Compiler, SymbolTableOrder)
{
    const auto table = SymbolTable();
    ASSERT_EQ(table.size(), 45u);
    EXPECT_EQ(table[7], "ARCSINH"); // code 8
    EXPECT_EQ(table[25], "SIN");    // code 26
    EXPECT_EQ(table[42], "FACT");   // code 43
    EXPECT_EQ(table[43], "PI");
    EXPECT_EQ(table[44], "E");
}

// Released twice, to show that a later evaluation allocates the list again each time.
TEST(Compiler, TokenListCanBeReleasedAndReallocated)
{
    ReleaseTokenList();
    EXPECT_FALSE(TokenListAllocated());
    EXPECT_EQ(EvalConst("1+1").Value, 2.0L); // allocates on demand
    EXPECT_TRUE(TokenListAllocated());
    ReleaseTokenList();
    EXPECT_EQ(EvalConst("2+2").Value, 4.0L);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Every symbol is found, the longest first where one is a prefix of another.
TEST(Compiler, EverySymbolIsRecognised)
{
    for (const std::string_view symbol : SymbolTable()) {
        // This leaves out E, the only symbol of one letter that the order test names.
        if (symbol.size() < 2)
            continue;
        std::string text(symbol);
        // PI is a value and stands alone; a function without an open parenthesis would give kind
        // 6.
        if (symbol != "PI")
            text += "(1)";
        // Kinds 1 to 8 come from reading the text, those from 9 on from computing. ARCTANH(1)
        // gives 10 and still proves that the name was found, while a name cut at a shorter symbol
        // would give a kind such as 7.
        const int kind = ExprErrorKind(EvalConst(text).Error);
        EXPECT_TRUE(kind == 0 || kind >= 9) << text << " gives " << kind; // domain errors are fine here
    }
}

} // namespace
} // namespace curvex
