/*
 * Tests the bitmap size, print scale and about dialogs. The modal tests register a callback with
 * OnModal, then call the function that opens the dialog; the callback types, clicks a button and
 * so lets the call return. What comes back is compared with a table row. The remaining tests build
 * a dialog directly and check its texts, limits, help topic and fixed size.
 */
#include "platform/spin_edit_widget.h"
#include "shell/about_dlg.h"
#include "shell/bmp_size_dlg.h"
#include "shell/print_scale_dlg.h"
#include "window/window_settings.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

// One run of EditBitmapSize: the size passed in, the texts typed, the button pressed, and the
// result and size expected back.
struct TBmpCase {
    const char* Name;
    int Height, Width;
    const char* TypedHeight; // nullptr: left as shown
    const char* TypedWidth;
    const char* Button;
    bool Result;
    int NewHeight, NewWidth;
};

// Values are clamped to 20 to 2000 before they are compared with the old ones. In the last row
// nothing is typed, yet 3000 by 10 comes back as 2000 by 20, and that counts as a change. A lone
// "-" reads as 20.
const TBmpCase BmpCases[] = {
    {"UnchangedOk", 300, 400, nullptr, nullptr, "OKBtn", false, 300, 400},
    {"ChangedOk", 300, 400, nullptr, "640", "OKBtn", true, 300, 640},
    {"ChangedBackIsUnchanged", 300, 400, "300", "400", "OKBtn", false, 300, 400},
    {"ChangedCancel", 300, 400, "500", "500", "CancelBtn", false, 300, 400},
    {"TypedValuesClamp", 300, 400, "5", "2500", "OKBtn", true, 20, 2000},
    {"NotANumberReadsAsMinimum", 300, 400, "-", nullptr, "OKBtn", true, 20, 400},
    {"ValuesOutOfRangeComeBackClamped", 3000, 10, nullptr, nullptr, "OKBtn", true, 2000, 20},
};

class BitmapSize : public ::testing::TestWithParam<TBmpCase> {};

TEST_P(BitmapSize, ReturnsTrueOnlyForAChangeConfirmed)
{
    const TBmpCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    OnModal<TBmpSizeDlg>([&](TBmpSizeDlg* dialog) {
        // A null text leaves the field untouched, so its value comes from the size passed in.
        if (c.TypedHeight)
            TypeInto(Child<TSpinEdit>(dialog, "TheBmpHeight"), c.TypedHeight);
        if (c.TypedWidth)
            TypeInto(Child<TSpinEdit>(dialog, "TheBmpWidth"), c.TypedWidth);
        QTest::mouseClick(Child<QPushButton>(dialog, c.Button), Qt::LeftButton);
    });
    // EditBitmapSize takes the width first, while the table lists the height first. Both are plain
    // ints, so a swap would compile.
    int width = c.Width, height = c.Height;
    EXPECT_EQ(EditBitmapSize(width, height), c.Result);
    EXPECT_EQ(height, c.NewHeight);
    EXPECT_EQ(width, c.NewWidth);
}

