/*
 * Drives three small widgets the way a user would and checks what they report and paint. The spin
 * edit cases type into the inner line edit and read the number back; the grid and sample cases
 * click or set a colour, grab the widget into an image and compare single pixels. Each test builds
 * its own widget, so nothing carries over from one to the next.
 */
#include "platform/color_grid_widget.h"
#include "platform/color_sample_widget.h"
#include "platform/spin_edit_widget.h"

#include "ui_driver.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::SaveShot;

TColor PixelAt(const QImage& image, int x, int y) { return FromRgb32(image.pixel(x, y)); }

struct TSpinCase {
    const char* Name;
    const char* Typed;
    int Value;
};

// The expected values follow from the range 20 to 2000 and the four digit limit set in the test.
// "7ab" keeps at most the 7, which is below 20 and reads as 20; "987654" stops at 9876 and reads
// as 2000.
const TSpinCase SpinCases[] = {
    {"WholeNumber", "150", 150},          {"BelowMinimumClamps", "5", 20},
    {"AboveMaximumClamps", "2500", 2000}, {"EmptyReadsAsMinimum", "", 20},
    {"SignAloneReadsAsMinimum", "-", 20}, {"MisplacedSignReadsAsMinimum", "1-2", 20},
    {"LettersCannotBeTyped", "7ab", 20},  {"DigitsBeyondTheLimitAreDropped", "987654", 2000},
};

class SpinEdit : public ::testing::TestWithParam<TSpinCase> {};

TEST_P(SpinEdit, TypedTextReadsAs)
{
    TSpinEdit spin;
    spin.setRange(20, 2000);
    spin.SetMaxDigits(4);
    // 300 is in range but expected by no case, so a test cannot pass by keeping the old value.
    spin.setValue(300);
    spin.show();
    // The old digits are deleted separately because the empty case sends no keys that would
    // replace them.
    spin.findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(&spin, Qt::Key_Delete);
    QTest::keyClicks(&spin, GetParam().Typed);
    // "987654" would clamp to 2000 even uncut, so the length of the text is what shows the digit
    // limit at work.
    EXPECT_LE(spin.findChild<QLineEdit*>()->text().size(), 4);
    // Both accessors must agree straight after typing, with no Enter key or change of focus sent
    // first.
    EXPECT_EQ(spin.Value(), GetParam().Value);
    EXPECT_EQ(spin.value(), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Table, SpinEdit, ::testing::ValuesIn(SpinCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(SpinEdit, ProgrammaticValuesStayInRange)
{
    TSpinEdit spin;
    spin.setRange(25, 500);
    spin.setValue(1000);
    EXPECT_EQ(spin.Value(), 500);
    spin.setValue(-3);
    EXPECT_EQ(spin.Value(), 25);
    EXPECT_EQ(spin.ReadText("x"), 25);
}

TEST(ColorGrid, HoldsTheSixteenStandardColorsInOrder)
{
    const TColor expected[] = {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                               clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    for (int i = 0; i < TColorGrid::CellCount; ++i)
        EXPECT_EQ(TColorGrid::CellColor(i), expected[i]) << i;
    TColorGrid grid;
    EXPECT_EQ(grid.ForegroundIndex(), 0);
    EXPECT_EQ(grid.ForegroundColor(), clBlack);
}

TEST(ColorGrid, ClickMakesTheCellTheForegroundAndSignals)
{
    TColorGrid grid;
    grid.resize(grid.sizeHint());
    grid.show();
    SaveShot(grid, "color_grid_actual_size");
    int changed = 0;
    QObject::connect(&grid, &TColorGrid::Changed, [&changed] { ++changed; });

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(12).center());
    EXPECT_EQ(grid.ForegroundIndex(), 12);
    EXPECT_EQ(grid.ForegroundColor(), clBlue);
    EXPECT_EQ(changed, 1);

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(12).center());
    EXPECT_EQ(changed, 1) << "the same cell again is no change";

    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(1).center());
    EXPECT_EQ(grid.ForegroundColor(), clMaroon);
    EXPECT_EQ(changed, 2);
}

TEST(ColorGrid, SettingTheIndexDoesNotSignalAndIgnoresBadIndexes)
{
    TColorGrid grid;
    int changed = 0;
    QObject::connect(&grid, &TColorGrid::Changed, [&changed] { ++changed; });
    grid.SetForegroundIndex(9);
    EXPECT_EQ(grid.ForegroundColor(), clRed);
    // 16 and -1 lie just outside the valid 0 to 15; both must leave index 9 in place.
    grid.SetForegroundIndex(16);
    grid.SetForegroundIndex(-1);
    EXPECT_EQ(grid.ForegroundIndex(), 9);
    EXPECT_EQ(changed, 0);
}

TEST(ColorGrid, PaintsTheColorsAndMarksOnlyTheForeground)
{
    TColorGrid grid;
    grid.setToolTip("Label Color");
    grid.resize(grid.sizeHint() * 2);
    // Pixels of the marker colour inside a cell's swatch.
    auto markerPixels = [&grid](const QImage& image, int index, TColor marker) {
        // The inset of 2 keeps the cell's border out of the count. QRect's bottom and right are
        // inclusive, hence the <= in the loops.
        const QRect swatch = grid.CellRect(index).adjusted(2, 2, -2, -2);
        int count = 0;
        for (int y = swatch.top(); y <= swatch.bottom(); ++y)
            for (int x = swatch.left(); x <= swatch.right(); ++x)
                count += PixelAt(image, x, y) == marker;
        return count;
    };
    QImage image = grid.grab().toImage();
    for (int i = 0; i < TColorGrid::CellCount; ++i) {
        // Cell 0 is the foreground here, so its marker must stay clear of this point for the check
        // to hold.
        const QPoint inside = grid.CellRect(i).topLeft() + QPoint(3, 3);
        EXPECT_EQ(PixelAt(image, inside.x(), inside.y()), TColorGrid::CellColor(i)) << i;
    }
    // The marker contrasts with its cell: white on black cell 0, black on yellow cell 11.
    EXPECT_GT(markerPixels(image, 0, clWhite), 0);

    grid.SetForegroundIndex(11);
    // The earlier image is a snapshot, so the widget is grabbed again after the change.
    image = grid.grab().toImage();
    EXPECT_EQ(markerPixels(image, 0, clWhite), 0);
    EXPECT_GT(markerPixels(image, 11, clBlack), 0);
    EXPECT_EQ(grid.toolTip(), "Label Color");
    SaveShot(grid, "color_grid");
}

TEST(ColorSample, StartsWhiteAndPaintsItsColorInsideABlackFrame)
{
    TColorSample sample;
    EXPECT_EQ(sample.Color(), clWhite);
    sample.resize(40, 20);
    sample.SetColor(clTeal);
    EXPECT_EQ(sample.Color(), clTeal);
    const QImage image = sample.grab().toImage();
    EXPECT_EQ(PixelAt(image, 20, 10), clTeal);
    EXPECT_EQ(PixelAt(image, 1, 1), clTeal);
    // The four corners and two edge points of a 40 by 20 widget, whose last pixel is (39, 19).
    // Teal at (1, 1) shows that the frame is one pixel thick.
    const QPoint frame[] = {{0, 0}, {39, 0}, {0, 19}, {39, 19}, {20, 0}, {0, 10}};
    for (const QPoint point : frame)
        EXPECT_EQ(PixelAt(image, point.x(), point.y()), clBlack) << point.x() << "," << point.y();
    SaveShot(sample, "color_sample");
}

} // namespace
} // namespace curvex
