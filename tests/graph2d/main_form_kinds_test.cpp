// What the main form does alike with a Cartesian and a polar window: the New
// item, the kind's menus, the status panels, paging, zoom keys and the
// settings dialog.

#include "shell/main_form.h"
#include "graph2d/dialogs_2d.h"
#include "kinds_2d.h"

#include <QAction>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::TCartesianKind;
using testing::TKindNames;
using testing::TKinds2D;
using testing::TPolarKind;

// What the tests expect of each kind.
template <class Kind> struct TExpected;

template <> struct TExpected<TCartesianKind> {
    static constexpr const char* NewItem = "New2DCartisian1";
    static constexpr const char* KindName = "2D Cartesian";
    static constexpr const char* Title = "2D Cartesian Graph Window[*]";
    static constexpr const char* NewFunctionCaption = "&New 2D Function...";
    static constexpr const char* FunctionListItem = "EditFunctionList1";
    static constexpr const char* Centre = "Center X:0 Y:0";
    static constexpr const char* CentrePagedUp = "Center X:0 Y:14.28571";
    static constexpr const char* CentrePagedRight = "Center X:14.28571 Y:0";
    static constexpr QPoint Background{10, 10}; // a pixel no axis or label covers
};

template <> struct TExpected<TPolarKind> {
    static constexpr const char* NewItem = "New2DPolar1";
    static constexpr const char* KindName = "Polar";
    static constexpr const char* Title = "Polar Graph Window[*]";
    static constexpr const char* NewFunctionCaption = "&New Polar Function...";
    static constexpr const char* FunctionListItem = "EditFuncList1";
    static constexpr const char* Centre = "Center R:0 T:0d";
    static constexpr const char* CentrePagedUp = "Center R:14.28571 T:90d";
    static constexpr const char* CentrePagedRight = "Center R:14.28571 T:0d";
    static constexpr QPoint Background{10, 30};
};

template <class Kind> class MainFormKind : public ::testing::Test {
protected:
    using TView = typename Kind::View;
    MainFormKind()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Kind::ViewEntry());
        Form.show();
    }
    TView* NewView()
    {
        Form.Item(TExpected<Kind>::NewItem)->trigger();
        return dynamic_cast<TView*>(Form.ActiveView());
    }
    QAction* Item(TView* view, const char* name) { return view->template findChild<QAction*>(name); }
    TMainForm Form;
};
TYPED_TEST_SUITE(MainFormKind, TKinds2D, TKindNames);

TYPED_TEST(MainFormKind, TheNewItemOpensAWindowWithItsMenusAndStatus)
{
    using TExpect = TExpected<TypeParam>;
    ASSERT_TRUE(this->Form.Item(TExpect::NewItem)->isEnabled());
    auto* view = this->NewView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Window().GetGraphKindName(), TExpect::KindName);
    EXPECT_EQ(view->windowTitle(), TExpect::Title);
    EXPECT_EQ(this->Item(view, "New1")->text(), TExpect::NewFunctionCaption);
    EXPECT_NE(this->Item(view, TExpect::FunctionListItem), nullptr);
    EXPECT_EQ(this->Form.PanelCaption(0), "Zoom: 35");
    EXPECT_EQ(this->Form.PanelCaption(1), TExpect::Centre);
}

TYPED_TEST(MainFormKind, PagingMovesTheCentreByHalfTheBitmap)
{
    using TExpect = TExpected<TypeParam>;
    auto* view = this->NewView();
    auto& window = TypeParam::WindowOf(*view);
    QAction* pageUp = this->Item(view, "PageViewUp1");
    ASSERT_NE(pageUp, nullptr);
    EXPECT_EQ(pageUp->shortcut(), QKeySequence(Qt::Key_F5));
    pageUp->trigger();
    EXPECT_EQ(window.View.CenterPixY, 500.0L);
    EXPECT_EQ(this->Form.PanelCaption(1), TExpect::CentrePagedUp);
    this->Item(view, "PageViewDown1")->trigger();
    EXPECT_EQ(this->Form.PanelCaption(1), TExpect::Centre);
    this->Item(view, "PageViewRight1")->trigger();
    EXPECT_EQ(window.View.CenterPixX, 500.0L);
    EXPECT_EQ(this->Form.PanelCaption(1), TExpect::CentrePagedRight);
}

TYPED_TEST(MainFormKind, ZoomKeysStepTheActiveWindow)
{
    auto* view = this->NewView();
    this->Item(view, "ZoomIn1")->trigger();
    EXPECT_EQ(TypeParam::WindowOf(*view).View.Zoom, 40.0L); // a step of 5 between 20 and 100
    EXPECT_EQ(this->Form.PanelCaption(0), "Zoom: 40");
    this->Item(view, "ZoomOut1")->trigger();
    EXPECT_EQ(this->Form.PanelCaption(0), "Zoom: 35");
}

TYPED_TEST(MainFormKind, GraphSettingsRunTheKindsDialogAndRedraw)
{
    auto* view = this->NewView();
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
    SetDialogs2D(nullptr);
    EXPECT_EQ(TypeParam::WindowOf(*view).Settings.BackColor, clYellow);
    EXPECT_EQ(view->Window().GraphImage.pixel(TExpected<TypeParam>::Background), 0xFFFFFF00u);
}

} // namespace
} // namespace curvex
