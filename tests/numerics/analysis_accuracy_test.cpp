// Roots, intersections, extrema and areas against 50-digit truths from closed
// forms and from mpmath (make_truths.py prints them), never from the code
// under test. Each row runs with a screen's scan and with the dense one.

#include "numerics/extrema.h"
#include "numerics/integral.h"
#include "numerics/roots.h"
#include "numerics/sample_scan.h"

#include "analysis_test_util.h"

#include <vector>

namespace curvex {
namespace {

using testing::Bound;
using testing::TDefinition;
using testing::Ulp;

// Passed as the last argument of the root, intersection and extremum searches. Another entry here
// adds a full run of those three tables; the area tests take no scan.
constexpr int Scans[] = {1000, DenseScanIntervals};

// The expected roots are distinct and ascending, even when the bounds are reversed, because they
// are compared index by index. A double root is listed once, and an empty list means that nothing
// may be found. In the frac row the roots lie where pi*x = n + 0.5: between 0.2 and 2.2 that is n
// = 1 to 6, from 1.5/pi = 0.47746 to 6.5/pi = 2.06901, and the jumps between them must not be
// counted.
struct TRootCase {
    const char* Name;
    const char* Definition;
    // The bounds are text that goes through Bound, which lets a row write pi instead of a rounded
    // number.
    const char* From;
    const char* To;
    std::vector<long double> Roots;
};

// clang-format off
const TRootCase RootCases[] = {
    {"square root of two", "x^2-2", "0", "3", {1.4142135623730950488016887242096980785696718753769L}},
    {"logarithm of three", "exp(x)-3", "0", "2", {1.0986122886681096913952452369225257046474905578227L}},
    {"cubic", "x^3-2x-5", "-5", "5", {2.0945514815423265914823865405793029638573061056282L}},
    {"fixed point of cos", "cos(x)-x", "-5", "5", {0.73908513321516064165531208767387340401341175890076L}},
    {"sine over three periods", "sin(x)", "-10", "10",
     {-3 * 3.1415926535897932384626433832795028841971693993751L, -2 * 3.1415926535897932384626433832795028841971693993751L,
      -3.1415926535897932384626433832795028841971693993751L, 0.0L, 3.1415926535897932384626433832795028841971693993751L,
      2 * 3.1415926535897932384626433832795028841971693993751L, 3 * 3.1415926535897932384626433832795028841971693993751L}},
    // The bounds are roots themselves.
    {"roots at both ends", "sin(x)", "0", "pi", {0.0L, 3.1415926535897932384626433832795028841971693993751L}},
    {"root at the start", "ln(x)", "1", "3", {1.0L}},
    {"reversed bounds", "x^2-2", "3", "-3",
     {-1.4142135623730950488016887242096980785696718753769L, 1.4142135623730950488016887242096980785696718753769L}},
    // Touching zero without crossing it.
    {"double root", "(x-1/3)^2", "-3", "3", {0.33333333333333333333333333333333333333333333333333L}},
    {"double and simple root", "(x-2)^2*(x+1)", "-3", "3", {-1.0L, 2.0L}},
    {"double root of a square of sine", "sin(x)^2", "2", "4", {3.1415926535897932384626433832795028841971693993751L}},
    // A sign change that is no root: a pole, a jump, a gap in the domain.
    {"pole", "1/(x-sqrt(2))", "0", "2", {}},
    {"tangent's pole between its roots", "tan(x)", "-1", "4", {0.0L, 3.1415926535897932384626433832795028841971693993751L}},
    {"jumps of frac", "frac(pi*x)-0.5", "0.2", "2.2",
     {0.47746482927568600730665129011754308610337893722137L, 0.79577471545947667884441881686257181017229822870228L,
      1.1140846016432673503821863436076005342412175201832L, 1.4323944878270580219199538703526292583101368116641L,
      1.750704374010848693457721397097657982379056103145L, 2.0690142601946393649954889238426867064479753946259L}},
    {"domain gap narrower than a sample", "x/sqrt(x^2-1E-12)-0.5", "-3", "3", {}},
    {"domain gap with roots outside it", "ln(abs(x))", "-3", "3", {-1.0L, 1.0L}},
    {"no root", "x^2+1", "-3", "3", {}},
};
// clang-format on

class RootAccuracy : public ::testing::TestWithParam<int> {};

TEST_P(RootAccuracy, EveryRootWithinEightUlps)
{
    for (const TRootCase& row : RootCases) {
        // All rows share one test, so the trace is what tells which row a failure belongs to. Row
        // names can therefore contain spaces, unlike names used for parameterised tests.
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.Definition);
        const TRoots found = FindRoots(TAnalysedFunction(f.Calc), Bound(row.From), Bound(row.To), GetParam());
        EXPECT_EQ(found.X.size(), row.Roots.size());
        // A wrong count has already been reported as a failure. Skipping the row keeps the loop
        // below from reading past the end of the found roots, and the remaining rows still run,
        // which an ASSERT would prevent.
        if (found.X.size() != row.Roots.size())
            continue;
        for (std::size_t k = 0; k < row.Roots.size(); ++k)
            EXPECT_LE(std::fabs(found.X[k] - row.Roots[k]), 8 * Ulp(row.Roots[k]))
                << "root " << k << ": " << static_cast<double>(found.X[k]);
    }
}

// Each expected point must satisfy both definitions: for exp(x) and x+2, X = -1.84141 gives Y = X
// + 2 = 0.15859. Points are listed by ascending X, the order in which they are compared.
struct TIntersectionCase {
    const char* Name;
    const char* F;
    const char* G;
    const char* From;
    const char* To;
    std::vector<TIntersection> Points;
};

// clang-format off
const TIntersectionCase IntersectionCases[] = {
    {"sine and cosine", "sin(x)", "cos(x)", "0", "4",
     {{0.78539816339744830961566084581987572104929234984378L, 0.70710678118654752440084436210484903928483593768847L},
      {3.9269908169872415480783042290993786052464617492189L, -0.70710678118654752440084436210484903928483593768847L}}},
    {"parabola and a level", "x^2", "2", "0", "3", {{1.4142135623730950488016887242096980785696718753769L, 2.0L}}},
    {"exponential and a line", "exp(x)", "x+2", "-3", "3",
     {{-1.8414056604369606378466046580124861060503713143776L, 0.15859433956303936215339534198751389394962868562236L},
      {1.1461932206205825852370610285213682528886620461825L, 3.1461932206205825852370610285213682528886620461825L}}},
    {"a pole of one is no crossing", "1/x", "0", "-1", "1", {}},
};
// clang-format on

TEST_P(RootAccuracy, IntersectionsWithinEightUlps)
{
    for (const TIntersectionCase& row : IntersectionCases) {
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.F), g(row.G);
        const TIntersections found = FindIntersections(f.Calc, g.Calc, Bound(row.From), Bound(row.To), GetParam());
        EXPECT_EQ(found.Points.size(), row.Points.size());
        if (found.Points.size() != row.Points.size())
            continue;
        for (std::size_t k = 0; k < row.Points.size(); ++k) {
            EXPECT_LE(std::fabs(found.Points[k].X - row.Points[k].X), 8 * Ulp(row.Points[k].X)) << k;
            // Y is judged by its own size, not by that of X. At X = -1.84141, Y = 0.15859 lies
            // three powers of two lower, so its eight ulps are only as wide as one ulp of X.
            EXPECT_LE(std::fabs(found.Points[k].Y - row.Points[k].Y), 8 * Ulp(row.Points[k].Y)) << k;
        }
    }
}

