/*
 * Checks the conversions between long double values and text, together with the helpers for angles
 * and polar coordinates. Tables give the exact text expected for fixed and scientific output, for
 * trimming and for parsed degrees; separate tests cover the short formats, the removal of whole
 * turns and length limits. The polar tests also look at the processor's fault flags, which must
 * neither influence a result nor stay set. The last test repeats some conversions under a locale
 * with a decimal comma, because that setting holds for the whole process.
 */
#include "engine/number_text.h"

#include "engine/x87.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace curvex {
namespace {

constexpr long double Pi = x87::Pi;
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Rows are named; gtest allows only [A-Za-z0-9_] in the names.
template <class Row> std::string RowName(const testing::TestParamInfo<Row>& info) { return info.param.name; }

// The width is a minimum that is filled with blanks on the left; the text may grow beyond it.
struct FixedRow {
    const char* name;
    long double x;
    int width;
    int decimals;
    const char* expected;
};
// GoogleTest finds this by argument type and prints the row's name on a failure, instead of the
// bytes of the struct.
void PrintTo(const FixedRow& row, std::ostream* os) { *os << row.name; }

class RealToFixedTextTest : public testing::TestWithParam<FixedRow> {};

TEST_P(RealToFixedTextTest, Text)
{
    const FixedRow& row = GetParam();
    EXPECT_EQ(RealToFixedText(row.x, row.width, row.decimals), row.expected);
}

// Two limits apply before the wanted decimals are cut: 17 decimals and 18 significant digits, with
// zeros after that. 2^-18 has 18 decimals ending in 5, so it is rounded to 0.00000381469726563 and
// filled with three zeros to reach 20. Halves go away from zero, so -0.125 becomes -0.13.
INSTANTIATE_TEST_SUITE_P(
    Digits, RealToFixedTextTest,
    testing::Values(
        // 17 decimals from the binary value, then zeros instead of further digits.
        FixedRow{"OneThird", 1.0L / 3, 20, 20, "0.33333333333333333000"},
        FixedRow{"TwoThirdsRoundsUpAt17Decimals", 2.0L / 3, 20, 20, "0.66666666666666667000"},
        FixedRow{"SmallValueKeeps17Decimals", 0.000123456789L, 0, 20, "0.00012345678900000000"},
        FixedRow{"PadsToWidth", 2.5L, 8, 2, "    2.50"}, FixedRow{"WiderThanWidthIsNotCut", 1234.5L, 3, 1, "1234.5"},
        FixedRow{"NoPointWithoutDecimals", 42.0L, 4, 0, "  42"},
        // An exact tie goes up, not to even as printf would.
        FixedRow{"HalfUpAtWantedDigit", 2.5L, 0, 0, "3"}, FixedRow{"HalfUpNegative", -0.125L, 0, 2, "-0.13"},
        // 2^-18 = 0.000003814697265625 is an exact tie at 17 decimals.
        FixedRow{"TieAt17DecimalsGoesUp", 0x1p-18L, 0, 20, "0.00000381469726563000"},
        // 1468906882873153365 is an exact tie at 18 significant digits.
        FixedRow{"TieAt18SignificantDigitsGoesUp", 1468906882873153365.0L, 0, 0, "1468906882873153370"},
        FixedRow{"CarryAddsIntegerDigit", 9.9996L, 0, 3, "10.000"},
        // 10 - 2^-60 = 9.99999999999999999913...: the 18-digit rounding carries.
        FixedRow{"CarryIn18DigitRounding", 10.0L - 0x1p-60L, 0, 18, "10.000000000000000000"},
        // 18 significant digits, then zeros up to the point.
        FixedRow{"LargeIntegerHas18SignificantDigits", 123456789012345678901234567890.0L, 0, 2,
                 "123456789012345679000000000000.00"},
        FixedRow{"NegativeZeroShowsSign", -0.0L, 0, 2, "-0.00"},
        FixedRow{"NegativeRoundingToZeroShowsSign", -0.0004L, 0, 3, "-0.000"},
        FixedRow{"PositiveZero", 0.0L, 5, 1, "  0.0"}),
    RowName<FixedRow>);

// The switch depends on the value, not on the digits printed, which is why the literal just below
// 10^36 still prints 37 digits. From there on the width decides the digits and the decimals are
// ignored: 20 leaves 20 - 8 = 12 digits, 12 leaves 4. The 8 are sign, point and a six-character
// exponent.
INSTANTIATE_TEST_SUITE_P(
    ScientificBoundary, RealToFixedTextTest,
    testing::Values(FixedRow{"ThirtySixDigitsStayFixed", 5e35L, 0, 0, "500000000000000000000000000000000000"},
                    // The literal 1e36L is 10^36 - 2.1e16, still 36 integer digits; rounding to
                    // 18 digits carries into a 37th.
                    FixedRow{"Literal1e36IsBelowTenPow36", 1e36L, 0, 0, "1000000000000000000000000000000000000"},
                    FixedRow{"FirstValueAtTenPow36IsScientific", std::nextafter(1e36L, Inf), 20, 20,
                             " 1.00000000000E+0036"},
                    FixedRow{"TenPow40UsesWidthForDigits", 1e40L, 20, 20, " 1.00000000000E+0040"},
                    FixedRow{"NegativeLarge", -1e40L, 12, 0, "-1.000E+0040"}, FixedRow{"Infinity", Inf, 6, 2, "   INF"},
                    FixedRow{"NegativeInfinity", -Inf, 0, 2, "-INF"}, FixedRow{"NotANumber", NaN, 0, 2, "NAN"}),
    RowName<FixedRow>);

// The full text would have 1 + 1 + 300 = 302 characters; the end is dropped, so the leading digits
// survive.
TEST(RealToFixedTextLimits, CutTo255Characters)
{
    const std::string text = RealToFixedText(1.0L, 0, 300);
    ASSERT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 4), "1.00");
}

