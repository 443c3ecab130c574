// The keyboard in the frame's menus, with every window kind registered: each
// menu's accelerator letters are its own, and once a menu closes the keys go
// to the active graph window again.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/polar_func_obj.h"
#include "graph2d/view_2d.h"
#include "graph3d/func_3d_win.h"
#include "shell/main_form.h"
#include "window/graph_window_view.h"
#include "window/status_line.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace curvex {
namespace {

class MenuKeys : public ::testing::Test {
protected:
    MenuKeys()
    {
        RegisterWindowViews(Form);
        Form.resize(900, 700);
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }
    ~MenuKeys() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    TGraphWindowView* Open(int kind)
    {
        TGraphWindowView* view = Form.Maker().NewWindow(kind);
        EXPECT_NE(view, nullptr);
        return view;
    }
    static void FinishClosing() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A polar window tracing a circle, with the keyboard focus; gives the
    // widget that has it.
    QWidget* OpenTracedPolarWindow()
    {
        TGraphWindowView* view = Open(PolarKind().Code);
        auto& window = dynamic_cast<TFuncPolarWin&>(view->Window());
        auto circle = std::make_unique<TPolarFuncObj>();
        EXPECT_TRUE(circle->Calc().SetFunction(TVarSet::vsPolar, "1"));
        window.AddFunction(std::move(circle));
        window.RedrawGraph();
        view->findChild<QAction*>("Trace1")->trigger();
        EXPECT_TRUE(window.TraceOn());
        const TViewMap2D map(window.View(), window.BitmapSize().width(), window.BitmapSize().height());
        window.MouseMovedOverImage(TToolState{}, 0, map.PixToColumn(0) + 35, map.PixToRow(0));
        EXPECT_TRUE(window.TracedCurve());
        view->setFocus();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == view || view->isAncestorOf(focus));
        return focus;
    }

    // Right and Down, typed where the keys now go, move the trace and open no
    // menu.
    void ExpectTheArrowsMoveTheTrace()
    {
        const std::string before = Form.StatusLine().Caption(StatusPanelMouse).toStdString();
        EXPECT_EQ(before.substr(0, 8), "theta=0 ");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_NE(Form.StatusLine().Caption(StatusPanelMouse).toStdString(), before);
    }

    TWindowSettings Settings;
    TMainForm Form{Settings};
};

// The letters of the visible items of a menu, each with the items that use
// it; a failure names the menu, the letter and the items.
void ExpectEachLetterOnce(const QString& where, const QList<QAction*>& items)
{
    std::map<int, QStringList> byLetter;
    for (QAction* item : items) {
        if (!item->isVisible() || item->isSeparator())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        if (!mnemonic.isEmpty())
            byLetter[mnemonic[0].key()] << item->text();
    }
    for (const auto& [letter, texts] : byLetter)
        EXPECT_EQ(texts.size(), 1) << where.toStdString() << ": " << QKeySequence(letter).toString().toStdString()
                                   << " in " << texts.join(" | ").toStdString();
}

// Shows the menu as a user opens it (so that lists made on showing are
// there), checks it and each submenu.
void ExpectMenuLettersOnce(const QString& where, QMenu* menu)
{
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> items = menu->actions();
    ExpectEachLetterOnce(where + " > " + menu->title(), items);
    menu->close();
    for (QAction* item : items)
        if (item->menu())
            ExpectMenuLettersOnce(where + " > " + menu->title(), item->menu());
}

TEST_F(MenuKeys, NoAcceleratorLetterTwiceInAnyMenu)
{
    // A recent file whose name has an ampersand shows it as a character.
    Form.AddRecentFile("/tmp/Tom&Sue.cxf");
    Form.AddRecentFile("/tmp/plain.cxf");
    const struct {
        const char* Name;
        int Kind; // 0: no window
    } cases[] = {
        {"no window", 0},
        {"2D Cartesian", Cartesian2DKind().Code},
        {"polar", PolarKind().Code},
        {"3D", Cartesian3DKind().Code},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Kind != 0)
            Open(c.Kind);
        ExpectEachLetterOnce(QString("%1: menu bar").arg(c.Name), Form.menuBar()->actions());
        for (QAction* title : Form.menuBar()->actions())
            if (title->menu() && title->isVisible())
                ExpectMenuLettersOnce(c.Name, title->menu());
        if (c.Kind != 0) {
            Form.ActiveView()->Window().SetModified(false);
            Form.Item("CloseFile1")->trigger();
            FinishClosing();
        }
    }
    EXPECT_EQ(Form.Item("FL2")->text().toStdString(), "Tom&&Sue.cxf");
}

QAction* TitleOf(QMenuBar& bar, const char* menu)
{
    for (QAction* title : bar.actions())
        if (title->menu() && title->menu()->objectName() == menu)
            return title;
    return nullptr;
}

void TypeAltV(QMenuBar&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier); }
void PressEsc(QMenu* shown) { QTest::keyClick(shown, Qt::Key_Escape); }

// How a user opens a menu of the bar and closes it again.
struct TMenuRoute {
    const char* Name;
    void (*Open)(QMenuBar& bar);
    const char* Shown; // object name of the menu that opening leaves open
    void (*Close)(QMenu* shown);
    friend void PrintTo(const TMenuRoute& route, std::ostream* out) { *out << route.Name; }
};

const TMenuRoute MenuRoutes[] =
    {
        {"AltVThenEsc", TypeAltV, "View1", PressEsc},
        {"AltVRightThenEsc",
         [](QMenuBar& bar) {
    TypeAltV(bar);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
         },
         "Label1", PressEsc},
        {"AltFThenEsc", [](QMenuBar&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier); },
         "File1", PressEsc},
        {"ClickOnTheTitleThenEsc",
         [](QMenuBar& bar) {
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(TitleOf(bar, "View1")).center());
         },
         "View1", PressEsc},
                 // Center Function View: the view is centred already.
    {"AltVThenAnItemsLetter", TypeAltV, "View1", [](QMenu* shown) { QTest::keyClick(shown, Qt::Key_C); }},
                 };

class MenuClosed : public MenuKeys, public ::testing::WithParamInterface<TMenuRoute> {};

// With the trace on, the arrow keys that follow a menu move the trace rather
// than an unseen highlight in the menu bar.
TEST_P(MenuClosed, TheArrowKeysGoToTheActiveWindowAgain)
{
    QWidget* focus = OpenTracedPolarWindow();
    GetParam().Open(*Form.menuBar());
    // The offscreen platform activates a popup as it shows.
    QApplication::processEvents();
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), GetParam().Shown);
    GetParam().Close(shown);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    ExpectTheArrowsMoveTheTrace();
}

INSTANTIATE_TEST_SUITE_P(Routes, MenuClosed, ::testing::ValuesIn(MenuRoutes),
                         [](const auto& row) { return std::string(row.param.Name); });

// Alt pressed and let go alone selects no title of the menu bar either.
TEST_F(MenuKeys, AltAloneLeavesTheKeysWithTheWindow)
{
    QWidget* focus = OpenTracedPolarWindow();
    QTest::keyClick(focus, Qt::Key_Alt);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), focus);
    ExpectTheArrowsMoveTheTrace();
}

} // namespace
} // namespace curvex
