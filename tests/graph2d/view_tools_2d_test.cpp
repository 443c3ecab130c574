// The view tools of a headless 2D window: the trace reads the engine's value
// at the pointer's column, the marker and the zoom box stay off the bitmap,
// the zoom box fits its box, the history steps through the views exactly (in
// the polar window too), and fitting takes the client size.

#include "engine/calc_machine.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/view_2d_tools.h"
#include "kinds_2d.h"
#include "navigation/zoom_2d.h"
#include "window/status_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace curvex {
namespace {

// Size and format are compared first because memcmp reads as many bytes from b as a has; with a
// smaller b it would run past the end.
bool SameBytes(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// Panels is declared before Window and so outlives it, which the window needs as it holds on to
// the attached host.
class ViewTools2D : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.AttachHost(&Panels);
        Window.InitNewGraph();
    }
    // An empty bound means no bound on that side, while "0" is a real bound at zero. The returned
    // reference is to an object owned by the window and is good until the function list is
    // cleared.
    TFunc2DObj& Add(const char* definition, const char* lo = "", const char* hi = "")
    {
        auto object = std::make_unique<TFunc2DObj>();
        EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsX, definition)) << definition;
        auto settings = object->Settings();
        settings.NoLoBound = *lo == 0;
        settings.NoHiBound = *hi == 0;
        if (*lo)
            settings.LoBound = std::stold(lo);
        if (*hi)
            settings.HiBound = std::stold(hi);
        object->SetSettings(settings);
        // Taken before the move: the unique_ptr is emptied, but the object it owned stays where it
        // is.
        TFunc2DObj& added = *object;
        EXPECT_TRUE(Window.AddFunction(std::move(object)));
        Window.RedrawGraph();
        return added;
    }
    // Moves the pointer without buttons or modifier keys. The tool matters because the trace gives
    // way when a label tool is chosen.
    void MoveTo(int x, int y, TLabelTool tool = TLabelTool::Off)
    {
        TToolState tools;
        tools.Tool = tool;
        Window.MouseMovedOverImage(tools, 0, x, y);
    }
    // What the engine gives for x, in the trace's words.
    static std::string EngineText(const TFunc2DObj& object, long double x)
    {
        // Runs the compiled function directly, so the trace is checked against the engine and not
        // against itself. If the engine reports an error, its text takes the place of the f(x)
        // part and y is not used.
        std::int32_t error = 0;
        const long double y = RunProgram(object.Calc().Code(), object.Calc().CodeLen(), x, 0, error);
        return "x=" + TraceValueText(x) + (error ? "   " + ErrorText(error) : "   f(x)=" + TraceValueText(y)) + "   " +
               object.GetDescription();
    }
    THeadlessFrame Panels;
    TFunc2DWin Window;
};

TEST_F(ViewTools2D, TraceShowsTheEngineValueAtThePointersColumn)
{
    const struct {
        const char* Why;
        const char* Definition;
        const char* Lo;
        int Column;
        const char* Expected; // nullptr: the mouse panel as without trace
    } cases[] = {
        {"x = 1 at column 534, 18 digits", "SIN(X)", "", 534, "x=1   f(x)=0.841470984807896507   Y=f(x)=SIN(X)"},
        {"a fraction of a unit", "X^2", "", 535, nullptr},
        {"undefined: the engine's error", "1/X", "", 499, "x=0   Division by Zero   Y=f(x)=1/X"},
        {"outside the lower bound: no trace", "X", "0", 400, ""},
        {"on the lower bound", "X", "0", 499, "x=0   f(x)=0   Y=f(x)=X"},
    };
    for (const auto& c : cases) {
        // Starts each case without functions or trace, then records the panel's text at the same
        // column; that is what must appear when the trace has nothing to show.
        Window.MutableFunctions().clear();
        Window.SetTrace(false);
        MoveTo(c.Column, 100);
        const std::string plainMouse = Panels.StatusText(StatusPanelMouse);
        const TFunc2DObj& object = Add(c.Definition, c.Lo);
        Window.SetTrace(true);
        MoveTo(c.Column, 100);
        // A null Expected is worked out from the engine, an empty one means the plain mouse text,
        // and other texts are taken as they stand. Column 499 is x = 0 and a unit is 35 pixels, so
        // column 534 is x = 1 and column 400 is about -2.83, below the bound at 0.
        const std::string expected = !c.Expected                       ? EngineText(object, (c.Column - 499) / 35.0L)
                                     : std::string(c.Expected).empty() ? plainMouse
                                                                       : c.Expected;
        EXPECT_EQ(Panels.StatusText(StatusPanelMouse), expected) << c.Why;
        // Holds EngineText to the literal texts too, so the cases that rely on it alone rest on a
        // checked helper.
        if (c.Expected && *c.Expected) {
            EXPECT_EQ(EngineText(object, (c.Column - 499) / 35.0L), c.Expected) << c.Why;
        }
    }
}

