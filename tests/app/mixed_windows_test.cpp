// The frame with every window kind registered, as the program starts it:
// 2D Cartesian, polar and 3D windows open side by side.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/status_2d.h"
#include "graph3d/func_3d_win.h"
#include "scripted_prompt.h"
#include "shell/main_form.h"
#include "shell/status_line_dlg.h"
#include "ui_driver.h"
#include "window/graph_window_view.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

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
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(MixedWindows, ClosingAWindowLeavesTheStatusLineOfTheNextOne)
{
    struct Case {
        const char* Name;
        int Remaining;
        int Closed;
        const char* Center;
    };
    const Case cases[] = {
        {"3D closed over 2D", Cartesian2DKind().Code, Cartesian3DKind().Code, "Center X:0 Y:0"},
        {"2D closed over polar", PolarKind().Code, Cartesian2DKind().Code, "Center R:0 T:0d"},
        {"polar closed over 3D", Cartesian3DKind().Code, PolarKind().Code, "Rotate X:0 Y:0 Z:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGraphWindowView* remaining = Form.Maker().NewWindow(c.Remaining);
        Form.Maker().NewWindow(c.Closed);
        Form.Item("CloseFile1")->trigger();
        FinishClosing();
        ASSERT_EQ(Form.WindowCount(), 1);
        EXPECT_EQ(Form.ActiveView(), remaining);
        EXPECT_EQ(Form.StatusLine().Caption(1).toStdString(), c.Center);
        Form.Item("CloseFile1")->trigger();
        FinishClosing();
        EXPECT_TRUE(Form.StatusLine().Caption(0).isEmpty());
        EXPECT_TRUE(Form.StatusLine().Caption(1).isEmpty());
    }
}

// The dialog offers the forms of every registered kind, and what it stores
// reaches the open windows through the frame's settings.
TEST_F(MixedWindows, TheStatusLineDialogOffersEveryKindAndItsFormsReachTheWindows)
{
    TGraphWindowView* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    view->Window().MouseMovedOverImage({}, 0, 10, 20);
    ASSERT_EQ(Form.StatusLine().Caption(StatusPanelMouse).left(8), "Mouse X:");
    testing::OnModal<TStatusLineDlg>([](TStatusLineDlg* dialog) {
        for (const char* box : {"Box2D", "BoxPolar", "BoxMouse3D"})
            EXPECT_NE(dialog->findChild<QGroupBox*>(box), nullptr) << box;
        dialog->findChild<QRadioButton*>("EMouse2DBmp")->click();
        dialog->findChild<QPushButton*>("OKBtn")->click();
    });
    Form.Item("StatusLineSettings1")->trigger();
    EXPECT_EQ(Settings.StatusForm(MouseFormKey2D, InitialMouseForm2D), FormBitmapPixels);
    EXPECT_EQ(Form.StatusLine().Caption(StatusPanelMouse), "Mouse W:10 H:20");
}

// A window closed between others leaves its place to the next new one, rather
// than the new one covering a window that is still open.
TEST_F(MixedWindows, ANewWindowTakesAFreePlaceOfTheCascade)
{
    const auto corner = [](TGraphWindowView* view) { return view->parentWidget()->pos(); };
    TGraphWindowView* first = Form.Maker().NewWindow(Cartesian2DKind().Code);
    TGraphWindowView* second = Form.Maker().NewWindow(PolarKind().Code);
    TGraphWindowView* third = Form.Maker().NewWindow(Cartesian3DKind().Code);
    const QPoint freed = corner(second);
    Form.findChild<QMdiArea*>("MdiArea")->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    Form.Item("CloseFile1")->trigger();
    FinishClosing();
    TGraphWindowView* added = Form.Maker().NewWindow(PolarKind().Code);
    EXPECT_EQ(corner(added), freed);
    EXPECT_NE(corner(added), corner(first));
    EXPECT_NE(corner(added), corner(third));
}

// Ctrl+N makes a window of the active one's kind; with none, a 2D Cartesian one.
TEST_F(MixedWindows, CtrlNMakesAWindowOfTheActiveKind)
{
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    const auto pressCtrlN = [this] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Form, Qt::Key_N,
                        Qt::ControlModifier);
        return Form.ActiveView() ? Form.ActiveView()->Window().KindEntry().Code : -1;
    };
    EXPECT_EQ(pressCtrlN(), Cartesian2DKind().Code);
    for (const int code : {PolarKind().Code, Cartesian3DKind().Code, Cartesian2DKind().Code}) {
        Form.Maker().NewWindow(code);
        const int before = Form.WindowCount();
        EXPECT_EQ(pressCtrlN(), code);
        EXPECT_EQ(Form.WindowCount(), before + 1) << code;
    }
}

// An opened window shows its bitmap as it was drawn while it loaded: sized and
// scrolled to the middle, as a window does whose bitmap changes size.
TEST_F(MixedWindows, AnOpenedWindowShowsItsBitmapCentred)
{
    QTemporaryDir dir;
    for (const int code : {Cartesian2DKind().Code, PolarKind().Code, Cartesian3DKind().Code}) {
        SCOPED_TRACE(code);
        const std::string path = dir.filePath(QString("big-%1.cxf").arg(code)).toStdString();
        TGraphWindowView* made = Form.Maker().NewWindow(code);
        ASSERT_NE(made, nullptr);
        made->Window().ApplyBitmapSize(1500, 1200);
        const QPoint madeScroll = made->ScrollPosition();
        ASSERT_TRUE(made->Window().SaveGraphToFile(path));
        Form.Item("CloseFile1")->trigger();
        FinishClosing();

        ASSERT_TRUE(Form.Maker().OpenGraphFile(path));
        TGraphWindowView* opened = Form.ActiveView();
        ASSERT_NE(opened, nullptr);
        const QSize client = opened->ClientSize();
        EXPECT_EQ(opened->ScrollPosition(), QPoint((1500 - client.width()) / 2, (1200 - client.height()) / 2));
        EXPECT_EQ(opened->ScrollPosition(), madeScroll);
        EXPECT_GT(opened->ScrollPosition().x(), 0);
        Form.Item("CloseFile1")->trigger();
        FinishClosing();
    }
}

} // namespace
} // namespace curvex
