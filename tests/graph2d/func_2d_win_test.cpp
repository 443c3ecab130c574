/*
 * Checks a Cartesian graph window through its view, its texts and the pixels it draws. The fixture
 * starts a new graph; the drawing tests then change view or settings through the Mutable
 * accessors, call RedrawGraph and read pixels back. Expected places follow from the default view:
 * 1000 by 1000 pixels, the origin at (499, 499), 35 pixels to a unit and rows counted downwards,
 * so graph point (1, 1) is pixel (534, 464). Paging is tested for the polar window as well, and
 * tick texts without a window.
 */
#include "graph2d/func_2d_win.h"
#include "graph2d/tick_label.h"
#include "kinds_2d.h"

#include "window/status_line.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

bool IsBlack(const TFunc2DWin& w, int x, int y) { return w.Image().pixel(x, y) == 0xFF000000u; }

// Columns of the x axis row that are black, from first to last.
std::vector<int> BlackColumnsInRow(const TFunc2DWin& w, int row)
{
    // Filled from left to right, so front() is the leftmost black column of whichever row is asked
    // for.
    std::vector<int> columns;
    for (int x = 0; x < w.BitmapSize().width(); ++x)
        if (IsBlack(w, x, row))
            columns.push_back(x);
    return columns;
}

// Columns where an x tick reaches up to row 499 - 5.
std::vector<int> XTickColumns(const TFunc2DWin& w)
{
    const TViewMap2D map(w.View(), w.BitmapSize().width(), w.BitmapSize().height());
    // The top row of the ticks, 499 - 5 = 494 in the default view. A y axis in view crosses it as
    // well, so its column is in the result too.
    return BlackColumnsInRow(w, map.PixToRow(0) - w.Settings().TickLength);
}

class Func2DWinTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so changes to Window do not carry over.
    // InitNewGraph also draws: the test of the default axes reads pixels without calling
    // RedrawGraph.
    void SetUp() override { Window.InitNewGraph(); }
    TFunc2DWin Window;
};

TEST_F(Func2DWinTest, NewWindowDefaults)
{
    EXPECT_EQ(Window.BitmapSize().width(), 1000);
    EXPECT_EQ(Window.BitmapSize().height(), 1000);
    EXPECT_FALSE(Window.Modified());
    EXPECT_EQ(Window.View().Zoom, 35.0L);
    EXPECT_EQ(Window.Caption(), "");
    EXPECT_EQ(Window.FormCaption(), "2D Cartesian Graph Window");
}

TEST_F(Func2DWinTest, ViewTransformBothWays)
{
    const TViewMap2D map(Window.View(), 1000, 1000);
    // Half the width in whole numbers, less one: 1000 / 2 - 1 = 499, and further down 999 / 2 - 1
    // = 498.
    EXPECT_EQ(map.MidColumn, 499);
    EXPECT_EQ(map.MidRow, 499);
    EXPECT_EQ(map.PixToColumn(35), 534);
    EXPECT_EQ(map.PixToRow(35), 464);
    EXPECT_EQ(map.ColumnToGraphX(534), 1.0L);
    EXPECT_EQ(map.ColumnToGraphX(499), 0.0L);
    // Ties round to even.
    EXPECT_EQ(map.PixToColumn(0.5L), 499);
    // 1.5 goes to 2 and -1.5 to -2, giving columns 501 and 497. Rows count downwards, so 2.5 goes
    // to 2 and then to row 499 - 2 = 497.
    EXPECT_EQ(map.PixToColumn(1.5L), 501);
    EXPECT_EQ(map.PixToColumn(-0.5L), 499);
    EXPECT_EQ(map.PixToColumn(-1.5L), 497);
    EXPECT_EQ(map.PixToColumn(0.49999999999999999995L), 499);
    EXPECT_EQ(map.PixToRow(2.5L), 497);
    const TViewMap2D odd(Window.View(), 999, 999);
    EXPECT_EQ(odd.MidColumn, 498);
    EXPECT_EQ(odd.PixToColumn(0), 498);
}

