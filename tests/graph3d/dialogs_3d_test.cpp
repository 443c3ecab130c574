/*
 * Drives the 3D dialogs with simulated clicks and typing, then checks what they show, refuse and
 * write back. Modal dialogs need a script handed to OnModal before the call that opens them,
 * because that call returns only once the script has closed the dialog. The scripted prompt,
 * choosers and help recorder likewise have to exist before the click that uses them. The closing
 * suite builds its dialogs directly from a table of factories and checks what they have in common.
 */
#include "graph3d/add_3d_dlg.h"
#include "graph3d/add_rotate_dlg.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/change_view_3d_dlg.h"
#include "graph3d/rot_func_obj.h"
#include "graph3d/settings_3d_dlg.h"
#include "navigation/hot_key_3d_dlg.h"
#include "platform/color_sample_widget.h"
#include "platform/help_topics.h"
#include "platform/qt_application.h"
#include "platform/spin_edit_widget.h"

#include "scripted_choosers.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

// With no position given, QTest clicks the centre of the widget.
void Click(QWidget* parent, const char* name) { QTest::mouseClick(Child<QWidget>(parent, name), Qt::LeftButton); }

// On the box itself: a check box wider than its text only reacts there.
void ClickCheck(QWidget* parent, const char* name)
{
    auto* box = Child<QCheckBox>(parent, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Change view.

TEST(ChangeView3D, ShowsTheAnglesNormalisedAndTrimmed)
{
    // The first angle loses a full turn, 363 - 360 = 3, and the third is rounded to six decimals,
    // 45.1234567 to 45.123457. No trailing zeros are shown, so -12.5 stays as it is.
    const TView3D view{363, -12.5L, 45.1234567L, 35};
    TChangeView3DDlg dialog(view);
    EXPECT_EQ(dialog.windowTitle(), "Change 3D Cartesian View");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "AnglesBox")->title(), "Current Rotation Angles (in Degrees)");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "ZoomBox")->title(), "Current Zoom");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ERotateX")->text(), "3");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ERotateY")->text(), "-12.5");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ERotateZ")->text(), "45.123457");
    // The label is found through its buddy link, so this also checks that the label belongs to
    // this field. The ASSERT that follows stops the test before a null label is read.
    QLabel* rotateY = testing::BuddyOf(dialog, Child<QLineEdit>(&dialog, "ERotateY"));
    ASSERT_NE(rotateY, nullptr);
    EXPECT_EQ(rotateY->text(), "Rotate Parallel to Y Axis");
    auto* zoom = Child<TSpinEdit>(&dialog, "EViewZoom");
    EXPECT_EQ(zoom->value(), 35);
    EXPECT_EQ(zoom->minimum(), 1);
    EXPECT_EQ(zoom->maximum(), 1000);
    EXPECT_EQ(zoom->MaxDigits(), 4);
    QLabel* zoomLabel = testing::BuddyOf(dialog, zoom);
    ASSERT_NE(zoomLabel, nullptr);
    EXPECT_EQ(zoomLabel->text(), "(Pixels Per Graph Unit)");
    // The field stands under its label.
    dialog.show();
    EXPECT_LE(zoomLabel->geometry().bottom(), zoom->geometry().top());
    EXPECT_TRUE(Child<QPushButton>(&dialog, "OKBtn")->isDefault());
    testing::TRecordingHelp help;
    dialog.show();
    testing::SaveShot(dialog, "change_view_3d");
    Click(&dialog, "HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{3015});
}

// One row holds the three texts typed and the outcome. An accepted row gives the resulting angles;
// a refused row gives the message and the focused field, and its angles are placeholders that the
// test does not read.
struct TViewCase {
    const char* Name;
    const char* X;
    const char* Y;
    const char* Z;
    const char* Message; // nullptr: accepted
    const char* Focus;   // the field focused after the message
    long double AngleX, AngleY, AngleZ;
};

// Whole turns are removed and the sign is kept: 725 - 720 = 5, 2*180 gives 0 and -400 + 360 = -40.
// Refused rows leave later fields wrong as well, for instance an empty Z beside a bad Y, so the
// message also proves the order X, Y, Z.
const TViewCase ViewCases[] = {
    {"TurnsAreRemoved", "725", "2*180", "-400", nullptr, nullptr, 5, 0, -40},
    {"ExpressionsAreEvaluated", "pi", "90/4", "-0", nullptr, nullptr, 3.14159265358979323846L, 22.5L, 0},
    {"XIsCheckedFirst", "sin(", "2*", "",
     "Error: Invalid Parentheses Grouping; in Field: \"Rotate Parallel to X Axis\"", "ERotateX", 0, 0, 0},
    {"ThenY", "10", "q", "", "Error: UnKnown Symbol at Character 1; in Field: \"Rotate Parallel to Y Axis\"",
     "ERotateY", 0, 0, 0},
    {"ThenZ", "10", "20", "", "Error: Empty Expression; in Field: \"Rotate Parallel to Z Axis\"", "ERotateZ", 0, 0, 0},
};