TEST_F(ViewTools2D, TracePicksTheNearestCurveAndTheKeysStep)
{
    const TFunc2DObj& rising = Add("X");
    const TFunc2DObj& falling = Add("-X");
    Add("LN(X)"); // undefined left of the origin
    Window.SetTrace(true);
    // At x = 1 the curve X is on row 499 - 35 = 464, LN(X) on 499 and -X on 534. Row 470 is 6
    // pixels from the first, and row 530 below is 4 from the last.
    MoveTo(534, 470); // near y = 1
    ASSERT_EQ(Window.TracedCurve(), 0u);
    EXPECT_EQ(Window.TraceSample().Marker, QPoint(534, 464));
    MoveTo(534, 530); // near y = -1
    EXPECT_EQ(Window.TracedCurve(), 1u);
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse), EngineText(falling, 1));

    // A step to the right is one bitmap column, here 535, so x becomes 36/35 while the traced
    // curve stays the same.
    EXPECT_TRUE(Window.TraceKey(TTraceKey::Right));
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse), EngineText(falling, 36 / 35.0L));
    // Up goes to the previous curve in the list and Down to the next, wherever they lie on the
    // screen; both wrap round at the ends.
    EXPECT_TRUE(Window.TraceKey(TTraceKey::Up));
    EXPECT_EQ(Window.TracedCurve(), 0u);
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse), EngineText(rising, 36 / 35.0L));
    EXPECT_TRUE(Window.TraceKey(TTraceKey::Up)); // wraps to the last curve
    EXPECT_EQ(Window.TracedCurve(), 2u);
    EXPECT_TRUE(Window.TraceKey(TTraceKey::Down));
    EXPECT_EQ(Window.TracedCurve(), 0u);

    // Left of the origin LN is undefined; it is never the nearest, but Down reaches it.
    MoveTo(400, 400);
    // Column 400 is x = -99/35, so -X passes through row 499 - 99 = 400, exactly under the
    // pointer.
    EXPECT_EQ(Window.TracedCurve(), 1u);
    Window.TraceKey(TTraceKey::Down);
    EXPECT_EQ(Window.TracedCurve(), 2u);
    EXPECT_FALSE(Window.TraceSample().Defined);
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse),
              "x=" + TraceValueText(-99 / 35.0L) + "   Invalid Function Domain   Y=f(x)=LN(X)");

    // The steps stop at the bitmap's edge.
    MoveTo(1, 400);
    // The first step reaches column 0 and the other four have no effect. That a single Right then
    // gives column 1 shows the position was not counted on below 0.
    for (int i = 0; i < 5; ++i)
        Window.TraceKey(TTraceKey::Left);
    EXPECT_EQ(Window.TraceSample().Marker.x(), 0);
    Window.TraceKey(TTraceKey::Right);
    EXPECT_EQ(Window.TraceSample().Marker.x(), 1);
}

TEST_F(ViewTools2D, TraceStandsAsideForTheLabelToolsAndFollowsTheView)
{
    Add("X");
    Window.SetTrace(true);
    MoveTo(534, 464);
    ASSERT_TRUE(Window.TracedCurve());
    // The same point with a label tool chosen: the trace lets go, its keys are refused and the
    // panel returns to the mouse position. rfind with position 0 tests for a prefix.
    MoveTo(534, 464, TLabelTool::Line);
    EXPECT_FALSE(Window.TracedCurve());
    EXPECT_FALSE(Window.TraceKey(TTraceKey::Left));
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse).rfind("Mouse X:", 0), 0u);
    MoveTo(534, 464);
    ASSERT_TRUE(Window.TracedCurve());
    // A new view re-reads the same column.
    Window.ZoomIn();
    // There is no mouse move after the zoom, so the text must come from the redraw. Column 534 is
    // 35 pixels from the middle and the zoom went from 35 to 40, which makes x = 35/40.
    EXPECT_EQ(Panels.StatusText(StatusPanelMouse),
              EngineText(static_cast<TFunc2DObj&>(*Window.Functions()[0]), 35 / 40.0L));
    Window.SetTrace(false);
    EXPECT_FALSE(Window.TracedCurve());
    EXPECT_FALSE(Window.HasOverlay());
}

