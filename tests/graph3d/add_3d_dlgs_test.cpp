/*
 * Drives the dialogs for a 3D surface and for a curve rotated into 3D as a user would, by typing,
 * tabbing and pressing OK, then checks the widgets and the object being edited. Leaving a field
 * runs its exit check, which normalises the dependent variable or limits a detail count; OK
 * validates the remaining text and stores it in the object. Focus matters throughout, so a dialog
 * is made the active window before its fields are used. Messages are answered by a scripted
 * prompt, which is told what to expect before the click that raises it.
 */
#include "graph3d/add_3d_dlg.h"
#include "graph3d/add_rotate_dlg.h"

#include "platform/color_sample_widget.h"
#include "platform/spin_edit_widget.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;
using testing::TScriptedPrompt;
using testing::TypeInto;

// Shows dialog as the active window, so that focus moves are real.
void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // ASSERT_TRUE returns from this helper alone: a failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types text into a field and leaves it with Tab.
template <class Edit> void TypeAndLeave(Edit* edit, const QString& text)
{
    // The field must hold the focus first, or Tab would not take it away and the exit check would
    // not run.
    edit->setFocus();
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Names the focused field as the tests know it, or gives an empty string when neither the focused
// widget nor a parent has a name. The dialog's own remembered focus is used when the application
// has none.
QString FocusName(QDialog& dialog)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.focusWidget();
    // A spin box or combo hands the focus to its inner edit.
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

TEST(Add3DDialog, DependentVariableNamesTheGroupsAndItsComboKeepsToItsItems)
{
    TC3DFuncObj object;
    // Settings are changed in a copy and handed back with SetSettings.
    auto settings = object.Settings();
    settings.DepVar = TVarSet::vsYZ;
    object.SetSettings(settings);
    TAdd3DDlg dialog(object, true);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Add 3D Function");
    EXPECT_EQ(FocusName(dialog), "EUserFuncString");
    // One letter is enough to choose an item, in either case, and text after it is ignored. A
    // letter that fits no item restores the one before. The rows run in order on one dialog, so
    // "q" depends on "z" having been typed.
    const struct {
        const char* Typed;
        TVarSet DepVar;
        const char* Shown;
        const char* Group1;
        const char* Label2;
    } cases[] = {
        {"", TVarSet::vsYZ, "X=f(y,z)=", "Y Variable", "Wire Lines Parallel to Z"}, // as loaded
        {"z", TVarSet::vsXY, "Z=f(x,y)=", "X Variable", "Wire Lines Parallel to Y"},
        {"q", TVarSet::vsXY, "Z=f(x,y)=", "X Variable", "Wire Lines Parallel to Y"}, // the previous item back
        {"y and more", TVarSet::vsXZ, "Y=f(x,z)=", "X Variable", "Wire Lines Parallel to Z"},
        {"X", TVarSet::vsYZ, "X=f(y,z)=", "Y Variable", "Wire Lines Parallel to Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        if (*c.Typed)
            TypeAndLeave(Child<QComboBox>(dialog, "EDependantVar")->lineEdit(), c.Typed);
        EXPECT_EQ(dialog.DependentVar(), c.DepVar);
        EXPECT_EQ(Child<QComboBox>(dialog, "EDependantVar")->currentText(), c.Shown);
        EXPECT_EQ(Child<QGroupBox>(dialog, "Var1GroupBox")->title(), c.Group1);
        EXPECT_EQ(Child<QLabel>(dialog, "EVar2LinesLabel")->text(), c.Label2);
    }
    // Picking an item from the list sets it at once.
    Child<QComboBox>(dialog, "EDependantVar")->setFocus();
    // No Tab follows, which shows that a pick from the list does not wait for the field to be
    // left.
    QTest::keyClick(Child<QComboBox>(dialog, "EDependantVar"), Qt::Key_Down);
    EXPECT_EQ(dialog.DependentVar(), TVarSet::vsXY);
    EXPECT_EQ(Child<QGroupBox>(dialog, "Var2GroupBox")->title(), "Y Variable");
}

// The number of lines of one variable limits the detail of the other: EVar1Lines governs
// EVar2Detail, and EVar2Lines governs EVar1Detail.
TEST(Add3DDialog, DetailLimitsFollowTheOtherLineCount)
{
    TC3DFuncObj object;
    ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
    TAdd3DDlg dialog(object, false);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Modify 3D Function");
    EXPECT_EQ(FocusName(dialog), "OKBtn");
    // The expected limits fit a total of 100 lines, with the detail added in each gap: 6 lines
    // leave 5 gaps, and 6 + 5 * 18 = 96, while 19 would give 101.
    EXPECT_EQ(Child<TSpinEdit>(dialog, "EVar1Detail")->maximum(), 18); // MaxWireDetail(6)
    // With 11 lines, 11 + 10 * 8 = 91 fits and 9 would give 101, so 50 drops to 8. With 2 lines
    // the limit is 98 and 50 stays. A limit of 0 also makes the field read-only, and no lines at
    // all leave the full 100.
    const struct {
        int Lines;
        int DetailBefore;
        int Max;
        int DetailAfter;
        bool ReadOnly;
    } cases[] = {
        {100, 2, 0, 0, true},
        {2, 50, 98, 50, false},
        {11, 50, 8, 8, false},
        {0, 100, 100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        // Undoes the previous row. The maximum is raised before the value is set, because a spin
        // box clamps a value to its current maximum.
        Child<TSpinEdit>(dialog, "EVar2Detail")->setReadOnly(false);
        Child<TSpinEdit>(dialog, "EVar2Detail")->setMaximum(100);
        Child<TSpinEdit>(dialog, "EVar2Detail")->setValue(c.DetailBefore);
        TypeAndLeave(Child<TSpinEdit>(dialog, "EVar1Lines"), QString::number(c.Lines));
        EXPECT_EQ(Child<TSpinEdit>(dialog, "EVar2Detail")->maximum(), c.Max);
        EXPECT_EQ(Child<TSpinEdit>(dialog, "EVar2Detail")->value(), c.DetailAfter);
        EXPECT_EQ(Child<TSpinEdit>(dialog, "EVar2Detail")->isReadOnly(), c.ReadOnly);
    }
    // The other pair, applied by the close query when the field was never left.
    TypeInto(Child<TSpinEdit>(dialog, "EVar2Lines"), "51");
    // 18 is still allowed here, as the limit for 51 lines has not been applied yet. OK must apply
    // it: 50 gaps leave no room for even one more line each, so 0 is stored.
    Child<TSpinEdit>(dialog, "EVar1Detail")->setValue(18);
    Child<QPushButton>(dialog, "OKBtn")->click();
    EXPECT_EQ(object.Settings().Var2Lines, 51);
    EXPECT_EQ(object.Settings().Var1Detail, 0);
    EXPECT_TRUE(Child<TSpinEdit>(dialog, "EVar1Detail")->isReadOnly());
}

// Loading only sets the details' maximum: a Modify dialog on 100 lines opens
// with the other detail editable; leaving the lines field makes it read-only.
TEST(Add3DDialogs, LoadingLeavesTheDetailsEditable)
{
    TC3DFuncObj surface;
    ASSERT_TRUE(surface.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
    TC3DSettings settings = surface.Settings();
    settings.Var1Lines = 100;
    surface.SetSettings(settings);
    TAdd3DDlg dialog(surface, false);
    ShowActive(dialog);
    EXPECT_EQ(Child<TSpinEdit>(dialog, "EVar2Detail")->maximum(), 0);
    EXPECT_FALSE(Child<TSpinEdit>(dialog, "EVar2Detail")->isReadOnly());
    // The number typed equals the one loaded, so it is leaving the field, not a changed value,
    // that makes the detail read-only.
    TypeAndLeave(Child<TSpinEdit>(dialog, "EVar1Lines"), "100");
    EXPECT_TRUE(Child<TSpinEdit>(dialog, "EVar2Detail")->isReadOnly());

    // The rotated curve follows the same rule, with ELines governing ECircleDetail.
    TRotFuncObj curve;
    TRotSettings rotated = curve.Settings();
    rotated.Lines = 100;
    curve.SetSettings(rotated);
    TAddRotateDlg rotate(curve, false);
    ShowActive(rotate);
    EXPECT_EQ(Child<TSpinEdit>(rotate, "ECircleDetail")->maximum(), 0);
    EXPECT_FALSE(Child<TSpinEdit>(rotate, "ECircleDetail")->isReadOnly());
    TypeAndLeave(Child<TSpinEdit>(rotate, "ELines"), "100");
    EXPECT_TRUE(Child<TSpinEdit>(rotate, "ECircleDetail")->isReadOnly());
}

TEST(Add3DDialog, RefusesBadFieldsWithFocusAndKeepsTheObjectOnCancel)
{
    // The surface is a function of x and z, so its first variable is reported as X and its second
    // as Z. That is also why "x*y" fails at character 3, the y.
    const struct {
        const char* Name;
        const char* Field;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"range", "EEndVar1Str", "700.5", "X Upper Bound: Must be >= -700 and <= +700"},
        {"variable 2 evaluation", "EBeginVar2Str", "1/0", "Z Lower Bound: Division by Zero"},
        {"order", "EBeginVar2Str", "3", "Z Lower Bound Must be <= Upper Bound"},
        {"definition", "EUserFuncString", "x*y", "The Function Definition: UnKnown Symbol at Character 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedPrompt prompt;
        TC3DFuncObj object;
        // The object starts with a valid definition, so the one field changed below is the sole
        // reason for a refusal.
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
        TAdd3DDlg dialog(object, false);
        ShowActive(dialog);
        TypeInto(testing::Child<QLineEdit>(&dialog, c.Field), c.Text);
        // Set before the click, because the message appears while click() is still running.
        prompt.Expect(c.Message);
        Child<QPushButton>(dialog, "OKBtn")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FocusName(dialog), c.Field);
        // A refusal keeps the dialog open, so it is cancelled here; the checks after it show that
        // neither the refused text nor any other field reached the object.
        dialog.reject();
        EXPECT_EQ(object.Calc().FuncStr(), "x+z");
        EXPECT_EQ(object.Settings().Var1HiStr, "1");
        EXPECT_EQ(object.Settings().Var2LoStr, "-1");
    }
}

TEST(Add3DDialog, OkStoresEveryField)
{
    TScriptedPrompt prompt;
    TC3DFuncObj object;
    TAdd3DDlg dialog(object, true);
    ShowActive(dialog);
    // Makes x and y the variables, which the definition x*y needs.
    TypeAndLeave(Child<QComboBox>(dialog, "EDependantVar")->lineEdit(), "Z");
    TypeInto(Child<QLineEdit>(dialog, "EUserFuncString"), "x*y");
    // -700 here and 700 below are the outermost values the range check accepts.
    TypeInto(Child<QLineEdit>(dialog, "EBeginVar1Str"), "-700");
    // An expression is stored twice: as typed, "2pi", and as its value, about 6.2831853.
    TypeInto(Child<QLineEdit>(dialog, "EEndVar1Str"), "2pi");
    TypeInto(Child<QLineEdit>(dialog, "EBeginVar2Str"), "0");
    TypeInto(Child<QLineEdit>(dialog, "EEndVar2Str"), "700");
    Child<TSpinEdit>(dialog, "EVar1Lines")->setValue(10);
    // Within the limit for the 10 lines just set, so OK leaves it at 5.
    Child<TSpinEdit>(dialog, "EVar2Detail")->setValue(5);
    Child<QRadioButton>(dialog, "ERadioRoundDown")->setChecked(true);
    Child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(object.Settings().DepVar, TVarSet::vsXY);
    EXPECT_EQ(object.GetDescription(), "Z=f(x,y)=x*y");
    EXPECT_EQ(object.Settings().Var1LoStr, "-700");
    EXPECT_EQ(object.Settings().Var1HiStr, "2pi");
    EXPECT_NEAR(static_cast<double>(object.Settings().Var1Hi), 6.2831853, 1e-6);
    EXPECT_EQ(object.Settings().Var2Hi, 700.0L);
    EXPECT_EQ(object.Settings().Var1Lines, 10);
    EXPECT_EQ(object.Settings().Var2Detail, 5);
    EXPECT_TRUE(object.Settings().RoundDown);
}

TEST(AddRotateDlg, DetailLimitsValidationAndStoring)
{
    TScriptedPrompt prompt;
    TRotFuncObj object;
    // The colour is stored even though the call reports a cancel, and the dialog opened next shows
    // it in its sample.
    EXPECT_FALSE(object.RunAddDialog(clRed)); // no dialog installed: cancelled
    EXPECT_EQ(object.Settings().Color, clRed);
    TAddRotateDlg dialog(object, true);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Add 2D Function Rotated Into 3D");
    EXPECT_EQ(FocusName(dialog), "EUserFuncStr");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "ERotX")->isChecked());
    EXPECT_EQ(Child<TColorSample>(dialog, "EFuncSample")->Color(), clRed);

    TypeAndLeave(Child<TSpinEdit>(dialog, "ELines"), "100");
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ECircleDetail")->value(), 0);
    EXPECT_TRUE(Child<TSpinEdit>(dialog, "ECircleDetail")->isReadOnly());
    // 34 lines leave 33 gaps, and 34 + 33 * 2 = 100 just fits, hence a limit of 2.
    TypeAndLeave(Child<TSpinEdit>(dialog, "ECircles"), "34");
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ELineDetail")->maximum(), 2);

    // The first row is refused although ERotX is still the chosen axis, so the points of the line
    // are checked whether or not the line is in use.
    const struct {
        const char* Field;
        const char* Text;
        const char* Message;
    } refusals[] = {
        {"ELineP1XStr", "701", "Point 1 X: Must be >= -700 and <= +700"},
        {"EBeginXStr", "2", "Lower Bound must be <= Upper Bound"},
        {"EUserFuncStr", "x*z", "The Function Definition: UnKnown Symbol at Character 3"},
    };
    // Gives the dialog a valid definition, so that each row below is refused for its own field
    // alone.
    TypeInto(Child<QLineEdit>(dialog, "EUserFuncStr"), "sqrt(x)");
    TypeInto(Child<QLineEdit>(dialog, "EBeginXStr"), "-700");
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Field);
        auto* field = testing::Child<QLineEdit>(&dialog, r.Field);
        // All rows share one dialog, so the good text is kept and put back before the next row.
        const QString before = field->text();
        TypeInto(field, r.Text);
        prompt.Expect(r.Message);
        Child<QPushButton>(dialog, "OKBtn")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FocusName(dialog), r.Field);
        TypeInto(field, before);
    }
    // Chooses the line through two points as the axis; the stored RotAxis becomes RotAboutLine.
    Child<QRadioButton>(dialog, "ERotSpecified")->setChecked(true);
    TypeInto(Child<QLineEdit>(dialog, "ELineP2YStr"), "-3");
    Child<QRadioButton>(dialog, "ERoundVal")->setChecked(true);
    Child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(object.GetDescription(), "Y=f(x)=sqrt(x)");
    EXPECT_EQ(object.Settings().BeginX, -700.0L);
    EXPECT_EQ(object.Settings().BeginXStr, "-700");
    EXPECT_EQ(object.Settings().RotAxis, RotAboutLine);
    EXPECT_EQ(object.Settings().LineP2YStr, "-3");
    EXPECT_EQ(object.Settings().LineP2Y, -3.0L);
    EXPECT_EQ(object.Settings().Lines, 100);
    EXPECT_EQ(object.Settings().CircleDetail, 0);
    EXPECT_EQ(object.Settings().Circles, 34);
    EXPECT_EQ(object.Settings().Color, clRed);
    EXPECT_TRUE(object.Settings().RoundDown);

    // A second dialog on the same object shows that the stored axis and text are loaded again, not
    // just saved.
    TAddRotateDlg modify(object, false);
    EXPECT_EQ(modify.windowTitle(), "Modify 2D Function Rotated Into 3D");
    EXPECT_TRUE(Child<QRadioButton>(modify, "ERotSpecified")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(modify, "ELineP2YStr")->text(), "-3");
}