TEST_F(Func2DWinTest, AxesAndTicksOfTheDefaultView)
{
    // Both axes cover the bitmap exactly.
    EXPECT_EQ(BlackColumnsInRow(Window, 499).size(), 1000u);
    for (int y : {0, 999})
        EXPECT_TRUE(IsBlack(Window, 499, y));
    const auto ticks = XTickColumns(Window);
    ASSERT_GE(ticks.size(), 4u);
    EXPECT_TRUE(std::find(ticks.begin(), ticks.end(), 534) != ticks.end());
    EXPECT_TRUE(std::find(ticks.begin(), ticks.end(), 569) != ticks.end());
    EXPECT_TRUE(std::find(ticks.begin(), ticks.end(), 464) != ticks.end());
    EXPECT_TRUE(std::find(ticks.begin(), ticks.end(), 429) != ticks.end());
    // Both ends of a tick are painted; the origin has none.
    EXPECT_TRUE(IsBlack(Window, 534, 494));
    EXPECT_TRUE(IsBlack(Window, 534, 504));
    EXPECT_FALSE(IsBlack(Window, 534, 493));
    EXPECT_FALSE(IsBlack(Window, 499 + 1, 494));
    // A y tick at graph y = 1 is row 464, from column 494 to 504.
    EXPECT_TRUE(IsBlack(Window, 494, 464));
    EXPECT_TRUE(IsBlack(Window, 504, 464));
    EXPECT_FALSE(IsBlack(Window, 493, 464));
}

TEST_F(Func2DWinTest, TickSpacingBelowFivePixelsDrawsNoTicks)
{
    Window.MutableView().Zoom = 4;
    Window.RedrawGraph();
    EXPECT_EQ(XTickColumns(Window), std::vector<int>{499});  // only the y axis crosses that row
    EXPECT_EQ(BlackColumnsInRow(Window, 499).size(), 1000u); // axes still drawn
}

TEST_F(Func2DWinTest, AxesOffRemovesTicksAndLabels)
{
    Window.MutableSettings().ShowAxisLines = false;
    Window.RedrawGraph();
    // A sample of the pixels, dense enough to meet ticks: row 497 and column 534 are both in it
    // and lie on the tick at x = 1. Other steps must keep such a hit.
    for (int y = 0; y < 1000; y += 7)
        for (int x = 0; x < 1000; x += 3)
            ASSERT_FALSE(IsBlack(Window, x, y)) << x << "," << y;
}

TEST_F(Func2DWinTest, OriginOutsideTheView)
{
    Window.MutableView().CenterPixX = 35000; // centred on x = 1000
    Window.MutableSettings().ShowLabels = false;
    Window.RedrawGraph();
    const auto ticks = XTickColumns(Window);
    ASSERT_FALSE(ticks.empty());
    // The left edge is at 35000 - 499 = 34501 pixels. The first multiple of 35 from there is
    // 34510, hence column 9; column 499 is the tick at x = 1000.
    EXPECT_EQ(ticks.front(), 9); // tick index 986 at 34510
    EXPECT_TRUE(std::find(ticks.begin(), ticks.end(), 499) != ticks.end());
    // No y axis: the only full black row is the x axis.
    for (int x : {0, 250, 751})
        EXPECT_FALSE(IsBlack(Window, x, 100));
}

// Paging, its limits and centring, alike in the Cartesian and the polar window.
template <class Kind> class View2DPaging : public ::testing::Test {
protected:
    void SetUp() override { this->Window.InitNewGraph(); }
    typename Kind::Window Window;
};
TYPED_TEST_SUITE(View2DPaging, testing::TKinds2D, testing::TKindNames);