TEST_F(ViewTools2D, MarkerAndZoomBoxNeverReachTheBitmap)
{
    Add("X");
    // A reference picture of the bare bitmap, compared again after each overlay has been shown.
    const QImage before = Window.Image().copy();
    Window.SetTrace(true);
    MoveTo(534, 470);
    ASSERT_TRUE(Window.HasOverlay());
    EXPECT_TRUE(SameBytes(Window.Image(), before));
    // The overlay is only on this composed picture. Inverting twice restores a pixel, so a cross
    // that drew its centre with both arms would leave a hole there.
    const QImage shown = Window.ShownImage();
    // The cross inverts what lies under it, its centre once.
    for (const QPoint p : {QPoint(534, 464), QPoint(529, 464), QPoint(539, 464), QPoint(534, 459), QPoint(534, 469)})
        EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, ~before.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
    // The arms reach 5 pixels from the centre at (534, 464), so column 540 is just beyond the tip.
    EXPECT_EQ(shown.pixel(540, 464), before.pixel(540, 464));
    // A part of what is shown, as the screen asks for what it exposes.
    const QRect part(520, 450, 30, 30);
    // Painting only a part must give the same pixels as cutting it from the whole, or partial
    // repaints would leave seams.
    EXPECT_TRUE(SameBytes(Window.ShownImage(part), shown.copy(part)));
    EXPECT_EQ(shown.pixel(535, 465), before.pixel(535, 465));

    // A Ctrl+left drag shows its box, and Esc drops it with the view unchanged.
    TToolState tools;
    Window.GraphMouseDown(tools, ssCtrl | ssLeft, 100, 100);
    Window.GraphMouseMove(tools, ssCtrl | ssLeft, 200, 150);
    EXPECT_EQ(Window.MouseMode(), TMouseMode::ZoomBox);
    // (150, 100) lies on the top edge of the box from (100, 100) to (200, 150). The mask leaves
    // out the alpha byte, which is not part of the comparison.
    EXPECT_EQ(Window.ShownImage().pixel(150, 100) & 0xFFFFFF, ~before.pixel(150, 100) & 0xFFFFFF);
    EXPECT_TRUE(SameBytes(Window.Image(), before));
    // 27 is the Escape character. The button is released afterwards, as a user would do, and that
    // release must not zoom to the dropped box.
    Window.GraphKeyPress(27);
    Window.GraphMouseUp(tools, ssCtrl, 200, 150);
    EXPECT_EQ(Window.View().Zoom, 35.0L);
    EXPECT_TRUE(SameBytes(Window.ShownImage(), before));

    Window.SetTrace(false);
    EXPECT_TRUE(SameBytes(Window.ShownImage(), before));
}