// Points hold kind, place and value, ordered by ascending X whichever way the bounds run. Only
// turning points inside the range count, so the line x on -1 to 1 expects none.
struct TExtremumCase {
    const char* Name;
    const char* Definition;
    const char* From;
    const char* To;
    std::vector<TExtremum> Points;
    // Much looser than the check on the value, because a function is flat at its extremum: moving
    // 1e-9 away from the peak of sin(x) lowers it by only about 5e-19. The place is thus known to
    // roughly the square root of the rounding. Rows that leave this out get the default.
    long double LocationTolerance = 1e-9L; // relative, absolute near 0
};

constexpr auto Min = TExtremumKind::Minimum;
constexpr auto Max = TExtremumKind::Maximum;

// clang-format off
const TExtremumCase ExtremumCases[] = {
    {"sine", "sin(x)", "0", "7",
     {{Max, 1.5707963267948966192313216916397514420985846996876L, 1.0L},
      {Min, 4.7123889803846898576939650749192543262957540990627L, -1.0L}}},
    {"reversed bounds", "sin(x)", "7", "0",
     {{Max, 1.5707963267948966192313216916397514420985846996876L, 1.0L},
      {Min, 4.7123889803846898576939650749192543262957540990627L, -1.0L}}},
    {"cubic", "x^3-3x", "-3", "3", {{Max, -1.0L, 2.0L}, {Min, 1.0L, -2.0L}}},
    {"peak of x exp(-x)", "x*exp(-x)", "0", "5", {{Max, 1.0L, 0.36787944117144232159552377016146086744581113103177L}}},
    {"maximum at zero", "cos(x)", "-1", "1", {{Max, 0.0L, 1.0L}}},
    // The value is well defined, the place only to about the fourth root of the rounding.
    {"flat minimum", "1+(x-1)^4", "-1", "3", {{Min, 1.0L, 1.0L}}, 1e-4L},
    {"poles are no extrema", "tan(x)", "0", "3", {}},
    {"pole of an even power", "1/x^2", "-1", "1", {}},
    {"domain gap", "x*ln(x)", "-1", "2", {{Min, 0.36787944117144232159552377016146086744581113103177L,
                                          -0.36787944117144232159552377016146086744581113103177L}}},
    {"ends are no extrema", "x", "-1", "1", {}},
};
// clang-format on

