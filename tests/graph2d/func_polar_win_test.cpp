/*
 * Checks the polar graph window and the geometry under it. Two tests call PointAngle, Dist and
 * ClipSegmentToView directly with tables of values. The window tests start from the fixture's new
 * graph; most then change the view, the settings or the curves, call RedrawGraph and look for
 * colours at computed pixels. Axes, ticks and labels are black and curves blue, which tells them
 * apart. In the default view a point r units out at angle t is at column 499 + 35 r cos t and row
 * 499 - 35 r sin t.
 */
#include "graph2d/func_polar_win.h"

#include "graph2d/plot_polar.h"
#include "window/status_line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curvex {
namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Blue = 0xFF0000FFu;

bool Is(const TFuncPolarWin& w, int x, int y, QRgb colour) { return w.Image().pixel(x, y) == colour; }

// Some pixel within one of (x, y) has colour.
bool Near(const TFuncPolarWin& w, int x, int y, QRgb colour)
{
    // One pixel of slack takes up the rounding of the curve and of the expected point, and
    // neighbours off the bitmap are skipped before Is reads them.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (w.Image().rect().contains(x + dx, y + dy) && Is(w, x + dx, y + dy, colour))
                return true;
    return false;
}

// Both ends count, and a negative to means the last column.
int CountInRow(const TFuncPolarWin& w, int row, QRgb colour, int from = 0, int to = -1)
{
    int count = 0;
    for (int x = from; x <= (to < 0 ? w.BitmapSize().width() - 1 : to); ++x)
        count += Is(w, x, row, colour);
    return count;
}

bool AnyInBox(const TFuncPolarWin& w, QRect box, QRgb colour)
{
    // Cuts the box to the bitmap. QRect's bottom() and right() are the last row and column inside,
    // hence <= in the loops; a box wholly outside becomes empty and gives false.
    box &= w.Image().rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (Is(w, x, y, colour))
                return true;
    return false;
}

class FuncPolarWinTest : public ::testing::Test {
protected:
    void SetUp() override { Window.InitNewGraph(); }

    // Adds a curve r = definition, sampled over one full turn in radians unless other bounds are
    // given. An ASSERT that fails in here leaves this helper and not the test that called it.
    void AddCurve(const std::string& definition, int samples = 360, long double lo = 0,
                  long double hi = 6.283185307179586477L)
    {
        auto object = std::make_unique<TPolarFuncObj>();
        ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsPolar, definition));
        auto settings = object->Settings();
        settings.Samples = samples;
        settings.LoBound = lo;
        settings.HiBound = hi;
        object->SetSettings(settings);
        ASSERT_TRUE(Window.AddFunction(std::move(object)));
    }

    // Curves only: no axes, no ticks.
    void CurvesOnly()
    {
        Window.MutableSettings().AxisCount = 0;
        // Type 1 draws circles round the origin and 2 draws no ticks.
        Window.MutableSettings().TickType = 2;
    }

    TFuncPolarWin Window;
};

