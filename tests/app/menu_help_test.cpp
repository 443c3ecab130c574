// F1 over a highlighted menu item, in every menu of the frame and of each
// window kind: an item with a help context closes its menu and opens that
// page, a section of the manual; the others leave the menu open.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/func_3d_win.h"
#include "platform/help_topics.h"
#include "platform/menu_item_help.h"
#include "scripted_prompt.h"
#include "shell/main_form.h"
#include "window/graph_window_view.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace curvex {
namespace {

// The items that have a page; every other item has none.
const std::map<std::string, int> ItemContexts = {
    {"New2DCartisian1", 6000},
    {"New2DPolar1", 6005},
    {"New3DCartisian1", 6010},
    {"OpenFile1", 5020},
    {"SaveFile1", 5020},
    {"SaveFileAs1", 5020},
    {"SaveAsBMPFile1", 5020},
    {"SelectBitmapRegion1", 5015},
    {"ShowLabelToolBar1", 5010},
    {"SelectLastCreatedLabel1", 5010},
    {"DeleteSelected2", 5010},
    {"DeleteAllShapes1", 5010},
    {"DeleteLastFloodFill1", 5010},
    {"DeleteAllFloodFills1", 5010},
    {"CenterBitmap1", 5000},
    {"FunctionCalculator1", 4050},
    // The 3D window's zoom and rotation items.
    {"ZoomIn1/3", 5000},
    {"ZoomOut1/3", 5000},
    {"RotateUp1", 5000},
    {"RotateDown1", 5000},
    {"RotateLeft1", 5000},
    {"RotateRight1", 5000},
    {"SpinLeft1", 5000},
    {"SpinRight1", 5000},
    {"RotateAllAxistoZero1", 5000},
};

class MenuHelp : public ::testing::Test {
protected:
    MenuHelp()
    {
        RegisterWindowViews(Form);
        Form.resize(900, 700);
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }
    ~MenuHelp() override
    {
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    // What F1 over each item of the menu bar opens, by the item's name ("/3"
    // added for a 3D window's item of a name the other kinds use as well).
    std::map<std::string, int> PressF1OverEachItem(bool space)
    {
        std::map<std::string, int> opened;
        for (QAction* title : Form.menuBar()->actions()) {
            QMenu* menu = title->menu();
            // The window list is made afresh each time its menu shows.
            for (int i = 0; menu; ++i) {
                menu->popup(QPoint(0, 0));
                EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
                if (i >= menu->actions().size()) {
                    menu->close();
                    break;
                }
                QAction* item = menu->actions().at(i);
                if (item->isSeparator() || !item->isVisible()) {
                    menu->close();
                    continue;
                }
                std::string name = item->objectName().toStdString();
                if (space && (name == "ZoomIn1" || name == "ZoomOut1"))
                    name += "/3";
                SCOPED_TRACE(name);
                menu->setActiveAction(item);
                const std::size_t before = Help.Topics.size();
                QTest::keyClick(menu, Qt::Key_F1);
                const bool hasPage = Help.Topics.size() > before;
                EXPECT_EQ(menu->isVisible(), !hasPage);
                opened[name] = hasPage ? Help.Topics.back() : 0;
                menu->close();
            }
        }
        return opened;
    }

    testing::TRecordingHelp Help;
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(MenuHelp, F1OverAnItemOpensItsPageInEveryKindsMenus)
{
    std::set<std::string> seen;
    for (const int kind : {Cartesian2DKind().Code, PolarKind().Code, Cartesian3DKind().Code}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(Form.Maker().NewWindow(kind), nullptr);
        for (const auto& [name, context] : PressF1OverEachItem(kind == Cartesian3DKind().Code)) {
            const auto expected = ItemContexts.find(name);
            EXPECT_EQ(context, expected == ItemContexts.end() ? 0 : expected->second) << name;
            seen.insert(name);
        }
    }
    for (const auto& [name, context] : ItemContexts)
        EXPECT_TRUE(seen.count(name)) << name << " is in no menu";
}

// Every context a menu item carries leads to a section of its own, not to the contents.
TEST_F(MenuHelp, EveryItemsContextIsATopic)
{
    for (const int kind : {Cartesian2DKind().Code, PolarKind().Code, Cartesian3DKind().Code})
        ASSERT_NE(Form.Maker().NewWindow(kind), nullptr);
    int items = 0;
    for (const QAction* item : Form.findChildren<QAction*>()) {
        const int context = ItemHelpContext(item);
        if (context == 0)
            continue;
        ++items;
        EXPECT_TRUE(IsHelpTopic(context)) << item->objectName().toStdString() << " " << context;
    }
    EXPECT_GE(items, static_cast<int>(ItemContexts.size()));
}

} // namespace
} // namespace curvex