TEST_P(RootAccuracy, ExtremumValuesWithinSixteenUlps)
{
    for (const TExtremumCase& row : ExtremumCases) {
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.Definition);
        const TExtrema found = FindExtrema(TAnalysedFunction(f.Calc), Bound(row.From), Bound(row.To), GetParam());
        EXPECT_EQ(found.Points.size(), row.Points.size());
        if (found.Points.size() != row.Points.size())
            continue;
        for (std::size_t k = 0; k < row.Points.size(); ++k) {
            const TExtremum &got = found.Points[k], &want = row.Points[k];
            EXPECT_EQ(got.Kind, want.Kind) << k;
            EXPECT_LE(std::fabs(got.Y - want.Y), 16 * Ulp(want.Y)) << k << ": " << static_cast<double>(got.Y);
            // The factor never drops below 1, so the maximum of cos(x) at 0 still has 1e-9 of room
            // instead of none. At X = 4.712 the allowance grows to about 4.7e-9.
            EXPECT_LE(std::fabs(got.X - want.X), row.LocationTolerance * std::max(1.0L, std::fabs(want.X))) << k;
        }
    }
}

// One instantiation serves every TEST_P of the fixture, so three tests with two scans make six
// runs. With no name generator given, the runs are told apart by their index, 0 or 1.
INSTANTIATE_TEST_SUITE_P(Scans, RootAccuracy, ::testing::ValuesIn(Scans));

struct TAreaCase {
    const char* Name;
    const char* Definition;
    const char* From;
    const char* To;
    // The area is signed: x^2 from 3 to 0 gives -9, the negative of the area from 0 to 3.
    long double Area;
    // This is far below the double epsilon of about 2.2e-16, so the table counts on a long double
    // that is wider than double.
    long double RelativeTolerance = 1e-17L;
};