INSTANTIATE_TEST_SUITE_P(Table, BitmapSize, ::testing::ValuesIn(BmpCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(BitmapSize, ShowsTheValuesWithinTheirLimits)
{
    TBmpSizeDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Change Current Window Bitmap Size");
    EXPECT_EQ(Child<QLabel>(&dialog, "RangeLabel")->text(), "Values Must be in (20 <= Size <= 2000)");
    EXPECT_EQ(Child<QLabel>(dialog, "WidthLabel")->text(), "Bitmap Width");
    EXPECT_EQ(Child<QLabel>(dialog, "HeightLabel")->text(), "Bitmap Height");
    for (const char* name : {"TheBmpWidth", "TheBmpHeight"}) {
        auto* edit = Child<TSpinEdit>(&dialog, name);
        EXPECT_EQ(edit->minimum(), 20);
        EXPECT_EQ(edit->maximum(), 2000);
        // Four digits are enough for 2000 but also let 2500 be typed, which is why the clamp is
        // still needed.
        EXPECT_EQ(edit->MaxDigits(), 4);
    }
    testing::TRecordingHelp help;
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(dialog, "HelpBtn"), Qt::LeftButton);
    EXPECT_EQ(help.Topics, std::vector<int>{4000});
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Set after the checks, for the picture.
    Child<TSpinEdit>(dialog, "TheBmpWidth")->setValue(640);
    Child<TSpinEdit>(dialog, "TheBmpHeight")->setValue(480);
    testing::SaveShot(dialog, "bitmap_size");
}

// Result answers whether to print, not whether anything was stored: OK stores 150 and still
// returns false. Stored is the percentage left in the settings afterwards.
struct TScaleCase {
    const char* Name;
    const char* Typed;
    const char* Button;
    bool Result;
    int Stored;
};

// The limits are 25 and 500, so 10 is stored as 25 and 999 as 500. Cancel leaves the initial 100.
const TScaleCase ScaleCases[] = {
    {"OkStoresButDoesNotPrint", "150", "OKBtn", false, 150},  {"PrintStoresAndPrints", "200", "BPrint", true, 200},
    {"CancelChangesNothing", "300", "CancelBtn", false, 100}, {"BelowTheLimitClamps", "10", "OKBtn", false, 25},
    {"AboveTheLimitClamps", "999", "BPrint", true, 500},
};

class PrintScale : public ::testing::TestWithParam<TScaleCase> {
protected:
    // GoogleTest builds a new fixture for each case, so every row starts from default settings,
    // whose percentage the test expects to be 100.
    TWindowSettings Settings;
};

TEST_P(PrintScale, StoresForOkAndPrintAndPrintsOnlyForPrint)
{
    const TScaleCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    int shown = 0;
    OnModal<TPrintScaleDlg>([&](TPrintScaleDlg* dialog) {
        auto* percent = Child<TSpinEdit>(dialog, "EPercent");
        // Read before typing, so that it holds the value the dialog opened with.
        shown = percent->value();
        TypeInto(percent, c.Typed);
        QTest::mouseClick(Child<QPushButton>(dialog, c.Button), Qt::LeftButton);
    });
    EXPECT_EQ(EditPrintScale(Settings), c.Result);
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(Settings.PrintScalePercent, c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintScale, ::testing::ValuesIn(ScaleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PrintScale, ShowsTheCurrentPercentageWithinItsLimits)
{
    // 250 lies within the limits and differs from the default 100, so it must have come from the
    // constructor argument.
    TPrintScaleDlg dialog(250);
    EXPECT_EQ(dialog.windowTitle(), "Print Scale");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "ScaleBox")->title(), "Stretch or Shrink Before Printing (Percentage)");
    auto* percent = Child<TSpinEdit>(&dialog, "EPercent");
    EXPECT_EQ(percent->value(), 250);
    EXPECT_EQ(dialog.Percent(), 250);
    EXPECT_EQ(percent->minimum(), 25);
    EXPECT_EQ(percent->maximum(), 500);
    EXPECT_EQ(percent->MaxDigits(), 4);
    EXPECT_EQ(Child<QLabel>(&dialog, "PercentLabel")->text(), "%");
    EXPECT_EQ(Child<QPushButton>(&dialog, "BPrint")->text(), "&Print");
    // Must exist before the help button is clicked, or the topic would not be recorded.
    testing::TRecordingHelp help;
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(&dialog, "HelpBtn"), Qt::LeftButton);
    EXPECT_EQ(help.Topics, std::vector<int>{4035});
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    testing::SaveShot(dialog, "print_scale");
}

TEST(AboutBox, NamesTheProductAndClosesWithOk)
{
    // Set inside the callback, so it stays false if the box never opens or a text is wrong.
    bool sawName = false;
    OnModal<TAboutBox>([&](TAboutBox* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "About");
        sawName = Child<QLabel>(dialog, "ProductName")->text() == "Curvex" &&
                  Child<QLabel>(dialog, "Version")->text().contains("0.1");
        // Taken before the click on OK, which closes the box.
        testing::SaveShot(*dialog, "about");
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    ShowAboutBox(nullptr);
    EXPECT_TRUE(sawName);
}

} // namespace
} // namespace curvex