TEST(ZoomBox2D, CentresOnTheBoxAtTheLargestZoomThatFits)
{
    // Expected holds zoom, then the centre in pixels at that zoom. On 1000 pixels the middle is
    // column 499, so twice the shorter side, 998, is usable. The first box is 35 pixels wide: 35 *
    // 998 / 35 = 998, and its centre 1.5 becomes 1.5 * 998 = 1497. The tall box has 199 of 398
    // usable rows, so zoom 10 doubles to 20.
    const struct {
        const char* Why;
        TView2D View;
        int Width, Height;
        QPoint A, B;
        bool Changes;
        TView2D Expected;
    } cases[] = {
        {"graph (1,1)-(2,2) fills the shorter half",
         {35, 0, 0},
         1000,
         1000,
         {534, 464},
         {569, 429},
         true,
         {998, 1497, 1497}},
        {"corners in either order", {35, 0, 0}, 1000, 1000, {569, 429}, {534, 464}, true, {998, 1497, 1497}},
        {"a wide box is bound by its width", {35, 0, 0}, 1000, 1000, {0, 480}, {998, 500}, true, {35, 0, 9}},
        {"a tall box on a moved view", {10, 500, -200}, 600, 400, {299, 0}, {299, 199}, true, {20, 1000, -201}},
        {"a box that is the view already", {10, 500, -200}, 600, 400, {299, 0}, {299, 398}, false, {10, 500, -200}},
        {"zoom stops at its limit",
         {9000, 0, 0},
         1000,
         1000,
         {499, 499},
         {502, 502},
         true,
         {MaxZoom2D, 1.5L * MaxZoom2D / 9000, -1.5L * MaxZoom2D / 9000}},
        {"a click is no box", {35, 70, 70}, 1000, 1000, {10, 10}, {12, 12}, false, {35, 70, 70}},
        {"an odd width keeps the shorter side",
         {35, 0, 0},
         999,
         999,
         {498, 498},
         {598, 498},
         true,
         {35 * 996 / 100.0L, 50 * 996 / 100.0L, 0}},
    };
    for (const auto& c : cases) {
        TView2D view = c.View;
        // False means the view was left as it was, either because the box matches it already or
        // because the box is too small: 2 pixels is refused, 3 is taken.
        EXPECT_EQ(ZoomView2DToBox(view, c.A, c.B, c.Width, c.Height), c.Changes) << c.Why;
        EXPECT_NEAR(static_cast<double>(view.Zoom), static_cast<double>(c.Expected.Zoom), 1e-9) << c.Why;
        EXPECT_NEAR(static_cast<double>(view.CenterPixX), static_cast<double>(c.Expected.CenterPixX), 1e-9) << c.Why;
        EXPECT_NEAR(static_cast<double>(view.CenterPixY), static_cast<double>(c.Expected.CenterPixY), 1e-9) << c.Why;
        // The box's corners land inside the bitmap.
        const TViewMap2D map(view, c.Width, c.Height);
        const TViewMap2D old(c.View, c.Width, c.Height);
        for (const QPoint p : {c.A, c.B}) {
            // Turns the corner's column into a graph x with the old view, then finds where the new
            // view puts that x. Rounding must not push it off the edge.
            const long double x = (p.x() - old.MidColumn + c.View.CenterPixX) / c.View.Zoom;
            const int column = map.PixToColumn(x * view.Zoom);
            EXPECT_GE(column, 0) << c.Why;
            EXPECT_LT(column, c.Width) << c.Why;
        }
    }
}

// What the two kinds with a TView2D do alike.
template <class Kind> class ViewToolsOfBothKinds : public ::testing::Test {
protected:
    // The test runs without attaching a host, since the zoom box and the history need only the
    // window.
    void SetUp() override { Window.InitNewGraph(); }
    typename Kind::Window Window;
};
TYPED_TEST_SUITE(ViewToolsOfBothKinds, testing::TKinds2D, testing::TKindNames);

TYPED_TEST(ViewToolsOfBothKinds, ZoomBoxAndHistory)
{
    // The fixture is a template, so its members must be reached through this; the reference keeps
    // the rest readable.
    auto& window = this->Window;
    TToolState tools;
    window.GraphMouseDown(tools, ssCtrl | ssLeft, 534, 464);
    // No move comes between press and release, so the release position alone must complete the
    // box. It is the box of graph points (1,1) to (2,2), giving zoom 998 and centre 1497 as in the
    // table above.
    window.GraphMouseUp(tools, ssCtrl, 569, 429);
    EXPECT_EQ(window.View().Zoom, 998.0L);
    EXPECT_EQ(window.View().CenterPixX, 1497.0L);
    ASSERT_TRUE(window.PreviousView());
    EXPECT_EQ(window.View().Zoom, 35.0L);
    EXPECT_EQ(window.View().CenterPixX, 0.0L);
    ASSERT_TRUE(window.NextView());
    EXPECT_EQ(window.View().CenterPixY, 1497.0L);
}

