/*
 * Tests the curve dialogs of the Cartesian and polar windows, first alone on an object and then
 * through a window's NewFunction. TCurveDialog supplies for each kind the dialog and object types,
 * the refused inputs and a sample curve, so the typed suites run the same steps on both. A message
 * that a step should raise is announced to the scripted prompt before the click that raises it. A
 * modal dialog holds up its caller, so the code that fills and closes it is handed over before
 * NewFunction is called.
 */
#include "graph2d/add_2d_func_dlg.h"
#include "graph2d/add_polar_func_dlg.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/qt_dialogs_2d.h"

#include "kinds_2d.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;
using testing::FillCurveFields;
using testing::TCurveFields;
using testing::TScriptedPrompt;
using testing::TypeInto;

// A refused OK of a curve dialog: the message and where the focus goes.
struct TRefusal {
    // Goes into the trace, since all rows of a kind run inside one test and a failure would not
    // tell which row it came from.
    const char* Name;
    // The definition, the lower bound and the upper bound, in that order, as typed into the
    // dialog.
    TCurveFields Fields;
    const char* Message;
    // The object name of the edit that holds the focus after the refusal; for two bounds in the
    // wrong order it is the lower one.
    const char* Focus;
};

// Each kind's curve dialog, the object it edits, the refusals in the dialog's
// order of checks, and a definition that the add flow accepts with a pixel of
// its curve.
template <class Kind> struct TCurveDialog;

// Bounds may be left empty here, but two blanks count as an expression and are refused as an empty
// one. In the first row the upper bound is wrong as well, which shows that the lower one is
// reported first.
template <> struct TCurveDialog<testing::TCartesianKind> {
    using Dialog = TAdd2DFuncDlg;
    using Object = TFunc2DObj;
    static constexpr const char* Definition = "sin(x)";
    // The origin is at pixel (499, 499) and a unit is 35 pixels: 499 + 35 * pi/2 = 553.98 gives
    // column 554, and 499 - 35 * 1 gives row 464.
    static constexpr QPoint CurvePixel{554, 464}; // the top of the first arch
    static constexpr TRefusal Refusals[] = {
        {"LowerBound", {"sin(x)", "1/0", "x"}, "Lower Bound: Division by Zero", "ELoBoundStr"},
        {"BlanksAreNotEmpty", {"sin(x)", "  ", ""}, "Lower Bound: Empty Expression", "ELoBoundStr"},
        {"UpperBound", {"sin(x)", "", "x"}, "Upper Bound: UnKnown Symbol at Character 1", "EHiBoundStr"},
        {"Order", {"sin(x)", "2", "1"}, "Lower Bound must be <= Upper Bound", "ELoBoundStr"},
        {"Definition", {"sin(x", "", ""}, "The Function Definition: Invalid Parentheses Grouping", "EUserFuncStr"},
    };
    // Gives the object a definition and a lower bound that occur in none of the refused rows, so a
    // field written before all checks have passed would be noticed.
    static void Prepare(TFunc2DObj& object)
    {
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsX, "x^2"));
        auto settings = object.Settings();
        settings.LoBoundStr = "-3";
        object.SetSettings(settings);
    }
    static void ExpectKept(const TFunc2DObj& object)
    {
        EXPECT_EQ(object.Calc().FuncStr(), "x^2");
        EXPECT_EQ(object.Settings().LoBoundStr, "-3");
    }
};

template <> struct TCurveDialog<testing::TPolarKind> {
    using Dialog = TAddPolarFuncDlg;
    using Object = TPolarFuncObj;
    static constexpr const char* Definition = "2";
    // At 35 pixels to the unit, r = 2 lies 70 columns to the right of the origin and on its row.
    static constexpr QPoint CurvePixel{499 + 70, 499}; // r = 2 at theta 0
    // An empty lower bound is refused here, unlike in the Cartesian dialog, and 101pi lies just
    // past the limit of 100pi on either side.
    static constexpr TRefusal Refusals[] = {
        {"EmptyLower", {"1", "", "1"}, "Lower Bound: Empty Expression", "ELoBoundStr"},
        {"LowerRange", {"1", "-101pi", "1"}, "Lower Bound: Must be >= -100pi and <= 100pi", "ELoBoundStr"},
        {"UpperError", {"1", "0", "1/0"}, "Upper Bound: Division by Zero", "EHiBoundStr"},
        {"UpperRange", {"1", "0", "101pi"}, "Upper Bound: Must be >= -100pi and <= 100pi", "EHiBoundStr"},
        {"Order", {"1", "2", "1"}, "Lower Bound must be <= Upper Bound", "ELoBoundStr"},
        {"Definition", {"sin(y)", "0", "1"}, "The Function Definition: UnKnown Symbol at Character 5", "EUserFuncStr"},
    };
    static void Prepare(TPolarFuncObj& object) { ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsPolar, "theta")); }
    static void ExpectKept(const TPolarFuncObj& object)
    {
        EXPECT_EQ(object.Calc().FuncStr(), "theta");
        EXPECT_EQ(object.Settings().LoBoundStr, "0");
        EXPECT_EQ(object.Settings().HiBoundStr, "2pi");
        EXPECT_EQ(object.Settings().Samples, 360);
    }
};

template <class Kind> class CurveDialog : public ::testing::Test {
};
TYPED_TEST_SUITE(CurveDialog, testing::TKinds2D, testing::TKindNames);

