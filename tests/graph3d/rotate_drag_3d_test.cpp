// A left drag with no tool turns a 3D window by the rotation amount per 10
// pixels; the labels keep the left button when a tool is chosen, and the
// history steps back over a whole drag at once.

#include "graph3d/c3d_func_obj.h"
#include "graph3d/func_3d_view.h"
#include "graph3d/graph3d_kind.h"
#include "graph3d/graph3d_kind_view.h"
#include "navigation/zoom_2d.h"
#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace curvex {
namespace {

class RotateDrag3D : public ::testing::Test {
protected:
    // The order matters: the rotation amount goes into Settings and the 3D kind is registered with
    // the form before the New command is triggered, because that command makes the window whose
    // view is fetched next. The cast relies on that window being the active one.
    RotateDrag3D()
    {
        // The frame's settings reach the window it makes.
        Settings.RotationAmount3D = 5;
        RegisterGraph3DKind();
        Form.Maker().AddViewKind(Cartesian3DViewKind());
        Form.show();
        Form.Item("New3DCartisian1")->trigger();
        View = static_cast<TFunc3DView*>(Form.ActiveView());
        auto surface = std::make_unique<TC3DFuncObj>();
        auto settings = surface->Settings();
        settings.DepVar = TVarSet::vsXY;
        surface->SetSettings(settings);
        EXPECT_TRUE(surface->Calc().SetFunction(TVarSet::vsXY, "x*y"));
        View->Window3D().AppendFunction(std::move(surface));
        Image = View->findChild<QWidget*>("Image1");
    }
    // The body runs while Form and its windows still exist, since members are destroyed after it.
    // Clearing the modified flags leaves no unsaved change to ask about when the form goes.
    ~RotateDrag3D() override
    {
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    void Mouse(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Paths are given in bitmap pixels, while Qt events carry logical positions. The quarter
        // pixel keeps the division from landing just under a whole pixel: at 2 bitmap pixels per
        // logical one, 100 becomes 50.25, which scales back to 100.5 and truncates to 100.
        const QPointF at = QPointF(pixel) / View->BitmapPixelsPerLogical() + QPointF(0.25, 0.25);
        QMouseEvent event(type, at, Image->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Image, &event);
    }
    // The path needs at least one point, as its front is pressed and its back released. The
    // release repeats the last position, so it adds no movement of its own.
    void Drag(const std::vector<QPoint>& path)
    {
        Mouse(QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
        for (std::size_t i = 1; i < path.size(); ++i)
            Mouse(QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
    }
    // Settings must stay declared before Form, because members are initialised in declaration
    // order and Form is built from it.
    TWindowSettings Settings;
    TMainForm Form{Settings};
    TFunc3DView* View;
    QWidget* Image;
};

TEST_F(RotateDrag3D, TurnsByTheAmountPerTenPixels)
{
    // With 5 degrees a step, 25 pixels across make two whole steps, 10 degrees about Y, and the 3
    // pixels down make none. In the third case 20 left give -10 about Y and 31 up give three
    // steps, -15 about X.
    const struct {
        const char* Why;
        std::vector<QPoint> Path;
        long double AngleX, AngleY;
    } cases[] = {
        {"9 pixels across: not yet a step", {{100, 100}, {109, 100}}, 0, 0},
        {"25 across in small moves: two steps about Y", {{100, 100}, {104, 101}, {112, 102}, {125, 103}}, 0, 10},
        {"back left and up: negative steps", {{100, 100}, {80, 100}, {80, 69}}, -15, -10},
        {"a move back by under 10 pixels takes no step back", {{100, 100}, {120, 100}, {111, 100}}, 0, 10},
    };
    for (const auto& c : cases) {
        TFunc3DWin& window = View->Window3D();
        // The cases share one window, so each starts from a default view; otherwise the angles
        // would add up.
        window.MutableView() = TView3D{};
        window.RedrawGraph();
        Drag(c.Path);
        EXPECT_EQ(window.View().AngleX, c.AngleX) << c.Why;
        EXPECT_EQ(window.View().AngleY, c.AngleY) << c.Why;
        EXPECT_EQ(window.View().AngleZ, 0.0L) << c.Why;
        EXPECT_EQ(window.MouseMode(), TMouseMode::Idle) << c.Why;
    }
}

TEST_F(RotateDrag3D, ALabelToolKeepsTheLeftButtonAndTheHistoryTakesTheDragOnce)
{
    TFunc3DWin& window = View->Window3D();
    Form.LabelTools().SetTool(TLabelTool::Line);
    // With no tool this drag would turn the view by 25 degrees about Y. With the line tool it
    // makes one label and the angle stays 0.
    Drag({{100, 100}, {150, 130}});
    EXPECT_EQ(window.Labels().List().size(), 1u);
    EXPECT_EQ(window.View().AngleY, 0.0L);
    Form.LabelTools().SetTool(TLabelTool::Off);

    // Three moves, 30 pixels across and 10 down in total, give three steps about Y and one about
    // X. They must count as one history entry.
    Drag({{300, 300}, {310, 300}, {320, 300}, {330, 310}});
    EXPECT_EQ(window.View().AngleY, 15.0L);
    EXPECT_EQ(window.View().AngleX, 5.0L);
    // This turn is an entry of its own, so the first step back undoes only Z and the second undoes
    // the whole drag. After that nothing earlier is left and the command is disabled.
    window.Rotate(TAxis3D::Z, 1);
    QAction* previous = View->KindMenus().at(1)->findChild<QAction*>("PreviousView1");
    ASSERT_NE(previous, nullptr);
    previous->trigger();
    EXPECT_EQ(window.View().AngleZ, 0.0L);
    EXPECT_EQ(window.View().AngleY, 15.0L);
    previous->trigger();
    EXPECT_EQ(window.View().AngleY, 0.0L);
    EXPECT_EQ(window.View().AngleX, 0.0L);
    EXPECT_FALSE(previous->isEnabled());
    // Neither the trace nor the zoom box belongs to a 3D window.
    EXPECT_EQ(View->KindMenus().at(1)->findChild<QAction*>("Trace1"), nullptr);
    EXPECT_EQ(View->KindMenus().at(1)->findChild<QAction*>("ZoomBox1"), nullptr);
}

} // namespace
} // namespace curvex
