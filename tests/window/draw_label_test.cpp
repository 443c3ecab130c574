/*
 * Checks the labels drawn on a graph: creation by code, distance from a pixel, selection marks,
 * painting, text boxes and overlap with the bitmap. Many checks are tables, where a row struct
 * feeds a parameterised fixture and the row's Name becomes the test name. Painting is checked on a
 * TBitmap, either by counting pixels or against a second bitmap painted through direct canvas
 * calls. A text label gets its box from MeasureBox, which has to follow the setting of its text
 * and origin.
 */
#include "window/draw_label.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace curvex {
namespace {

// Two corners in the order SetPoints takes them. They need not be sorted, and the line tests
// depend on that.
struct TBox {
    int X1, Y1, X2, Y2;
};

// Leaves the corners as given; a test that wants them sorted calls Normalize itself.
template <class T> T MakeLabel(TBox box)
{
    T label;
    label.SetPoints(box.X1, box.Y1, box.X2, box.Y2);
    return label;
}

// A white 200 x 150 bitmap with a clear brush, as the window draws labels.
struct TBitmap {
    TBitmap() : Image(200, 150, QImage::Format_RGB32), Canvas(Image)
    {
        Image.fill(Qt::white);
        // With a clear brush the inside of a shape stays unpainted, so the pixel counts below
        // cover outlines alone.
        Canvas.SetBrushStyle(TBrushStyle::Clear);
    }
    bool IsWhite(int x, int y) const { return Canvas.Pixel(x, y) == clWhite; }
    // x2 and y2 are excluded, so 97 to 103 covers six columns.
    int CountNonWhite(int x1, int y1, int x2, int y2) const
    {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += IsWhite(x, y) ? 0 : 1;
        return count;
    }
    int CountNonWhite() const { return CountNonWhite(0, 0, Image.width(), Image.height()); }
    // Must stay declared before Canvas, which is constructed on it and paints into it.
    QImage Image;
    TCanvas Canvas;
};

TEST(DrawLabel, FactoryMakesEachKindAndNothingForOtherCodes)
{
    for (int code : {LabelCodeLine, LabelCodeRectangle, LabelCodeEllipse, LabelCodeRoundRect, LabelCodeText}) {
        const std::unique_ptr<TDrawLabel> label = CreateLabel(code);
        ASSERT_NE(label, nullptr) << code;
        EXPECT_EQ(label->LabelTypeCode(), code);
    }
    // Bare numbers pin the codes themselves; renumbering the constants would pass the loop above
    // but fail here. The list of rejected codes includes 2, a gap between the valid ones.
    EXPECT_NE(dynamic_cast<TDrawLine*>(CreateLabel(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<TDrawRoundRect*>(CreateLabel(5).get()), nullptr);
    EXPECT_NE(dynamic_cast<TDrawText*>(CreateLabel(6).get()), nullptr);
    for (int code : {-1, 0, 2, 7, 100})
        EXPECT_EQ(CreateLabel(code), nullptr) << code;
}

TEST(DrawLabel, NewLabelHasBlackOnePixelSolidPenAtOrigin)
{
    const TDrawRectangle label;
    EXPECT_EQ(label.PenStyle(), 0);
    EXPECT_EQ(label.ColorIndex(), 0);
    EXPECT_EQ(label.PenColor(), clBlack);
    EXPECT_EQ(label.PenWidth(), 1);
    // The bitwise OR is zero only when all four coordinates are zero.
    EXPECT_EQ(label.X1() | label.Y1() | label.X2() | label.Y2(), 0);
    const TDrawText text;
    EXPECT_EQ(text.TextFont(), CreateSystemFont());
    EXPECT_TRUE(text.Text().empty());
    EXPECT_EQ(MaxLabels, 200);
}

// Normalize leaves a line's direction alone but sorts a box one axis at a time. The ellipse has
// its X values swapped, 120 and 10, while its Y values, already in order, stay put.
TEST(DrawLabel, LineKeepsEndpointOrderBoxesNormalize)
{
    TDrawLine line = MakeLabel<TDrawLine>({120, 90, 10, 20});
    line.Normalize();
    EXPECT_EQ(line.X1(), 120);
    EXPECT_EQ(line.Y1(), 90);
    EXPECT_EQ(line.X2(), 10);
    EXPECT_EQ(line.Y2(), 20);
    TDrawEllipse ellipse = MakeLabel<TDrawEllipse>({120, 20, 10, 90});
    ellipse.Normalize();
    EXPECT_EQ(ellipse.X1(), 10);
    EXPECT_EQ(ellipse.Y1(), 20);
    EXPECT_EQ(ellipse.X2(), 120);
    EXPECT_EQ(ellipse.Y2(), 90);
}

// One pixel and its expected distance from a label; the line and the box tables share this row
// type.
struct TDistanceRow {
    const char* Name;
    TBox Box;
    int X, Y;
    int Distance;
    // A rounding tie can fall the other way when the endpoints are swapped.
    bool OrderMatters = false;
};

// Lets GoogleTest print a failing row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const TDistanceRow& row) { return out << row.Name; }

class LabelLineDistance : public ::testing::TestWithParam<TDistanceRow> {};

// Measures from the line as given and again with its ends swapped, since the direction of drawing
// should not change a hit. Rows marked OrderMatters skip the second half.
TEST_P(LabelLineDistance, FollowsTheRule)
{
    const TDistanceRow& row = GetParam();
    EXPECT_EQ(MakeLabel<TDrawLine>(row.Box).DistanceFromPix(row.X, row.Y), row.Distance);
    if (row.OrderMatters)
        return;
    const TBox reversed{row.Box.X2, row.Box.Y2, row.Box.X1, row.Box.Y1};
    EXPECT_EQ(MakeLabel<TDrawLine>(reversed).DistanceFromPix(row.X, row.Y), row.Distance) << "reversed";
}

// Beside a slanted line the offset runs along one axis: (60, 53) is 7 above the diagonal and gives
// 7, though the perpendicular distance is about 5. An offset of 6 becomes 5 there, but stays 6 for
// level and upright lines. Past an end the distance to that endpoint is truncated: offsets 5 and 6
// give 7.8, so 7. In the tie rows the line is at height 2.5 where x is 5, which rounds to 2 or 3
// depending on the direction.
const TDistanceRow LineDistanceRows[] = {
    {"SixFromSlantedLineCountsAsFive", {20, 20, 120, 120}, 60, 54, 5},
    {"SevenFromSlantedLine", {20, 20, 120, 120}, 60, 53, 7},
    {"OnSlantedLine", {20, 20, 120, 120}, 70, 70, 0},
    {"SixBesideSteepLineCountsAsFive", {20, 20, 40, 120}, 36, 70, 5},
    {"OnSteepLine", {20, 20, 40, 120}, 30, 70, 0},
    {"SixFromLevelLine", {20, 50, 120, 50}, 60, 56, 6},
    {"FiveFromLevelLine", {20, 50, 120, 50}, 60, 45, 5},
    {"SixFromUprightLine", {50, 20, 50, 120}, 56, 60, 6},
    {"BeyondLevelLineEndUsesEndpoint", {20, 50, 120, 50}, 123, 54, 5},
    {"BeyondUprightLineEndUsesEndpoint", {50, 20, 50, 120}, 53, 10, 10},
    {"BeyondSlantedLineUsesNearerEndpoint", {20, 20, 120, 120}, 10, 10, 14},
    {"EndpointDistanceTruncates", {20, 20, 120, 120}, 125, 126, 7},
    {"RoundsTiesToEven", {0, 0, 10, 5}, 5, 3, 0, true},
    {"RoundsTiesToEvenFromOtherEnd", {10, 5, 0, 0}, 5, 3, 1, true},
    {"JustAboveShallowLine", {10, 50, 190, 52}, 100, 48, 3},
    {"JustBesideSteepLine", {50, 10, 52, 140}, 48, 75, 3},
    {"SinglePoint", {30, 30, 30, 30}, 33, 34, 5},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the Name of a new row must follow that.
INSTANTIATE_TEST_SUITE_P(Rows, LabelLineDistance, ::testing::ValuesIn(LineDistanceRows),
                         [](const auto& row) { return std::string(row.param.Name); });

class LabelBoxDistance : public ::testing::TestWithParam<TDistanceRow> {};

// Rectangle, ellipse and round rectangle share one rule. The ellipse too is measured to its
// bounding box and not to its curve.
TEST_P(LabelBoxDistance, MeasuresToTheBoxEdges)
{
    const TDistanceRow& row = GetParam();
    EXPECT_EQ(MakeLabel<TDrawRectangle>(row.Box).DistanceFromPix(row.X, row.Y), row.Distance);
    EXPECT_EQ(MakeLabel<TDrawEllipse>(row.Box).DistanceFromPix(row.X, row.Y), row.Distance);
    EXPECT_EQ(MakeLabel<TDrawRoundRect>(row.Box).DistanceFromPix(row.X, row.Y), row.Distance);
}

// Inside, the nearest edge counts: (100, 70) is 50 from the sides and 30 from top and bottom, so
// 30. Close to a corner the smaller offset is taken: (46, 37) is 4 left and 3 above, so 3. Farther
// out the larger one is: (40, 38) is 10 left and 2 above, so 10.
const TDistanceRow BoxDistanceRows[] = {
    {"NearTopEdge", {50, 40, 150, 100}, 100, 43, 3},
    {"AboveTopEdge", {50, 40, 150, 100}, 100, 30, 10},
    {"InsideNearLeftEdge", {50, 40, 150, 100}, 55, 70, 5},
    {"InsideMiddle", {50, 40, 150, 100}, 100, 70, 30},
    {"RightOfRightEdge", {50, 40, 150, 100}, 158, 60, 8},
    {"NearCornerTakesSmaller", {50, 40, 150, 100}, 46, 37, 3},
    {"FarLeftOfCornerTakesHorizontal", {50, 40, 150, 100}, 40, 38, 10},
    {"FarAboveCornerTakesVertical", {50, 40, 150, 100}, 47, 30, 10},
    {"NearBottomRightCorner", {50, 40, 150, 100}, 154, 105, 4},
};

INSTANTIATE_TEST_SUITE_P(Rows, LabelBoxDistance, ::testing::ValuesIn(BoxDistanceRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// Unlike the other boxes, a text label is hit anywhere inside, with its corners (50, 40) and (150,
// 60) included. Outside, the edge distance applies: y 64 is 4 below the bottom edge.
TEST(DrawLabel, TextBoxHitIsZeroInsideAndEdgeDistanceOutside)
{
    const TDrawText text = MakeLabel<TDrawText>({50, 40, 150, 60});
    EXPECT_EQ(text.DistanceFromPix(100, 50), 0);
    EXPECT_EQ(text.DistanceFromPix(50, 40), 0);
    EXPECT_EQ(text.DistanceFromPix(150, 60), 0);
    EXPECT_EQ(text.DistanceFromPix(100, 64), 4);
    EXPECT_EQ(text.DistanceFromPix(40, 38), 10);
}

// Line picks a line label, otherwise a rectangle. Marks holds pixels that must turn black, NoMarks
// pixels that must stay white.
struct TMarkRow {
    const char* Name;
    bool Line;
    TBox Box;
    std::vector<QPoint> Marks;
    std::vector<QPoint> NoMarks;
};

std::ostream& operator<<(std::ostream& out, const TMarkRow& row) { return out << row.Name; }

class LabelSelectMarks : public ::testing::TestWithParam<TMarkRow> {};

std::unique_ptr<TDrawLabel> MakeMarkLabel(const TMarkRow& row)
{
    std::unique_ptr<TDrawLabel> label = CreateLabel(row.Line ? LabelCodeLine : LabelCodeRectangle);
    label->SetPoints(row.Box.X1, row.Box.Y1, row.Box.X2, row.Box.Y2);
    return label;
}

// The marks are inverted into the picture, so a second toggle must restore each pixel exactly. The
// pen mode has to be back at Copy in between, or later drawing on the canvas would invert as well.
TEST_P(LabelSelectMarks, AppearWhereTheRulesSayAndToggleAway)
{
    const TMarkRow& row = GetParam();
    const std::unique_ptr<TDrawLabel> label = MakeMarkLabel(row);
    TBitmap bmp;
    const QImage before = bmp.Image.copy();
    label->ToggleSelectMarks(bmp.Canvas);
    EXPECT_EQ(bmp.Canvas.PenMode(), TPenMode::Copy);
    for (const QPoint& p : row.Marks)
        EXPECT_EQ(bmp.Canvas.Pixel(p.x(), p.y()), clBlack) << p.x() << "," << p.y();
    for (const QPoint& p : row.NoMarks)
        EXPECT_TRUE(bmp.IsWhite(p.x(), p.y())) << p.x() << "," << p.y();
    label->ToggleSelectMarks(bmp.Canvas);
    EXPECT_EQ(bmp.Image, before);
}

// A side must exceed 8 pixels to earn a second mark: width 8 gives one, width 9 gives two. The
// short line shows that this goes by axis, because its diagonal is longer than 8 and still gets
// one mark. A line gains a middle mark when half its extent reaches 13: from 20 to 46 it sits at
// 33, but from 20 to 44 there is none. For the rising line the middle is 40 + 55 and 30 + 50.
const TMarkRow MarkRows[] = {
    {"SmallBoxOneMark", false, {50, 50, 58, 58}, {{50, 50}}, {{58, 50}, {50, 58}, {58, 58}}},
    {"WideBoxTwoMarks", false, {50, 50, 59, 58}, {{50, 50}, {59, 50}}, {{50, 58}, {59, 58}}},
    {"HighBoxTwoMarks", false, {50, 50, 58, 59}, {{50, 50}, {50, 59}}, {{58, 50}, {58, 59}}},
    {"LargeBoxFourMarks", false, {30, 30, 150, 120}, {{30, 30}, {150, 30}, {30, 120}, {150, 120}}, {{90, 75}}},
    {"ShortLineOneMark", true, {50, 50, 58, 58}, {{50, 50}}, {{58, 58}}},
    {"LineLongerThanEightTwoMarks", true, {50, 50, 59, 50}, {{50, 50}, {59, 50}}, {}},
    {"LineHalfTwelveNoMiddle", true, {20, 20, 44, 44}, {{20, 20}, {44, 44}}, {{32, 32}}},
    {"LineHalfThirteenMiddleMark", true, {20, 20, 46, 20}, {{20, 20}, {46, 20}, {33, 20}}, {}},
    {"RisingLineMiddleFromMinimum", true, {150, 30, 40, 130}, {{150, 30}, {40, 130}, {95, 80}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LabelSelectMarks, ::testing::ValuesIn(MarkRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(DrawLabel, MarkIsSixPixelSquareWithFivePixelPen)
{
    TBitmap bmp;
    // Both corners coincide, so a single mark is drawn around (100, 70).
    MakeLabel<TDrawRectangle>({100, 70, 100, 70}).ToggleSelectMarks(bmp.Canvas);
    // The box 97..102 with a 5-pixel pen reaching 2 pixels beyond its border.
    EXPECT_EQ(bmp.CountNonWhite(95, 65, 105, 75), bmp.CountNonWhite());
    EXPECT_FALSE(bmp.IsWhite(95, 70));
    EXPECT_FALSE(bmp.IsWhite(104, 70));
    EXPECT_FALSE(bmp.IsWhite(100, 65));
    EXPECT_FALSE(bmp.IsWhite(100, 74));
    // Columns 97 to 102 and rows 67 to 72 are solidly painted, 6 times 6 pixels.
    EXPECT_EQ(bmp.CountNonWhite(97, 67, 103, 73), 36);
}

// A line from x 10 to 50 paints columns 10 to 49, which is 40 pixels; the second endpoint stays
// white.
TEST(DrawLabel, LineCopyLeavesEndPointUnpainted)
{
    TBitmap bmp;
    MakeLabel<TDrawLine>({10, 20, 50, 20}).Draw(bmp.Canvas, TPenMode::Copy);
    EXPECT_EQ(bmp.Canvas.Pixel(10, 20), clBlack);
    EXPECT_EQ(bmp.Canvas.Pixel(49, 20), clBlack);
    EXPECT_TRUE(bmp.IsWhite(50, 20));
    EXPECT_EQ(bmp.CountNonWhite(), 40);
}

TEST(DrawLabel, RectangleCopyExcludesRightAndBottom)
{
    TBitmap bmp;
    MakeLabel<TDrawRectangle>({10, 10, 50, 40}).Draw(bmp.Canvas, TPenMode::Copy);
    EXPECT_EQ(bmp.Canvas.Pixel(10, 10), clBlack);
    EXPECT_EQ(bmp.Canvas.Pixel(49, 39), clBlack);
    EXPECT_TRUE(bmp.IsWhite(50, 39));
    EXPECT_TRUE(bmp.IsWhite(49, 40));
    EXPECT_TRUE(bmp.IsWhite(30, 25));
    // Two rows of 40 pixels and two columns of 28, the columns leaving out the corners already
    // counted in the rows.
    EXPECT_EQ(bmp.CountNonWhite(), 2 * 40 + 2 * 28);
}

TEST(DrawLabel, RoundRectCornerIsHalfTheBox)
{
    TBitmap bmp;
    MakeLabel<TDrawRoundRect>({10, 10, 111, 71}).Draw(bmp.Canvas, TPenMode::Copy);
    TBitmap reference;
    // The corner size is half of each side in whole numbers: 101 / 2 gives 50 and 61 / 2 gives 30.
    reference.Canvas.RoundRect(10, 10, 111, 71, 50, 30);
    EXPECT_EQ(bmp.Image, reference.Image);
    EXPECT_TRUE(bmp.IsWhite(10, 10));
    EXPECT_FALSE(bmp.IsWhite(60, 10));
    EXPECT_TRUE(bmp.IsWhite(20, 10));
}

struct TPenRow {
    const char* Name;
    int TypeCode;
    // The number of a TPenStyle; the test casts it to set up the reference canvas.
    std::uint8_t Style;
    TColor Color;
    int Width;
};

std::ostream& operator<<(std::ostream& out, const TPenRow& row) { return out << row.Name; }

class LabelDrawPen : public ::testing::TestWithParam<TPenRow> {};

// Paints the expected shape straight on the canvas, with pen settings left to the caller. Codes
// other than line, rectangle and ellipse fall through to the round rectangle, so a text label must
// not be passed here.
void DrawReference(TCanvas& canvas, int typeCode, TBox b)
{
    switch (typeCode) {
    case LabelCodeLine:
        canvas.MoveTo(b.X1, b.Y1);
        canvas.LineTo(b.X2, b.Y2);
        break;
    case LabelCodeRectangle: canvas.Rectangle(b.X1, b.Y1, b.X2, b.Y2); break;
    case LabelCodeEllipse: canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2); break;
    default: canvas.RoundRect(b.X1, b.Y1, b.X2, b.Y2, (b.X2 - b.X1) / 2, (b.Y2 - b.Y1) / 2); break;
    }
}

TEST_P(LabelDrawPen, UsesTheLabelsPenAndModeAndNotXorUndoes)
{
    const TPenRow& row = GetParam();
    const TBox box{20, 15, 170, 130};
    std::unique_ptr<TDrawLabel> label = CreateLabel(row.TypeCode);
    label->SetPoints(box.X1, box.Y1, box.X2, box.Y2);
    label->SetPen({row.Style, 0, row.Color, row.Width});
    TBitmap bmp;
    label->Draw(bmp.Canvas, TPenMode::Copy);
    TBitmap reference;
    reference.Canvas.SetPenStyle(static_cast<TPenStyle>(row.Style));
    reference.Canvas.SetPenColor(row.Color);
    reference.Canvas.SetPenWidth(row.Width);
    DrawReference(reference.Canvas, row.TypeCode, box);
    EXPECT_EQ(bmp.Image, reference.Image);
    // Guards against both bitmaps matching merely because nothing was drawn.
    EXPECT_GT(bmp.CountNonWhite(), 0);
    const QImage drawn = bmp.Image.copy();
    // Two NotXor passes over the same pixels cancel out, which lets a label be dragged over a
    // picture without damaging it.
    label->Draw(bmp.Canvas, TPenMode::NotXor);
    label->Draw(bmp.Canvas, TPenMode::NotXor);
    EXPECT_EQ(bmp.Image, drawn);
}

// Covers pen styles 0 to 4 and the four shapes that are drawn with a pen.
const TPenRow PenRows[] = {
    {"RedWideLine", LabelCodeLine, 0, clRed, 3},
    {"DashedLine", LabelCodeLine, 1, clBlue, 1},
    {"DottedRectangle", LabelCodeRectangle, 2, clGreen, 1},
    {"DashDotEllipse", LabelCodeEllipse, 3, clNavy, 2},
    {"DashDotDotRoundRect", LabelCodeRoundRect, 4, clMaroon, 4},
};

INSTANTIATE_TEST_SUITE_P(Rows, LabelDrawPen, ::testing::ValuesIn(PenRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// Text and origin are set before measuring, because the right and bottom edges come from the
// origin plus the text's size.
TDrawText MakeText(TCanvas& canvas)
{
    TDrawText text;
    text.SetText("Label 42");
    text.SetOrigin(30, 40);
    text.MeasureBox(canvas);
    return text;
}

TEST(DrawLabel, TextMeasuresBoxInItsOwnFont)
{
    TBitmap bmp;
    // The canvas starts with a different, larger font. Measuring must use the label's own font and
    // then give the canvas its font back.
    TFontSpec other = CreateSystemFont();
    other.Size = 20;
    bmp.Canvas.SetFont(other);
    const int otherWidth = bmp.Canvas.TextWidth("Label 42");
    const TDrawText text = MakeText(bmp.Canvas);
    EXPECT_EQ(bmp.Canvas.Font(), other);
    bmp.Canvas.SetFont(text.TextFont());
    EXPECT_EQ(text.X2(), 30 + bmp.Canvas.TextWidth("Label 42"));
    EXPECT_EQ(text.Y2(), 40 + bmp.Canvas.TextHeight("Label 42"));
    // Would fail if the box had been measured in the canvas's size 20 font.
    EXPECT_LT(text.X2() - text.X1(), otherWidth);
}

TEST(DrawLabel, TextCopyWritesTextInsideItsBox)
{
    TBitmap bmp;
    TDrawText text = MakeText(bmp.Canvas);
    TFontSpec font = text.TextFont();
    font.Color = clRed;
    // Changing the colour after measuring is fine here, since colour does not alter the text's
    // size.
    text.SetTextFont(font);
    text.Draw(bmp.Canvas, TPenMode::Copy);
    EXPECT_GT(bmp.CountNonWhite(text.X1(), text.Y1(), text.X2(), text.Y2()), 0);
    // The count inside the box equals the count for the whole bitmap, so no glyph pixel falls
    // outside.
    EXPECT_EQ(bmp.CountNonWhite(text.X1(), text.Y1(), text.X2(), text.Y2()), bmp.CountNonWhite());
    TBitmap reference;
    reference.Canvas.SetFont(text.TextFont());
    reference.Canvas.TextOut(30, 40, "Label 42");
    EXPECT_EQ(bmp.Image, reference.Image);
}

// In a mode other than Copy the label shows a dotted frame in place of its text. The red font must
// leave no trace in it, as the reference is drawn without setting a pen colour.
TEST(DrawLabel, TextOtherModeDrawsDottedBoxInsteadOfText)
{
    TBitmap bmp;
    TDrawText text = MakeText(bmp.Canvas);
    TFontSpec font = text.TextFont();
    font.Color = clRed;
    text.SetTextFont(font);
    text.Draw(bmp.Canvas, TPenMode::NotXor);
    TBitmap reference;
    reference.Canvas.SetPenMode(TPenMode::NotXor);
    reference.Canvas.SetPenStyle(TPenStyle::Dot);
    reference.Canvas.Rectangle(text.X1(), text.Y1(), text.X2(), text.Y2());
    EXPECT_EQ(bmp.Image, reference.Image);
    EXPECT_EQ(bmp.CountNonWhite(text.X1() + 1, text.Y1() + 1, text.X2() - 1, text.Y2() - 1), 0);
    // The frame's full length in pixels, with the four corners counted once. A dotted pen paints
    // roughly half of it, hence the bounds of one and two thirds.
    const int outline = 2 * (text.X2() - text.X1()) + 2 * (text.Y2() - text.Y1()) - 4;
    EXPECT_GT(bmp.CountNonWhite(), outline / 3);
    EXPECT_LT(bmp.CountNonWhite(), outline * 2 / 3);
    text.Draw(bmp.Canvas, TPenMode::NotXor);
    EXPECT_EQ(bmp.CountNonWhite(), 0);
}

// 300 characters are cut to 255 without an error, and a later short text replaces the long one
// completely.
TEST(DrawLabel, TextIsCutTo255Characters)
{
    TDrawText text;
    text.SetText(std::string(300, 'x'));
    EXPECT_EQ(text.Text().size(), 255u);
    text.SetText("short");
    EXPECT_EQ(text.Text(), "short");
}

// BoxOn is the answer expected for rectangle and text labels, LineOn for a line between the same
// corners.
struct TOnBmpRow {
    const char* Name;
    TBox Box;
    bool BoxOn;
    bool LineOn;
};

std::ostream& operator<<(std::ostream& out, const TOnBmpRow& row) { return out << row.Name; }

class LabelOnBitmap : public ::testing::TestWithParam<TOnBmpRow> {};

// On a 200 by 150 bitmap the last column is 199, so a box starting there overlaps and one starting
// at 200 does not; a box ending at column 0 still counts. The line is also tried from its other
// end, which must not change the answer.
TEST_P(LabelOnBitmap, OverlapsTheBitmap)
{
    const TOnBmpRow& row = GetParam();
    EXPECT_EQ(MakeLabel<TDrawRectangle>(row.Box).IsLabelOnBmp(QSize(200, 150)), row.BoxOn);
    EXPECT_EQ(MakeLabel<TDrawText>(row.Box).IsLabelOnBmp(QSize(200, 150)), row.BoxOn);
    EXPECT_EQ(MakeLabel<TDrawLine>(row.Box).IsLabelOnBmp(QSize(200, 150)), row.LineOn);
    const TBox reversed{row.Box.X2, row.Box.Y2, row.Box.X1, row.Box.Y1};
    EXPECT_EQ(MakeLabel<TDrawLine>(reversed).IsLabelOnBmp(QSize(200, 150)), row.LineOn) << "reversed";
}

// Boxes are normalised; the line runs corner to corner of the same box.
const TOnBmpRow OnBmpRows[] = {
    {"Inside", {10, 10, 50, 40}, true, true},
    {"StraddlesLeft", {-30, 10, 20, 40}, true, true},
    {"StraddlesBottomRight", {180, 140, 260, 200}, true, true},
    {"CoversBitmap", {-10, -10, 300, 300}, true, true},
    {"TouchesLeftColumn", {-30, 10, 0, 40}, true, true},
    {"TouchesLastColumn", {199, 10, 240, 40}, true, true},
    {"JustRightOfBitmap", {200, 10, 240, 40}, false, false},
    {"Above", {10, -40, 50, -1}, false, false},
    {"Below", {10, 150, 50, 190}, false, false},
    {"CornerBoxLineMissesBitmap", {-30, -30, 10, -5}, false, false},
    {"LineCutsOffCorner", {-30, -30, 30, 10}, true, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, LabelOnBitmap, ::testing::ValuesIn(OnBmpRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(DrawLabel, LineOnBitmapFollowsTheSegmentNotItsBox)
{
    // The box overlaps the bitmap's top-left corner but the segment passes beside it.
    EXPECT_FALSE(MakeLabel<TDrawLine>({-20, 10, 10, -20}).IsLabelOnBmp(QSize(200, 150)));
    // This segment passes exactly through pixel (0, 0), and touching one pixel is enough.
    EXPECT_TRUE(MakeLabel<TDrawLine>({-10, 10, 10, -10}).IsLabelOnBmp(QSize(200, 150)));
    EXPECT_TRUE(MakeLabel<TDrawRectangle>({-20, -20, 10, 10}).IsLabelOnBmp(QSize(200, 150)));
    EXPECT_TRUE(MakeLabel<TDrawLine>({100, 160, 300, -100}).IsLabelOnBmp(QSize(200, 150)));
    // At column 199 this segment is at height 150.5, just below the last row 149, so it misses the
    // bottom right corner although its box overlaps.
    EXPECT_FALSE(MakeLabel<TDrawLine>({180, 160, 300, 100}).IsLabelOnBmp(QSize(200, 150)));
    // Both ends lie outside while the middle crosses the bitmap. The test must not clip the
    // label's own points, which are checked afterwards.
    const TDrawLine line = MakeLabel<TDrawLine>({-50, 70, 250, 80});
    EXPECT_TRUE(line.IsLabelOnBmp(QSize(200, 150)));
    EXPECT_EQ(line.X1(), -50);
    EXPECT_EQ(line.X2(), 250);
}

struct TStayRow {
    const char* Name;
    TBox Box;
    TBox Expected;
};

std::ostream& operator<<(std::ostream& out, const TStayRow& row) { return out << row.Name; }

class LabelTextStaysOnBitmap : public ::testing::TestWithParam<TStayRow> {};

// An axis is shifted only when the text is wholly off the bitmap along it, so a straddling label
// keeps its place. Afterwards the label must overlap the bitmap.
TEST_P(LabelTextStaysOnBitmap, ShiftsOnlyAxesWhollyOff)
{
    const TStayRow& row = GetParam();
    TDrawText text = MakeLabel<TDrawText>(row.Box);
    text.ForceTextToStayOnBmp(QSize(200, 150));
    EXPECT_EQ(text.X1(), row.Expected.X1);
    EXPECT_EQ(text.Y1(), row.Expected.Y1);
    EXPECT_EQ(text.X2(), row.Expected.X2);
    EXPECT_EQ(text.Y2(), row.Expected.Y2);
    EXPECT_TRUE(text.IsLabelOnBmp(QSize(200, 150)));
}

// The shift keeps the size and leaves one column or row visible. Off the right, 250 to 300 becomes
// 199 to 249; off the left, -80 to -30 becomes -50 to 0. The last row moves both axes at once.
const TStayRow StayRows[] = {
    {"InsideUnchanged", {10, 10, 60, 25}, {10, 10, 60, 25}},
    {"StraddlingRightUnchanged", {180, 10, 230, 25}, {180, 10, 230, 25}},
    {"OffRightKeepsOneColumn", {250, 10, 300, 25}, {199, 10, 249, 25}},
    {"OffLeftKeepsOneColumn", {-80, 10, -30, 25}, {-50, 10, 0, 25}},
    {"OffBottomKeepsOneRow", {10, 170, 60, 185}, {10, 149, 60, 164}},
    {"OffTopKeepsOneRow", {10, -40, 60, -25}, {10, -15, 60, 0}},
    {"OffBothAxes", {300, -40, 350, -25}, {199, -15, 249, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LabelTextStaysOnBitmap, ::testing::ValuesIn(StayRows),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace curvex