TYPED_TEST(CurveDialog, RefusesBadFieldsInOrderAndKeepsTheObject)
{
    using TKindDialog = TCurveDialog<TypeParam>;
    for (const TRefusal& c : TKindDialog::Refusals) {
        SCOPED_TRACE(c.Name);
        // The prompt and the object are made anew for each row, so no message or value is carried
        // over from the row before.
        TScriptedPrompt prompt;
        typename TKindDialog::Object object;
        TKindDialog::Prepare(object);
        typename TKindDialog::Dialog dialog(object, false);
        dialog.show();
        FillCurveFields(dialog, c.Fields);
        prompt.Expect(c.Message);
        Child<QPushButton>(dialog, "OKBtn")->click();
        EXPECT_TRUE(dialog.isVisible());
        // The application has no focus widget while none of its windows is active; the dialog
        // still remembers which of its children would have the focus.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : dialog.focusWidget()->objectName(),
                  c.Focus);
        dialog.reject(); // Cancel after the failed OK
        TKindDialog::ExpectKept(object);
    }
}

TEST(Add2DFuncDlg, OkStoresEveryField)
{
    TScriptedPrompt prompt;
    TFunc2DObj object;
    TAdd2DFuncDlg dialog(object, true);
    EXPECT_EQ(dialog.windowTitle(), "Add 2D Function");
    dialog.show();
    // The blank inside the definition must survive: the text is kept as typed, not tidied.
    FillCurveFields(dialog, {"sin (x)", "-2pi", "1"});
    Child<QCheckBox>(dialog, "EAsymFixUp")->setChecked(false);
    Child<QScrollBar>(dialog, "ELineWidth")->setValue(4);
    EXPECT_EQ(Child<QLabel>(dialog, "LineWidthLabel")->text(), "4");
    Child<QPushButton>(dialog, "OKBtn")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(object.Calc().FuncStr(), "sin (x)");
    EXPECT_EQ(object.GetDescription(), "Y=f(x)=sin (x)");
    EXPECT_EQ(object.Settings().LoBoundStr, "-2pi");
    EXPECT_FALSE(object.Settings().NoLoBound);
    EXPECT_FALSE(object.Settings().NoHiBound);
    EXPECT_EQ(object.Settings().HiBound, 1.0L);
    // -2pi is -6.2831..., so this shows that the bound was evaluated and not just kept as text.
    EXPECT_LT(object.Settings().LoBound, -6.28L);
    EXPECT_FALSE(object.Settings().AsymFixUp);
    EXPECT_EQ(object.Settings().LineWidth, 4);

    // Equal bounds and a single bound are fine; no bounds make an unlimited curve.
    for (const TCurveFields fields :
         {TCurveFields{"x", "1", "1"}, TCurveFields{"x", "5", ""}, TCurveFields{"x", "", ""}}) {
        // All three passes edit the same object, so the last one, with both bounds empty, decides
        // the flags checked after the loop.
        TAdd2DFuncDlg again(object, false);
        EXPECT_EQ(again.windowTitle(), "Modify 2D Function");
        again.show();
        FillCurveFields(again, fields);
        Child<QPushButton>(again, "OKBtn")->click();
        EXPECT_EQ(again.result(), QDialog::Accepted) << fields.Lo << ".." << fields.Hi;
    }
    EXPECT_TRUE(object.Settings().NoLoBound);
    EXPECT_TRUE(object.Settings().NoHiBound);
}

template <class Kind> class NewFunction : public ::testing::Test {
};
TYPED_TEST_SUITE(NewFunction, testing::TKinds2D, testing::TKindNames);

TYPED_TEST(NewFunction, AddsWithThePaletteColourAndStopsAtFifty)
{
    using TFlow = TCurveDialog<TypeParam>;
    using TDialog = typename TFlow::Dialog;
    TScriptedPrompt prompt;
    TQtDialogs2D dialogs;
    SetDialogs2D(&dialogs);
    typename TypeParam::Window window;
    window.InitNewGraph();
    // Only the definition is typed; the bounds stay as the dialog offers them.
    testing::OnModal<TDialog>([](TDialog* dialog) {
        TypeInto(Child<QLineEdit>(dialog, "EUserFuncStr"), TFlow::Definition);
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
    window.NewFunction();
    ASSERT_EQ(window.Functions().size(), 1u);
    EXPECT_EQ(window.Function(0).Settings().Color, clBlue);
    EXPECT_TRUE(window.Modified());
    EXPECT_EQ(window.Image().pixel(TFlow::CurvePixel), 0xFF0000FFu);
    testing::OnModal<TDialog>([](TDialog* dialog) { dialog->reject(); });
    window.NewFunction();
    EXPECT_EQ(window.Functions().size(), 1u);
    // Fills the list up to the limit directly, which would take 49 more dialogs otherwise.
    while (window.Functions().size() < MaxFunctions)
        window.MutableFunctions().push_back(std::make_unique<typename TFlow::Object>());
    prompt.Expect("This Window Can Not Accept More Than 50 Functions");
    // No dialog handler is armed this time, as the refusal has to come instead of the dialog.
    window.NewFunction();
    EXPECT_EQ(window.Functions().size(), 50u);
    SetDialogs2D(nullptr);
}

} // namespace
} // namespace curvex
