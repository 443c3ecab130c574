#include "graph2d/func_2d_win.h"
#include "graph2d/plot_2d.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace curvex {
namespace {

constexpr std::uint32_t Red = 0xFFFF0000u;

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override { Window.InitNewGraph(); }

    TFunc2DObj& Add(const std::string& definition, const std::string& lo = "", const std::string& hi = "",
                    bool fixUp = true, int width = 1)
    {
        auto object = std::make_unique<TFunc2DObj>();
        const TFunc2DCheck check = CheckFunc2DFields(*object, definition, lo, hi);
        EXPECT_TRUE(check.Ok) << check.Message;
        auto settings = object->Settings();
        settings.NoLoBound = check.NoLoBound;
        settings.NoHiBound = check.NoHiBound;
        settings.LoBound = check.LoBound;
        settings.HiBound = check.HiBound;
        settings.AsymFixUp = fixUp;
        settings.Color = clRed;
        settings.LineWidth = width;
        object->SetSettings(settings);
        TFunc2DObj& added = *object;
        EXPECT_TRUE(Window.AddFunction(std::move(object)));
        Window.RedrawGraph();
        return added;
    }

    bool IsRed(int x, int y) const { return Window.Image().pixel(x, y) == Red; }

    std::set<int> RedColumns(int fromRow = 0, int toRow = 999) const
    {
        std::set<int> columns;
        for (int y = fromRow; y <= toRow; ++y)
            for (int x = 0; x < Window.BitmapSize().width(); ++x)
                if (IsRed(x, y))
                    columns.insert(x);
        return columns;
    }

    int RedInRect(int x0, int x1, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += IsRed(x, y);
        return n;
    }

    TFunc2DWin Window;
};

TEST_F(PlotTest, BoundsChooseTheColumns)
{
    const struct {
        const char* Lo;
        const char* Hi;
        int First;
        int Last;
    } cases[] = {
        {"0", "1", 499, 534},
        {"0.5", "1", 517, 534},
        // The columns at x = +-0.486 stay undrawn.
        {"-0.5", "0.5", 483, 515},
        {"", "1", 0, 534},
        {"0", "", 499, 999},
        {"1", "1", -1, -1},    // one column: nothing
        {"0", "0.05", -1, -1}, // closer than three columns
        {"30", "40", -1, -1},  // right of the view
    };
    for (const auto& c : cases) {
        Window.MutableFunctions().clear();
        Add("0.5", c.Lo, c.Hi, false);
        const std::set<int> columns = RedColumns();
        if (c.First < 0) {
            EXPECT_TRUE(columns.empty()) << c.Lo << ".." << c.Hi;
            continue;
        }
        ASSERT_FALSE(columns.empty()) << c.Lo << ".." << c.Hi;
        EXPECT_EQ(*columns.begin(), c.First) << c.Lo << ".." << c.Hi;
        EXPECT_EQ(*columns.rbegin(), c.Last) << c.Lo << ".." << c.Hi;
        EXPECT_EQ(static_cast<int>(columns.size()), c.Last - c.First + 1);
    }
}

TEST_F(PlotTest, OneOverXWithAndWithoutTheFixUp)
{
    Window.MutableView().CenterPixX = 0.5L; // no column falls on x = 0
    // Columns 496..501 hold no part of either branch within rows 300..700.
    Add("1/x", "", "", true);
    EXPECT_EQ(RedInRect(496, 501, 300, 700), 0);
    Window.MutableFunctions().clear();
    Add("1/x", "", "", false);
    EXPECT_GT(RedInRect(496, 501, 300, 700), 300); // the vertical joining line
    // On the default view column 499 is x = 0: the division error leaves a gap.
    Window.MutableView().CenterPixX = 0;
    Window.RedrawGraph();
    EXPECT_EQ(RedInRect(496, 501, 300, 700), 0);
}

TEST_F(PlotTest, TangentPolesHaveNoVerticalLines)
{
    // Around the pole at column 554 the curve itself is far off the bitmap.
    Add("tan(x)", "", "", true);
    EXPECT_EQ(RedInRect(551, 557, 250, 480), 0);
    Window.MutableFunctions().clear();
    Add("tan(x)", "", "", false);
    EXPECT_GT(RedInRect(551, 557, 250, 480), 200);
}

TEST_F(PlotTest, SqrtStartsAtZero)
{
    Add("sqrt(x)");
    const std::set<int> columns = RedColumns();
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(*columns.begin(), 499);
    EXPECT_EQ(*columns.rbegin(), 999);
}

TEST_F(PlotTest, AnIsolatedColumnIsOnePixelOnlyWithAThinPen)
{
    Add("sqrt(-square(x-1))"); // defined at x = 1 only: column 534
    EXPECT_EQ(RedColumns(), std::set<int>{534});
    EXPECT_TRUE(IsRed(534, 499));
    Window.MutableFunctions().clear();
    Add("sqrt(-square(x-1))", "", "", true, 2);
    EXPECT_TRUE(RedColumns().empty());
}

TEST_F(PlotTest, RowsAreClampedSixteenPixelsBeyondTheBitmap)
{
    const TViewMap2D map(Window.View(), 1000, 1000);
    EXPECT_EQ(CurveRow(map, 1), 464);
    EXPECT_EQ(CurveRow(map, 1e6L), -16);
    EXPECT_EQ(CurveRow(map, -1e6L), 1015);
    // The product with the zoom overflows: still placed at the limits.
    EXPECT_EQ(CurveRow(map, 1e4932L), -16);
    EXPECT_EQ(CurveRow(map, -1e4932L), 1015);
}

