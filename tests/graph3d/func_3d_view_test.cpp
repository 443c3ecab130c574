/*
 * Drives the 3D Cartesian window through the main form: menu items and keys are triggered as a
 * user would, and the results are read from the status line, the function list, the wire store and
 * the image. The test class registers the graph kind and its view, and NewView opens a window
 * through the menu. Tests that reach a 3D dialog install scripted dialogs first and take them out
 * again before they go out of scope, because they are installed by address.
 */
#include "graph3d/c3d_func_obj.h"
#include "graph3d/dialogs_3d.h"
#include "graph3d/func_3d_view.h"
#include "graph3d/graph3d_kind.h"
#include "graph3d/graph3d_kind_view.h"
#include "graph3d/rot_func_obj.h"
#include "navigation/zoom_2d.h"
#include "shell/main_form.h"
#include "window/func_list_dlg.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

class Func3DViewTest : public ::testing::Test {
protected:
    Func3DViewTest()
    {
        RegisterGraph3DKind();
        Form.Maker().AddViewKind(Cartesian3DViewKind());
        Form.show();
    }
    // Closing asks nothing.
    ~Func3DViewTest() override
    {
        // The destructor body runs before the Form member is destroyed, so the windows still exist
        // here and their modified flags can be cleared.
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    TFunc3DView* NewView()
    {
        Form.Item("New3DCartisian1")->trigger();
        // The cast is unchecked: it relies on the new window having become the active view, and a
        // null active view stays null.
        return static_cast<TFunc3DView*>(Form.ActiveView());
    }
    static std::unique_ptr<TC3DFuncObj> Surface(const char* definition)
    {
        auto object = std::make_unique<TC3DFuncObj>();
        auto settings = object->Settings();
        settings.DepVar = TVarSet::vsXY;
        object->SetSettings(settings);
        EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsXY, definition));
        return object;
    }
    TWindowSettings Settings;
    // Declared after Settings because its initialiser uses it; members are built in declaration
    // order and destroyed in reverse.
    TMainForm Form{Settings};
};

TEST_F(Func3DViewTest, NewThreeDCartesianOpensAWindowWithItsMenus)
{
    QAction* item = Form.Item("New3DCartisian1");
    EXPECT_EQ(item->text(), "New &3D Cartesian");
    EXPECT_TRUE(item->isEnabled());
    TFunc3DView* view = NewView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "3D Cartesian Graph Window[*]");
    QStringList titles;
    for (QAction* action : Form.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Graph", "F&unction", "&View", "&Label", "&Window", "&Help"}));
    EXPECT_EQ(Form.StatusLine().Caption(0), "Zoom: 20");
    EXPECT_EQ(Form.StatusLine().Caption(1), "Rotate X:0 Y:0 Z:0");
    EXPECT_EQ(Form.StatusLine().Caption(2), "");
}

// Every item in order, "-" for a separator.
TEST_F(Func3DViewTest, MenuItemsCaptionsAndShortcuts)
{
    TFunc3DView* view = NewView();
    // Joins object name, caption and shortcut with spaces, so an item without a shortcut ends in a
    // space in the expected lists.
    const auto items = [](QMenu* menu) {
        QStringList lines;
        for (QAction* action : menu->actions())
            lines << (action->isSeparator()
                          ? QString("-")
                          : action->objectName() + " " + action->text() + " " + action->shortcut().toString());
        return lines;
    };
    const QList<QMenu*> menus = view->KindMenus();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(items(menus[0]),
              (QStringList{"New2DRotation1 New &2D Rotation (X,Y)... ", "NewFunctionXYZ1 New &3D Function (X,Y,Z)... ",
                           "-", "EditFuctionList1 &Edit Function List... "}));
    EXPECT_EQ(items(menus[1]),
              (QStringList{"ChangeView1 C&hange View... ", "HotKeySettings1 Hot &Key Settings... ", "-",
                           "ZoomIn1 Zoom &In F3", "ZoomOut1 Zoom &Out F4", "-", "RotateUp1 Rotate + to &X Axis F5",
                           "RotateDown1 Rotate - to X Axis F6", "RotateLeft1 Rotate + to &Y Axis F7",
                           "RotateRight1 Rotate - to Y Axis F8", "SpinLeft1 Rotate + to &Z Axis F9",
                           "SpinRight1 Rotate - to Z Axis F10", "-", "RotateAllAxistoZero1 &Rotate All Axis to Zero ",
                           "-", "PreviousView1 &Previous View Alt+Left", "NextView1 &Next View Alt+Right"}));
}