// The width alone sets the number of digits here, so there is no field for decimals.
struct SciRow {
    const char* name;
    long double x;
    int width;
    const char* expected;
};
void PrintTo(const SciRow& row, std::ostream* os) { *os << row.name; }

class RealToSciTextTest : public testing::TestWithParam<SciRow> {};

TEST_P(RealToSciTextTest, Text)
{
    const SciRow& row = GetParam();
    EXPECT_EQ(RealToSciText(row.x, row.width), row.expected);
}

// Digits are the width less 8, held between 2 and 18. Width 23 gives 15. Width 9 would give 1 but
// gets 2, so the text is ten characters long. Width 30 would give 22 but gets 18, and the 26
// characters are filled up with four more blanks. At width 12, 9.99999 is rounded to four digits
// and carries, which raises the exponent to 1.
INSTANTIATE_TEST_SUITE_P(Digits, RealToSciTextTest,
                         testing::Values(SciRow{"One", 1.0L, 23, " 1.00000000000000E+0000"},
                                         SciRow{"MinusOneThird", -1.0L / 3, 23, "-3.33333333333333E-0001"},
                                         SciRow{"Zero", 0.0L, 23, " 0.00000000000000E+0000"},
                                         SciRow{"NegativeZero", -0.0L, 23, "-0.00000000000000E+0000"},
                                         SciRow{"TwoDigitsAtLeast", 2.0L / 3, 9, " 6.7E-0001"},
                                         SciRow{"EighteenDigitsAtMostThenBlanks", 2.0L / 3, 30,
                                                "     6.66666666666666667E-0001"},
                                         SciRow{"CarryRaisesExponent", 9.99999L, 12, " 1.000E+0001"},
                                         // 0.125 is an exact tie at two digits.
                                         SciRow{"HalfUp", 0.125L, 10, " 1.3E-0001"},
                                         SciRow{"FourDigitExponent", 1e4000L, 23, " 1.00000000000000E+4000"},
                                         SciRow{"SmallestSubnormal", std::numeric_limits<long double>::denorm_min(), 23,
                                                " 3.64519953188247E-4951"},
                                         SciRow{"Infinity", Inf, 23, "                    INF"},
                                         SciRow{"NegativeInfinity", -Inf, 0, "-INF"}),
                         RowName<SciRow>);