// Destroying a dialog moves the focus out of the field being typed in; the
// field's exit check must not run in the half-destroyed dialog (the sanitizer
// build catches such a call), nor change the object.
TEST(Add3DDialogLifetime, DestroyingItWithAnEditedFieldRunsNoCheck)
{
    TScriptedPrompt prompt;
    // A visible widget outside the dialog that is able to take the focus when the dialog goes.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    {
        TC3DFuncObj object;
        // Made on the heap so that it can be deleted while the object it edits is still alive to
        // be checked.
        auto* dialog = new TAdd3DDlg(object, true);
        ShowActive(*dialog);
        Child<TSpinEdit>(dialog, "EVar1Lines")->setFocus();
        TypeInto(Child<TSpinEdit>(dialog, "EVar1Lines"), "100");
        delete dialog;
        // Handles events the deletion left queued before the object is compared, so that a late
        // exit check would show up too.
        QApplication::processEvents();
        // A fresh object supplies the default count, which the 100 typed above must not have
        // replaced.
        EXPECT_EQ(object.Settings().Var1Lines, TC3DFuncObj().Settings().Var1Lines);
    }
    {
        TRotFuncObj object;
        auto* dialog = new TAddRotateDlg(object, true);
        ShowActive(*dialog);
        Child<TSpinEdit>(dialog, "ECircles")->setFocus();
        TypeInto(Child<TSpinEdit>(dialog, "ECircles"), "34");
        delete dialog;
        QApplication::processEvents();
        EXPECT_EQ(object.Settings().Circles, TRotFuncObj().Settings().Circles);
    }
    // An exit check that ran and complained would have left its message in the prompt.
    EXPECT_TRUE(prompt.Shown.empty());
}

} // namespace
} // namespace curvex