TEST_F(Func3DViewTest, FunctionKeysRotateAndZoomTheActiveWindow)
{
    TFunc3DView* view = NewView();
    view->Window3D().AppendFunction(Surface("x*y"));
    // The keys go to whichever widget has the focus, so the form is made active and the view
    // focused first.
    QApplication::setActiveWindow(&Form);
    view->setFocus();
    // The steps build on one another: F5 adds 3 degrees to X, F6 takes them off again, F8 and F9
    // leave Y at -3 and Z at 3, and F3 and F4 move the zoom from 20 to 25 and back.
    const struct {
        Qt::Key Key;
        const char* Zoom;
        const char* Rotation;
    } steps[] = {
        {Qt::Key_F5, "Zoom: 20", "Rotate X:3 Y:0 Z:0"},  {Qt::Key_F6, "Zoom: 20", "Rotate X:0 Y:0 Z:0"},
        {Qt::Key_F8, "Zoom: 20", "Rotate X:0 Y:-3 Z:0"}, {Qt::Key_F9, "Zoom: 20", "Rotate X:0 Y:-3 Z:3"},
        {Qt::Key_F3, "Zoom: 25", "Rotate X:0 Y:-3 Z:3"}, {Qt::Key_F4, "Zoom: 20", "Rotate X:0 Y:-3 Z:3"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.Key);
        EXPECT_EQ(Form.StatusLine().Caption(0), step.Zoom);
        EXPECT_EQ(Form.StatusLine().Caption(1), step.Rotation);
    }
    view->findChild<QAction*>("RotateAllAxistoZero1")->trigger();
    EXPECT_EQ(Form.StatusLine().Caption(1), "Rotate X:0 Y:0 Z:0");
}

TEST_F(Func3DViewTest, F1OverAZoomOrRotationItemOpensItsPage)
{
    TFunc3DView* view = NewView();
    auto* menu = view->findChild<QMenu*>("View1");
    testing::TRecordingHelp help;
    for (const char* name : {"ChangeView1", "ZoomOut1", "SpinRight1", "RotateAllAxistoZero1"}) {
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(view->findChild<QAction*>(name));
        QTest::keyClick(menu, Qt::Key_F1);
        // ChangeView1 has no help page, so its menu stays open and no topic is recorded; the other
        // three close the menu and record topic 5000 each, which gives the three entries checked
        // at the end.
        const bool hasPage = std::string(name) != "ChangeView1";
        EXPECT_EQ(menu->isVisible(), !hasPage) << name;
        menu->close();
    }
    EXPECT_EQ(help.Topics, (std::vector<int>{5000, 5000, 5000}));
}

// Dialogs that accept (or, with Accept off, cancel) a fixed surface, rotated
// curve and settings.
struct TScriptedDialogs3D final : TDialogs3D {
    bool EditSurface(TC3DFuncObj& object, bool) override
    {
        auto settings = object.Settings();
        settings.DepVar = TVarSet::vsYZ;
        object.SetSettings(settings);
        // With Accept off the && stops before SetFunction, but the dependent variable has already
        // changed on the object, as when a user edits and then cancels.
        return Accept && object.Calc().SetFunction(TVarSet::vsYZ, "y*z");
    }
    bool EditRotated(TRotFuncObj& object, bool) override
    {
        return Accept && object.Calc().SetFunction(TVarSet::vsX, "x");
    }
    bool EditSettings(TSettings3D& settings, TFontSpec&) override
    {
        // Changed even on a cancel, so the caller has to judge by the return value.
        settings.BackColor = clYellow;
        return Accept;
    }
    bool Accept = true;
};

// The add commands run the installed dialogs and draw what they accept.
TEST_F(Func3DViewTest, TheAddCommandsAppendWhatTheirDialogsAccept)
{
    TScriptedDialogs3D dialogs;
    SetDialogs3D(&dialogs);
    TFunc3DView* view = NewView();
    TFunc3DWin& window = view->Window3D();
    view->findChild<QAction*>("NewFunctionXYZ1")->trigger();
    view->findChild<QAction*>("New2DRotation1")->trigger();
    dialogs.Accept = false;
    view->findChild<QAction*>("New2DRotation1")->trigger();
    // Taken out before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave a pointer to a destroyed object installed.
    SetDialogs3D(nullptr);
    // Three commands ran, but the third dialog was cancelled, so two functions remain.
    ASSERT_EQ(window.Functions().size(), 2u);
    EXPECT_EQ(window.Function(0).GetDescription(), "X=f(y,z)=y*z");
    EXPECT_EQ(window.Function(1).GetDescription(), "Y=f(x)=x");
    EXPECT_EQ(window.WireStore().FuncColors()[0], clBlue);
    EXPECT_EQ(window.WireStore().FuncColors()[1], clRed);
    EXPECT_GT(window.WireStore().SegmentCount(), 0);
    EXPECT_TRUE(window.Modified());
}