TEST(PolarAngles, PointAngleAndDist)
{
    const struct {
        // Degrees from 0 up to 360, anticlockwise from the positive x axis: (0, -3) gives 270 and
        // not -90. The origin has no direction and counts as 0.
        long double X, Y, Angle;
    } cases[] = {
        {0, 0, 0},  {0, 3, 90},   {0, -3, 270},  {2, 0, 0},    {-2, 0, 180},
        {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(PointAngle(c.X, c.Y)), static_cast<double>(c.Angle), 1e-12)
            << static_cast<double>(c.X) << "," << static_cast<double>(c.Y);
    EXPECT_EQ(Dist(3, -4), 5.0L);
}

TEST(PolarClip, SegmentsAgainstTheView)
{
    const TScaledRect view{-10, 10, -10, 10};
    const struct {
        const char* Name;
        long double X1, Y1, X2, Y2;
        // Touching counts: the chord x + y = 20 meets the view in its corner (10, 10) alone and is
        // visible with both ends there, while x + y = 23 passes outside.
        bool Visible;
        // The end points after clipping, in the order of the input. From (0, 0) to (20, 10) the
        // second end is cut at x = 10, half way, so y is 5.
        long double EX1, EY1, EX2, EY2;
    } cases[] = {
        {"inside", -1, -1, 2, 3, true, -1, -1, 2, 3},
        {"both left", -20, 0, -11, 5, false, 0, 0, 0, 0},
        {"both above", -5, 11, 5, 30, false, 0, 0, 0, 0},
        {"horizontal through", -20, 1, 20, 1, true, -10, 1, 10, 1},
        {"vertical through", 3, 50, 3, -50, true, 3, 10, 3, -10},
        {"diagonal through", -20, -20, 20, 20, true, -10, -10, 10, 10},
        {"one end inside", 0, 0, 20, 10, true, 0, 0, 10, 5},
        // A chord between two outside points crossing a corner region.
        {"chord", 5, 15, 15, 5, true, 10, 10, 10, 10},
        {"misses the corner", 8, 15, 15, 8, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // ClipSegmentToView moves the ends in place, so it gets copies of the table's values. For
        // a segment out of view they are not checked.
        long double x1 = c.X1, y1 = c.Y1, x2 = c.X2, y2 = c.Y2;
        EXPECT_EQ(ClipSegmentToView(x1, y1, x2, y2, view), c.Visible) << c.Name;
        if (!c.Visible)
            continue;
        EXPECT_NEAR(static_cast<double>(x1), static_cast<double>(c.EX1), 1e-12) << c.Name;
        EXPECT_NEAR(static_cast<double>(y1), static_cast<double>(c.EY1), 1e-12) << c.Name;
        EXPECT_NEAR(static_cast<double>(x2), static_cast<double>(c.EX2), 1e-12) << c.Name;
        EXPECT_NEAR(static_cast<double>(y2), static_cast<double>(c.EY2), 1e-12) << c.Name;
    }
}

TEST_F(FuncPolarWinTest, DefaultGridHasEightAxesWithDashesEvery35Pixels)
{
    EXPECT_EQ(Window.FormCaption(), "Polar Graph Window");
    EXPECT_EQ(Window.GetGraphKindName(), "Polar");
    EXPECT_FALSE(Window.Modified());
    // Axes 0 and 180 cover row 499; 90 and 270 column 499.
    EXPECT_EQ(CountInRow(Window, 499, Black), 1000);
    for (int y : {0, 250, 999})
        EXPECT_TRUE(Is(Window, 499, y, Black)) << y;
    // The 45 degree axis runs to the top right corner.
    EXPECT_TRUE(Is(Window, 599, 399, Black));
    EXPECT_TRUE(Is(Window, 998, 0, Black));
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        const int column = 499 + 35 * k;
        EXPECT_TRUE(Is(Window, column, 494, Black)); // both ends of the dash
        EXPECT_TRUE(Is(Window, column, 504, Black));
        EXPECT_FALSE(Is(Window, column, 493, Black));
        // Its label hangs below the lower end.
        EXPECT_TRUE(AnyInBox(Window, QRect(column, 505, 12, 16), Black));
        if (k > 1) { // the first is beside the 315 degree axis's dash
            EXPECT_FALSE(AnyInBox(Window, QRect(column - 11, 505, 10, 16), Black));
        }
    }
    // Starts at column 510 to leave out the 270 degree axis at 499 and the 315 degree axis, which
    // passes row 504 at column 504. What remains is one lower dash end for each k.
    EXPECT_EQ(CountInRow(Window, 504, Black, 510), 14); // 15 * 35 lies beyond the edge
    const TAxisSegment& axis0 = Window.AxisSegment(0);
    EXPECT_TRUE(axis0.Visible);
    // Segments are in pixels from the origin: the last column, 999, is 999 - 499 = 500.
    EXPECT_EQ(axis0.X2, 500.0L);
    EXPECT_EQ(axis0.Y2, 0.0L);
}

TEST_F(FuncPolarWinTest, ViewWithoutTheOriginDrawsOnlyCrossingAxes)
{
    Window.MutableView().CenterPixX = 2000; // x from 1501 to 2500 pixels, y across 0
    Window.RedrawGraph();
    EXPECT_TRUE(Window.AxisSegment(0).Visible);
    // Where the 45 degree axis is 2000 pixels to the right it is also 2000 up, far past the view's
    // 500, and the 180 degree axis runs the other way.
    for (int i = 1; i < 8; ++i)
        EXPECT_FALSE(Window.AxisSegment(i).Visible) << i;
    EXPECT_EQ(CountInRow(Window, 499, Black), 1000);
    EXPECT_EQ(CountInRow(Window, 100, Black), 0);
    // 1501 / 35 = 42.9: the first dash is at 43 * 35 = 1505, column 4.
    EXPECT_TRUE(Is(Window, 4, 494, Black));
    EXPECT_FALSE(Is(Window, 3, 494, Black));
    EXPECT_TRUE(Is(Window, 39, 494, Black));
}

TEST_F(FuncPolarWinTest, RestrictRadiusEndsAxesAndCirclesButNotCurves)
{
    Window.MutableSettings().RestrictRadius = true; // 5 units, 175 pixels
    Window.RedrawGraph();
    EXPECT_TRUE(Is(Window, 674, 499, Black));
    EXPECT_EQ(CountInRow(Window, 499, Black, 675), 0);
    EXPECT_TRUE(Is(Window, 499, 324, Black));
    EXPECT_FALSE(Is(Window, 499, 323, Black));

    Window.MutableSettings().TickType = 1;
    Window.MutableSettings().ShowLabels = false;
    AddCurve("8"); // a circle of 280 pixels
    Window.RedrawGraph();
    EXPECT_TRUE(Near(Window, 499 + 175, 499 - 1, Black)); // the circle of radius 5
    EXPECT_EQ(CountInRow(Window, 300, Black), 0);         // nothing beyond it
    // 8 units are 280 pixels, so the curve reaches row 219 and column 779, past the radius that
    // ends the axes.
    EXPECT_TRUE(Near(Window, 499, 219, Blue));
    EXPECT_TRUE(Near(Window, 779, 499, Blue));
}

TEST_F(FuncPolarWinTest, TickTypeNoneAndSmallSpacingDrawNoTicksOrLabels)
{
    for (const auto& [type, zoom] : {std::pair(2, 35.0L), std::pair(0, 4.0L), std::pair(1, 4.0L)}) {
        SCOPED_TRACE(type);
        Window.MutableSettings().TickType = static_cast<std::uint8_t>(type);
        Window.MutableView().Zoom = zoom;
        Window.RedrawGraph();
        EXPECT_EQ(CountInRow(Window, 499, Black), 1000); // axes still drawn
        // Where the first dash and its label are at zoom 35. The next box is crossed by the circle
        // of radius 105 at that zoom, for instance at (549, 407).
        EXPECT_FALSE(AnyInBox(Window, QRect(527, 500, 40, 20), Black));
        EXPECT_FALSE(AnyInBox(Window, QRect(510, 400, 40, 40), Black));
    }
}

TEST_F(FuncPolarWinTest, CirclesWithTheOriginInViewAndTheirLabels)
{
    Window.MutableSettings().TickType = 1;
    Window.RedrawGraph();
    for (int k = 1; k <= 3; ++k) {
        const int r = 35 * k;
        SCOPED_TRACE(r);
        EXPECT_TRUE(Near(Window, 499, 499 - r, Black));
        EXPECT_TRUE(Near(Window, 499 - r, 499, Black));
        const long double c = r / std::sqrt(2.0L);
        EXPECT_TRUE(
            Near(Window, 499 + static_cast<int>(std::lround(c)), 499 - static_cast<int>(std::lround(c)), Black));
        // The label of the circle on the 90 degree axis, right of it and below.
        EXPECT_TRUE(AnyInBox(Window, QRect(501, 499 - r + 1, 12, 16), Black));
    }
    // No dashes across the axes.
    EXPECT_FALSE(Is(Window, 534, 494, Black));
}

TEST_F(FuncPolarWinTest, LargeCircleIsDrawnAsItsVisibleArc)
{
    Window.MutableView().CenterPixX = 5000; // left edge 4501 pixels from the origin
    Window.MutableSettings().TickType = 1;
    Window.MutableSettings().AxisCount = 0;
    Window.RedrawGraph();
    // 4501 / 35 = 128.6: circles from 129 * 35 = 4515 pixels on.
    const struct {
        long double R, Y;
    } points[] = {{4515, -350}, {4515, -200}, {4515, 0}, {4515, 350}, {4550, -450}, {4550, 480}};
    for (const auto& p : points) {
        SCOPED_TRACE(static_cast<double>(p.Y));
        // Column 0 is 4501 pixels out. For R = 4515 and Y = -350, x is 4501.4, so column 0 and row
        // 849; for Y = 0 the arc has moved to column 14.
        const long double x = std::sqrt(p.R * p.R - p.Y * p.Y);
        EXPECT_TRUE(Near(Window, static_cast<int>(std::lround(x - 5000 + 499)), 499 - static_cast<int>(p.Y), Black));
    }
    EXPECT_EQ(CountInRow(Window, 700, Black, 0, 5), 0); // left of the first arc
}

TEST_F(FuncPolarWinTest, AxisZeroWithTheOriginOnTheLeftEdge)
{
    Window.MutableView().CenterPixX = 499; // left edge at 0
    Window.MutableSettings().AxisCount = 2;
    Window.MutableSettings().AxisAngles[0] = 0;
    Window.MutableSettings().AxisAngles[1] = 180;
    Window.MutableSettings().TickType = 2;
    Window.RedrawGraph();
    EXPECT_TRUE(Window.AxisSegment(0).Visible);
    EXPECT_EQ(Window.AxisSegment(0).X1, 0.0L);
    EXPECT_EQ(Window.AxisSegment(0).X2, 999.0L);
    // The 180 degree axis meets the view in the origin alone, and such a single point does not
    // make it visible.
    EXPECT_FALSE(Window.AxisSegment(1).Visible);
    EXPECT_EQ(CountInRow(Window, 499, Black), 1000);
}

TEST_F(FuncPolarWinTest, CurvesClosedPolygonsPolesAndGaps)
{
    CurvesOnly();
    AddCurve("1");
    Window.RedrawGraph();
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const long double t = degrees * 3.14159265358979323846L / 180;
        EXPECT_TRUE(Near(Window, 499 + static_cast<int>(std::lround(35 * std::cos(t))),
                         499 - static_cast<int>(std::lround(35 * std::sin(t))), Blue))
            << degrees;
    }

    Window.MutableFunctions().clear();
    AddCurve("1", 10); // a decagon: the middle of an edge lies inside the circle
    Window.RedrawGraph();
    // Ten samples put a vertex every 36 degrees. The middle of the first edge is at 18 degrees, 35
    // * cos(18) = 33.3 pixels out, which is pixel (531, 489); (533, 488) lies outside that edge.
    EXPECT_TRUE(Is(Window, 531, 489, Blue));
    EXPECT_FALSE(Is(Window, 533, 488, Blue));
    EXPECT_TRUE(Is(Window, 534, 499, Blue));

    Window.MutableFunctions().clear();
    AddCurve("1/cos(theta)"); // the line x = 1, clipped at the top and bottom edges
    Window.RedrawGraph();
    // r cos(theta) is 1 also where r is negative, so both half turns draw column 534. A single
    // blue pixel in the row shows that the poles add no line across.
    for (int y : {0, 250, 499, 750, 999}) {
        EXPECT_TRUE(Is(Window, 534, y, Blue)) << y;
        EXPECT_EQ(CountInRow(Window, y, Blue), 1) << y;
    }

    Window.MutableFunctions().clear();
    AddCurve("sqrt(cos(x))"); // no value on the left half: a gap, not a chord
    Window.RedrawGraph();
    EXPECT_TRUE(Is(Window, 534, 499, Blue));
    EXPECT_EQ(CountInRow(Window, 499, Blue, 0, 498), 0);

    Window.MutableFunctions().clear();
    AddCurve("20", 10); // every vertex outside: chords cut through the top right corner
    Window.RedrawGraph();
    // Vertices are 700 pixels out. The chord from 36 to 72 degrees runs from (566, 411) to (216,
    // 666), measured from the origin, and passes (472, 480), which is next to pixel (971, 20).
    EXPECT_TRUE(Near(Window, 971, 20, Blue));
    EXPECT_EQ(CountInRow(Window, 499, Blue), 0);

    Window.MutableFunctions().clear();
    AddCurve("1", 360, 1, 1); // equal bounds draw nothing
    Window.RedrawGraph();
    EXPECT_FALSE(AnyInBox(Window, QRect(450, 450, 100, 100), Blue));
}

