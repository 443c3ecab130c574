/*
 * Runs the main form with both graph kinds registered and checks that polar windows take part in
 * its window handling. Windows are opened through the menu action or the form's maker, which also
 * opens saved files. One test fills the form to its window limit with a mix of kinds, the other
 * saves a polar graph and compares the reopened window with the first.
 */
#include "shell/main_form.h"

#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "graph2d/polar_file.h"
#include "scripted_prompt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::TScriptedPrompt;

class PolarMainFormTest : public ::testing::Test {
protected:
    // Both view kinds are added before a test asks the maker for a window of either kind.
    PolarMainFormTest()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.Maker().AddViewKind(PolarViewKind());
        Form.show();
    }
    // Takes the new window from the form's active view; the cast gives null if that view is not a
    // polar one.
    TFuncPolarView* NewPolar()
    {
        Form.Item("New2DPolar1")->trigger();
        return dynamic_cast<TFuncPolarView*>(Form.ActiveView());
    }
    // Must stay above Form: members are built in the order of declaration, and Form is constructed
    // from Settings.
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(PolarMainFormTest, PolarAndCartesianWindowsShareTheLimit)
{
    TScriptedPrompt prompt;
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Form.Maker().NewWindow(PolarKind().Code), nullptr);
        ASSERT_NE(Form.Maker().NewWindow(Cartesian2DKind().Code), nullptr);
    }
    // Five rounds of two windows make ten, so the next request is the first to exceed the limit
    // and must return null.
    prompt.Expect("A Maximum of 10 Graph Windows May be Open At Once.");
    EXPECT_EQ(Form.Maker().NewWindow(PolarKind().Code), nullptr);
}

TEST_F(PolarMainFormTest, SavedPolarFileOpensAsAPolarWindow)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("rose.cxf").toStdString();
    TFuncPolarView* view = NewPolar();
    auto object = std::make_unique<TPolarFuncObj>();
    ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsPolar, "2sin(3theta)"));
    view->WindowPolar().AddFunction(std::move(object));
    // A value set by hand, so that finding it in the reopened window shows it came from the file.
    view->WindowPolar().MutableSettings().TickType = 1;
    // Brings the picture up to date with the new curve and tick type, as it is compared with the
    // reopened window's at the end.
    view->Window().RedrawGraph();
    view->Window().SaveGraphAs(path);
    EXPECT_EQ(view->windowTitle(), "Polar - [rose.cxf][*]");
    ASSERT_TRUE(Form.Maker().OpenGraphFile(path));
    auto* reopened = dynamic_cast<TFuncPolarView*>(Form.ActiveView());
    ASSERT_NE(reopened, nullptr);
    // Opening must create a second window; otherwise the checks below would compare the first one
    // with itself.
    EXPECT_NE(reopened, view);
    EXPECT_EQ(reopened->WindowPolar().Settings().TickType, 1);
    ASSERT_EQ(reopened->WindowPolar().Functions().size(), 1u);
    EXPECT_EQ(reopened->WindowPolar().Function(0).GetDescription(), "R=f(Theta)=2sin(3theta)");
    EXPECT_EQ(reopened->Window().Image(), view->Window().Image());
}

} // namespace
} // namespace curvex