class ChangeView3DField : public ::testing::TestWithParam<TViewCase> {};

// A refused field keeps the dialog open with the focus on it, and the other
// fields are not applied: the Cancel that follows leaves the view unchanged.
TEST_P(ChangeView3DField, OkNormalisesOrRefusesTheAngles)
{
    const TViewCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    if (c.Message)
        prompt.Expect(c.Message);
    TView3D view{1, 2, 3, 20};
    // The script is only registered here; it runs when ShowChangeView3DDlg below opens the dialog.
    OnModal<TChangeView3DDlg>([&](TChangeView3DDlg* dialog) {
        // QApplication::focusWidget reports a widget only for the active window, so without this
        // the focus check below could meet a null pointer.
        QApplication::setActiveWindow(dialog);
        TypeInto(Child<QLineEdit>(dialog, "ERotateX"), c.X);
        TypeInto(Child<QLineEdit>(dialog, "ERotateY"), c.Y);
        TypeInto(Child<QLineEdit>(dialog, "ERotateZ"), c.Z);
        // The zoom is valid in every row, so a zoom still at 20 after a refusal shows that the
        // good fields were not applied either.
        TypeInto(Child<TSpinEdit>(dialog, "EViewZoom"), "250");
        Click(dialog, "OKBtn");
        if (!c.Message)
            return;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.Focus);
        // A refused OK leaves the modal dialog running; without this click ShowChangeView3DDlg
        // would not return.
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(ShowChangeView3DDlg(view), c.Message == nullptr);
    if (c.Message) {
        EXPECT_EQ(view.AngleX, 1);
        EXPECT_EQ(view.Zoom, 20);
    } else {
        // X alone gets a tolerance because one row evaluates pi. The other expected values, such
        // as 22.5 and -40, are exact in binary and can be compared directly.
        EXPECT_NEAR(static_cast<double>(view.AngleX), static_cast<double>(c.AngleX), 1e-15);
        EXPECT_EQ(view.AngleY, c.AngleY);
        EXPECT_EQ(view.AngleZ, c.AngleZ);
        EXPECT_EQ(view.Zoom, 250);
    }
    prompt.VerifyAllShown();
}

// The row name becomes part of the test name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, ChangeView3DField, ::testing::ValuesIn(ViewCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ChangeView3D, AnglesLeftAsShownKeepTheirExactValues)
{
    // 10/3 has no exact six-decimal text, so reading the untouched field back would lose digits.
    // The -725 is still reduced, to -725 + 720 = -5.
    TView3D view{10.0L / 3, -725, 0, 20};
    OnModal<TChangeView3DDlg>([&](TChangeView3DDlg* dialog) { Click(dialog, "OKBtn"); });
    EXPECT_TRUE(ShowChangeView3DDlg(view));
    EXPECT_EQ(view.AngleX, 10.0L / 3);
    EXPECT_EQ(view.AngleY, -5);
}

// Settings.

TEST(Settings3DDlg, ShowsEveryFlagAndColourAndWritesThemBackOnOk)
{
    TSettings3D settings;
    settings.BackColor = clYellow;
    settings.AxisColor = clNavy;
    settings.ShowYLine = false;
    settings.LabelNegZ = false;
    settings.ShowMinusSigns = false;
    TFontSpec font = CreateSystemFont();
    testing::TScriptedChoosers choosers;
    // The colours are handed out in the order of the clicks: teal goes to the background and
    // maroon to the axis lines.
    choosers.Colors = {clTeal, clMaroon};
    TFontSpec bigger = font;
    bigger.Size = 20;
    choosers.NextFont = bigger;
    OnModal<TSettings3DDlg>([&](TSettings3DDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "3D Cartesian Graph Settings");
        EXPECT_EQ(Child<TColorSample>(dialog, "EBackGroundSample")->Color(), clYellow);
        EXPECT_EQ(Child<TColorSample>(dialog, "EAxisLinesSample")->Color(), clNavy);
        // Each row is the object name, the caption and the expected state, "1" for checked. The
        // three "0" rows are the flags cleared above.
        const char* const checks[][3] = {
            {"EShowXLine", "Show X Axis Line", "1"},     {"EShowYLine", "Show Y Axis Line", "0"},
            {"EShowZLine", "Show Z Axis Line", "1"},     {"ELabelPosX", "Label \"+X\" Axis", "1"},
            {"ELabelNegX", "Label \"-X\" Axis", "1"},    {"ELabelPosY", "Label \"+Y\" Axis", "1"},
            {"ELabelNegY", "Label \"-Y\" Axis", "1"},    {"ELabelPosZ", "Label \"+Z\" Axis", "1"},
            {"ELabelNegZ", "Label \"-Z\" Axis", "0"},    {"EShowPlusSigns", "Show \"+\" Signs", "1"},
            {"EShowMinusSigns", "Show \"-\" Signs", "0"}};
        for (const auto& row : checks) {
            auto* box = Child<QCheckBox>(dialog, row[0]);
            EXPECT_EQ(box->text(), row[1]);
            EXPECT_EQ(box->isChecked(), row[2][0] == '1') << row[0];
        }
        testing::SaveShot(*dialog, "settings_3d");
        Click(dialog, "EBackgroundColor");
        Click(dialog, "EAxisLinesColor");
        Click(dialog, "ELableFont");
        // One box goes from on to off and the next from off to on, so both directions are written
        // back. ShowYLine and LabelNegZ are not clicked and must stay off.
        ClickCheck(dialog, "EShowXLine");
        ClickCheck(dialog, "EShowMinusSigns");
        Click(dialog, "OKBtn");
    });
    EXPECT_TRUE(EditSettings3D(settings, font));
    // The chooser is asked with the colour in use at that moment, in click order.
    EXPECT_EQ(choosers.ColorsAsked, (std::vector<TColor>{clYellow, clNavy}));
    EXPECT_EQ(settings.BackColor, clTeal);
    EXPECT_EQ(settings.AxisColor, clMaroon);
    EXPECT_FALSE(settings.ShowXLine);
    EXPECT_FALSE(settings.ShowYLine);
    EXPECT_TRUE(settings.ShowMinusSigns);
    EXPECT_FALSE(settings.LabelNegZ);
    EXPECT_EQ(font.Size, 20);
}

