// What the main form does alike with a Cartesian and a polar window: the New
// item, the kind's menus, the status panels, paging, zoom keys and the
// settings dialog.

#include "graph2d/dialogs_2d.h"
#include "kinds_2d.h"
#include "shell/main_form.h"

#include <QAction>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::TCartesianKind;
using testing::TKindNames;
using testing::TKinds2D;
using testing::TPolarKind;

// What the tests expect of each kind.
struct TExpectedTexts {
    const char* NewItem;
    const char* KindName;
    const char* Title;
    const char* NewFunctionCaption;
    const char* FunctionListItem;
    const char* Centre;
    const char* CentrePagedUp;
    const char* CentrePagedRight;
    QPoint Background; // a pixel no axis, grid or label covers
};

// The primary holds no values. A kind added to TKinds2D needs its own specialisation here, because
// a const object of this struct cannot be default-initialised.
template <class Kind> const TExpectedTexts Expected;
// A page moves the centre 500 pixels, and at the starting zoom of 35 pixels to the unit that is
// 500 / 35 = 14.28571.
template <> const TExpectedTexts Expected<TCartesianKind>{.NewItem = "New2DCartisian1",
                                                          .KindName = "2D Cartesian",
                                                          .Title = "2D Cartesian Graph Window[*]",
                                                          .NewFunctionCaption = "&New 2D Function...",
                                                          .FunctionListItem = "EditFunctionList1",
                                                          .Centre = "Center X:0 Y:0",
                                                          .CentrePagedUp = "Center X:0 Y:14.28571",
                                                          .CentrePagedRight = "Center X:14.28571 Y:0",
                                                          .Background = {10, 10}};
// The same page in polar terms: the distance is again 500 / 35 = 14.28571, with the angle 90
// degrees for up and 0 for right.
template <> const TExpectedTexts Expected<TPolarKind>{.NewItem = "New2DPolar1",
                                                      .KindName = "Polar",
                                                      .Title = "Polar Graph Window[*]",
                                                      .NewFunctionCaption = "&New Polar Function...",
                                                      .FunctionListItem = "EditFuncList1",
                                                      .Centre = "Center R:0 T:0d",
                                                      .CentrePagedUp = "Center R:14.28571 T:90d",
                                                      .CentrePagedRight = "Center R:14.28571 T:0d",
                                                      .Background = {10, 30}};

template <class Kind> class MainFormKind : public ::testing::Test {
protected:
    using TView = typename Kind::View;
    // Form is already built when this body runs, so the kind's item in the New menu has to come
    // from AddViewKind.
    MainFormKind()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Kind::ViewEntry());
        Form.show();
    }
    // Relies on the new window becoming the active one. The result is null when no view is active
    // or when the active one is of another class.
    TView* NewView()
    {
        Form.Item(Expected<Kind>.NewItem)->trigger();
        return dynamic_cast<TView*>(Form.ActiveView());
    }
    // Searches below the view, not the form, since the kind's own actions belong to its view. Null
    // when there is no such action.
    QAction* Item(TView* view, const char* name) { return view->template findChild<QAction*>(name); }
    // Declared before Form, which takes it in its constructor and is destroyed before it.
    TWindowSettings Settings;
    TMainForm Form{Settings};
};
TYPED_TEST_SUITE(MainFormKind, TKinds2D, TKindNames);

TYPED_TEST(MainFormKind, TheNewItemOpensAWindowWithItsMenusAndStatus)
{
    const TExpectedTexts& expected = Expected<TypeParam>;
    ASSERT_TRUE(this->Form.Item(expected.NewItem)->isEnabled());
    auto* view = this->NewView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Window().GetGraphKindName(), expected.KindName);
    EXPECT_EQ(view->windowTitle(), expected.Title);
    EXPECT_EQ(this->Item(view, "New1")->text(), expected.NewFunctionCaption);
    EXPECT_NE(this->Item(view, expected.FunctionListItem), nullptr);
    EXPECT_EQ(this->Form.StatusLine().Caption(0), "Zoom: 35");
    EXPECT_EQ(this->Form.StatusLine().Caption(1), expected.Centre);
}

TYPED_TEST(MainFormKind, PagingMovesTheCentreByHalfTheBitmap)
{
    const TExpectedTexts& expected = Expected<TypeParam>;
    auto* view = this->NewView();
    auto& window = TypeParam::WindowOf(*view);
    QAction* pageUp = this->Item(view, "PageViewUp1");
    ASSERT_NE(pageUp, nullptr);
    EXPECT_EQ(pageUp->shortcut(), QKeySequence(Qt::Key_F5));
    pageUp->trigger();
    // Half of the 1000 pixel bitmap. The stored centre is in pixels, while the status panel shows
    // it divided by the zoom.
    EXPECT_EQ(window.View().CenterPixY, 500.0L);
    EXPECT_EQ(this->Form.StatusLine().Caption(1), expected.CentrePagedUp);
    // Paging down first brings the centre back to the origin. Otherwise the page to the right
    // would leave both coordinates set, and the caption would match neither kind's expected text.
    this->Item(view, "PageViewDown1")->trigger();
    EXPECT_EQ(this->Form.StatusLine().Caption(1), expected.Centre);
    this->Item(view, "PageViewRight1")->trigger();
    EXPECT_EQ(window.View().CenterPixX, 500.0L);
    EXPECT_EQ(this->Form.StatusLine().Caption(1), expected.CentrePagedRight);
}

TYPED_TEST(MainFormKind, ZoomKeysStepTheActiveWindow)
{
    auto* view = this->NewView();
    this->Item(view, "ZoomIn1")->trigger();
    EXPECT_EQ(TypeParam::WindowOf(*view).View().Zoom, 40.0L); // a step of 5 between 20 and 100
    EXPECT_EQ(this->Form.StatusLine().Caption(0), "Zoom: 40");
    this->Item(view, "ZoomOut1")->trigger();
    EXPECT_EQ(this->Form.StatusLine().Caption(0), "Zoom: 35");
}

TYPED_TEST(MainFormKind, GraphSettingsRunTheKindsDialogAndRedraw)
{
    auto* view = this->NewView();
    // One object serves both kinds: the Cartesian window calls EditSettings and the polar one
    // EditPolarSettings. Returning true accepts the changed settings.
    struct TYellowBackground final : TDialogs2D {
        bool EditFunction(TFunc2DObj&, bool) override { return false; }
        bool EditSettings(TSettings2D& settings, TFontSpec&) override
        {
            settings.BackColor = clYellow;
            return true;
        }
        bool EditPolarFunction(TPolarFuncObj&, bool) override { return false; }
        bool EditPolarSettings(TSettingsPolar& settings, TFontSpec&) override
        {
            settings.BackColor = clYellow;
            return true;
        }
    } dialogs;
    SetDialogs2D(&dialogs);
    this->Form.Item("GraphSettings1")->trigger();
    // The pointer set above refers to a local object, so it is withdrawn before that object goes
    // out of scope.
    SetDialogs2D(nullptr);
    EXPECT_EQ(TypeParam::WindowOf(*view).Settings().BackColor, clYellow);
    // The stored colour alone would not prove a redraw, so a pixel of the image is read too. The
    // value is opaque yellow as alpha, red, green, blue.
    EXPECT_EQ(view->Window().Image().pixel(Expected<TypeParam>.Background), 0xFFFFFF00u);
}

} // namespace
} // namespace curvex