// Called without a width, which must give the same 15 digits as 23.
TEST(RealToSciTextDefaults, WidthIs23) { EXPECT_EQ(RealToSciText(-1234.5L), "-1.23450000000000E+0003"); }

// The capacity is the greatest length that the result may have.
struct TrimRow {
    const char* name;
    const char* text;
    int capacity;
    const char* expected;
};
void PrintTo(const TrimRow& row, std::ostream* os) { *os << row.name; }

class TrimNumberTextTest : public testing::TestWithParam<TrimRow> {};

// The text is changed in place, so the row's literal is copied into a string first.
TEST_P(TrimNumberTextTest, Text)
{
    const TrimRow& row = GetParam();
    std::string text = row.text;
    TrimNumberText(text, row.capacity);
    EXPECT_EQ(text, row.expected);
}

// The order of the steps shows in the results. Blanks go first, even inner ones; then trailing
// zeros, but only after a point and without an exponent; then a bare point; and an empty rest
// becomes "0". The cut comes last: "123.4500" is trimmed to "123.45" and then cut to "123.", whose
// point stays. For the same reason capacity 0 turns the "0" into an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rules, TrimNumberTextTest,
    testing::Values(
        TrimRow{"TrailingZeros", "   2.500000", 255, "2.5"}, TrimRow{"PointAfterZeros", "100.000000", 255, "100"},
        TrimRow{"ExponentKeepsZeros", " 1.50000000000000E+0002", 255, "1.50000000000000E+0002"},
        TrimRow{"LowerCaseExponentKeepsZeros", "2.50e10", 255, "2.50e10"},
        TrimRow{"NegativeZero", "-0.000000", 255, "-0"}, TrimRow{"InnerBlanks", " 1 000.50 ", 255, "1000.5"},
        TrimRow{"IntegerKeepsZeros", "1200", 255, "1200"}, TrimRow{"NothingLeftBecomesZero", ".000", 255, "0"},
        TrimRow{"BlanksOnlyBecomeZero", "   ", 255, "0"}, TrimRow{"EmptyBecomesZero", "", 255, "0"},
        TrimRow{"CutAfterTrimming", "123.4500", 4, "123."}, TrimRow{"ZeroCapacity", "", 0, ""}),
    RowName<TrimRow>);

TEST(FormatValue, FifteenDecimals)
{
    EXPECT_EQ(FormatValue15(35), "35");
    EXPECT_EQ(FormatValue15(1.0L / 3), "0.333333333333333");
    EXPECT_EQ(FormatValue15(-2.5L), "-2.5");
    EXPECT_EQ(FormatValue15(0), "0");
    // The second argument is again a capacity, so the text is cut to five characters, not rounded
    // to five decimals.
    EXPECT_EQ(FormatValue15(1.0L / 3, 5), "0.333");
}

// Half of the last place decides: 0.0000004 drops to 0 and 0.0000005 goes up to 0.000001. A
// negative value that drops to zero keeps its sign and reads "-0".
TEST(FormatValue, SixDecimals)
{
    EXPECT_EQ(FormatValue8_6(0.0002L), "0.0002");
    EXPECT_EQ(FormatValue8_6(500), "500");
    EXPECT_EQ(FormatValue8_6(0.0000004L), "0");
    EXPECT_EQ(FormatValue8_6(-0.0000004L), "-0");
    EXPECT_EQ(FormatValue8_6(0.0000005L), "0.000001");
}

