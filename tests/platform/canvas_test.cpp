/*
 * Checks what TCanvas paints into a 32-bit QImage: lines, polylines, figures, brushes, flood
 * fills, text and copies. Tests usually draw on a Blank or Noise bitmap and then judge it pixel by
 * pixel, against a list of coordinates, a formula or a second bitmap drawn another way. NotXor
 * serves as a probe for double painting: black over white gives black the first time and white
 * again the second, so a match with Copy mode shows that pixels were painted once. PenCases,
 * Figures and Hatches are shared tables, and a row added to one runs in each test that loops over
 * it.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include <sys/resource.h>

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace curvex {
namespace {

using TPixels = std::vector<std::pair<int, int>>; // (x, y), sorted by y then x

// The fill goes through ToRgb32 as At goes through FromRgb32, so tests can compare in TColor and
// need not know how the bitmap orders its channels.
QImage Blank(int width, int height, TColor color = clWhite)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToRgb32(color));
    return image;
}

// Every pixel a different colour, so that a stray write shows.
QImage Noise(int width, int height, unsigned seed = 7)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The standard fixes the sequence of mt19937, so a seed gives the same bitmap on each run and
    // a failure can be repeated.
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return image;
}

// Does not check bounds; callers keep x and y inside the image or ask valid() first.
TColor At(const QImage& image, int x, int y) { return FromRgb32(image.pixel(x, y)); }

// Scans row by row from the left, so the result is already in the order of TPixels and can be
// compared with an expected list without sorting.
TPixels Where(const QImage& image, const std::function<bool(TColor)>& test)
{
    TPixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(At(image, x, y)))
                pixels.emplace_back(x, y);
    return pixels;
}

TPixels WhereColor(const QImage& image, TColor color)
{
    return Where(image, [color](TColor c) { return c == color; });
}

// Counts the pixels that differ. Bitmaps of different size give -1, which fails both a check for 0
// and a check for more than 0.
int Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Puts pixels into the order Where returns, y first and then x, for lists that were appended to or
// gathered in another order.
TPixels Sorted(TPixels pixels)
{
    std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return pixels;
}

// Draws with the canvas's initial pen, which the tests take to be black, solid and one pixel wide.
// The default size of 41 makes 0 to 40 valid coordinates, so a line between such points is not
// clipped.
TPixels DrawnLine(QPoint from, QPoint to, int size = 41)
{
    QImage image = Blank(size, size);
    TCanvas canvas(image);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    return WhereColor(image, clBlack);
}

struct TPenCase {
    const char* Name;
    int Width;
    TPenStyle Style;
};

// Solid and broken styles, one-pixel and wide pens, and both even and odd widths, since a wide pen
// cannot be centred on a pixel when its width is even.
const TPenCase PenCases[] = {
    {"solid1", 1, TPenStyle::Solid},           {"dash1", 1, TPenStyle::Dash},   {"dot1", 1, TPenStyle::Dot},
    {"dashDot1", 1, TPenStyle::DashDot},       {"solid2", 2, TPenStyle::Solid}, {"solid3", 3, TPenStyle::Solid},
    {"dashDotDot4", 4, TPenStyle::DashDotDot}, {"solid7", 7, TPenStyle::Solid},
};

// Sets all four pen properties, so nothing is left over from an earlier use of the same canvas.
void UsePen(TCanvas& canvas, const TPenCase& pen, TPenMode mode, TColor color = clBlack)
{
    canvas.SetPenWidth(pen.Width);
    canvas.SetPenStyle(pen.Style);
    canvas.SetPenMode(mode);
    canvas.SetPenColor(color);
}

// End points seen from (20, 20): the four axes, the eight octants between them and the four
// diagonals. Each is 10 pixels away along its longer axis; the octant ends are 4 away along the
// shorter one, as (30, 24) is.
const std::pair<const char*, QPoint> LineEnds[] = {
    {"east", {30, 20}},       {"west", {10, 20}},       {"south", {20, 30}},      {"north", {20, 10}},
    {"eastSouth", {30, 24}},  {"eastNorth", {30, 16}},  {"westSouth", {10, 24}},  {"westNorth", {10, 16}},
    {"southEast", {24, 30}},  {"southWest", {16, 30}},  {"northEast", {24, 10}},  {"northWest", {16, 10}},
    {"diagonalSE", {30, 30}}, {"diagonalNW", {10, 10}}, {"diagonalNE", {30, 10}}, {"diagonalSW", {10, 30}},
};

TEST(CanvasLine, PaintsOnePixelPerStepAndNotTheEndPoint)
{
    const QPoint start(20, 20);
    for (const auto& [name, end] : LineEnds) {
        SCOPED_TRACE(name);
        const TPixels pixels = DrawnLine(start, end);
        // A line advances one pixel at a time along its longer axis, so (20, 20) to (30, 24) takes
        // max(10, 4) = 10 steps and paints 10 pixels, the start included and the end left out.
        const int steps = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
        EXPECT_EQ(static_cast<int>(pixels.size()), steps);
        EXPECT_NE(std::find(pixels.begin(), pixels.end(), std::pair(start.x(), start.y())), pixels.end());
        EXPECT_EQ(std::find(pixels.begin(), pixels.end(), std::pair(end.x(), end.y())), pixels.end());
        // No pixel may lie outside the box spanned by the two end points, which would show a
        // rounding error that carries the line past them.
        for (const auto& [x, y] : pixels) {
            EXPECT_LE(std::min(start.x(), end.x()), x);
            EXPECT_LE(x, std::max(start.x(), end.x()));
            EXPECT_LE(std::min(start.y(), end.y()), y);
            EXPECT_LE(y, std::max(start.y(), end.y()));
        }
    }
}

TEST(CanvasLine, HorizontalLineStopsBeforeItsEnd)
{
    TPixels expected;
    for (int x = 0; x < 10; ++x)
        expected.emplace_back(x, 5);
    EXPECT_EQ(DrawnLine({0, 5}, {10, 5}), expected);
}

TEST(CanvasLine, TakesTheNearestPixelAndRoundsHalvesUp)
{
    // y = 0.3 x; x = 5 gives 1.5, which rounds to 2.
    const TPixels expected{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 3}};
    // Likewise x = 4 gives 1.2 and stays on row 1, while x = 9 gives 2.7 and goes to row 3. The
    // end point (10, 3) is missing from the list because it is not painted.
    EXPECT_EQ(Sorted(DrawnLine({0, 0}, {10, 3})), expected);
}

TEST(CanvasLine, BothDirectionsPaintTheSamePixels)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(0, 40);
    for (int i = 0; i < 300; ++i) {
        const QPoint a(coordinate(random), coordinate(random)), b(coordinate(random), coordinate(random));
        // A line of no length paints nothing in either direction and has a test of its own.
        if (a == b)
            continue;
        SCOPED_TRACE(testing::Message() << a.x() << "," << a.y() << " - " << b.x() << "," << b.y());
        TPixels forward = DrawnLine(a, b), backward = DrawnLine(b, a);
        // Each direction leaves out its own end point: forward lacks b and backward lacks a. With
        // those added, both lists must hold the same pixels, so the rounding of halves may not
        // depend on the direction.
        forward.emplace_back(b.x(), b.y());
        backward.emplace_back(a.x(), a.y());
        EXPECT_EQ(Sorted(forward), Sorted(backward));
    }
}

TEST(CanvasLine, ZeroLengthPaintsNothingAndMovesThePen)
{
    QImage image = Blank(10, 10);
    TCanvas canvas(image);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    const QPoint single(7, 2);
    // One point makes no segment, but the pen still has to move there.
    canvas.Polyline(&single, 1);
    EXPECT_EQ(canvas.PenPos(), single);
    // A wide pen must not leave a dot either, although its disk would cover pixels around the
    // point.
    canvas.SetPenWidth(5);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_TRUE(WhereColor(image, clBlack).empty());
}

TEST(CanvasLine, PenWidthIsClamped)
{
    QImage image = Blank(4, 4);
    TCanvas canvas(image);
    // Zero is raised to 1 and 1 << 30 is lowered to the maximum, so a width read back is within
    // the range from 1 to MaxPenWidth.
    canvas.SetPenWidth(0);
    EXPECT_EQ(canvas.PenWidth(), 1);
    canvas.SetPenWidth(1 << 30);
    EXPECT_EQ(canvas.PenWidth(), TCanvas::MaxPenWidth);
}

TEST(CanvasLine, LineToMovesThePen)
{
    QImage image = Blank(10, 10);
    TCanvas canvas(image);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 3);
    EXPECT_EQ(canvas.PenPos(), QPoint(5, 3));
    canvas.LineTo(8, 8);
    // The first line leaves out its end (5, 3), and the second paints that pixel as its start.
    // Joined lines therefore have no gap and paint no joint twice.
    EXPECT_EQ(At(image, 5, 3), clBlack);
    EXPECT_EQ(At(image, 8, 8), clWhite);
}

// The general path (NotXor) must paint the pixels the fast path does: black
// NotXor over white gives black.
TEST(CanvasLine, FastAndGeneralPathsAgree)
{
    const std::pair<const char*, std::pair<QPoint, QPoint>> lines[] = {
        {"horizontal", {{3, 7}, {35, 7}}},    {"vertical", {{9, 38}, {9, 1}}}, {"diagonal", {{2, 2}, {38, 38}}},
        {"antidiagonal", {{38, 2}, {2, 38}}}, {"shallow", {{0, 4}, {40, 17}}}, {"steep", {{31, 40}, {20, 0}}},
        {"clipped", {{-50, -20}, {90, 60}}},
    };
    for (const auto& [name, line] : lines) {
        SCOPED_TRACE(name);
        QImage fast = Blank(41, 41), general = Blank(41, 41);
        TCanvas fastCanvas(fast), generalCanvas(general);
        // Only the pen mode differs between the two canvases. It sends the second one through the
        // general path without changing the expected colours.
        generalCanvas.SetPenMode(TPenMode::NotXor);
        for (TCanvas* canvas : {&fastCanvas, &generalCanvas}) {
            canvas->MoveTo(line.first.x(), line.first.y());
            canvas->LineTo(line.second.x(), line.second.y());
        }
        // Two blank bitmaps would agree as well, so make sure that the line was drawn.
        EXPECT_FALSE(WhereColor(fast, clBlack).empty());
        EXPECT_EQ(Differences(fast, general), 0);
    }
}

// A step to the next column, as curves are drawn, paints what the general
// walk paints: short and steep steps both ways, and steps that leave the
// bitmap at any edge.
TEST(CanvasLine, StepsToTheNextColumnPaintWhatTheWalkPaints)
{
    // The columns cover a step that enters from the left edge (-1 to 0), steps inside, the last
    // one inside (39 to 40) and one that leaves on the right (40 to 41).
    for (const int x : {-1, 0, 17, 39, 40}) {
        for (int y0 = -30; y0 <= 70; y0 += 7) {
            // Both heights run beyond the rows 0 to 40, so a step can start, end or lie wholly
            // above or below the bitmap.
            for (int y1 = -45; y1 <= 85; ++y1) {
                SCOPED_TRACE(testing::Message() << x << "," << y0 << " - " << x + 1 << "," << y1);
                QImage fast = Blank(41, 41), general = Blank(41, 41);
                TCanvas fastCanvas(fast), generalCanvas(general);
                generalCanvas.SetPenMode(TPenMode::NotXor);
                const QPoint points[] = {{x, y0}, {x + 1, y1}};
                fastCanvas.Polyline(points, 2);
                generalCanvas.Polyline(points, 2);
                // ASSERT stops at the first difference; the loops make 5 * 15 * 131 = 9825 pairs,
                // and one mistake could otherwise be reported thousands of times.
                ASSERT_EQ(Differences(fast, general), 0);
            }
        }
    }
}

// A wide pen keeps the one-pixel line's centre pixels: a horizontal line of
// width 3 covers the rows above and below and reaches one pixel past each end.
TEST(CanvasLine, WidePenIsTheOnePixelLineThickened)
{
    QImage image = Blank(20, 12);
    TCanvas canvas(image);
    canvas.SetPenWidth(3);
    canvas.MoveTo(5, 5);
    canvas.LineTo(15, 5);
    TPixels expected;
    // The thin line has its centres at x = 5 to 14, without the end point 15. One pixel more on
    // each side gives columns 4 to 15 and rows 4 to 6, 36 pixels in all.
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 15; ++x)
            expected.emplace_back(x, y);
    EXPECT_EQ(WhereColor(image, clBlack), expected);
}

TEST(CanvasLine, ClippedLinesPaintWhatTheUnclippedOnesShow)
{
    const std::pair<QPoint, QPoint> lines[] = {{{-70, -13}, {95, 52}}, {{20, -90}, {-9, 77}}, {{-30, 10}, {80, 10}}};
    for (const TPenCase& pen : PenCases) {
        for (const auto& [from, to] : lines) {
            SCOPED_TRACE(testing::Message() << pen.Name << " from " << from.x() << "," << from.y());
            QImage small = Blank(40, 40), large = Blank(240, 240);
            TCanvas smallCanvas(small), largeCanvas(large);
            UsePen(smallCanvas, pen, TPenMode::Copy);
            UsePen(largeCanvas, pen, TPenMode::Copy);
            smallCanvas.MoveTo(from.x(), from.y());
            smallCanvas.LineTo(to.x(), to.y());
            // The same line moved by 100 in both directions lies wholly inside the large bitmap,
            // and its part from (100, 100) shows what the small one should. For broken styles this
            // holds only if the dashes are counted from the real start of the line, not from the
            // point where it enters the bitmap.
            largeCanvas.MoveTo(from.x() + 100, from.y() + 100);
            largeCanvas.LineTo(to.x() + 100, to.y() + 100);
            EXPECT_EQ(Differences(small, large.copy(100, 100, 40, 40)), 0);
        }
    }
}

// The distance between the smallest and the largest int does not fit in an int, so the clipping
// has to compute in a wider type.
TEST(CanvasLine, HugeCoordinatesAreClipped)
{
    QImage image = Blank(30, 20);
    TCanvas canvas(image);
    canvas.MoveTo(std::numeric_limits<int>::min(), 5);
    canvas.LineTo(std::numeric_limits<int>::max(), 5);
    // Each of the 30 columns is painted once on row 5, and nothing else is.
    EXPECT_EQ(WhereColor(image, clBlack).size(), 30u);
    canvas.SetPenWidth(4);
    canvas.MoveTo(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    canvas.LineTo(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    // The wide diagonal crosses the bitmap too, so more than the 30 pixels of the first line must
    // now be black.
    EXPECT_GT(WhereColor(image, clBlack).size(), 30u);
}

// Painted columns of a horizontal one-pixel line from x = 0 in each style.
TEST(CanvasLine, DashPatternsForWidthOne)
{
    // Runs of pixels, on and off in turn: Dash 18 and 6; Dot 3 and 3; DashDot 9, 6, 3 and 6;
    // DashDotDot 9, 3, 3, 3, 3 and 3. Apart from Dot, which repeats after 6 pixels, the broken
    // styles repeat after 24.
    const std::pair<TPenStyle, std::function<bool(int)>> styles[] = {
        {TPenStyle::Solid, [](int) { return true; }},
        {TPenStyle::Dash, [](int x) { return x % 24 < 18; }},
        {TPenStyle::Dot, [](int x) { return x % 6 < 3; }},
        {TPenStyle::DashDot, [](int x) { return x % 24 < 9 || (x % 24 >= 15 && x % 24 < 18); }},
        {TPenStyle::DashDotDot,
         [](int x) { return x % 24 < 9 || (x % 24 >= 12 && x % 24 < 15) || (x % 24 >= 18 && x % 24 < 21); }},
    };
    for (const auto& [style, on] : styles) {
        SCOPED_TRACE(static_cast<int>(style));
        // Both modes give black on white here, so one expectation serves the fast path and the
        // general one.
        for (const TPenMode mode : {TPenMode::Copy, TPenMode::NotXor}) {
            QImage image = Blank(100, 3);
            TCanvas canvas(image);
            canvas.SetPenStyle(style);
            canvas.SetPenMode(mode);
            canvas.MoveTo(0, 1);
            canvas.LineTo(100, 1);
            for (int x = 0; x < 100; ++x)
                EXPECT_EQ(At(image, x, 1), on(x) ? clBlack : clWhite) << "x = " << x;
        }
    }
}

// The pattern counts pixel steps from the start, not coordinates or true length. The line runs
// from right to left, so step 3, the first one of a gap, is at (26, 3).
TEST(CanvasLine, DashesFollowThePixelStepsOfADiagonal)
{
    QImage image = Blank(30, 30);
    TCanvas canvas(image);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.MoveTo(29, 0);
    canvas.LineTo(0, 29);
    for (int step = 0; step < 29; ++step)
        EXPECT_EQ(At(image, 29 - step, step), step % 6 < 3 ? clBlack : clWhite) << "step " << step;
}

TEST(CanvasLine, PatternRestartsAtEachLineTo)
{
    QImage image = Blank(40, 3);
    TCanvas canvas(image);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.MoveTo(0, 1);
    canvas.LineTo(4, 1);
    canvas.LineTo(20, 1);
    // The first line paints 0 to 2 and leaves a gap at 3. The second begins a new dot at 4, where
    // a pattern carried on from x = 0 would still be in its gap until 6.
    const TPixels expected{{0, 1},  {1, 1},  {2, 1},  {4, 1},  {5, 1},  {6, 1},
                           {10, 1}, {11, 1}, {12, 1}, {16, 1}, {17, 1}, {18, 1}};
    EXPECT_EQ(WhereColor(image, clBlack), expected);
}

// Width 3: on for 54 steps, off for 18; the disk reaches one pixel further.
TEST(CanvasLine, WideDashesAreScaledByTheWidth)
{
    QImage image = Blank(200, 9);
    TCanvas canvas(image);
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(TPenStyle::Dash);
    canvas.MoveTo(10, 4);
    canvas.LineTo(190, 4);
    for (int x = 0; x < 200; ++x) {
        const int step = x - 10;
        // The period is 54 + 18 = 72 steps, so the dashes hold steps 0 to 53, 72 to 125 and 144 to
        // 179, the last one cut short by the end of the line. Widening each by one step on both
        // sides gives these ranges.
        const bool near = (step >= -1 && step <= 54) || (step >= 71 && step <= 126) || (step >= 143 && step <= 180);
        EXPECT_EQ(At(image, x, 4), near ? clBlack : clWhite) << "x = " << x;
    }
}

// The path crosses itself and runs back over part of its first segment: (36, 3) to (20, 3) covers
// x = 20 to 30 on row 3 again. Drawn segment by segment, those pixels would be painted twice.
const QPoint Zigzag[] = {{3, 3}, {30, 3}, {30, 30}, {5, 12}, {36, 20}, {36, 3}, {20, 3}, {20, 38}};

TEST(CanvasPolyline, PaintsEveryPixelOnceAndNotTheLastPoint)
{
    for (const TPenCase& pen : PenCases) {
        SCOPED_TRACE(pen.Name);
        QImage copied = Blank(41, 41), inverted = Blank(41, 41);
        TCanvas copyCanvas(copied), notXorCanvas(inverted);
        UsePen(copyCanvas, pen, TPenMode::Copy);
        UsePen(notXorCanvas, pen, TPenMode::NotXor);
        copyCanvas.Polyline(Zigzag, std::size(Zigzag));
        notXorCanvas.Polyline(Zigzag, std::size(Zigzag));
        // A pixel painted twice is black in Copy mode but white again in NotXor, so equal bitmaps
        // show that crossings, overlaps and joints were painted once.
        EXPECT_EQ(Differences(copied, inverted), 0);
        EXPECT_EQ(notXorCanvas.PenPos(), QPoint(20, 38));
        // Checked for thin pens only, since the disk of a wide pen at the last step also covers
        // the end point.
        if (pen.Width == 1) {
            EXPECT_EQ(At(copied, 20, 38), clWhite);
        }
    }
}

TEST(CanvasPolyline, MatchesItsSegmentsForAOnePixelPen)
{
    QImage joined = Blank(41, 41), separate = Blank(41, 41);
    TCanvas joinedCanvas(joined), separateCanvas(separate);
    joinedCanvas.Polyline(Zigzag, std::size(Zigzag));
    separateCanvas.MoveTo(Zigzag[0].x(), Zigzag[0].y());
    // The loop begins with the first point again; that LineTo has no length and paints nothing.
    for (const QPoint& point : Zigzag)
        separateCanvas.LineTo(point.x(), point.y());
    EXPECT_EQ(Differences(joined, separate), 0);
}

// Works on each channel by itself. Red is 0x12 ^ 0x30 = 0x22, inverted 0xDD; green is 0xF0 ^ 0x0F
// = 0xFF, inverted 0x00; blue is 0x0F ^ 0xFF = 0xF0, inverted 0x0F.
TEST(CanvasNotXor, IsNotOfSourceXorDestinationPerChannel)
{
    QImage image = Blank(4, 1, MakeColor(0x12, 0xF0, 0x0F));
    TCanvas canvas(image);
    canvas.SetPenMode(TPenMode::NotXor);
    canvas.SetPenColor(MakeColor(0x30, 0x0F, 0xFF));
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    EXPECT_EQ(At(image, 0, 0), MakeColor(0xFF - (0x12 ^ 0x30), 0x00, 0x0F));
    // The line from 0 to 2 paints pixels 0 and 1, so this one keeps its colour.
    EXPECT_EQ(At(image, 2, 0), MakeColor(0x12, 0xF0, 0x0F));
    // The inversion must leave the top byte of the pixel alone.
    EXPECT_EQ(image.pixel(0, 0) >> 24, 0xFFu);
}

// Inverting the XOR with the same colour a second time gives the old value back, whatever it was,
// so the second drawing removes the first. This needs both drawings to touch the same pixels with
// the same colours, for the outline as well as the fill.
TEST(CanvasNotXor, DrawingTwiceRestoresTheBitmap)
{
    // The line starts left of the bitmap and the rounded rectangle has its corners swapped, so
    // clipping and the ordering of corners must also be the same in both drawings.
    const std::pair<const char*, std::function<void(TCanvas&)>> figures[] =
        {
            {"line",
             [](TCanvas& c) {
        c.MoveTo(-5, 7);
        c.LineTo(37, 29);
             }},
            {"polyline", [](TCanvas& c) { c.Polyline(Zigzag, std::size(Zigzag)); }},
            {"rectangle", [](TCanvas& c) { c.Rectangle(4, 6, 33, 29); }},
            {"ellipse", [](TCanvas& c) { c.Ellipse(2, 5, 38, 31); }},
            {"roundRect", [](TCanvas& c) { c.RoundRect(30, 35, 3, 4, 12, 9); }},
    };
    const TBrushStyle brushes[] = {TBrushStyle::Clear, TBrushStyle::Solid, TBrushStyle::DiagCross};
    for (const auto& [name, draw] : figures) {
        for (const TPenCase& pen : PenCases) {
            for (const TBrushStyle brush : brushes) {
                SCOPED_TRACE(testing::Message() << name << " " << pen.Name << " brush " << static_cast<int>(brush));
                const QImage original = Noise(40, 40);
                QImage image = original;
                TCanvas canvas(image);
                UsePen(canvas, pen, TPenMode::NotXor, MakeColor(0x35, 0xC2, 0x7A));
                canvas.SetBrushStyle(brush);
                canvas.SetBrushColor(MakeColor(0x81, 0x18, 0xE4));
                draw(canvas);
                // Without this check a figure that paints nothing would pass the test.
                EXPECT_GT(Differences(image, original), 0);
                draw(canvas);
                EXPECT_EQ(Differences(image, original), 0);
            }
        }
    }
}

TEST(CanvasNotXor, FiguresMatchTheirCopyModeForm)
{
    for (const TPenCase& pen : PenCases) {
        SCOPED_TRACE(pen.Name);
        QImage copied = Blank(41, 41), inverted = Blank(41, 41);
        TCanvas copyCanvas(copied), notXorCanvas(inverted);
        UsePen(copyCanvas, pen, TPenMode::Copy);
        UsePen(notXorCanvas, pen, TPenMode::NotXor);
        for (TCanvas* canvas : {&copyCanvas, &notXorCanvas}) {
            // With no fill only the outline is compared: a pixel that it paints twice, at a corner
            // for example, would be white in the NotXor bitmap.
            canvas->SetBrushStyle(TBrushStyle::Clear);
            // The boxes leave columns 15 to 21 free between them as room for the wide pens; where
            // two outlines overlapped, NotXor would turn the pixels white again.
            canvas->Rectangle(2, 3, 15, 25);
            canvas->Ellipse(22, 12, 39, 40);
        }
        EXPECT_EQ(Differences(copied, inverted), 0);
    }
}

// PaintedBox returns it with both edges painted. The tests that keep figure arguments in it use
// Right and Bottom as the figures do, one past the last painted pixel.
struct TBox {
    int Left, Top, Right, Bottom; // inclusive
};

// If nothing was painted, the start values come back, with Left at the image width and Right at
// -1, so Left is greater than Right.
TBox PaintedBox(const QImage& image, TColor background)
{
    TBox box{image.width(), image.height(), -1, -1};
    for (const auto& [x, y] : Where(image, [background](TColor c) { return c != background; })) {
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
    }
    return box;
}

struct TFigureCase {
    const char* Name;
    std::function<void(TCanvas&, int, int, int, int)> Draw;
};

// The rounded rectangle gets a fixed corner size of 8 by 6, so that all three figures can be
// called with a box alone.
const TFigureCase Figures[] = {
    {"rectangle", [](TCanvas& c, int x1, int y1, int x2, int y2) { c.Rectangle(x1, y1, x2, y2); }},
    {"ellipse", [](TCanvas& c, int x1, int y1, int x2, int y2) { c.Ellipse(x1, y1, x2, y2); }},
    {"roundRect", [](TCanvas& c, int x1, int y1, int x2, int y2) { c.RoundRect(x1, y1, x2, y2, 8, 6); }},
};

TEST(CanvasFigure, BoxExcludesRightAndBottomEdge)
{
    // From a single pixel up to the whole bitmap. For the swapped box (30, 28) to (8, 3) the
    // painted columns are 8 to 29 and the rows 3 to 27, the same as with ordered corners.
    const std::pair<const char*, TBox> boxes[] = {
        {"square", {5, 5, 25, 25}}, {"wide", {2, 10, 38, 16}}, {"tall", {17, 1, 22, 39}}, {"flat", {0, 20, 40, 22}},
        {"thin", {20, 0, 22, 40}},  {"odd", {3, 4, 10, 13}},   {"single", {6, 6, 7, 7}},  {"swapped", {30, 28, 8, 3}},
    };
    for (const TFigureCase& figure : Figures) {
        for (const auto& [name, box] : boxes) {
            for (const TBrushStyle brush : {TBrushStyle::Clear, TBrushStyle::Solid}) {
                SCOPED_TRACE(testing::Message() << figure.Name << " " << name << " brush " << static_cast<int>(brush));
                QImage image = Blank(40, 40);
                TCanvas canvas(image);
                canvas.SetBrushStyle(brush);
                canvas.SetBrushColor(clRed);
                figure.Draw(canvas, box.Left, box.Top, box.Right, box.Bottom);
                const TBox painted = PaintedBox(image, clWhite);
                // The smaller coordinate is painted and the larger one is not, in whichever order
                // they were given.
                EXPECT_EQ(painted.Left, std::min(box.Left, box.Right));
                EXPECT_EQ(painted.Top, std::min(box.Top, box.Bottom));
                EXPECT_EQ(painted.Right, std::max(box.Left, box.Right) - 1);
                EXPECT_EQ(painted.Bottom, std::max(box.Top, box.Bottom) - 1);
            }
        }
    }
}

TEST(CanvasFigure, EmptyBoxPaintsNothing)
{
    for (const TFigureCase& figure : Figures) {
        SCOPED_TRACE(figure.Name);
        QImage image = Blank(20, 20);
        TCanvas canvas(image);
        // The right edge is excluded, so a box from 5 to 5 holds no column; the next one holds no
        // row.
        figure.Draw(canvas, 5, 5, 5, 15);
        figure.Draw(canvas, 5, 5, 15, 5);
        EXPECT_TRUE(WhereColor(image, clBlack).empty());
    }
}

TEST(CanvasFigure, RectangleIsOutlinedWithThePenAndFilledWithTheBrush)
{
    QImage image = Blank(20, 20);
    TCanvas canvas(image);
    canvas.SetBrushColor(clRed);
    canvas.Rectangle(2, 3, 12, 10);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The box from (2, 3) to (12, 10) covers columns 2 to 11 and rows 3 to 9. Its
            // outermost pixels are black and the rest, 8 by 5 pixels, is red.
            const bool inBox = x >= 2 && x <= 11 && y >= 3 && y <= 9;
            const bool border = inBox && (x == 2 || x == 11 || y == 3 || y == 9);
            EXPECT_EQ(At(image, x, y), border ? clBlack : inBox ? clRed : clWhite) << x << "," << y;
        }
    }
}

// Mirror images left-right and top-bottom; every row and column in one piece.
TEST(CanvasFigure, EllipseIsSymmetricAndConvex)
{
    // Even and odd sizes, very flat and very narrow ones, as rounding in the curve shows most
    // where an axis is only a few pixels long.
    const TBox boxes[] = {{0, 0, 40, 40}, {3, 5, 36, 14}, {10, 0, 17, 40}, {0, 0, 40, 3}, {4, 4, 9, 8}};
    for (const TBox& box : boxes) {
        SCOPED_TRACE(testing::Message() << box.Right - box.Left << " x " << box.Bottom - box.Top);
        QImage image = Blank(40, 40);
        TCanvas canvas(image);
        canvas.SetBrushColor(clRed);
        canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
        for (int y = box.Top; y < box.Bottom; ++y) {
            int runs = 0;
            for (int x = box.Left; x < box.Right; ++x) {
                const bool painted = At(image, x, y) != clWhite;
                // The mirror image of x in a box with an excluded right edge is Left + Right - 1 -
                // x: in the box from 3 to 36, column 3 belongs to 35.
                EXPECT_EQ(painted, At(image, box.Left + box.Right - 1 - x, y) != clWhite);
                EXPECT_EQ(painted, At(image, x, box.Top + box.Bottom - 1 - y) != clWhite);
                // A run begins at a painted pixel that is the first of the box or follows a white
                // one. Exactly one run means that the row has no hole and is not empty.
                runs += painted && (x == box.Left || At(image, x - 1, y) == clWhite);
            }
            EXPECT_EQ(runs, 1) << "row " << y;
        }
    }
}

// The outline is the border of the filled figure: pixels with a 4-neighbour outside.
TEST(CanvasFigure, OutlineIsTheBorderOfTheFill)
{
    for (const TFigureCase& figure : Figures) {
        SCOPED_TRACE(figure.Name);
        QImage image = Blank(40, 40);
        TCanvas canvas(image);
        canvas.SetBrushColor(clRed);
        figure.Draw(canvas, 3, 2, 37, 31);
        // Asks valid() first, so that At is not called beyond the edge. White means outside
        // because neither the pen nor the brush is white.
        const auto outside = [&](int x, int y) { return !image.valid(x, y) || At(image, x, y) == clWhite; };
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (outside(x, y))
                    continue;
                // Only the four direct neighbours count. A pixel that touches the outside just at
                // a corner must be filled, which keeps the outline as thin as it can be without
                // letting a 4-connected fill through.
                const bool border = outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
                EXPECT_EQ(At(image, x, y), border ? clBlack : clRed) << x << "," << y;
            }
        }
    }
}

TEST(CanvasFigure, RoundRectCutsItsCorners)
{
    QImage plain = Blank(30, 30), rounded = Blank(30, 30);
    TCanvas plainCanvas(plain), roundedCanvas(rounded);
    // Corners of size zero must give the plain rectangle, pixel for pixel.
    plainCanvas.RoundRect(2, 2, 28, 28, 0, 0);
    roundedCanvas.RoundRect(2, 2, 28, 28, 10, 10);
    QImage rectangle = Blank(30, 30);
    TCanvas(rectangle).Rectangle(2, 2, 28, 28);
    EXPECT_EQ(Differences(plain, rectangle), 0);
    // The four corner pixels of the box from 2 to 27 stay white, while the middles of the top and
    // left edges checked below are still on the outline.
    for (const QPoint corner : {QPoint(2, 2), QPoint(27, 2), QPoint(2, 27), QPoint(27, 27)})
        EXPECT_EQ(At(rounded, corner.x(), corner.y()), clWhite);
    EXPECT_EQ(At(rounded, 15, 2), clBlack);
    EXPECT_EQ(At(rounded, 2, 15), clBlack);
}

TEST(CanvasFigure, StyledOutlineHasGaps)
{
    QImage solid = Blank(40, 40), dotted = Blank(40, 40);
    TCanvas solidCanvas(solid), dottedCanvas(dotted);
    dottedCanvas.SetPenStyle(TPenStyle::Dot);
    for (TCanvas* canvas : {&solidCanvas, &dottedCanvas}) {
        canvas->SetBrushStyle(TBrushStyle::Clear);
        canvas->Ellipse(2, 2, 38, 38);
    }
    const std::size_t solidCount = WhereColor(solid, clBlack).size(), dottedCount = WhereColor(dotted, clBlack).size();
    // Dots are 3 pixels on and 3 off, so about half of the outline is painted. The limits of 40
    // and 60 percent leave room for the place where the pattern meets its own start.
    EXPECT_GT(dottedCount, solidCount * 4 / 10);
    EXPECT_LT(dottedCount, solidCount * 6 / 10);
    // The style may only leave pixels out; it must not move the outline.
    for (const auto& [x, y] : WhereColor(dotted, clBlack))
        EXPECT_EQ(At(solid, x, y), clBlack);
}

// Tells whether a pixel lies on a line of the hatch, from its image coordinates. Adding 64, a
// multiple of 8, does not change the pattern and keeps the difference positive on the bitmaps used
// here.
const std::pair<TBrushStyle, std::function<bool(int, int)>> Hatches[] = {
    {TBrushStyle::Horizontal, [](int, int y) { return y % 8 == 0; }},
    {TBrushStyle::Vertical, [](int x, int) { return x % 8 == 0; }},
    {TBrushStyle::FDiagonal, [](int x, int y) { return (x - y + 64) % 8 == 0; }},
    {TBrushStyle::BDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
    {TBrushStyle::Cross, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
    {TBrushStyle::DiagCross, [](int x, int y) { return (x - y + 64) % 8 == 0 || (x + y) % 8 == 0; }},
};

// Tells whether a brush paints the pixel: Solid does so everywhere, a hatch only on its lines, and
// Clear nowhere.
bool BrushLine(TBrushStyle style, int x, int y)
{
    for (const auto& [hatch, line] : Hatches)
        if (hatch == style)
            return line(x, y);
    return style == TBrushStyle::Solid;
}

// The pattern is anchored at the image origin, not at the rectangle, and the
// pixels between the lines keep their colours.
TEST(CanvasBrush, HatchesAreTransparentEightPixelPatterns)
{
    for (const auto& [style, line] : Hatches) {
        SCOPED_TRACE(static_cast<int>(style));
        const QImage original = Noise(40, 40);
        QImage image = original;
        TCanvas canvas(image);
        canvas.SetBrushStyle(style);
        canvas.SetBrushColor(clRed);
        canvas.FillRect(QRect(3, 5, 30, 20));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // QRect(3, 5, 30, 20) covers columns 3 to 32 and rows 5 to 24. The first vertical
                // line inside it is at x = 8, not at the left edge of the rectangle.
                const bool inside = x >= 3 && x < 33 && y >= 5 && y < 25;
                EXPECT_EQ(At(image, x, y), inside && line(x, y) ? clRed : At(original, x, y)) << x << "," << y;
            }
        }
    }
}

TEST(CanvasBrush, DiagonalsRunTheirWay)
{
    QImage falling = Blank(16, 16), rising = Blank(16, 16);
    TCanvas fallingCanvas(falling), risingCanvas(rising);
    fallingCanvas.SetBrushStyle(TBrushStyle::FDiagonal);
    risingCanvas.SetBrushStyle(TBrushStyle::BDiagonal);
    fallingCanvas.SetBrushColor(clBlack);
    risingCanvas.SetBrushColor(clBlack);
    fallingCanvas.FillRect(falling.rect());
    risingCanvas.FillRect(rising.rect());
    // "\": down and to the right; "/": up and to the right.
    EXPECT_EQ(At(falling, 3, 3), clBlack);
    EXPECT_EQ(At(falling, 4, 4), clBlack);
    // On the falling lines x - y is a multiple of 8, which 4 - 2 is not. On the rising ones x + y
    // is: 3 + 5 and 4 + 4 lie on the same line, and 4 + 6 does not.
    EXPECT_EQ(At(falling, 4, 2), clWhite);
    EXPECT_EQ(At(rising, 3, 5), clBlack);
    EXPECT_EQ(At(rising, 4, 4), clBlack);
    EXPECT_EQ(At(rising, 4, 6), clWhite);
}

TEST(CanvasBrush, FillRectCoversLeftToLeftPlusWidth)
{
    QImage image = Blank(20, 20);
    TCanvas canvas(image);
    canvas.SetBrushColor(clBlue);
    canvas.FillRect(QRect(2, 3, 4, 5));
    // Width and height count pixels here, so the rectangle covers columns 2 to 5 and rows 3 to 7.
    // The figures differ: they take two corners.
    TPixels expected;
    for (int y = 3; y < 8; ++y)
        for (int x = 2; x < 6; ++x)
            expected.emplace_back(x, y);
    EXPECT_EQ(WhereColor(image, clBlue), expected);
    // None of the following three fills may paint: one has a clear brush, one has no width and one
    // lies wholly outside the bitmap.
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetBrushColor(clRed);
    canvas.FillRect(image.rect());
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(QRect(5, 5, 0, 4));
    canvas.FillRect(QRect(-10, -10, 5, 5));
    EXPECT_TRUE(WhereColor(image, clRed).empty());
}

TEST(CanvasBrush, HatchedFigureFillsOnlyItsLines)
{
    const QImage original = Noise(40, 40);
    QImage image = original;
    TCanvas canvas(image);
    canvas.SetBrushStyle(TBrushStyle::Cross);
    canvas.SetBrushColor(clRed);
    canvas.SetPenColor(clBlue);
    canvas.Rectangle(4, 4, 36, 30);
    // The loops cover the inside only; the blue outline is on columns 4 and 35 and rows 4 and 29.
    // Pixels between the hatch lines must still show the noise.
    for (int y = 5; y < 29; ++y)
        for (int x = 5; x < 35; ++x)
            EXPECT_EQ(At(image, x, y), x % 8 == 0 || y % 8 == 0 ? clRed : At(original, x, y)) << x << "," << y;
}

// A 4-connected flood from seed over pixels of the seed's colour.
TPixels ReferenceRegion(const QImage& image, QPoint seed)
{
    // The seed has to lie inside the image, because its colour is read before any bounds check.
    const TColor color = At(image, seed.x(), seed.y());
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * image.height());
    std::vector<QPoint> todo{seed};
    TPixels region;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // A pixel can be on the stack several times, as each neighbour pushes it, so it is tested
        // when taken off. The bounds come first, since the index into seen is valid only for a
        // pixel of the image.
        if (!image.valid(p) || seen[p.y() * image.width() + p.x()] || At(image, p.x(), p.y()) != color)
            continue;
        seen[p.y() * image.width() + p.x()] = 1;
        region.emplace_back(p.x(), p.y());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + step);
    }
    // The stack yields the pixels in no useful order.
    return Sorted(region);
}

TEST(CanvasFloodFill, FillsTheInsideOfAnOutline)
{
    QImage image = Blank(30, 30);
    TCanvas canvas(image);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Rectangle(5, 5, 20, 20);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(clRed);
    canvas.FloodFill(10, 12, clWhite);
    // The outline covers 5 to 19 in both directions, so 13 by 13 pixels inside it turn red. The
    // white count below is the whole bitmap less the 15 by 15 box, so the fill neither missed a
    // pixel nor got out.
    EXPECT_EQ(WhereColor(image, clRed).size(), 13u * 13u);
    EXPECT_EQ(PaintedBox(image, clWhite).Left, 5);
    EXPECT_EQ(WhereColor(image, clWhite).size(), 30u * 30u - 15u * 15u);
}

// A one-pixel diagonal has diagonal gaps only; 4-connectivity stops there.
TEST(CanvasFloodFill, DoesNotLeakThroughDiagonalGaps)
{
    QImage image = Blank(40, 40);
    TCanvas canvas(image);
    canvas.MoveTo(0, 0);
    canvas.LineTo(40, 40);
    canvas.SetBrushColor(clRed);
    canvas.FloodFill(30, 5, clWhite);
    // The diagonal takes 40 of the 1600 pixels and leaves two equal triangles of 40 * 39 / 2 =
    // 780. Only the upper right one, which holds the seed, may be filled.
    EXPECT_EQ(WhereColor(image, clRed).size(), 40u * 39u / 2u);
    EXPECT_EQ(At(image, 5, 30), clWhite);
}

TEST(CanvasFloodFill, DoesNothingForAnotherColourOrOutside)
{
    const QImage original = Noise(20, 20);
    QImage image = original;
    TCanvas canvas(image);
    canvas.SetBrushColor(clRed);
    // The colour passed in is the one to be replaced. Changing its lowest bit makes it differ from
    // the seed pixel, so the fill must not begin.
    canvas.FloodFill(5, 5, FromRgb32(original.pixel(5, 5)) ^ 1);
    // Seeds one pixel beyond the left, right and bottom edges, each with the colour of the nearest
    // pixel inside. A fill that moved the seed into the bitmap would find a match and paint.
    canvas.FloodFill(-1, 5, FromRgb32(original.pixel(0, 5)));
    canvas.FloodFill(20, 5, FromRgb32(original.pixel(19, 5)));
    canvas.FloodFill(5, 20, FromRgb32(original.pixel(5, 19)));
    canvas.SetBrushStyle(TBrushStyle::Clear);
    // The colour matches this time, but a clear brush has nothing to paint with.
    canvas.FloodFill(5, 5, FromRgb32(original.pixel(5, 5)));
    EXPECT_EQ(Differences(image, original), 0);
}

// Painted pixels keep the colour being looked for, so colour alone cannot tell a visited pixel
// from a new one. The fill ends only if it remembers in another way where it has been.
TEST(CanvasFloodFill, EndsWhenTheBrushKeepsTheSeedColour)
{
    QImage image = Blank(50, 40);
    TCanvas canvas(image);
    canvas.SetBrushColor(clWhite);
    canvas.FloodFill(10, 10, clWhite);
    EXPECT_EQ(WhereColor(image, clWhite).size(), 50u * 40u);
    canvas.SetBrushStyle(TBrushStyle::DiagCross);
    canvas.FloodFill(10, 10, clWhite);
    EXPECT_EQ(WhereColor(image, clWhite).size(), 50u * 40u);
}

// Random mazes against a plain 4-connected search, solid and hatched.
TEST(CanvasFloodFill, MatchesAReferenceFillOnRandomMazes)
{
    // With a hatch, the pixels between its lines keep the seed colour although they belong to the
    // region, and the fill has to go on across them.
    for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::Horizontal, TBrushStyle::DiagCross}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "brush " << static_cast<int>(brush) << " seed " << seed);
            QImage image = Blank(61, 47);
            std::mt19937 random(seed);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (random() % 100 < 38)
                        image.setPixel(x, y, ToRgb32(clBlack));
            const QPoint start(30, 23);
            // The start may have become a wall; it has to be white for the fill to begin.
            image.setPixel(start, ToRgb32(clWhite));
            const QImage original = image;
            const TPixels region = ReferenceRegion(original, start);
            TCanvas canvas(image);
            canvas.SetBrushStyle(brush);
            canvas.SetBrushColor(clRed);
            canvas.FloodFill(start.x(), start.y(), clWhite);
            QImage expected = original;
            // The region is found on the untouched maze, and then only those of its pixels that
            // the brush paints turn red.
            for (const auto& [x, y] : region)
                if (BrushLine(brush, x, y))
                    expected.setPixel(x, y, ToRgb32(clRed));
            EXPECT_EQ(Differences(image, expected), 0);
        }
    }
}

// The region holds a million pixels, so a fill that called itself for each neighbour could nest
// too deeply for the stack.
TEST(CanvasFloodFill, FillsALargeImage)
{
    QImage image = Blank(1000, 1000);
    TCanvas canvas(image);
    canvas.SetBrushColor(clGreen);
    canvas.FloodFill(500, 500, clWhite);
    EXPECT_EQ(Differences(image, Blank(1000, 1000, clGreen)), 0);
}

TFontSpec TestFont(int size = 12)
{
    TFontSpec font = CreateSystemFont();
    font.Size = size;
    font.Color = clBlack;
    return font;
}

TEST(CanvasText, MetricsArePositiveAndConsistent)
{
    QImage image = Blank(10, 10);
    TCanvas canvas(image);
    canvas.SetFont(TestFont());
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_GT(canvas.TextWidth("1"), 0);
    // A rounded width is off by at most 0.5, so three of them by 1.5, and the rounded width of the
    // whole text by another 0.5, which makes 2.
    EXPECT_NEAR(canvas.TextWidth("111"), 3 * canvas.TextWidth("1"), 2); // advances are fractional
    EXPECT_GT(canvas.TextWidth("-12.5"), canvas.TextWidth("12.5"));
    EXPECT_GT(canvas.TextHeight("x"), 0);
    // The height belongs to the font, not to the letters: a text without ascenders or descenders
    // is as high as one with both.
    EXPECT_EQ(canvas.TextHeight("x"), canvas.TextHeight("Ag"));
    const QFontMetrics metrics(ToQFont(TestFont()));
    EXPECT_EQ(canvas.TextWidth("Axis"), metrics.horizontalAdvance("Axis"));
    EXPECT_EQ(canvas.TextHeight("Axis"), metrics.height());
    const int small = canvas.TextHeight("x");
    canvas.SetFont(TestFont(24));
    EXPECT_GT(canvas.TextHeight("x"), small);
}

// Only two colours (no antialiasing), ink inside the text box, background as asked.
TEST(CanvasText, ClearOrSolidBackground)
{
    for (const TBrushStyle brush : {TBrushStyle::Clear, TBrushStyle::Solid}) {
        SCOPED_TRACE(static_cast<int>(brush));
        // Silver differs from the ink and from the yellow brush, so each pixel shows whether it
        // was left alone, filled or written on.
        QImage image = Blank(120, 50, clSilver);
        TCanvas canvas(image);
        canvas.SetFont(TestFont());
        canvas.SetBrushStyle(brush);
        canvas.SetBrushColor(clYellow);
        canvas.TextOut(10, 8, "Hello 42");
        const int width = canvas.TextWidth("Hello 42"), height = canvas.TextHeight("Hello 42");
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inBox = x >= 10 && x < 10 + width && y >= 8 && y < 8 + height;
                const TColor color = At(image, x, y);
                // Counted so that a text box without any letters cannot pass.
                ink += color == clBlack;
                if (!inBox)
                    EXPECT_EQ(color, clSilver) << x << "," << y;
                else
                    EXPECT_TRUE(color == clBlack || color == (brush == TBrushStyle::Solid ? clYellow : clSilver))
                        << x << "," << y;
            }
        }
        EXPECT_GT(ink, 20);
    }
}

TEST(CanvasText, DrawsInTheFontColourBelowTheTopLeftCorner)
{
    QImage image = Blank(60, 40);
    TCanvas canvas(image);
    TFontSpec font = TestFont();
    font.Color = clBlue;
    canvas.SetFont(font);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextOut(5, 6, "E");
    const TBox box = PaintedBox(image, clWhite);
    const int ascent = QFontMetrics(ToQFont(font)).ascent();
    // TextOut takes the top of the text box, so the baseline is the ascent below 6, and the last
    // row of the letter is the one just above it.
    EXPECT_EQ(box.Bottom, 6 + ascent - 1); // "E" sits on the baseline
    EXPECT_GE(box.Top, 6);
    EXPECT_GE(box.Left, 5);
    EXPECT_FALSE(WhereColor(image, clBlue).empty());
}

TEST(CanvasText, TakesLatinOneBytes)
{
    QImage plain = Blank(40, 40), umlaut = Blank(40, 40);
    TCanvas plainCanvas(plain), umlautCanvas(umlaut);
    for (TCanvas* canvas : {&plainCanvas, &umlautCanvas}) {
        canvas->SetFont(TestFont());
        canvas->SetBrushStyle(TBrushStyle::Clear);
    }
    plainCanvas.TextOut(5, 5, "A");
    // Byte C4 is the letter A with two dots in Latin-1, while in UTF-8 it would be an incomplete
    // sequence. The dots raise the top of the painted box, and the base stays where that of the
    // plain letter is.
    umlautCanvas.TextOut(5, 5, "\xC4");
    EXPECT_LT(PaintedBox(umlaut, clWhite).Top, PaintedBox(plain, clWhite).Top);
    EXPECT_EQ(PaintedBox(umlaut, clWhite).Bottom, PaintedBox(plain, clWhite).Bottom);
}

// A text whose box is larger than the bitmap is drawn for the part that lands
// on it, with the pixels the whole text would give there.
TEST(CanvasText, LargeTextClippedToTheBitmapMatchesTheWhole)
{
    QImage whole = Blank(700, 400);
    TCanvas wholeCanvas(whole);
    wholeCanvas.SetFont(TestFont(150));
    wholeCanvas.SetBrushStyle(TBrushStyle::Clear);
    wholeCanvas.TextOut(10, 10, "Wg");
    for (const QPoint at : {QPoint(-120, -60), QPoint(-250, 5), QPoint(8, -150)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        QImage part = Blank(160, 120);
        TCanvas canvas(part);
        canvas.SetFont(TestFont(150));
        canvas.SetBrushStyle(TBrushStyle::Clear);
        canvas.TextOut(at.x(), at.y(), "Wg");
        // The whole text starts at (10, 10), so pixel (0, 0) of the part matches (10 - x, 10 - y)
        // of the whole. For the start (-120, -60) that is (130, 70).
        EXPECT_EQ(part, whole.copy(10 - at.x(), 10 - at.y(), 160, 120));
    }
}

// Linux gives the value in KiB. It is the highest use of the process so far and never falls, so a
// difference of two readings shows only growth beyond the earlier peak.
long PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Measuring renders nothing, and drawing renders only what lands on the
// bitmap, so the largest font a file can hold costs little memory.
TEST(CanvasText, HugeFontsTakeMemoryOfTheBitmapOnly)
{
    // At the larger size, one byte for each pixel of a square as high as the font would take about
    // 1 GB, while the bitmap itself needs 160000 bytes.
    for (const int size : {3000, 32767}) {
        SCOPED_TRACE(size);
        const long before = PeakRssMb();
        QImage image = Blank(200, 200);
        TCanvas canvas(image);
        canvas.SetFont(TestFont(size));
        EXPECT_GT(canvas.TextWidth("WWWW"), size);
        canvas.SetBrushStyle(TBrushStyle::Clear);
        // Starting half a font size to the left and above puts the bitmap in the middle of a text
        // far larger than itself.
        canvas.TextOut(-size / 2, -size / 2, "WWWW");
        // The stem of an I, centred on the bitmap, covers its centre.
        const QFontMetrics metrics(ToQFont(TestFont(size)));
        const QRect stem = metrics.boundingRect("I");
        // The rectangle from boundingRect is relative to the baseline, but TextOut takes the top
        // of the box. The centre is thus drawn at top + ascent + centre y, which has to be 100.
        canvas.TextOut(100 - stem.center().x(), 100 - metrics.ascent() - stem.center().y(), "I");
        EXPECT_EQ(At(image, 100, 100), clBlack);
        ASSERT_LT(PeakRssMb() - before, 64);
    }
}

TEST(CanvasPixel, ChecksBounds)
{
    QImage image = Blank(5, 4);
    TCanvas canvas(image);
    canvas.SetPixel(2, 3, MakeColor(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(2, 3), MakeColor(1, 2, 3));
    EXPECT_EQ(image.pixel(2, 3), ToRgb32(MakeColor(1, 2, 3)));
    // The nearest positions beyond each edge of the 5 by 4 bitmap. Without a check, (5, 0) would
    // be the address of (0, 1) in the next row, and the count of black pixels below would show it.
    for (const QPoint outside : {QPoint(-1, 0), QPoint(5, 0), QPoint(0, -1), QPoint(0, 4)}) {
        EXPECT_EQ(canvas.Pixel(outside.x(), outside.y()), TCanvas::NoPixel);
        canvas.SetPixel(outside.x(), outside.y(), clBlack);
    }
    EXPECT_EQ(WhereColor(image, clBlack).size(), 0u);
}

// A null image has no pixel memory, so each call has to return without touching any, and none may
// allocate an image.
TEST(CanvasPixel, NullImageDrawsNothing)
{
    QImage image;
    TCanvas canvas(image);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_EQ(canvas.Pixel(0, 0), TCanvas::NoPixel);
    canvas.SetPixel(0, 0, clRed);
    canvas.LineTo(10, 10);
    canvas.Ellipse(0, 0, 5, 5);
    canvas.FillRect(QRect(0, 0, 5, 5));
    canvas.FloodFill(0, 0, clWhite);
    canvas.TextOut(0, 0, "x");
    EXPECT_TRUE(image.isNull());
}

// Four different colours, so that a copy with swapped axes or a mirrored one cannot pass.
QImage Quadrants()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, ToRgb32(clRed));
    image.setPixel(1, 0, ToRgb32(clLime));
    image.setPixel(0, 1, ToRgb32(clBlue));
    image.setPixel(1, 1, ToRgb32(clYellow));
    return image;
}

TEST(CanvasCopy, StretchDrawTakesTheNearestPixel)
{
    QImage image = Blank(12, 12);
    TCanvas canvas(image);
    canvas.StretchDraw(QRect(2, 2, 8, 8), Quadrants());
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x < 10 && y >= 2 && y < 10;
            // Two pixels stretched to eight make blocks of 4 by 4. The destination starts at 2, so
            // the colours change at 2 + 4 = 6, with no blending between them.
            const TColor expected = !inside ? clWhite : y < 6 ? (x < 6 ? clRed : clLime) : (x < 6 ? clBlue : clYellow);
            EXPECT_EQ(At(image, x, y), expected) << x << "," << y;
        }
    }
}

TEST(CanvasCopy, CopyRectCopiesPartOfAnImage)
{
    const QImage source = Noise(20, 20, 11);
    QImage image = Blank(10, 10);
    TCanvas canvas(image);
    canvas.CopyRect(QRect(1, 2, 5, 4), source, QRect(7, 3, 5, 4));
    EXPECT_EQ(Differences(image.copy(1, 2, 5, 4), source.copy(7, 3, 5, 4)), 0);
    // The copy covers 5 * 4 = 20 pixels, and the other 80 must still be white.
    EXPECT_EQ(WhereColor(image, clWhite).size(), 100u - 20u);
}

TEST(CanvasCopy, CopyRectWithinTheSameImage)
{
    QImage image = Noise(20, 20, 5);
    const QImage original = image;
    TCanvas canvas(image);
    // Source and destination overlap, shifted by one pixel down and to the right. A plain copy
    // from the top left would read pixels it had just written, so the result must be that of
    // copying from an unchanged source.
    canvas.CopyRect(QRect(1, 1, 10, 10), image, QRect(0, 0, 10, 10));
    EXPECT_EQ(Differences(image.copy(1, 1, 10, 10), original.copy(0, 0, 10, 10)), 0);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Stamped text must be pixel for pixel what QPainter draws in its place, also
// for glyphs that reach left of the origin or below the baseline.
TEST(CanvasText, StampedTextMatchesDirectDrawing)
{
    TFontSpec italic = CreateSystemFont();
    italic.Style = fsItalic | fsBold;
    italic.Size = 18;
    italic.Color = clRed;
    for (const TFontSpec& font : {CreateSystemFont(), italic}) {
        for (const std::string text : {"1", "-2.5", "1,000", "Wjgy|", "f(x)"}) {
            QImage stamped(120, 60, QImage::Format_RGB32), direct(120, 60, QImage::Format_RGB32);
            stamped.fill(Qt::white);
            direct.fill(Qt::white);
            TCanvas canvas(stamped);
            canvas.SetFont(font);
            canvas.SetBrushStyle(TBrushStyle::Clear);
            canvas.TextOut(7, 9, text);
            canvas.TextOut(-3, 50, text); // clipped at the edges
            QPainter painter(&direct);
            // TextOut paints without smoothing, so the painter must do the same for the bitmaps to
            // be equal.
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(ToQFont(font));
            painter.setPen(QColor(ToRgb32(font.Color)));
            const QFontMetrics metrics(ToQFont(font));
            // drawText takes the baseline where TextOut takes the top of the text box, hence the
            // added ascent.
            painter.drawText(QPoint(7, 9 + metrics.ascent()), QString::fromLatin1(text.c_str()));
            painter.drawText(QPoint(-3, 50 + metrics.ascent()), QString::fromLatin1(text.c_str()));
            // The painter has to finish before its image is compared.
            painter.end();
            EXPECT_EQ(stamped, direct) << text;
        }
    }
}

} // namespace
} // namespace curvex
