// The trace of a polar window: the pointer's angle selects theta, the turn
// nearest the pointer wins, Left and Right step along the circle. The zoom
// box and the history are tested for both kinds in view_tools_2d_test.cpp.

#include "graph2d/func_polar_win.h"
#include "graph2d/view_2d_tools.h"
#include "window/status_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace curvex {
namespace {

// Carries more digits than a double holds, since the expected captions are compared at long double
// precision.
constexpr long double Pi = 3.141592653589793238462643383279502884L;

class PolarTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.AttachHost(&Panels);
        Window.InitNewGraph();
    }
    void Add(const char* definition, long double lo, long double hi)
    {
        auto object = std::make_unique<TPolarFuncObj>();
        ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsPolar, definition));
        auto settings = object->Settings();
        settings.LoBound = lo;
        settings.HiBound = hi;
        object->SetSettings(settings);
        Window.AddFunction(std::move(object));
        Window.RedrawGraph();
    }
    void MoveTo(int x, int y) { Window.MouseMovedOverImage(TToolState{}, 0, x, y); }
    const std::string& Mouse() const { return Panels.StatusText(StatusPanelMouse); }
    THeadlessFrame Panels;
    TFuncPolarWin Window;
};

// On r = theta the candidates for one pointer angle are 2 pi apart, and the one whose radius is
// nearest to the pointer's wins. Along +x they lie at 0, 220 and 440 pixels: a pointer 21 pixels
// out takes theta 0, one 221 pixels out takes 2 pi. The marker sits on the curve, so 2 pi * 35 =
// 219.9 puts it at column 719.
TEST_F(PolarTrace, ThePointersAngleSelectsThetaOnTheNearestTurn)
{
    Add("theta", 0, 4 * Pi); // a spiral of two turns
    Window.SetTrace(true);
    const struct {
        const char* Why;
        QPoint Pointer;
        std::string Expected;
        QPoint Marker;
    } cases[] = {
        {"along +x, inner turn: theta 0", {520, 499}, "theta=0   r=0   R=f(Theta)=theta", {499, 499}},
        {"along +x, the outer turn is nearer",
         {720, 499},
         "theta=" + TraceValueText(2 * Pi) + "   r=" + TraceValueText(2 * Pi) + "   R=f(Theta)=theta",
         {719, 499}},
        {"45 degrees, inner turn",
         {534, 464},
         "theta=0.78539816339744831   r=0.78539816339744831   R=f(Theta)=theta",
         {518, 480}},
        {"straight down: 3 pi / 2",
         {499, 600},
         "theta=4.71238898038468986   r=4.71238898038468986   R=f(Theta)=theta",
         {499, 664}},
    };
    for (const auto& c : cases) {
        MoveTo(c.Pointer.x(), c.Pointer.y());
        EXPECT_EQ(Mouse(), c.Expected) << c.Why;
        EXPECT_EQ(Window.TraceSample().Marker, c.Marker) << c.Why;
    }
}

TEST_F(PolarTrace, KeysStepAlongTheCircleAndBoundsAndErrorsAreShown)
{
    Add("1", 0, Pi); // the upper half of the unit circle
    Add("LN(theta-1)", 0, 2 * Pi);
    Window.SetTrace(true);
    MoveTo(534, 499); // radius 35 pixels, theta 0
    ASSERT_EQ(Window.TracedCurve(), 0u);
    EXPECT_EQ(Mouse(), "theta=0   r=1   R=f(Theta)=1");
    Window.TraceKey(TTraceKey::Right); // one pixel along the circle: 1/35 radians
    EXPECT_EQ(Mouse(), "theta=" + TraceValueText(1 / 35.0L) + "   r=1   R=f(Theta)=1");
    Window.TraceKey(TTraceKey::Down);
    EXPECT_EQ(Window.TracedCurve(), 1u);
    EXPECT_EQ(Mouse(), "theta=" + TraceValueText(1 / 35.0L) + "   Invalid Function Domain   R=f(Theta)=LN(theta-1)");

    // Below the x axis only the second curve is drawn.
    MoveTo(499, 600);
    EXPECT_EQ(Window.TracedCurve(), 1u);
    EXPECT_TRUE(Window.TraceSample().Defined);
    EXPECT_FALSE(TracePolar(Window.Function(0), TViewMap2D(Window.View(), 1000, 1000), {499, 600}, 0).InRange);
}

} // namespace
} // namespace curvex
