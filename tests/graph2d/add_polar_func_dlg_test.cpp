/*
 * Tests how the polar dialog stores its fields: one accepted Add with the fields changed, then
 * several Modify runs that probe the limits of the sample count. Each run fills the dialog, clicks
 * OK and reads the object back. The same object is used throughout, so a later dialog starts from
 * what the one before stored.
 */
#include "graph2d/add_polar_func_dlg.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/qt_dialogs_2d.h"

#include "platform/spin_edit_widget.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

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

// Falls back to the focus the dialog remembers, because the application reports none while its
// windows are inactive. The dialog must have a focus child by then, so call this after show.
QString FocusName(QDialog& dialog)
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : dialog.focusWidget()->objectName();
}

TEST(AddPolarFuncDlg, OkStoresEveryField)
{
    TScriptedPrompt prompt;
    TPolarFuncObj object;
    TAddPolarFuncDlg dialog(object, true);
    EXPECT_EQ(dialog.windowTitle(), "Add Polar Function");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ELoBoundStr")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EHiBoundStr")->text(), "2pi");
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ESamples")->value(), 360);
    dialog.show();
    EXPECT_EQ(FocusName(dialog), "EUserFuncStr");
    FillCurveFields(dialog, {"1+cos(theta)", "-100pi", "100pi"}); // the limits themselves are accepted
    TypeInto(Child<TSpinEdit>(dialog, "ESamples"), "12");
    Child<QScrollBar>(dialog, "ELineWidth")->setValue(3);
    EXPECT_EQ(Child<QLabel>(dialog, "LineWidthLabel")->text(), "3");
    Child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(object.GetDescription(), "R=f(Theta)=1+cos(theta)");
    EXPECT_EQ(object.Calc().Kind(), TVarSet::vsPolar);
    EXPECT_EQ(object.Settings().LoBoundStr, "-100pi");
    // Compared exactly: the typed 100pi must evaluate to the limit itself, as a value rounded just
    // past it would be out of range.
    EXPECT_EQ(object.Settings().HiBound, PolarBoundLimit);
    EXPECT_EQ(object.Settings().LoBound, -PolarBoundLimit);
    EXPECT_EQ(object.Settings().Samples, 12);
    EXPECT_EQ(object.Settings().LineWidth, 3);

    // The spin edit brings typed samples into 10..10000, and reads a non-number as 10.
    for (const auto& [typed, samples] : {std::pair("5", 10), std::pair("99999", 10000), std::pair("-", 10)}) {
        TAddPolarFuncDlg again(object, false);
        EXPECT_EQ(again.windowTitle(), "Modify Polar Function");
        again.show();
        EXPECT_EQ(FocusName(again), "OKBtn");
        TypeInto(Child<TSpinEdit>(again, "ESamples"), typed);
        Child<QPushButton>(again, "OKBtn")->click();
        // No message is scripted for these runs: a count out of range is corrected, not refused.
        EXPECT_EQ(object.Settings().Samples, samples) << typed;
    }
}

} // namespace
} // namespace curvex
