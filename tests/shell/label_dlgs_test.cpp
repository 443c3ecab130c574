/*
 * Tests four dialogs, for fill style, bitmap region, area to use and label text, in two ways. Some
 * tests build the dialog directly and inspect its controls, limits and help topic. The others call
 * the function that runs it modally: OnModal is first given a callback that fills in and closes
 * the dialog, then the call is made, and its result and output variables are compared with a table
 * row. The fill style lives in the global FloodFillStyle, which the fixture resets around each
 * test that uses it.
 */
#include "platform/spin_edit_widget.h"
#include "shell/edit_text_dlg.h"
#include "shell/flood_fill_style_dlg.h"
#include "shell/selected_region_dlg.h"
#include "shell/use_region_dlg.h"
#include "window/flood_fill.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

// Clicks on the indicator: a radio button ignores clicks beyond its text.
void ClickRadio(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The recorder has to exist before the click, so that the help request lands in it. A fixed size
// shows as equal minimum and maximum sizes. The dialog stays shown afterwards, which callers rely
// on when they go on to click or take a picture.
void ExpectHelpAndFixedSize(QDialog& dialog, QPushButton* help, int context)
{
    testing::TRecordingHelp recorder;
    dialog.show();
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(recorder.Topics, std::vector<int>{context});
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

// FloodFillStyle outlives a single test, so it is set back to 0 on both sides; otherwise a stored
// style would decide which button the next dialog opens with.
class FloodFillStyleFixture : public ::testing::Test {
protected:
    void SetUp() override { FloodFillStyle = 0; }
    void TearDown() override { FloodFillStyle = 0; }
};

struct TStyleCase {
    const char* Name;
    const char* Button;
    const char* Caption;
    std::uint8_t Style;
    // Tells whether the sample's pixel at (x, y) is black; where it answers false the pixel must
    // be white.
    std::function<bool(int, int)> Black;
};

// The style numbers do not follow the order of the rows: forward diagonal is 5, backward is 4. As
// y grows downwards, x + y = 8 joins (0, 8) and (8, 0) and so rises to the right. Adding 800, a
// multiple of 8, leaves the falling lines where they are and keeps the operand positive for
// ordinary sample sizes: x 0, y 8 gives 792, which is black.
const TStyleCase StyleCases[] = {
    {"Solid", "ESolid", "Solid", 0, [](int, int) { return true; }},
    {"Horizontal", "EHorizontal", "Horizontal", 2, [](int, int y) { return y % 8 == 0; }},
    {"Vertical", "EVertical", "Vertical", 3, [](int x, int) { return x % 8 == 0; }},
    {"ForwardDiagonalRises", "EFDiagonal", "Forward Diagonal", 5, [](int x, int y) { return (x + y) % 8 == 0; }},
    {"BackwardDiagonalFalls", "EBDiagonal", "Backward Diagonal", 4,
     [](int x, int y) { return (x - y + 800) % 8 == 0; }},
    {"Cross", "ECross", "Cross", 6, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
    {"DiagonalCross", "EDiagCross", "Diagonal Cross", 7,
     [](int x, int y) { return (x + y) % 8 == 0 || (x - y + 800) % 8 == 0; }},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class FloodFillStyleButton : public FloodFillStyleFixture, public ::testing::WithParamInterface<TStyleCase> {};

TEST_P(FloodFillStyleButton, ChoosesItsStyleAndDrawsItsSample)
{
    const TStyleCase& c = GetParam();
    TFloodFillStyleDlg dialog;
    dialog.show();
    auto* button = Child<QRadioButton>(&dialog, c.Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), c.Caption);
    // The dialog opens with solid chosen, since the fixture set style 0. Moving to 7 first makes
    // the click on the solid button a real change that has to redraw the sample.
    if (c.Style == 0)
        dialog.SetChoice(7);
    ClickRadio(button);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(dialog.Choice(), c.Style);
    const QImage& sample = dialog.SampleImage();
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
            ASSERT_EQ(FromRgb32(sample.pixel(x, y)), c.Black(x, y) ? clBlack : clWhite) << x << "," << y;
    // The label must show the very image that was checked above. Its pixmap may convert to another
    // pixel format, and QImage treats images of different formats as unequal, so it is brought to
    // RGB32 first.
    EXPECT_EQ(Child<QLabel>(dialog, "Sample")->pixmap().toImage().convertToFormat(QImage::Format_RGB32), sample);
}

TEST_P(FloodFillStyleButton, IsCheckedForTheCurrentStyle)
{
    // The style has to be set before the dialog is built, because the dialog picks its checked
    // button from it without being shown.
    FloodFillStyle = GetParam().Style;
    TFloodFillStyleDlg dialog;
    EXPECT_TRUE(Child<QRadioButton>(&dialog, GetParam().Button)->isChecked());
    EXPECT_EQ(dialog.Choice(), GetParam().Style);
}

INSTANTIATE_TEST_SUITE_P(Table, FloodFillStyleButton, ::testing::ValuesIn(StyleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(FloodFillStyleFixture, AStyleWithoutAButtonShowsSolid)
{
    // 1 is the one value from 0 to 7 that has no row in StyleCases.
    FloodFillStyle = 1;
    TFloodFillStyleDlg dialog;
    EXPECT_TRUE(Child<QRadioButton>(dialog, "ESolid")->isChecked());
    EXPECT_EQ(dialog.Choice(), 0);
}

// Stored is what FloodFillStyle must hold after the dialog has closed, starting from 3 and with
// the cross, style 6, clicked in between.
struct TStyleCloseCase {
    const char* Name;
    const char* Button;
    bool Result;
    std::uint8_t Stored;
};

const TStyleCloseCase StyleCloseCases[] = {
    {"OkStores", "OKBtn", true, 6},
    {"CancelKeeps", "CancelBtn", false, 3},
};

class FloodFillStyleClose : public FloodFillStyleFixture, public ::testing::WithParamInterface<TStyleCloseCase> {};

TEST_P(FloodFillStyleClose, StoresTheChoiceOnlyForOk)
{
    const TStyleCloseCase& c = GetParam();
    FloodFillStyle = 3;
    // Stays false if the callback never runs, so the check below also proves that the dialog was
    // opened.
    bool shownVertical = false;
    // The callback must be in place before EditFloodFillStyle is called, because that call does
    // not return until the dialog is closed.
    OnModal<TFloodFillStyleDlg>([&](TFloodFillStyleDlg* dialog) {
        shownVertical = Child<QRadioButton>(dialog, "EVertical")->isChecked();
        ClickRadio(Child<QRadioButton>(dialog, "ECross"));
        QTest::mouseClick(Child<QPushButton>(dialog, c.Button), Qt::LeftButton);
    });
    EXPECT_EQ(EditFloodFillStyle(), c.Result);
    EXPECT_TRUE(shownVertical);
    EXPECT_EQ(FloodFillStyle, c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Table, FloodFillStyleClose, ::testing::ValuesIn(StyleCloseCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(FloodFillStyleFixture, HasItsCaptionGroupAndHelp)
{
    TFloodFillStyleDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Flood Fill Style");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "PatternBox")->title(), "Fill Pattern");
    EXPECT_EQ(Child<QLabel>(dialog, "SampleLabel")->text(), "Sample");
    ExpectHelpAndFixedSize(dialog, Child<QPushButton>(dialog, "HelpBtn"), 4030);
    // Picks a patterned style for the picture; the dialog is already visible from the help check.
    ClickRadio(Child<QRadioButton>(dialog, "EFDiagonal"));
    testing::SaveShot(dialog, "flood_fill_style");
}

struct TRegionCase {
    const char* Name;
    const char* TopX;
    const char* TopY;
    const char* BottomX;
    const char* BottomY;
    bool Accepted;
};

// Both distances must be at least 5. From 10 to 15 and 20 to 25 just passes, while 10 to 14 fails
// although y is 40 apart. With a bitmap of 400 by 300, a typed 5000 becomes 399 in x and 299 in y,
// so that row is accepted.
const TRegionCase RegionCases[] = {
    {"FiveApartIsAccepted", "10", "20", "15", "25", true},
    {"FourApartInXIsRefused", "10", "20", "14", "60", false},
    {"FourApartInYIsRefused", "10", "20", "60", "24", false},
    {"ReversedIsRefused", "60", "70", "10", "20", false},
    {"TypedBeyondTheBitmapClamps", "0", "0", "5000", "5000", true},
};

class SelectedRegion : public ::testing::TestWithParam<TRegionCase> {};

TEST_P(SelectedRegion, ClosesWithOkOnlyForCornersFiveApart)
{
    const TRegionCase& c = GetParam();
    // The expected message is set up before the dialog runs, since it appears during the click on
    // OK. Accepted rows expect none.
    testing::TScriptedPrompt prompt;
    if (!c.Accepted)
        prompt.Expect("The Bottom Right (X,Y) Must be At Least 5 Greater Than the Top Left (X,Y)");
    bool openAfterOk = false;
    OnModal<TSelectedRegionDlg>([&](TSelectedRegionDlg* dialog) {
        TypeInto(Child<TSpinEdit>(dialog, "ETopX"), c.TopX);
        TypeInto(Child<TSpinEdit>(dialog, "ETopY"), c.TopY);
        TypeInto(Child<TSpinEdit>(dialog, "EBottomX"), c.BottomX);
        TypeInto(Child<TSpinEdit>(dialog, "EBottomY"), c.BottomY);
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        // A refused OK leaves the dialog open. It must then be cancelled here, or EditRegion would
        // not return and the test would hang.
        openAfterOk = dialog->isVisible();
        if (openAfterOk)
            QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
    });
    bool hasRegion = false;
    // These corners match no accepted row, so an untouched output can be told from one that was
    // written.
    QPoint topLeft(1, 2), bottomRight(3, 4);
    const bool result = EditRegion(hasRegion, topLeft, bottomRight, 400, 300);
    prompt.VerifyAllShown();
    EXPECT_EQ(result, c.Accepted);
    EXPECT_EQ(openAfterOk, !c.Accepted);
    EXPECT_EQ(hasRegion, c.Accepted);
    if (c.Accepted) {
        EXPECT_EQ(topLeft, QPoint(std::stoi(c.TopX), std::stoi(c.TopY)));
        // The same clamp as in the dialog, so that one formula serves typed values inside and
        // beyond the bitmap.
        EXPECT_EQ(bottomRight, QPoint(std::min(std::stoi(c.BottomX), 399), std::min(std::stoi(c.BottomY), 299)));
    } else {
        EXPECT_EQ(topLeft, QPoint(1, 2));
        EXPECT_EQ(bottomRight, QPoint(3, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SelectedRegion, ::testing::ValuesIn(RegionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Without a region the dialog must start at zero corners, even though the caller passes (7, 8) and
// (50, 60). Cancelling must leave the caller's flag as it was in both rounds.
TEST(SelectedRegion, ShowsTheRegionWhenThereIsOne)
{
    for (const bool has : {false, true}) {
        QPoint shownTopLeft, shownBottomRight;
        OnModal<TSelectedRegionDlg>([&](TSelectedRegionDlg* dialog) {
            shownTopLeft = dialog->TopLeft();
            shownBottomRight = dialog->BottomRight();
            QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
        });
        bool hasRegion = has;
        QPoint topLeft(7, 8), bottomRight(50, 60);
        EXPECT_FALSE(EditRegion(hasRegion, topLeft, bottomRight, 400, 300));
        EXPECT_EQ(hasRegion, has);
        EXPECT_EQ(shownTopLeft, has ? QPoint(7, 8) : QPoint(0, 0)) << has;
        EXPECT_EQ(shownBottomRight, has ? QPoint(50, 60) : QPoint(0, 0)) << has;
    }
}

TEST(SelectedRegion, HasItsCaptionGroupsLimitsAndHelp)
{
    // The limits are pixel indexes counted from 0, so a size of 400 by 300 gives maxima of 399 and
    // 299.
    TSelectedRegionDlg dialog(400, 300);
    EXPECT_EQ(dialog.windowTitle(), "Selected Bitmap Region");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "TopLeftBox")->title(), "Top Left Corner");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "BottomRightBox")->title(), "Bottom Right Corner");
    for (const char* name : {"TopXLabel", "BottomXLabel"})
        EXPECT_EQ(Child<QLabel>(&dialog, name)->text(), "X Pixel");
    for (const char* name : {"TopYLabel", "BottomYLabel"})
        EXPECT_EQ(Child<QLabel>(&dialog, name)->text(), "Y Pixel");
    for (const char* name : {"ETopX", "EBottomX"})
        EXPECT_EQ(Child<TSpinEdit>(&dialog, name)->maximum(), 399);
    for (const char* name : {"ETopY", "EBottomY"})
        EXPECT_EQ(Child<TSpinEdit>(&dialog, name)->maximum(), 299);
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ETopX")->minimum(), 0);
    ExpectHelpAndFixedSize(dialog, Child<QPushButton>(dialog, "HelpBtn"), 4045);
    // Set after the checks, to give the picture a plausible region.
    dialog.SetCorners({40, 30}, {250, 180});
    testing::SaveShot(dialog, "selected_region");
}

struct TAreaCase {
    const char* Name;
    bool ForClipboard;
    const char* Caption;
    // Clicked in this order; the last one decides, as "SelectedAgain" shows by going to all and
    // back.
    std::vector<const char*> Clicks;
    const char* Button;
    bool Result;
    // The caller's variable after the call. It starts as true, so the cancelled row expects true
    // although all was clicked.
    bool UseSelected;
};

const TAreaCase AreaCases[] = {
    {"DefaultIsTheSelectedRectangle", false, "Area to Save to File", {}, "OKBtn", true, true},
    {"AllBitmapArea", true, "Area to Paste to Clipboard", {"AllButton"}, "OKBtn", true, false},
    {"SelectedAgain", true, "Area to Paste to Clipboard", {"AllButton", "SelectedButton"}, "OKBtn", true, true},
    {"CancelAnswersNothing", false, "Area to Save to File", {"AllButton"}, "CancelBtn", false, true},
};

class UseRegion : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(UseRegion, ReturnsTheChoiceForOk)
{
    const TAreaCase& c = GetParam();
    QString caption;
    OnModal<TUseRegionDlg>([&](TUseRegionDlg* dialog) {
        // Read inside the callback, while the dialog is open, and compared after the call has
        // returned.
        caption = dialog->windowTitle();
        for (const char* name : c.Clicks)
            ClickRadio(Child<QRadioButton>(dialog, name));
        QTest::mouseClick(Child<QPushButton>(dialog, c.Button), Qt::LeftButton);
    });
    // Starting from true makes "AllBitmapArea" the row that proves OK writes the answer.
    bool useSelected = true;
    EXPECT_EQ(UseRegionQuery(c.ForClipboard, useSelected), c.Result);
    EXPECT_EQ(useSelected, c.UseSelected);
    EXPECT_EQ(caption, c.Caption);
}

INSTANTIATE_TEST_SUITE_P(Table, UseRegion, ::testing::ValuesIn(AreaCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(UseRegion, HasItsGroupChoicesAndHelp)
{
    TUseRegionDlg dialog;
    // UseRegionQuery gives a caption that depends on the purpose. This dialog is built directly,
    // so the test sets one for the picture.
    dialog.setWindowTitle("Area to Save to File");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "AreaBox")->title(), "Area to Use");
    EXPECT_EQ(Child<QRadioButton>(dialog, "SelectedButton")->text(), "Selected Rectangle");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "SelectedButton")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(dialog, "AllButton")->text(), "All Bitmap Area");
    ExpectHelpAndFixedSize(dialog, Child<QPushButton>(dialog, "HelpBtn"), 4040);
    testing::SaveShot(dialog, "use_region");
}

// One run of EditLabelText: the text passed in, what is typed, the button pressed, and the result
// and text expected back. Result is true when OK was pressed and the final text differs from the
// old one.
struct TTextCase {
    const char* Name;
    std::string Text;
    int MaxLength;
    const char* Typed; // nullptr: left as shown
    const char* Button;
    bool Result;
    std::string NewText;
};

// Longer than the 250 characters the field holds. It must stand above TextCases, which copies it
// while the file's globals are initialised in order.
const std::string LongText(300, 'a');

// The cut comes before the comparison. With a maximum of 5, "Parabola" becomes "Parab": a change
// from "old", but none from "Parab". The last row must return all 300 characters, though the field
// can show just 250 of them.
const TTextCase TextCases[] = {
    {"UnchangedOk", "y = sin x", 250, nullptr, "OKBtn", false, "y = sin x"},
    {"ChangedBackIsUnchanged", "y = sin x", 250, "y = sin x", "OKBtn", false, "y = sin x"},
    {"ChangedOk", "y = sin x", 250, "y = cos x", "OKBtn", true, "y = cos x"},
    {"ChangedCancel", "y = sin x", 250, "y = cos x", "CancelBtn", false, "y = sin x"},
    {"CutToMaxLength", "old", 5, "Parabola", "OKBtn", true, "Parab"},
    {"CutBackToTheOldTextIsUnchanged", "Parab", 5, "Parabola", "OKBtn", false, "Parab"},
    {"EmptiedOk", "label", 250, "", "OKBtn", true, ""},
    {"LongTextUntouchedIsUnchanged", LongText, 400, nullptr, "OKBtn", false, LongText},
};

class EditText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(EditText, ReturnsTrueOnlyForAChangedTextConfirmed)
{
    const TTextCase& c = GetParam();
    QString shown;
    OnModal<TEditTextDlg>([&](TEditTextDlg* dialog) {
        shown = Child<QLineEdit>(dialog, "ETheLabel")->text();
        // A null pointer leaves the field alone, while an empty string clears it, as "EmptiedOk"
        // needs.
        if (c.Typed)
            TypeInto(Child<QLineEdit>(dialog, "ETheLabel"), c.Typed);
        QTest::mouseClick(Child<QPushButton>(dialog, c.Button), Qt::LeftButton);
    });
    std::string text = c.Text;
    EXPECT_EQ(EditLabelText(text, c.MaxLength), c.Result);
    EXPECT_EQ(text, c.NewText);
    // The field shows at most 250 characters, even when the maximum passed in is 400. Shorter
    // texts pass through substr whole.
    EXPECT_EQ(shown.toStdString(), c.Text.substr(0, 250));
}

INSTANTIATE_TEST_SUITE_P(Table, EditText, ::testing::ValuesIn(TextCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(EditText, HasItsCaptionLimitAndHelp)
{
    TEditTextDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Edit Label Text");
    EXPECT_EQ(Child<QLabel>(&dialog, "TextLabel")->text(), "Current Text Label");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ETheLabel")->maxLength(), 250);
    ExpectHelpAndFixedSize(dialog, Child<QPushButton>(dialog, "HelpBtn"), 4025);
    Child<QLineEdit>(dialog, "ETheLabel")->setText("f(x) = x^2 - 3x + 1");
    testing::SaveShot(dialog, "edit_text");
}

} // namespace
} // namespace curvex