TYPED_TEST(View2DPaging, PagingAndCentring)
{
    const TView2D start = this->Window.View();
    this->Window.PageViewUp();
    EXPECT_EQ(this->Window.View().CenterPixY, 500.0L);
    this->Window.PageViewDown();
    EXPECT_EQ(this->Window.View().CenterPixY, start.CenterPixY);
    this->Window.PageViewRight();
    this->Window.PageViewLeft();
    EXPECT_EQ(this->Window.View().CenterPixX, start.CenterPixX);

    this->Window.MutableView().CenterPixX = 999800;
    this->Window.PageViewRight();
    // 999800 + 500 would be 1000300; the centre stops at the limit of 1000000, and at -1000000 the
    // other way.
    EXPECT_EQ(this->Window.View().CenterPixX, 1000000.0L);
    this->Window.MutableView().CenterPixY = -999999;
    this->Window.PageViewDown();
    EXPECT_EQ(this->Window.View().CenterPixY, -1000000.0L);

    this->Window.CenterFunctionView();
    EXPECT_EQ(this->Window.View().CenterPixX, 0.0L);
    EXPECT_EQ(this->Window.View().CenterPixY, 0.0L);
    // Cleared so that the flag can show whether the second call redrew.
    this->Window.SetModified(false);
    this->Window.CenterFunctionView(); // already centred: no redraw
    EXPECT_FALSE(this->Window.Modified());
}

TEST(TickLabel, Texts)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        long double Value;
        // The most digits after the point. Trailing zeros go, so 0.5 with 2 stays 0.5, but 10 with
        // 0 keeps its zero.
        int Decimals;
        const QLocale& Locale;
        const char* Text;
    } cases[] = {
        {1, 1, english, "1"},
        {10, 0, english, "10"},
        {0.25L, 2, english, "0.25"},
        {0.5L, 2, english, "0.5"},
        {-3, 1, english, "-3"},
        {1000, 1, english, "1,000"},
        {1234567.5L, 1, english, "1,234,567.5"},
        // 3 * 0.1 is not exactly 0.3, but twelve digits are.
        {3 * 0.1L, 8, english, "0.3"},
        {1e13L, 1, english, "1E+13"},
        // Grouping and the decimal point follow the locale, also in the trimming.
        {1000, 1, german, "1.000"},
        {1.5L, 1, german, "1,5"},
        {1234567.25L, 2, german, "1.234.567,25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickLabelText(c.Value, c.Decimals, c.Locale), c.Text) << static_cast<double>(c.Value);
}

TEST_F(Func2DWinTest, StatusLineFollowsTheView)
{
    THeadlessFrame panels;
    Window.AttachHost(&panels);
    Window.Activated();
    EXPECT_EQ(panels.StatusText(0), "Zoom: 35");
    EXPECT_EQ(panels.StatusText(1), "Center X:0 Y:0");
    EXPECT_EQ(panels.StatusText(2), "");
    Window.MouseMovedOverImage({}, 0, 534, 464);
    EXPECT_EQ(panels.StatusText(2), "Mouse X:1 Y:1");
    // The frame is a local and dies before the fixture's Window, so the window has to let go of it
    // first.
    Window.AttachHost(nullptr);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

TEST(Func2DWinZoom, StepsRedrawOnlyWhenTheZoomChanges)
{
    TFunc2DWin window;
    window.InitNewGraph();
    window.ZoomIn();
    EXPECT_GT(window.View().Zoom, 35.0L);
    EXPECT_TRUE(window.Modified());
    // 10000 is the top of the range: ZoomIn leaves the zoom and the modified flag alone, while
    // ZoomOut still works.
    window.MutableView().Zoom = 10000;
    window.SetModified(false);
    window.ZoomIn();
    EXPECT_EQ(window.View().Zoom, 10000.0L);
    EXPECT_FALSE(window.Modified());
    window.ZoomOut();
    EXPECT_LT(window.View().Zoom, 10000.0L);
    EXPECT_TRUE(window.Modified());
}

} // namespace
} // namespace curvex
