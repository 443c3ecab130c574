/*
 * Drives the calculator dialog as a user does: it types into fields found by object name, clicks
 * buttons or presses Return, then reads the result field and the focus. The fixture shows and
 * activates a new dialog for each of its tests, and its Calculate helper carries the typing and
 * clicking. Table rows pair three inputs with the expected text and focused widget, while separate
 * tests cover switching the format, Return and help. The last test leaves the fixture aside and
 * runs the dialog modally through ShowFunctionCalculator.
 */
#include "engine/calculator_dlg.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;
using testing::TypeInto;

// Without a focused widget the name is empty, so a comparison with a widget's name fails instead
// of following a null pointer.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A shown, active calculator, so that the focus can be checked.
class CalculatorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the application reports a focus widget only while one of its windows
        // is active, and the pending events must be handled before a test relies on that.
        Dialog.show();
        QApplication::setActiveWindow(&Dialog);
        QApplication::processEvents();
    }

    // Types the three fields and clicks Calculate.
    QString Calculate(const char* definition, const char* x, const char* z)
    {
        TypeInto(Edit("EFunctionStr"), definition);
        TypeInto(Edit("EVariableX"), x);
        TypeInto(Edit("EVariableZ"), z);
        // The click itself gives the button the focus, so any other focus afterwards was set by
        // the dialog in response to the outcome.
        QTest::mouseClick(Child<QPushButton>(Dialog, "CalculateButton"), Qt::LeftButton);
        return Edit("EFunctionResult")->text();
    }

    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(Dialog, name); }

    testing::TScriptedPrompt Prompt; // no message box may appear
    // Declared after Prompt, so the dialog is built later and destroyed earlier, and Prompt covers
    // its whole life.
    TCalculatorDlg Dialog;
};