// Infinity and NaN have no digits to trim, and their words must come through unharmed.
TEST(FormatValue, NonFinite)
{
    EXPECT_EQ(FormatValue15(-Inf), "-INF");
    EXPECT_EQ(FormatValue8_6(NaN), "NAN");
}

// The remainder takes the sign of the argument: 725 - 2 * 360 = 5 and -725 + 2 * 360 = -5. Values
// within one turn come back unchanged.
TEST(NormalizeDegrees, RemovesWholeTurnsKeepingSign)
{
    EXPECT_EQ(NormalizeDegrees(725), 5);
    EXPECT_EQ(NormalizeDegrees(-725), -5);
    EXPECT_EQ(NormalizeDegrees(359.5L), 359.5L);
    EXPECT_EQ(NormalizeDegrees(-0.25L), -0.25L);
    // 360 * (1/360 rounded) is just below 1, so whole multiples need the exact remainder.
    EXPECT_EQ(NormalizeDegrees(360), 0);
    EXPECT_EQ(NormalizeDegrees(720), 0);
    EXPECT_EQ(NormalizeDegrees(-360), 0);
    // The equality above cannot tell -0 from 0, so the sign bit is checked on its own.
    EXPECT_TRUE(std::signbit(NormalizeDegrees(-360)));
}

// At these sizes the number of whole turns no longer fits a significand, so subtracting a rounded
// multiple of 360 could leave a result far outside one turn.
TEST(NormalizeDegrees, HugeValuesStayWithinOneTurn)
{
    for (long double a : {1e20L, 1e25L, 1e100L, -1e300L, 1e4000L, std::numeric_limits<long double>::max()}) {
        const long double r = NormalizeDegrees(a);
        EXPECT_GT(r, -360) << a;
        EXPECT_LT(r, 360) << a;
        // A zero remainder may have either sign; other remainders must keep the sign of the
        // argument.
        EXPECT_TRUE(r == 0 || std::signbit(r) == std::signbit(a)) << a;
    }
    // 10^100 = 88 mod 360, exactly representable remainders from here on.
    EXPECT_EQ(NormalizeDegrees(1e100L), std::fmod(1e100L, 360.0L));
}

// Neither value has a remainder after whole turns, so NaN is the answer and not a number that
// looks valid.
TEST(NormalizeDegrees, NonFiniteIsNaN)
{
    EXPECT_TRUE(std::isnan(NormalizeDegrees(Inf)));
    EXPECT_TRUE(std::isnan(NormalizeDegrees(NaN)));
}

TEST(FormatDegrees, Texts)
{
    EXPECT_EQ(FormatDegrees(370), "10");
    EXPECT_EQ(FormatDegrees(-30), "-30");
    EXPECT_EQ(FormatDegrees(12.3456789L), "12.345679");
    EXPECT_EQ(FormatDegrees(-725.5L), "-5.5");
    // This form adds a turn to negative remainders: -725.5 becomes -5.5 and then 354.5. A whole
    // turn backwards must read "0", neither "-0" nor "360".
    EXPECT_EQ(FormatDegrees360(-30), "330");
    EXPECT_EQ(FormatDegrees360(360), "0");
    EXPECT_EQ(FormatDegrees360(-360), "0");
    EXPECT_EQ(FormatDegrees360(-725.5L), "354.5");
    // Reads "NAN" and not "INF", since the whole turns are taken off before the text is made.
    EXPECT_EQ(FormatDegrees(Inf), "NAN");
}

// Rows for refused texts leave the angle at 0, which is also what a failed call must deliver.
struct ParseRow {
    const char* name;
    const char* text;
    long double angle;
};
void PrintTo(const ParseRow& row, std::ostream* os) { *os << row.name; }

class ParseDegreesGood : public testing::TestWithParam<ParseRow> {};

