// The frame with every window kind registered, as the program starts it:
// 2D Cartesian, polar and 3D windows open side by side.

#include "app/window_kinds.h"
#include "window/graph_window_view.h"
#include "shell/main_form.h"
#include "scripted_prompt.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace curvex {
namespace {

class MixedWindows : public ::testing::Test {
protected:
    MixedWindows()
    {
        RegisterWindowViews(Form);
        Form.show();
        QApplication::processEvents();
    }
    ~MixedWindows() override
    {
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    // Runs the deletions that closing a window leaves for the event loop.
    static void FinishClosing() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testing::TScriptedPrompt Prompt;
    TMainForm Form;
};

TEST_F(MixedWindows, ClosingAWindowLeavesTheStatusLineOfTheNextOne)
{
    struct Case {
        const char* Name;
        TWindowKind Remaining;
        TWindowKind Closed;
        const char* Center;
    };
    const Case cases[] = {
        {"3D closed over 2D", TWindowKind::Cartesian2D, TWindowKind::Cartesian3D, "Center X:0 Y:0"},
        {"2D closed over polar", TWindowKind::Polar, TWindowKind::Cartesian2D, "Center R:0 T:0d"},
        {"polar closed over 3D", TWindowKind::Cartesian3D, TWindowKind::Polar, "Rotate X:0 Y:0 Z:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGraphWindowView* remaining = Form.NewWindow(c.Remaining);
        Form.NewWindow(c.Closed);
        Form.Item("CloseFile1")->trigger();
        FinishClosing();
        ASSERT_EQ(Form.WindowCount(), 1);
        EXPECT_EQ(Form.ActiveView(), remaining);
        EXPECT_EQ(Form.PanelCaption(1).toStdString(), c.Center);
        Form.Item("CloseFile1")->trigger();
        FinishClosing();
        EXPECT_TRUE(Form.PanelCaption(0).isEmpty());
        EXPECT_TRUE(Form.PanelCaption(1).isEmpty());
    }
}

// A window closed between others leaves its place to the next new one, rather
// than the new one covering a window that is still open.
TEST_F(MixedWindows, ANewWindowTakesAFreePlaceOfTheCascade)
{
    const auto corner = [](TGraphWindowView* view) { return view->parentWidget()->pos(); };
    TGraphWindowView* first = Form.NewWindow(TWindowKind::Cartesian2D);
    TGraphWindowView* second = Form.NewWindow(TWindowKind::Polar);
    TGraphWindowView* third = Form.NewWindow(TWindowKind::Cartesian3D);
    const QPoint freed = corner(second);
    Form.findChild<QMdiArea*>("MdiArea")->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    Form.Item("CloseFile1")->trigger();
    FinishClosing();
    TGraphWindowView* added = Form.NewWindow(TWindowKind::Polar);
    EXPECT_EQ(corner(added), freed);
    EXPECT_NE(corner(added), corner(first));
    EXPECT_NE(corner(added), corner(third));
}

} // namespace
} // namespace curvex