TEST_F(CalculatorDialog, HasItsControlsAndCaptions)
{
    EXPECT_EQ(Dialog.windowTitle(), "Function Calculator");
    const std::pair<const char*, const char*> groups[] = {
        {"FDefBox", "Function Definition"}, {"ResultBox", "Function Result"}, {"FormatBox", "Result Format"}};
    for (const auto& [name, caption] : groups)
        EXPECT_EQ(Child<QGroupBox>(Dialog, name)->title(), caption);
    const std::pair<const char*, const char*> labels[] = {{"Label1", "Y=f(x,z)="},  {"Label2", "X="},
                                                          {"Label4", "Variable X"}, {"Label3", "Z="},
                                                          {"Label5", "Variable Z"}, {"Label6", "Y=f(x,z)="}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(Child<QLabel>(Dialog, name)->text(), caption);
    EXPECT_EQ(Edit("EFunctionStr")->maxLength(), 250);
    EXPECT_EQ(Edit("EFunctionStr")->text(), "");
    for (const char* name : {"EVariableX", "EVariableZ"}) {
        EXPECT_EQ(Edit(name)->maxLength(), 50);
        EXPECT_EQ(Edit(name)->text(), "0");
    }
    EXPECT_TRUE(Edit("EFunctionResult")->isReadOnly());
    EXPECT_EQ(Child<QRadioButton>(Dialog, "EDecimal")->text(), "Decimal");
    EXPECT_TRUE(Child<QRadioButton>(Dialog, "EDecimal")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(Dialog, "EScientific")->text(), "Scientific");
    EXPECT_EQ(Child<QPushButton>(Dialog, "CalculateButton")->text(), "C&alculate");
    EXPECT_TRUE(Child<QPushButton>(Dialog, "CalculateButton")->isDefault());
    Child<QPushButton>(Dialog, "OKBtn");
    Child<QPushButton>(Dialog, "HelpBtn");
    EXPECT_EQ(Dialog.minimumSize(), Dialog.maximumSize()) << "fixed size";
    testing::SaveShot(Dialog, "calculator");
}

struct TDialogCase {
    const char* Name;
    const char* Definition;
    const char* X;
    const char* Z;
    const char* Result;
    const char* Focus; // the field the focus moves to; "" when it stays on the button
};

// A fault in a field puts that field's caption before the message and moves the focus there. The
// square root of -1 parses well and fails only when evaluated, so no field is at fault and the
// focus stays on the button.
const TDialogCase DialogCases[] = {
    {"Value", "x^2+z", "3", "1", "10", "CalculateButton"},
    {"EmptyDefinition", "", "0", "0", "Function Definition: Empty Expression", "EFunctionStr"},
    {"BadX", "x", "1..5", "0", "Variable X: Invalid Numeric Floating Point Number at Character 3", "EVariableX"},
    {"EmptyZ", "x+z", "1", "", "Variable Z: Empty Expression", "EVariableZ"},
    {"RunTimeError", "sqrt(x)", "-1", "0", "Error: Invalid Function Domain", "CalculateButton"},
};

// Takes parameters through the interface class because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class CalculatorDialogCase : public CalculatorDialog, public ::testing::WithParamInterface<TDialogCase> {};

TEST_P(CalculatorDialogCase, ShowsTheOutcomeAndMovesTheFocus)
{
    const TDialogCase& c = GetParam();
    // Must run before the focus is read, since it is the click that moves it.
    EXPECT_EQ(Calculate(c.Definition, c.X, c.Z), c.Result);
    EXPECT_EQ(FocusName(), c.Focus);
    if (std::string(c.Name) == "BadX")
        testing::SaveShot(Dialog, "calculator_message");
}

INSTANTIATE_TEST_SUITE_P(Table, CalculatorDialogCase, ::testing::ValuesIn(DialogCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(CalculatorDialog, SwitchingTheFormatRecalculatesAtOnce)
{
    ASSERT_EQ(Calculate("x^2+z", "3", "1"), "10");
    // Only the radio button is clicked, so the new text proves that the switch recalculates: 3^2+1
    // is 10 in the other format.
    QTest::mouseClick(Child<QRadioButton>(Dialog, "EScientific"), Qt::LeftButton);
    EXPECT_EQ(Edit("EFunctionResult")->text(), "1.00000000000000E+0001");
    testing::SaveShot(Dialog, "calculator_scientific");
    // The new definition is typed but not calculated. Switching back must evaluate the current
    // fields, with x still 3, and give a third, not the old 10.
    TypeInto(Edit("EFunctionStr"), "1/x");
    QTest::mouseClick(Child<QRadioButton>(Dialog, "EDecimal"), Qt::LeftButton);
    EXPECT_EQ(Edit("EFunctionResult")->text(), "0.33333333333333333");
}

TEST_F(CalculatorDialog, EnterInAFieldCalculatesAndKeepsTheDialogOpen)
{
    TypeInto(Edit("EFunctionStr"), "2*x");
    TypeInto(Edit("EVariableX"), "pi/2");
    Edit("EVariableX")->setFocus();
    // Return in a field must trigger the calculation without accepting the dialog. The field holds
    // an expression, so the result is 2*(pi/2), or pi.
    QTest::keyClick(Edit("EVariableX"), Qt::Key_Return);
    EXPECT_EQ(Edit("EFunctionResult")->text(), "3.14159265358979324");
    EXPECT_TRUE(Dialog.isVisible());
}

TEST_F(CalculatorDialog, HelpOpensItsTopic)
{
    testing::TRecordingHelp help;
    QTest::mouseClick(Child<QPushButton>(Dialog, "HelpBtn"), Qt::LeftButton);
    // The whole list is compared, so a second opening would fail as well.
    EXPECT_EQ(help.Topics, std::vector<int>{4050});
}

TEST(FunctionCalculator, OpensWithTheFocusOnTheDefinitionAndClosesWithOk)
{
    QString focusOnShow;
    bool closed = false;
    // Set up before the dialog opens, because the modal call below returns only once the dialog
    // has closed. The handler therefore does the clicking and stores what it saw for the checks at
    // the end.
    testing::OnModal<TCalculatorDlg>([&](TCalculatorDlg* dialog) {
        // Asks the dialog for its own focus widget, which does not depend on the window being
        // active.
        focusOnShow = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    ShowFunctionCalculator(nullptr);
    EXPECT_EQ(focusOnShow, "EFunctionStr");
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace curvex