// The column batch is taken where the view's numbers are doubles exactly, and
// its rows are those of CurveRow for values inside, beyond and far beyond the
// bitmap, at exact halves and overflowing the zoom.
TEST(CurveRows, TheColumnBatchGivesTheRowsOfCurveRow)
{
    const struct {
        long double Zoom, CenterPixX, CenterPixY;
        int Width, Height;
        bool Batch;
    } views[] = {
        {35, 0, 0, 1000, 1000, true},     {2, 7, -3, 1001, 999, true},     {0.5L, -1e6L, 1e6L, 640, 480, true},
        {0.1L, 0, 0, 1000, 1000, false},  {7.3L, 0, 0, 1000, 1000, false}, {1, 0.5L, 0, 100, 100, true},
        {3, 0, 1e30L, 1000, 1000, false}, // the row offsets round away
    };
    const long double ys[] = {0,
                              1,
                              -1,
                              0.25L,
                              0.75L,
                              -0.25L,
                              1.0L / 3,
                              14.2L,
                              -14.9L,
                              1e6L,
                              -1e6L,
                              1e4932L,
                              -1e4932L,
                              std::numeric_limits<long double>::infinity(),
                              -std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<long double>::quiet_NaN()};
    for (const auto& v : views) {
        TView2D view;
        view.Zoom = v.Zoom;
        view.CenterPixX = v.CenterPixX;
        view.CenterPixY = v.CenterPixY;
        const TViewMap2D map(view, v.Width, v.Height);
        const TCurveRows rows(map);
        TX87Columns job;
        ASSERT_EQ(rows.ColumnJob(view.CenterPixX, job), v.Batch) << static_cast<double>(v.Zoom);
        if (!v.Batch)
            continue;
        for (const long double y : ys)
            EXPECT_EQ(job.Row(y) + rows.Mid(), CurveRow(map, y))
                << "zoom " << static_cast<double>(v.Zoom) << " y " << static_cast<double>(y);
        for (int column : {0, 1, v.Width / 2, v.Width - 1}) {
            job.First = 0;
            EXPECT_TRUE(job.ColumnX(column - map.MidColumn) == map.ColumnToGraphX(column));
        }
    }
}

TEST_F(PlotTest, LongCurvesAreContinuousAcrossPolylineJoints)
{
    for (const bool fixUp : {false, true}) {
        Window.MutableFunctions().clear();
        Add("x/10", "", "", fixUp);
        EXPECT_EQ(RedColumns().size(), 1000u) << "fix-up " << fixUp;
        Window.MutableFunctions().clear();
        Add("x*x/4-6", "", "", fixUp); // steep at the sides: rows joined inside each column
        for (int x = 200; x < 800; ++x)
            ASSERT_GT(RedInRect(x, x, 0, 999), 0) << x << " fix-up " << fixUp;
    }
}

TEST_F(PlotTest, ASingleColumnZigzagIsBrokenUpByTheFixUp)
{
    // Period of two columns: every step reverses, so every step counts as a jump.
    // Each drawn step crosses the middle row once.
    Add("cos(x*35*pi)*3", "", "", true);
    const int withFixUp = RedInRect(0, 999, 499, 499);
    Window.MutableFunctions().clear();
    Add("cos(x*35*pi)*3", "", "", false);
    const int without = RedInRect(0, 999, 499, 499);
    EXPECT_GT(without, 900);
    EXPECT_LT(withFixUp, without * 3 / 4);
}

TEST(ClipSegment, Cases)
{
    const struct {
        const char* Name;
        int X1, Y1, X2, Y2;
        bool Result;
        int RX1, RY1, RX2, RY2;
    } cases[] = {
        {"Inside", 1, 2, 50, 60, true, 1, 2, 50, 60},
        {"BothLeft", -5, 2, -1, 60, false, -5, 2, -1, 60},
        {"BothBelow", 5, 120, 50, 101, false, 5, 120, 50, 101},
        {"VerticalThrough", 10, -20, 10, 130, true, 10, 0, 10, 99},
        {"HorizontalThrough", -20, 10, 130, 10, true, 0, 10, 99, 10},
        {"DiagonalFromLeft", -10, -10, 50, 50, true, 0, 0, 50, 50},
        {"DiagonalOut", 50, 50, 150, 150, true, 50, 50, 99, 99},
        // Crosses only the corner region: clipped ends stay outside.
        {"MissesTheCorner", -10, 95, 5, 110, false, 0, 105, 5, 110},
    };
    for (const auto& c : cases) {
        int x1 = c.X1, y1 = c.Y1, x2 = c.X2, y2 = c.Y2;
        EXPECT_EQ(ClipSegmentToBitmap(x1, y1, x2, y2, 99, 99), c.Result) << c.Name;
        EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(c.RX1, c.RY1, c.RX2, c.RY2)) << c.Name;
    }
}

TEST_F(PlotTest, FunctionLimitAndColours)
{
    EXPECT_EQ(Window.PickFunctionColor(0), clBlue);
    for (int i = 0; i < MaxFunctions; ++i) {
        auto object = std::make_unique<TFunc2DObj>();
        ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsX, "x"));
        auto settings = object->Settings();
        settings.Color = Window.PickFunctionColor(i);
        object->SetSettings(settings);
        ASSERT_TRUE(Window.AddFunction(std::move(object)));
    }
    EXPECT_EQ(Window.Function(1).Settings().Color, clRed);
    // With the background white, all 15 count as used from the 15th on: Index
    // mod 15, except that white itself would be invisible and gives way to blue.
    EXPECT_EQ(Window.Function(13).Settings().Color, clBlack);
    EXPECT_EQ(Window.Function(14).Settings().Color, FunctionPalette[0]);
    EXPECT_EQ(Window.Function(15).Settings().Color, FunctionPalette[0]);
    EXPECT_FALSE(Window.AddFunction(std::make_unique<TFunc2DObj>()));
}

} // namespace
} // namespace curvex