TEST_P(ParseDegreesGood, Angle)
{
    const ParseRow& row = GetParam();
    // -1 is no possible result, so an angle that was never written would be noticed.
    long double angle = -1;
    ASSERT_TRUE(ParseDegrees(row.text, angle));
    EXPECT_EQ(angle, row.angle);
    // Needed for "-0" and for tiny negative angles, because -0 equals 0 in the comparison above.
    EXPECT_FALSE(std::signbit(angle));
}

// Good angles end up from 0 to just below 360: -90 + 360 = 270, and 1e3 is 1000 - 2 * 360 = 280. A
// number too small to hold counts as 0 and is accepted, unlike one that is too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDegreesGood,
    testing::Values(ParseRow{"Negative", "-90", 270}, ParseRow{"TwoTurns", "720", 0}, ParseRow{"Exponent", "1e3", 280},
                    ParseRow{"LeadingBlanks", "   45", 45}, ParseRow{"PlusAndFraction", "+45.5", 45.5L},
                    ParseRow{"NoIntegerDigits", ".5", 0.5L}, ParseRow{"NegativeNoIntegerDigits", "-.5", 359.5L},
                    ParseRow{"UpperExponentWithSign", "12.5E-1", 1.25L}, ParseRow{"ExponentPlus", "1e+2", 100},
                    ParseRow{"NegativeZeroIsZero", "-0", 0},
                    // -1e-30 + 360 rounds to 360, which is one whole turn.
                    ParseRow{"TinyNegativeIsZero", "-1e-30", 0}, ParseRow{"UnderflowIsZero", "1e-5000", 0}),
    RowName<ParseRow>);

class ParseDegreesBad : public testing::TestWithParam<ParseRow> {};

// The angle starts at 123 so that the 0 must come from the failed call.
TEST_P(ParseDegreesBad, FalseAndZero)
{
    long double angle = 123;
    EXPECT_FALSE(ParseDegrees(GetParam().text, angle));
    EXPECT_EQ(angle, 0);
}

// Blanks may lead but not follow, and a point needs a digit after it. Hexadecimal numbers and the
// words inf and nan are refused although the C library's strtold takes them.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDegreesBad,
                         testing::Values(ParseRow{"Letters", "abc", 0}, ParseRow{"Empty", "", 0},
                                         ParseRow{"BlanksOnly", "   ", 0}, ParseRow{"PointWithoutDigitAfter", "5.", 0},
                                         ParseRow{"PointOnly", ".", 0}, ParseRow{"SignOnly", "-", 0},
                                         ParseRow{"ExponentWithoutDigits", "1e", 0},
                                         ParseRow{"ExponentSignWithoutDigits", "1e+", 0},
                                         ParseRow{"TrailingBlank", "45 ", 0}, ParseRow{"InnerBlank", "4 5", 0},
                                         ParseRow{"BlankAfterSign", "- 5", 0}, ParseRow{"DoubleSign", "--5", 0},
                                         ParseRow{"Comma", "1,5", 0}, ParseRow{"Expression", "2*3", 0},
                                         ParseRow{"Hexadecimal", "0x10", 0}, ParseRow{"InfinityWord", "inf", 0},
                                         ParseRow{"NaNWord", "nan", 0}, ParseRow{"Overflow", "1e5000", 0}),
                         RowName<ParseRow>);

// The angle is in radians, and x and y are the input.
struct PolarRow {
    const char* name;
    long double x, y, r, theta;
};
void PrintTo(const PolarRow& row, std::ostream* os) { *os << row.name; }

class CartesianToPolarTest : public testing::TestWithParam<PolarRow> {};