TEST_F(FuncPolarWinTest, LabelsAndFillsAreDrawnOverTheCurves)
{
    CurvesOnly();
    AddCurve("1");
    auto label = CreateLabel(LabelCodeRectangle); // its left side runs over the circle at (534, 499)
    label->SetPoints(534, 480, 560, 520);
    Window.Labels().Append(std::move(label));
    Window.AppendFillRecord({499, 499, clRed, 0}); // inside the circle
    Window.RedrawGraph();
    // Black where the circle alone would be blue, since the label is drawn later. Further down,
    // (510, 510) is about 16 pixels from the start of the fill, within the radius of 35, and turns
    // red; (499, 430) is 69 away and stays white.
    EXPECT_EQ(Window.Image().pixel(534, 499), 0xFF000000u);
    EXPECT_EQ(Window.Image().pixel(499, 499), 0xFFFF0000u);
    EXPECT_EQ(Window.Image().pixel(510, 510), 0xFFFF0000u);
    EXPECT_TRUE(Is(Window, 499, 464, Blue)); // the circle bounds the fill
    EXPECT_EQ(Window.Image().pixel(499, 430), 0xFFFFFFFFu);
}

TEST_F(FuncPolarWinTest, SharedWindowCommands)
{
    Window.PageViewRight();
    EXPECT_EQ(Window.View().CenterPixX, 500.0L);
    Window.ZoomIn();
    EXPECT_GT(Window.View().Zoom, 35.0L);
    Window.CenterFunctionView();
    EXPECT_EQ(Window.View().CenterPixX, 0.0L);
    for (int i = 0; i < MaxFunctions; ++i)
        AddCurve("1");
    EXPECT_FALSE(Window.AddFunction(std::make_unique<TPolarFuncObj>()));
    EXPECT_TRUE(Window.IsColorInUse(clBlue));
    EXPECT_FALSE(Window.IsColorInUse(clRed));
}

TEST_F(FuncPolarWinTest, StatusLineUsesThePolarForms)
{
    THeadlessFrame panels;
    Window.AttachHost(&panels);
    Window.Activated();
    EXPECT_EQ(panels.StatusText(0), "Zoom: 35");
    EXPECT_EQ(panels.StatusText(1), "Center R:0 T:0d");
    // 35 pixels straight above the origin: radius 1 at 90 degrees.
    Window.MouseMovedOverImage({}, 0, 499, 464);
    EXPECT_EQ(panels.StatusText(2), "Mouse R:1 T:90d");
    Window.AttachHost(nullptr);
}

} // namespace
} // namespace curvex