TEST(Settings3DDlg, CancelChangesNothingNotEvenTheFont)
{
    TSettings3D settings;
    TFontSpec font = CreateSystemFont();
    testing::TScriptedChoosers choosers;
    choosers.Colors = {clTeal};
    TFontSpec bigger = font;
    bigger.Size = 20;
    choosers.NextFont = bigger;
    testing::TRecordingHelp help;
    OnModal<TSettings3DDlg>([&](TSettings3DDlg* dialog) {
        Click(dialog, "EBackgroundColor");
        Click(dialog, "ELableFont");
        // The chosen font is already held by the dialog here, while the caller's font must still
        // be unchanged after Cancel.
        EXPECT_EQ(dialog->DialogFont().Size, 20);
        ClickCheck(dialog, "EShowZLine");
        Click(dialog, "HelpBtn");
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(EditSettings3D(settings, font));
    // The settings started out as defaults, so a fresh default object is the right thing to
    // compare with.
    EXPECT_EQ(settings, TSettings3D{});
    EXPECT_EQ(font, CreateSystemFont());
    EXPECT_EQ(help.Topics, std::vector<int>{3000});
}

// Every 3D dialog: F1 opens the page of its Help button, and its caption
// shows whole.

TC3DFuncObj Surface;
TRotFuncObj Rotated;
// The factories in the table below capture nothing, so whatever they pass to a dialog has to live
// at namespace scope.
long double Amount = DefaultRotationAmount3D;
TZoomIncrements3D Increments = DefaultZoomIncrements3D;

// Make returns a new dialog that the caller owns. PrintTo makes a failure report show the row's
// name.
struct TDialogCase {
    const char* Name;
    int Topic;
    std::function<QDialog*()> Make;
    friend void PrintTo(const TDialogCase& c, std::ostream* out) { *out << c.Name; }
};

// The table holds factories and not dialogs because it is filled during static initialisation,
// when no QApplication exists yet and no widget may be created.
const TDialogCase DialogCases[] = {
    {"Settings3D", 3000, [] { return new TSettings3DDlg; }},
    {"AddRotation", 3005, [] { return new TAddRotateDlg(Rotated, true); }},
    {"Add3DFunction", 3010, [] { return new TAdd3DDlg(Surface, true); }},
    {"ChangeView3D", 3015, [] { return new TChangeView3DDlg(TView3D{}); }},
    {"HotKeys3D", 4020, [] { return new THotKey3DDlg(Amount, Increments); }},
};

class Dialog3DLook : public ::testing::TestWithParam<TDialogCase> {};

TEST_P(Dialog3DLook, F1OpensTheHelpButtonsPageAndTheCaptionFits)
{
    // The look is set before the dialog is made, so the font and width measured below belong to
    // it.
    SetUpApplicationLook();
    testing::TRecordingHelp help;
    std::unique_ptr<QDialog> dialog(GetParam().Make());
    const QString caption = dialog->windowTitle();
    dialog->show();
    // The key press needs an active window, so the test waits for it and gives up here if it does
    // not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Click(dialog.get(), "HelpBtn");
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    // The topic is expected twice, once from the button and once from F1.
    EXPECT_EQ(help.Topics, (std::vector<int>{GetParam().Topic, GetParam().Topic}));
    EXPECT_TRUE(IsHelpTopic(GetParam().Topic));
    // The caption is measured in bold, and the dialog must be at least 100 pixels wider than that.
    QFont bold = dialog->font();
    bold.setBold(true);
    EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(caption) + 100);
    EXPECT_EQ(dialog->windowTitle(), caption);
}

INSTANTIATE_TEST_SUITE_P(Table, Dialog3DLook, ::testing::ValuesIn(DialogCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace curvex
