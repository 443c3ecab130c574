/*
 * Checks the flood fills of a window and the helpers for a region dragged with the mouse.
 * AppendFloodFill clamps a seed, paints at once and records the fill, while ReplayFloodFills
 * paints a recorded list again in order. The fill tests start from a white image, often split by a
 * black column, and read the pixels back. The region tests follow two corners through clamping,
 * the minimum size, the output size and the frame drawn on screen.
 */
#include "platform/canvas.h"
#include "window/flood_fill.h"

#include "scripted_prompt.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace curvex {
namespace {

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A white image split by a black column at x = 10.
QImage SplitImage()
{
    // Columns 0 to 9 and 11 to 19 form two separate white areas, so a fill that leaks across the
    // black column shows up.
    QImage image = WhiteImage(20, 12);
    for (int y = 0; y < image.height(); ++y)
        image.setPixel(10, y, 0xFF000000u);
    return image;
}

// Reads the image itself and not the canvas, converted to TColor so that it compares with the cl
// constants.
TColor PixelOf(const QImage& image, int x, int y) { return FromRgb32(image.pixel(x, y)); }

// The second seed lies in the area the first has just turned red, so it must recolour that area;
// the other order would end in red. The black column stops both fills.
TEST(FloodFillReplay, RunsInListOrderOnThePictureAsItIsNow)
{
    QImage image = SplitImage();
    TCanvas canvas(image);
    const TFloodFillList fills = {{2, 2, clRed, 0}, {3, 3, clBlue, 0}};
    ReplayFloodFills(canvas, fills);
    EXPECT_EQ(PixelOf(image, 0, 0), clBlue);
    EXPECT_EQ(PixelOf(image, 9, 11), clBlue);
    EXPECT_EQ(PixelOf(image, 10, 5), clBlack);
    EXPECT_EQ(PixelOf(image, 11, 5), clWhite);
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::Clear);
    EXPECT_EQ(canvas.PenMode(), TPenMode::Copy);
}

// A fill spreads over pixels of the colour found at its seed, so a seed on the black column
// recolours the column and leaves both white sides alone.
TEST(FloodFillReplay, ASeedOnALineFillsAlongTheLine)
{
    QImage image = SplitImage();
    TCanvas canvas(image);
    ReplayFloodFills(canvas, {{10, 4, clRed, 0}});
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(PixelOf(image, 10, y), clRed) << y;
    EXPECT_EQ(PixelOf(image, 9, 4), clWhite);
    EXPECT_EQ(PixelOf(image, 11, 4), clWhite);
}

// Replay skips a seed outside the picture and does not clamp it as adding a fill does; clamping
// would turn an area red here.
TEST(FloodFillReplay, ASeedOutsideThePictureDoesNothing)
{
    QImage image = SplitImage();
    const QImage before = image;
    TCanvas canvas(image);
    ReplayFloodFills(canvas, {{25, 4, clRed, 0}, {3, -1, clRed, 0}});
    EXPECT_EQ(image, before);
}

// White on white paints nothing, yet the fill is kept: a replay may meet another colour at that
// seed.
TEST(FloodFillAdd, ItsOwnColourChangesNothingButIsRecorded)
{
    QImage image = SplitImage();
    const QImage before = image;
    TCanvas canvas(image);
    TFloodFillList fills;
    EXPECT_TRUE(AppendFloodFill(fills, canvas, 4, 4, clWhite, 0));
    EXPECT_EQ(image, before);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].X, 4);
    EXPECT_EQ(fills[0].Color, clWhite);
}

// (40, -3) is pulled to (19, 0) on the 20 by 12 image, so the right side is filled. The stored
// record holds the clamped seed.
TEST(FloodFillAdd, PaintsAtOnceWithTheSeedClampedToTheCanvas)
{
    QImage image = SplitImage();
    TCanvas canvas(image);
    TFloodFillList fills;
    EXPECT_TRUE(AppendFloodFill(fills, canvas, 40, -3, clGreen, 0));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].X, 19);
    EXPECT_EQ(fills[0].Y, 0);
    EXPECT_EQ(PixelOf(image, 15, 6), clGreen);
    EXPECT_EQ(PixelOf(image, 5, 6), clWhite);
}

TEST(FloodFillAdd, RefusesTheFillAfterTheLimit)
{
    testing::TScriptedPrompt prompt;
    prompt.Expect("This Window Can Not Accept More Than 200 Flood Fills");
    QImage image = SplitImage();
    const QImage before = image;
    TCanvas canvas(image);
    // The list starts full, so the next fill must be refused with one error message, leaving both
    // the list and the picture unchanged.
    TFloodFillList fills(MaxFloodFills, TFloodFillRec{1, 1, clWhite, 0});
    EXPECT_FALSE(AppendFloodFill(fills, canvas, 4, 4, clRed, 0));
    EXPECT_EQ(fills.size(), 200u);
    EXPECT_EQ(image, before);
    prompt.VerifyAllShown();
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0].Kind, TMsgKind::Error);
}