// clang-format off
const TAreaCase AreaCases[] = {
    {"parabola", "x^2", "0", "3", 9.0L},
    {"reversed bounds", "x^2", "3", "0", -9.0L},
    {"arch of sine", "sin(x)", "0", "pi", 2.0L},
    {"exponential", "exp(x)", "0", "1", 1.7182818284590452353602874713526624977572470937L},
    {"arctangent's derivative", "1/(1+x^2)", "0", "1", 0.78539816339744830961566084581987572104929234984378L},
    {"bell", "exp(-x^2)", "-3", "3", 1.7724146965190424677889691558236911591392838694906L},
    {"oscillating", "x^2*cos(x)", "0", "2", 0.1540075074627938428017668138204409263405068585936L},
    {"periodic", "1/(2+sin(x))", "0", "2pi", 3.6275987284684357011881565152843114645681324961855L},
    // A square root's infinite slope at the start costs some digits.
    {"square root", "sqrt(x)", "0", "2", 1.8856180831641267317355849656129307714262291671693L, 1e-16L},
    {"empty interval", "x", "1", "1", 0.0L},
};
// clang-format on

TEST(AreaAccuracy, SmoothIntegrandsToTheLastDigits)
{
    for (const TAreaCase& row : AreaCases) {
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.Definition);
        const TIntegral found = Integrate(TAnalysedFunction(f.Calc), Bound(row.From), Bound(row.To));
        EXPECT_EQ(found.Status, TIntegralStatus::Ok) << IntegralFailureText(found);
        // The allowance scales with the expected area, 9e-17 for an area of 9. For the empty
        // interval it is zero, so that result must be exactly 0.
        EXPECT_LE(std::fabs(found.Value - row.Area), row.RelativeTolerance * std::fabs(row.Area))
            << static_cast<double>(found.Value - row.Area);
    }
}

// The two halves of the integral are about -0.4597 and 0.4597 and cancel to 0. A relative
// tolerance would leave no room at all there, so this case stands outside the table and uses an
// absolute bound.
TEST(AreaAccuracy, CancellingIntegrandNearZero)
{
    const TDefinition f("sin(x)");
    const TIntegral found = Integrate(TAnalysedFunction(f.Calc), -1, 1);
    // Stops the test here, since a value without the Ok status would prove nothing. With a single
    // case, no later rows are lost.
    ASSERT_EQ(found.Status, TIntegralStatus::Ok);
    EXPECT_LE(std::fabs(found.Value), 1e-18L);
}

struct TFailingAreaCase {
    const char* Name;
    const char* Definition;
    const char* From;
    const char* To;
    TIntegralStatus Status;
    // Only the start of the expected message. The domain error row ends after "x = ", which leaves
    // the reported place open, while the pole at 1/3 fixes its first five decimals.
    const char* Text;
};

// Failed goes with a message that names a calculation error and its place. The area under 1/x^2
// from 0 is infinite, and that row expects NotConverged with a message that names no place.
const TFailingAreaCase FailingAreaCases[] = {
    // The rule's centre node lands on the pole.
    {"pole on a node", "1/x", "-1", "1", TIntegralStatus::Failed, "Division by Zero at x = 0"},
    // The splits close in on the pole until a node is on it.
    {"pole between the nodes", "1/(x-1/3)", "0", "1", TIntegralStatus::Failed, "Division by Zero at x = 0.33333"},
    {"domain error", "sqrt(x)", "-1", "1", TIntegralStatus::Failed, "Invalid Function Domain at x = "},
    {"non-integrable end", "1/x^2", "0", "1", TIntegralStatus::NotConverged, "The integral does not converge"},
};

// Checks the status and the message but not the value, so these rows set no rule for what the
// value holds after a failure.
TEST(AreaAccuracy, FailingIntegrandIsNoNumber)
{
    for (const TFailingAreaCase& row : FailingAreaCases) {
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.Definition);
        const TIntegral found = Integrate(TAnalysedFunction(f.Calc), Bound(row.From), Bound(row.To));
        EXPECT_EQ(found.Status, row.Status);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the expected text. Otherwise the result is npos, and
        // the full message is printed.
        EXPECT_EQ(IntegralFailureText(found).rfind(row.Text, 0), 0u) << IntegralFailureText(found);
    }
}

} // namespace
} // namespace curvex
