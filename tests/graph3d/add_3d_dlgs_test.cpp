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

using testing::TScriptedPrompt;
using testing::TypeInto;

// Shows dialog as the active window, so that focus moves are real.
void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types text into a field and leaves it with Tab.
template <class Edit> void TypeAndLeave(Edit* edit, const QString& text)
{
    edit->setFocus();
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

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
    auto settings = object.Settings();
    settings.DepVar = TVarSet::vsYZ;
    object.SetSettings(settings);
    TAdd3DDialog dialog(object, true);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Add 3D Function");
    EXPECT_EQ(FocusName(dialog), "EUserFuncString");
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
            TypeAndLeave(dialog.DependentVarCombo->lineEdit(), c.Typed);
        EXPECT_EQ(dialog.DependentVar(), c.DepVar);
        EXPECT_EQ(dialog.DependentVarCombo->currentText(), c.Shown);
        EXPECT_EQ(dialog.Var1GroupBox->title(), c.Group1);
        EXPECT_EQ(dialog.Var2LinesLabel->text(), c.Label2);
    }
    // Picking an item from the list sets it at once.
    dialog.DependentVarCombo->setFocus();
    QTest::keyClick(dialog.DependentVarCombo, Qt::Key_Down);
    EXPECT_EQ(dialog.DependentVar(), TVarSet::vsXY);
    EXPECT_EQ(dialog.Var2GroupBox->title(), "Y Variable");
}

TEST(Add3DDialog, DetailLimitsFollowTheOtherLineCount)
{
    TC3DFuncObj object;
    ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
    TAdd3DDialog dialog(object, false);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Modify 3D Function");
    EXPECT_EQ(FocusName(dialog), "OKBtn");
    EXPECT_EQ(dialog.Var1DetailEdit->maximum(), 18); // MaxWireDetail(6)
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
        dialog.Var2DetailEdit->setReadOnly(false);
        dialog.Var2DetailEdit->setMaximum(100);
        dialog.Var2DetailEdit->setValue(c.DetailBefore);
        TypeAndLeave(dialog.Var1LinesEdit, QString::number(c.Lines));
        EXPECT_EQ(dialog.Var2DetailEdit->maximum(), c.Max);
        EXPECT_EQ(dialog.Var2DetailEdit->value(), c.DetailAfter);
        EXPECT_EQ(dialog.Var2DetailEdit->isReadOnly(), c.ReadOnly);
    }
    // The other pair, applied by the close query when the field was never left.
    TypeInto(dialog.Var2LinesEdit, "51");
    dialog.Var1DetailEdit->setValue(18);
    dialog.OKBtn->click();
    EXPECT_EQ(object.Settings().Var2Lines, 51);
    EXPECT_EQ(object.Settings().Var1Detail, 0);
    EXPECT_TRUE(dialog.Var1DetailEdit->isReadOnly());
}

TEST(Add3DDialog, RefusesBadFieldsWithFocusAndKeepsTheObjectOnCancel)
{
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
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
        TAdd3DDialog dialog(object, false);
        ShowActive(dialog);
        TypeInto(testing::Child<QLineEdit>(&dialog, c.Field), c.Text);
        prompt.Expect(c.Message);
        dialog.OKBtn->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FocusName(dialog), c.Field);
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
    TAdd3DDialog dialog(object, true);
    ShowActive(dialog);
    TypeAndLeave(dialog.DependentVarCombo->lineEdit(), "Z");
    TypeInto(dialog.DefinitionEdit, "x*y");
    TypeInto(dialog.Var1LoEdit, "-700");
    TypeInto(dialog.Var1HiEdit, "2pi");
    TypeInto(dialog.Var2LoEdit, "0");
    TypeInto(dialog.Var2HiEdit, "700");
    dialog.Var1LinesEdit->setValue(10);
    dialog.Var2DetailEdit->setValue(5);
    dialog.RoundDownButton->setChecked(true);
    dialog.OKBtn->click();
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
    EXPECT_FALSE(object.RunAddDialog(clRed)); // no dialog installed: cancelled
    EXPECT_EQ(object.Settings().Color, clRed);
    TAddRotateDlg dialog(object, true);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Add 2D Function Rotated Into 3D");
    EXPECT_EQ(FocusName(dialog), "EUserFuncStr");
    EXPECT_TRUE(dialog.AboutXButton->isChecked());
    EXPECT_EQ(dialog.ColorSample->Color(), clRed);

    TypeAndLeave(dialog.LinesEdit, "100");
    EXPECT_EQ(dialog.CircleDetailEdit->value(), 0);
    EXPECT_TRUE(dialog.CircleDetailEdit->isReadOnly());
    TypeAndLeave(dialog.CirclesEdit, "34");
    EXPECT_EQ(dialog.LineDetailEdit->maximum(), 2);

    const struct {
        const char* Field;
        const char* Text;
        const char* Message;
    } refusals[] = {
        {"ELineP1XStr", "701", "Point 1 X: Must be >= -700 and <= +700"},
        {"EBeginXStr", "2", "Lower Bound must be <= Upper Bound"},
        {"EUserFuncStr", "x*z", "The Function Definition: UnKnown Symbol at Character 3"},
    };
    TypeInto(dialog.DefinitionEdit, "sqrt(x)");
    TypeInto(dialog.LoBoundEdit, "-700");
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Field);
        auto* field = testing::Child<QLineEdit>(&dialog, r.Field);
        const QString before = field->text();
        TypeInto(field, r.Text);
        prompt.Expect(r.Message);
        dialog.OKBtn->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FocusName(dialog), r.Field);
        TypeInto(field, before);
    }
    dialog.AboutLineButton->setChecked(true);
    TypeInto(dialog.Point2YEdit, "-3");
    dialog.RoundDownButton->setChecked(true);
    dialog.OKBtn->click();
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

    TAddRotateDlg modify(object, false);
    EXPECT_EQ(modify.windowTitle(), "Modify 2D Function Rotated Into 3D");
    EXPECT_TRUE(modify.AboutLineButton->isChecked());
    EXPECT_EQ(modify.Point2YEdit->text(), "-3");
}

// Destroying a dialog moves the focus out of the field being typed in; the
// field's exit check must not run in the half-destroyed dialog (the sanitizer
// build catches such a call), nor change the object.
TEST(Add3DDialogLifetime, DestroyingItWithAnEditedFieldRunsNoCheck)
{
    TScriptedPrompt prompt;
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    {
        TC3DFuncObj object;
        auto* dialog = new TAdd3DDialog(object, true);
        ShowActive(*dialog);
        dialog->Var1LinesEdit->setFocus();
        TypeInto(dialog->Var1LinesEdit, "100");
        delete dialog;
        QApplication::processEvents();
        EXPECT_EQ(object.Settings().Var1Lines, TC3DFuncObj().Settings().Var1Lines);
    }
    {
        TRotFuncObj object;
        auto* dialog = new TAddRotateDlg(object, true);
        ShowActive(*dialog);
        dialog->CirclesEdit->setFocus();
        TypeInto(dialog->CirclesEdit, "34");
        delete dialog;
        QApplication::processEvents();
        EXPECT_EQ(object.Settings().Circles, TRotFuncObj().Settings().Circles);
    }
    EXPECT_TRUE(prompt.Shown.empty());
}

} // namespace
} // namespace curvex