struct THatchCase {
    const char* Name;
    TBrushStyle Style;
    // Tells whether the pattern paints the pixel at x, y; the other pixels must stay white.
    std::function<bool(int, int)> OnLine;
};

// Lines repeat every 8 pixels counted from the image's corner, not from the seed. Adding 64, a
// multiple of 8, keeps x - y positive without moving the pattern, as the lowest difference in the
// test image is -16.
const THatchCase HatchCases[] = {
    {"Solid", TBrushStyle::Solid, [](int, int) { return true; }},
    {"Horizontal", TBrushStyle::Horizontal, [](int, int y) { return y % 8 == 0; }},
    {"Vertical", TBrushStyle::Vertical, [](int x, int) { return x % 8 == 0; }},
    {"FallingDiagonal", TBrushStyle::FDiagonal, [](int x, int y) { return (x - y + 64) % 8 == 0; }},
    {"RisingDiagonal", TBrushStyle::BDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
    {"Cross", TBrushStyle::Cross, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
    {"DiagonalCross", TBrushStyle::DiagCross, [](int x, int y) { return (x - y + 64) % 8 == 0 || (x + y) % 8 == 0; }},
};

class FloodFillHatch : public ::testing::TestWithParam<THatchCase> {};

// The fill has to reach the whole image from one seed, past the lines it paints itself, so each
// pixel is compared. With 17 rows the horizontal pattern appears at rows 0, 8 and 16.
TEST_P(FloodFillHatch, PaintsOnlyTheLinesOfItsPattern)
{
    const THatchCase& c = GetParam();
    QImage image = WhiteImage(20, 17);
    TCanvas canvas(image);
    ReplayFloodFills(canvas, {{3, 5, clNavy, static_cast<std::uint8_t>(c.Style)}});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(PixelOf(image, x, y), c.OnLine(x, y) ? clNavy : clWhite) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Table, FloodFillHatch, ::testing::ValuesIn(HatchCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A clicked point and the seed expected for it on a 20 by 10 bitmap, whose last pixel is (19, 9).
struct TSeedCase {
    const char* Name;
    int X, Y;
    int SeedX, SeedY;
};

const TSeedCase SeedCases[] = {
    {"Inside", 7, 3, 7, 3},           {"LeftOfTheBitmap", -4, 3, 0, 3},
    {"AboveTheBitmap", 7, -1, 7, 0},  {"RightOfTheBitmap", 20, 3, 19, 3},
    {"BelowTheBitmap", 7, 300, 7, 9}, {"PastTheCorner", 25, 12, 19, 9},
};

class FloodFillSeed : public ::testing::TestWithParam<TSeedCase> {};

TEST_P(FloodFillSeed, IsClampedToTheNearestEdgePixel)
{
    const TSeedCase& c = GetParam();
    const TFloodFillRec fill = MakeFloodFill(c.X, c.Y, 20, 10, clRed, 3);
    EXPECT_EQ(fill.X, c.SeedX);
    EXPECT_EQ(fill.Y, c.SeedY);
    EXPECT_EQ(fill.Color, clRed);
    EXPECT_EQ(fill.Style, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, FloodFillSeed, ::testing::ValuesIn(SeedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Style 7 is the highest one kept; 1 and 8 are replaced by 0.
TEST(FloodFillSeed, ClearOrUnknownStylesBecomeSolid)
{
    EXPECT_EQ(MakeFloodFill(1, 1, 20, 10, clRed, 1).Style, 0);
    EXPECT_EQ(MakeFloodFill(1, 1, 20, 10, clRed, 8).Style, 0);
    EXPECT_EQ(MakeFloodFill(1, 1, 20, 10, clRed, 7).Style, 7);
}

// With size 0 there is no last pixel, and clamping to size minus one would give -1.
TEST(FloodFillSeed, AnEmptyBitmapClampsToZero)
{
    EXPECT_EQ(ClampToBitmap(5, 0), 0);
    EXPECT_EQ(ClampToBitmap(-5, 0), 0);
}

struct TDragCase {
    const char* Name;
    QPoint Start, End;
    // Empty when the drag is too small to leave a region.
    std::optional<QRect> Region;
};

// On a 100 by 60 bitmap the ends must differ by at least 5 on both axes: 10 to 14 vanishes, 10 to
// 15 is kept. Clamping comes before that check, so 97 to 150 shrinks to 97 to 99 and vanishes. The
// rectangle includes both end pixels.
const TDragCase DragCases[] = {
    {"FourWideVanishes", {10, 10}, {14, 30}, std::nullopt},
    {"FourHighVanishes", {10, 10}, {30, 14}, std::nullopt},
    {"FiveWideIsKept", {10, 10}, {15, 15}, QRect(QPoint(10, 10), QPoint(15, 15))},
    {"BackwardsIsNormalised", {30, 25}, {12, 8}, QRect(QPoint(12, 8), QPoint(30, 25))},
    {"BeyondTheBitmapClampsToTheLastPixel", {50, 40}, {200, -9}, QRect(QPoint(50, 0), QPoint(99, 40))},
    {"ClampedBelowFiveVanishes", {97, 10}, {150, 30}, std::nullopt},
};

class RegionDrag : public ::testing::TestWithParam<TDragCase> {};

TEST_P(RegionDrag, KeepsOnlyRegionsAtLeastFivePixelsEachWay)
{
    const TDragCase& c = GetParam();
    EXPECT_EQ(FinishRegionDrag(c.Start, c.End, 100, 60), c.Region);
}

INSTANTIATE_TEST_SUITE_P(Table, RegionDrag, ::testing::ValuesIn(DragCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TOutputCase {
    const char* Name;
    QPoint A, B;
    QSize Size;
};

const TOutputCase OutputCases[] = {
    {"Ordered", {10, 20}, {15, 27}, {6, 8}},
    {"Reversed", {15, 27}, {10, 20}, {6, 8}},
    {"WholeSmallBitmap", {0, 0}, {19, 19}, {20, 20}},
};

class RegionOutput : public ::testing::TestWithParam<TOutputCase> {};

// Both end pixels belong to the region, so 10 to 15 is 6 wide and 20 to 27 is 8 high. The corners
// may come in either order.
TEST_P(RegionOutput, IsTheDifferencePlusOneEachWay)
{
    const TOutputCase& c = GetParam();
    EXPECT_EQ(RegionOutputSize(c.A, c.B), c.Size);
    EXPECT_EQ(RegionRect(c.A, c.B).topLeft(), QPoint(std::min(c.A.x(), c.B.x()), std::min(c.A.y(), c.B.y())));
}

INSTANTIATE_TEST_SUITE_P(Table, RegionOutput, ::testing::ValuesIn(OutputCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TOrderCase {
    const char* Name;
    QPoint TopLeft, BottomRight;
    bool Accepted;
};

const TOrderCase OrderCases[] = {
    {"FiveApart", {3, 4}, {8, 9}, true},
    {"FourApartInX", {3, 4}, {7, 40}, false},
    {"FourApartInY", {3, 4}, {40, 8}, false},
    {"Reversed", {40, 40}, {3, 4}, false},
};

class RegionOrder : public ::testing::TestWithParam<TOrderCase> {};

// Corners are not sorted here, unlike in FinishRegionDrag: a reversed pair is refused however far
// apart it is. A difference of 5 on each axis is enough, 4 on either is not.
TEST_P(RegionOrder, NeedsTheBottomRightFiveBeyondTheTopLeft)
{
    const TOrderCase& c = GetParam();
    EXPECT_EQ(IsOrderedRegion(c.TopLeft, c.BottomRight), c.Accepted);
}

INSTANTIATE_TEST_SUITE_P(Table, RegionOrder, ::testing::ValuesIn(OrderCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(RegionFrame, DrawnTwiceInNotXorLeavesNoTrace)
{
    QImage image = SplitImage();
    // A red row across the black column gives the frame white, black and red pixels to cross, so
    // restoring them is a real check of the inversion.
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 6, ToRgb32(clRed));
    const QImage before = image;
    TCanvas canvas(image);
    // Settings the frame should not use itself; the checks at the end expect them back unchanged.
    canvas.SetPenColor(clGreen);
    canvas.SetPenWidth(3);
    canvas.SetBrushStyle(TBrushStyle::Solid);

    DrawRegionFrame(canvas, {15, 9}, {2, 1}, TPenMode::NotXor);
    EXPECT_NE(image, before);
    // The outline lies on the region's own border, last column and row included.
    bool onRight = false, onBottom = false, inside = false, outside = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == before.pixel(x, y))
                continue;
            onRight |= x == 15;
            onBottom |= y == 9;
            // Strict comparisons leave out the border, so with the 3 pixel pen set above, a frame
            // that used it would be caught here or by the outside check.
            inside |= x > 2 && x < 15 && y > 1 && y < 9;
            outside |= x < 2 || x > 15 || y < 1 || y > 9;
        }
    EXPECT_TRUE(onRight);
    EXPECT_TRUE(onBottom);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(outside);

    // The same corners in the opposite order must hit the same pixels, or the second pass would
    // not erase the first.
    DrawRegionFrame(canvas, {2, 1}, {15, 9}, TPenMode::NotXor);
    EXPECT_EQ(image, before);
    EXPECT_EQ(canvas.PenColor(), clGreen);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.PenStyle(), TPenStyle::Solid);
    EXPECT_EQ(canvas.PenMode(), TPenMode::Copy);
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::Solid);
}

} // namespace
} // namespace curvex