// EXPECT_NEAR compares as double, whose spacing at these sizes is wider than 1e-17, so for results
// near 1 or larger both sides must round to the same double.
TEST_P(CartesianToPolarTest, RadiusAndAngle)
{
    const PolarRow& row = GetParam();
    long double r = -1, theta = -1;
    CartesianToPolar(row.x, row.y, r, theta);
    EXPECT_NEAR(r, row.r, 1e-17L);
    EXPECT_NEAR(theta, row.theta, 1e-17L);
    EXPECT_GE(theta, 0);
    // The upper end is excluded, so each direction has one angle and a full turn has to come back
    // as 0.
    EXPECT_LT(theta, 2 * Pi);
    // Holds for the overflowing rows too: the function must clear the faults that it causes
    // itself.
    EXPECT_EQ(x87::StatusWord() & x87::FaultFlags, 0);
}

// The signs of x and y pick the quadrant: (-1, -1) lies at pi + pi/4 = 5 * pi/4, although its
// quotient is the same as for (1, 1). In SquareOverflows, 1e3000 squared would be 1e6000, beyond
// the long double range, so radius and angle both become 0.
INSTANTIATE_TEST_SUITE_P(Quadrants, CartesianToPolarTest,
                         testing::Values(PolarRow{"Origin", 0, 0, 0, 0}, PolarRow{"PositiveX", 2, 0, 2, 0},
                                         PolarRow{"PositiveY", 0, 2, 2, Pi / 2}, PolarRow{"NegativeX", -2, 0, 2, Pi},
                                         PolarRow{"NegativeY", 0, -2, 2, 3 * Pi / 2},
                                         PolarRow{"First", 3, 4, 5, 0.927295218001612232428512462922428804L},
                                         PolarRow{"Second", -1, 1, std::sqrt(2.0L), 3 * Pi / 4},
                                         PolarRow{"Third", -1, -1, std::sqrt(2.0L), 5 * Pi / 4},
                                         PolarRow{"Fourth", 1, -1, std::sqrt(2.0L), 7 * Pi / 4},
                                         // 2*pi - 1e-30 rounds to 2*pi, the same direction as 0.
                                         PolarRow{"JustBelowFullTurn", 1, -1e-30L, 1, 0},
                                         // Faults and non-finite inputs give zeros.
                                         PolarRow{"SquareOverflows", 1e3000L, 1, 0, 0},
                                         PolarRow{"QuotientOverflows", 1e-4000L, 1e4000L, 0, 0},
                                         PolarRow{"InfiniteInput", Inf, 1, 0, 0}, PolarRow{"NaNInput", 1, NaN, 0, 0}),
                         RowName<PolarRow>);

// An overflow left by earlier code must not be mistaken for one of the function's own, which would
// turn a good point into zeros.
TEST(CartesianToPolarFlags, EarlierFaultDoesNotCount)
{
    // Volatile keeps the multiplication at run time, where it sets the flag.
    volatile long double big = 1e4000L;
    volatile long double product = big * big; // raises overflow
    (void)product;
    ASSERT_NE(x87::StatusWord() & x87::OverflowFlag, 0);
    long double r = 0, theta = 0;
    CartesianToPolar(3, 4, r, theta);
    // The root of 9 + 16 = 25 is exact, so no tolerance is needed.
    EXPECT_EQ(r, 5);
    EXPECT_EQ(x87::StatusWord() & x87::FaultFlags, 0);
}

// The locale belongs to the whole process, so it is set and put back around the test.
class GermanLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // A null result means that the system lacks this locale; the test is then skipped and not
        // failed.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    // "C" is the locale a program starts with, so later tests see points again.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, TextsUsePoint)
{
    // Proves that the C library really prints a comma now; otherwise the checks below would pass
    // without showing anything.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "locale does not use a decimal comma";

    EXPECT_EQ(RealToFixedText(1.5L, 0, 2), "1.50");
    EXPECT_EQ(RealToSciText(-1.0L / 3), "-3.33333333333333E-0001");
    long double angle = 0;
    EXPECT_TRUE(ParseDegrees("12.5", angle));
    EXPECT_EQ(angle, 12.5L);
    // The comma stays refused even where the locale would read it as a decimal sign.
    EXPECT_FALSE(ParseDegrees("12,5", angle));
}

} // namespace
} // namespace curvex
