/*
 * Drives the hot key dialog for 3D windows with real clicks and typed text, and checks what it
 * shows, accepts and stores. A fixture holds the rotation amount and four zoom increments that the
 * dialog reads and, on OK, writes back. The first test builds the dialog directly; the others call
 * ShowHotKey3DDlg, which runs it modally, so the user's part is handed to OnModal before the call.
 * Message boxes are scripted: a case that is to be refused names its text in advance.
 */
#include "navigation/hot_key_3d_dlg.h"
#include "navigation/zoom_2d.h"
#include "platform/spin_edit_widget.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

class HotKeys3D : public ::testing::Test {
protected:
    long double RotationAmount = DefaultRotationAmount3D;
    TZoomIncrements3D Increments = DefaultZoomIncrements3D;
};

void Click(QWidget* parent, const char* name) { QTest::mouseClick(Child<QWidget>(parent, name), Qt::LeftButton); }

TEST_F(HotKeys3D, ShowsTheAmountAndTheIncrementsUnderTheirBands)
{
    THotKey3DDlg dialog(RotationAmount, Increments);
    EXPECT_EQ(dialog.windowTitle(), "Global 3D Cartesian: Hot Key Settings");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "GroupBox1")->title(), "Rotation Amount (Positive Degrees)");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "GroupBox2")->title(), "Zoom Increment Ranges");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ERotAmount")->text(), "3");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ERotAmount")->maxLength(), 50);
    // Each row ties a spin edit to its caption. The labels are numbered the other way round, so
    // SpinEdit1 goes with Label4; the buddy check below guards that pairing.
    const char* const rows[][3] = {{"SpinEdit1", "Label4", "1,000 to 500"},
                                   {"SpinEdit2", "Label3", "500 to 200"},
                                   {"SpinEdit3", "Label2", "200 to 20"},
                                   {"SpinEdit4", "Label1", "20 to 1"}};
    const int shown[] = {20, 10, 5, 2};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* spin = Child<TSpinEdit>(&dialog, rows[k][0]);
        EXPECT_EQ(spin->value(), shown[k]);
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), 100);
        EXPECT_EQ(spin->MaxDigits(), 3);
        auto* label = Child<QLabel>(&dialog, rows[k][1]);
        EXPECT_EQ(label->text(), rows[k][2]);
        EXPECT_EQ(label->buddy(), spin);
    }
    testing::TRecordingHelp help;
    dialog.show();
    // Qt reports a focus widget only for the active window, so the dialog is activated and the
    // events are run before the focus is checked.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(dialog, "OKBtn"));
    testing::SaveShot(dialog, "hot_key_3d");
    Click(&dialog, "HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{4020});
}

struct TAmountCase {
    const char* Name;
    const char* Typed;
    const char* Message; // nullptr: accepted and stored
    // Compared only when Message is null; refused rows hold 0 as filler.
    long double Stored;
};

const TAmountCase AmountCases[] = {
    {"HalfADegree", "0.5", nullptr, 0.5L},
    {"TheLowerLimit", "0.1", nullptr, 0.1L},
    {"TheUpperLimit", "359", nullptr, 359},
    {"AnExpression", "90/4", nullptr, 22.5L},
    {"AFullTurnIsRefused", "360", "Rotation Amount Must Be <= 359 and >= 0.1", 0},
    {"TooSmall", "0.05", "Rotation Amount Must Be <= 359 and >= 0.1", 0},
    // Checked as typed, before any normalisation.
    {"NegativeIsRefused", "-10", "Rotation Amount Must Be <= 359 and >= 0.1", 0},
    {"Empty", "", "Error in Rotation Amount: Empty Expression", 0},
    {"NotAnExpression", "2*", "Error in Rotation Amount: Expression Syntax Error", 0},
};

class HotKey3DAmount : public HotKeys3D, public ::testing::WithParamInterface<TAmountCase> {};

// A refused amount keeps the dialog open with the focus on it; the Cancel
// that follows changes nothing, the increments included.
TEST_P(HotKey3DAmount, OkStoresOrRefusesTheTypedAmount)
{
    const TAmountCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    if (c.Message)
        prompt.Expect(c.Message);
    OnModal<THotKey3DDlg>([&](THotKey3DDlg* dialog) {
        QApplication::setActiveWindow(dialog);
        TypeInto(Child<QLineEdit>(dialog, "ERotAmount"), c.Typed);
        // Changes an increment as well, from its default 2 to 7. An accepted OK must store the 7,
        // while a refused one followed by Cancel must leave the 2, which shows that the amount and
        // the increments are stored together or not at all.
        Child<TSpinEdit>(dialog, "SpinEdit4")->setValue(7);
        Click(dialog, "OKBtn");
        // An accepted OK has already ended the dialog, so the rest applies to refusals only.
        if (!c.Message)
            return;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(dialog, "ERotAmount"));
        Click(dialog, "CancelBtn");
    });
    // The return value says whether values were stored: true for accepted rows, false for those
    // that end in Cancel.
    EXPECT_EQ(ShowHotKey3DDlg(RotationAmount, Increments), c.Message == nullptr);
    EXPECT_EQ(RotationAmount, c.Message ? DefaultRotationAmount3D : c.Stored);
    EXPECT_EQ(Increments[3], c.Message ? 2 : 7);
    prompt.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(Table, HotKey3DAmount, ::testing::ValuesIn(AmountCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(HotKeys3D, AnAmountLeftAsShownKeepsItsExactValue)
{
    // The field shows 10/3 as 3.333333, and reading that text back would give a slightly smaller
    // number. The exact comparison at the end holds only if an untouched field leaves the stored
    // value alone.
    RotationAmount = 10.0L / 3;
    testing::TScriptedPrompt prompt;
    OnModal<THotKey3DDlg>([&](THotKey3DDlg* dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "ERotAmount")->text(), "3.333333");
        Click(dialog, "OKBtn");
    });
    EXPECT_TRUE(ShowHotKey3DDlg(RotationAmount, Increments));
    EXPECT_EQ(RotationAmount, 10.0L / 3);
}

} // namespace
} // namespace curvex