TEST_F(Func3DViewTest, GraphSettingsRedrawOnlyAfterOk)
{
    TScriptedDialogs3D dialogs;
    dialogs.Accept = false;
    SetDialogs3D(&dialogs);
    TFunc3DView* view = NewView();
    // Clears the flag so that a true value after the cancelled dialog can only come from that
    // command.
    view->Window().SetModified(false);
    Form.Item("GraphSettings1")->trigger();
    EXPECT_FALSE(view->Window().Modified());
    dialogs.Accept = true;
    Form.Item("GraphSettings1")->trigger();
    SetDialogs3D(nullptr);
    EXPECT_EQ(view->Window3D().Settings().BackColor, clYellow);
    // Opaque yellow as 0xAARRGGBB, near the corner of a window without functions, so the image
    // itself was repainted.
    EXPECT_EQ(view->Window().Image().pixel(10, 10), 0xFFFFFF00u);
}

TEST_F(Func3DViewTest, EditingTheFunctionListRebuildsTheStore)
{
    TFunc3DView* view = NewView();
    TFunc3DWin& window = view->Window3D();
    window.AppendFunction(Surface("x"));
    window.AppendFunction(Surface("y"));
    const int both = window.WireStore().SegmentCount();
    // Set up before the trigger, because the list dialog is modal and the trigger returns after it
    // has closed.
    testing::OnModal<TFuncListDlg>([](TFuncListDlg* dialog) {
        dialog->DeleteSelected();
        QTest::mouseClick(testing::Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    view->findChild<QAction*>("EditFuctionList1")->trigger();
    ASSERT_EQ(window.Functions().size(), 1u);
    EXPECT_EQ(window.Function(0).GetDescription(), "Z=f(x,y)=y");
    // Both surfaces use the same default line counts and so the same number of segments; deleting
    // one leaves exactly half.
    EXPECT_EQ(window.WireStore().SegmentCount(), both / 2);
    // Colour slot 0 now belongs to the survivor, which was function 1 before the delete.
    EXPECT_EQ(window.WireStore().FuncColors()[0], static_cast<TC3DFuncObj&>(window.Function(0)).Settings().Color);
}

TEST_F(Func3DViewTest, ModifyingThroughTheListRegeneratesThatFunction)
{
    TScriptedDialogs3D dialogs;
    SetDialogs3D(&dialogs);
    TFunc3DView* view = NewView();
    TFunc3DWin& window = view->Window3D();
    window.AppendFunction(Surface("x"));
    window.AppendFunction(Surface("y"));
    testing::OnModal<TFuncListDlg>([](TFuncListDlg* dialog) {
        dialog->ModifySelected();
        QTest::mouseClick(testing::Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    view->findChild<QAction*>("EditFuctionList1")->trigger();
    SetDialogs3D(nullptr);
    ASSERT_EQ(window.Functions().size(), 2u);
    EXPECT_EQ(window.Function(0).GetDescription(), "X=f(y,z)=y*z");
    EXPECT_EQ(window.Function(1).GetDescription(), "Z=f(x,y)=y");
    // Z=f(x,y)=x had X = Z at every vertex; X=f(y,z)=y*z has not.
    bool regenerated = false;
    // Segments of function 1 are left out, since Z=y gives points whose X and Z differ without a
    // rebuild.
    for (const TWireSegment& segment : window.WireStore().Segments())
        regenerated |= segment.FuncIndex == 0 && segment.VertexA->Pos.X != segment.VertexA->Pos.Z;
    EXPECT_TRUE(regenerated);
}

TEST_F(Func3DViewTest, SavedAndOpenedThroughTheFrame)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("surface.cxf").toStdString();
    TFunc3DView* view = NewView();
    view->Window3D().AppendFunction(Surface("x*y"));
    view->Window3D().MutableView().AngleX = 30;
    view->Window3D().SaveGraphAs(path);
    EXPECT_EQ(view->windowTitle(), "3D Cartesian - [surface.cxf][*]");
    ASSERT_TRUE(Form.Maker().OpenGraphFile(path));
    auto* opened = static_cast<TFunc3DView*>(Form.ActiveView());
    // Opening adds a second window and makes it active, so the comparisons below set the loaded
    // graph against the one still open in view.
    ASSERT_NE(opened, view);
    EXPECT_EQ(opened->Window3D().View().AngleX, 30);
    EXPECT_EQ(opened->Window3D().WireStore().SegmentCount(), view->Window3D().WireStore().SegmentCount());
    EXPECT_FALSE(opened->Window().Modified());
}

TEST_F(Func3DViewTest, AFullStoreFileOpensAfterTheMessage)
{
    testing::TScriptedPrompt prompt;
    prompt.Expect("3D Window Full, Partial Function Will be Displayed");
    // The file is looked up beside this source file through __FILE__, so the source tree must
    // still be reachable at the path the compiler was given.
    const QString fixture = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("full_store_3d.cxf");
    ASSERT_TRUE(Form.Maker().OpenGraphFile(fixture.toStdString()));
    prompt.VerifyAllShown();
    auto* view = static_cast<TFunc3DView*>(Form.ActiveView());
    // The four functions are kept although the store had no room for all their segments.
    EXPECT_EQ(view->Window3D().Functions().size(), 4u);
    EXPECT_GT(view->Window3D().WireStore().SegmentCount(), 65000);
}

} // namespace
} // namespace curvex