TYPED_TEST(ViewToolsOfBothKinds, HistoryStepsBackAndForwardExactly)
{
    // views[0] is the starting view and views[i] the one after change i, so the history can be
    // compared entry by entry.
    std::vector<TView2D> views{this->Window.View()};
    const auto changed = [&] { views.push_back(this->Window.View()); };
    this->Window.ZoomIn();
    changed();
    this->Window.PageViewRight();
    changed();
    TToolState tools;
    // Arming lets the next drag draw a zoom box without Ctrl. It lasts for one box, as the check
    // after the release shows.
    this->Window.ArmZoomBox(true);
    this->Window.GraphMouseDown(tools, ssRight, 600, 300); // any button once armed
    this->Window.GraphMouseUp(tools, 0, 700, 350);
    changed();
    EXPECT_FALSE(this->Window.ZoomBoxArmed());
    // The view is changed directly, and the redraw is what puts it in the history. A third has no
    // exact binary value, so rounding on the way through the history would show.
    this->Window.MutableView().CenterPixX = 1.0L / 3; // as the view dialog sets it
    this->Window.RedrawGraph();
    changed();
    this->Window.ZoomAtPixel(TZoomStep::Out, 10, 20);
    changed();
    // A drag of many steps is one entry.
    this->Window.BeginViewGesture();
    // The five moves lie between the begin and end of a gesture. If they were recorded singly, the
    // first step back would land inside the drag.
    for (int i = 0; i < 5; ++i)
        this->Window.DragView(3, 4);
    this->Window.EndViewGesture();
    changed();
    this->Window.RedrawGraph(); // no view change: no entry

    // Compares with == on purpose, as stepping through the history must give back the same values
    // and not merely close ones.
    const auto same = [](const TView2D& a, const TView2D& b) {
        return a.Zoom == b.Zoom && a.CenterPixX == b.CenterPixX && a.CenterPixY == b.CenterPixY;
    };
    // Starts at the view before the newest and ends at 0; testing before decrementing keeps the
    // unsigned index from wrapping. With seven views i runs from 5 down to 0, and a surplus or
    // missing entry would put the comparisons out of step.
    for (std::size_t i = views.size() - 1; i-- > 0;) {
        ASSERT_TRUE(this->Window.PreviousView()) << i;
        EXPECT_TRUE(same(this->Window.View(), views[i])) << i;
    }
    EXPECT_FALSE(this->Window.CanGoToPreviousView());
    EXPECT_FALSE(this->Window.PreviousView());
    for (std::size_t i = 1; i < views.size(); ++i) {
        ASSERT_TRUE(this->Window.NextView()) << i;
        EXPECT_TRUE(same(this->Window.View(), views[i])) << i;
    }
    EXPECT_FALSE(this->Window.NextView());
    // A new view after stepping back drops the ones ahead.
    this->Window.PreviousView();
    this->Window.PreviousView();
    // Two steps back from the newest stand on views[size - 3]. Centring records a new view after
    // it, so one step back must return there and nothing is left ahead.
    this->Window.CenterFunctionView();
    EXPECT_FALSE(this->Window.CanGoToNextView());
    ASSERT_TRUE(this->Window.PreviousView());
    EXPECT_TRUE(same(this->Window.View(), views[views.size() - 3]));
}

TEST(ViewHistory, KeepsTheNewestViewsUpToItsLimit)
{
    TViewHistory history;
    // Twenty more views than fit are recorded, with values from 0 up, so 0 to 19 are pushed out
    // and the oldest one kept is 20.
    for (int i = 0; i < static_cast<int>(MaxViewHistory) + 20; ++i) {
        history.Record({{static_cast<long double>(i)}});
        history.Record({{static_cast<long double>(i)}}); // the same view again is no entry
    }
    EXPECT_EQ(history.Size(), MaxViewHistory);
    int steps = 0;
    std::optional<TViewState> oldest;
    // Back returns nothing once the oldest view is reached. The newest is the current one and is
    // not stepped to, hence one step fewer than the size.
    while (const auto state = history.Back()) {
        oldest = state;
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(MaxViewHistory) - 1);
    EXPECT_EQ(oldest->Values[0], 20.0L);
}

TEST_F(ViewTools2D, FitTakesTheClientSizeWithinTheLimitsAndKeepsTheCentre)
{
    // The headless host stands in for the frame, and through it the test can dictate the client
    // size.
    auto& host = static_cast<THeadlessHost&>(Window.Host());
    Window.MutableView() = {35, 350, -70};
    const struct {
        QSize Client, Expected;
    } cases[] = {{{600, 400}, {600, 400}}, {{10, 5000}, {20, 2000}}, {{2400, 19}, {2000, 20}}};
    // Width and height are limited separately to 20 up to 2000: a client of 10 x 5000 gives 20 x
    // 2000, and 2400 x 19 gives 2000 x 20.
    for (const auto& c : cases) {
        host.SetClientSize(c.Client);
        Window.FitBitmapToWindow();
        EXPECT_EQ(Window.BitmapSize(), c.Expected);
        EXPECT_EQ(Window.Image().size(), c.Expected);
        EXPECT_EQ(Window.View().CenterPixX, 350.0L);
        EXPECT_EQ(Window.View().CenterPixY, -70.0L);
        // The centre's graph point is shown at the middle pixel.
        const TViewMap2D map(Window.View(), Window.BitmapSize().width(), Window.BitmapSize().height());
        // The centre is kept in pixels, and the zoom stays 35, so the graph point in the middle is
        // 350 / 35 = 10 whatever the size.
        EXPECT_EQ(map.ColumnToGraphX(map.MidColumn), 10.0L);
    }
}

} // namespace
} // namespace curvex
