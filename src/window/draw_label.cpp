/*
 * Draws the labels laid over a graph and tells how far a point is from one, whether it lies on the
 * bitmap and where its selection marks go. The base class treats a label as a box outline whose
 * first corner is top left, an order Normalize brings about; lines and text replace the parts
 * where that does not fit. Hit distances are worked out in 64 bits or long double and clamped to
 * int, so that far-apart coordinates do not overflow.
 */
#include "window/draw_label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace curvex {
namespace {

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int AbsDiff(int a, int b) { return ClampToInt(std::llabs(std::int64_t{a} - b)); }

// Nearest integer, ties to even.
std::int64_t RoundEven(long double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

int PointDistance(int x, int y, int px, int py)
{
    const long double dx = static_cast<long double>(x) - px;
    const long double dy = static_cast<long double>(y) - py;
    return ClampToInt(static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy)));
}

// Black in NotXor mode inverts the pixels under the mark, so drawing the same mark again restores
// them; the label must not move in between. Pen style, colour and width stay as set here
// afterwards.
void DrawMark(TCanvas& canvas, int x, int y)
{
    const TBrushStyle brush = canvas.BrushStyle();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(5);
    canvas.SetPenMode(TPenMode::NotXor);
    canvas.Rectangle(x - 3, y - 3, x + 3, y + 3);
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetBrushStyle(brush);
}

// Which side of the line through (x1, y1), (x2, y2) the point is on: -1, 0, 1.
int SideOfLine(int x1, int y1, int x2, int y2, int px, int py)
{
    // Long double holds these products exactly, so the sign is exact.
    const long double cross = (static_cast<long double>(x2) - x1) * (static_cast<long double>(py) - y1) -
                              (static_cast<long double>(y2) - y1) * (static_cast<long double>(px) - x1);
    return (cross > 0) - (cross < 0);
}

// The closed segment meets the closed rectangle 0..maxX x 0..maxY.
bool SegmentMeetsRect(int x1, int y1, int x2, int y2, int maxX, int maxY)
{
    // An empty bitmap, passed as maximum -1, meets nothing.
    if (maxX < 0 || maxY < 0)
        return false;
    if (std::max(x1, x2) < 0 || std::min(x1, x2) > maxX || std::max(y1, y2) < 0 || std::min(y1, y2) > maxY)
        return false;
    // The bounding boxes overlap: the segment meets the rectangle exactly when
    // the corners do not all lie strictly on one side of its line.
    const int sides[4] = {SideOfLine(x1, y1, x2, y2, 0, 0), SideOfLine(x1, y1, x2, y2, maxX, 0),
                          SideOfLine(x1, y1, x2, y2, 0, maxY), SideOfLine(x1, y1, x2, y2, maxX, maxY)};
    // For 0..9 by 0..9, the segment (-5, 3) to (3, -5) has an overlapping bounding box, yet all
    // corners lie on one side of it: a miss. A corner on the line gives 0 and counts as touching.
    const bool allPositive = std::all_of(std::begin(sides), std::end(sides), [](int s) { return s > 0; });
    const bool allNegative = std::all_of(std::begin(sides), std::end(sides), [](int s) { return s < 0; });
    return !allPositive && !allNegative;
}

// Moves [low, high] by whole pixels so that it reaches into 0..size-1 when it lies wholly outside.
void KeepSpanOnBmp(int& low, int& high, int size)
{
    // The least shift that leaves one pixel inside. With size 100, 120..150 becomes 99..129 and
    // -30..-10 becomes -20..0; a span that already reaches in stays put.
    std::int64_t shift = 0;
    if (low > std::int64_t{size} - 1)
        shift = std::int64_t{size} - 1 - low;
    else if (high < 0)
        shift = -std::int64_t{high};
    low = ClampToInt(low + shift);
    high = ClampToInt(high + shift);
}

} // namespace

// Measures to the outline, not the area: in a box 10..50 by 10..30 the point (12, 20) is 2 away.
// The range tests need the corners in Normalize's order.
int TDrawLabel::DistanceFromPix(int x, int y) const
{
    const bool inX = FirstX <= x && x <= SecondX;
    const bool inY = FirstY <= y && y <= SecondY;
    if (inX || inY) {
        int best = std::numeric_limits<int>::max();
        if (inX)
            best = std::min({best, AbsDiff(y, FirstY), AbsDiff(y, SecondY)});
        if (inY)
            best = std::min({best, AbsDiff(x, FirstX), AbsDiff(x, SecondX)});
        return best;
    }
    // Past a corner, an offset beyond LabelSelectDistance is returned as it is, so a point counts
    // as near only when both offsets are small; then the smaller one is the result.
    const int h = x <= FirstX ? AbsDiff(x, FirstX) : AbsDiff(x, SecondX);
    const int v = y <= FirstY ? AbsDiff(y, FirstY) : AbsDiff(y, SecondY);
    if (h > LabelSelectDistance)
        return h;
    if (v > LabelSelectDistance)
        return v;
    return std::min(h, v);
}

void TDrawLabel::ToggleSelectMarks(TCanvas& canvas) const
{
    // Corners less than 9 pixels apart share a mark, since overlapping NotXor marks would cancel
    // out where they meet. A box 20 wide and 5 high gets its two marks on FirstY.
    const bool wide = AbsDiff(FirstX, SecondX) >= 9;
    const bool high = AbsDiff(FirstY, SecondY) >= 9;
    DrawMark(canvas, FirstX, FirstY);
    if (wide)
        DrawMark(canvas, SecondX, FirstY);
    if (high)
        DrawMark(canvas, FirstX, SecondY);
    if (wide && high)
        DrawMark(canvas, SecondX, SecondY);
}

bool TDrawLabel::IsLabelOnBmp(QSize bitmap) const
{
    const std::int64_t maxX = std::int64_t{bitmap.width()} - 1;
    const std::int64_t maxY = std::int64_t{bitmap.height()} - 1;
    return (FirstX >= 0 || SecondX >= 0) && (FirstX <= maxX || SecondX <= maxX) && (FirstY >= 0 || SecondY >= 0) &&
           (FirstY <= maxY || SecondY <= maxY);
}

void TDrawLabel::SetPoints(int x1, int y1, int x2, int y2)
{
    FirstX = x1;
    FirstY = y1;
    SecondX = x2;
    SecondY = y2;
}

void TDrawLabel::SetPen(const TLabelPen& pen)
{
    StyleCode = static_cast<std::uint8_t>(pen.Style);
    PaletteIndex = pen.ColorIndex;
    Color = pen.Color;
    Width = pen.Width;
}

// The axes are swapped separately: corners (10, 0) and (0, 10) become (0, 0) and (10, 10), the
// same box but the other diagonal.
void TDrawLabel::Normalize()
{
    if (FirstX > SecondX)
        std::swap(FirstX, SecondX);
    if (FirstY > SecondY)
        std::swap(FirstY, SecondY);
}

void TDrawLabel::MoveBy(int dx, int dy)
{
    FirstX += dx;
    SecondX += dx;
    FirstY += dy;
    SecondY += dy;
}

void TDrawLabel::ApplyPen(TCanvas& canvas, TPenMode mode) const
{
    canvas.SetPenMode(mode);
    // An unknown style draws solid.
    const bool known = StyleCode <= static_cast<std::uint8_t>(TPenStyle::DashDotDot);
    canvas.SetPenStyle(known ? static_cast<TPenStyle>(StyleCode) : TPenStyle::Solid);
    canvas.SetPenColor(Color);
    canvas.SetPenWidth(Width);
}

void TDrawLine::Draw(TCanvas& canvas, TPenMode mode) const
{
    ApplyPen(canvas, mode);
    canvas.MoveTo(X1(), Y1());
    canvas.LineTo(X2(), Y2());
}

int TDrawLine::DistanceFromPix(int x, int y) const
{
    const bool inX = std::min(X1(), X2()) <= x && x <= std::max(X1(), X2());
    const bool inY = std::min(Y1(), Y2()) <= y && y <= std::max(Y1(), Y2());
    const int toEnd = std::min(PointDistance(x, y, X1(), Y1()), PointDistance(x, y, X2(), Y2()));
    // Level and upright lines are answered first, which also keeps the slope below from dividing
    // by zero.
    if (Y1() == Y2())
        return inX ? AbsDiff(y, Y1()) : toEnd;
    if (X1() == X2())
        return inY ? AbsDiff(x, X1()) : toEnd;
    // Only the range of the dominant axis limits the band, so that a point
    // just beside a shallow or steep line is near it (as for level lines).
    const long double m = (static_cast<long double>(Y1()) - Y2()) / (static_cast<long double>(X1()) - X2());
    std::int64_t d = 0;
    // A steep line is measured along x, a shallow one along y, not at a right angle. For (0, 0) to
    // (10, 20) and the point (8, 10), m is 2, the line is at x = 10 + (10 - 20) / 2 = 5, and d is
    // 3.
    if (std::fabs(m) > 1) {
        if (!inY)
            return toEnd;
        d = std::llabs(x - (X2() + RoundEven((static_cast<long double>(y) - Y2()) / m)));
    } else {
        if (!inX)
            return toEnd;
        d = std::llabs(y - (Y2() + RoundEven((static_cast<long double>(x) - X2()) * m)));
    }
    // A slanted line's band reaches one pixel further: 6 counts as 5.
    return d == 6 ? 5 : ClampToInt(d);
}

void TDrawLine::ToggleSelectMarks(TCanvas& canvas) const
{
    DrawMark(canvas, X1(), Y1());
    const int minX = std::min(X1(), X2());
    const int minY = std::min(Y1(), Y2());
    const int halfX = AbsDiff(X1(), X2()) / 2;
    const int halfY = AbsDiff(Y1(), Y2()) / 2;
    if (AbsDiff(X1(), X2()) <= 8 && AbsDiff(Y1(), Y2()) <= 8)
        return;
    DrawMark(canvas, X2(), Y2());
    // Integer halves must exceed 12, so the middle mark appears from 26 pixels on along either
    // axis.
    if (halfX > 12 || halfY > 12)
        DrawMark(canvas, minX + halfX, minY + halfY);
}

bool TDrawLine::IsLabelOnBmp(QSize bitmap) const
{
    // The base class tests the bounding box, which a slanted line can share with the bitmap
    // without touching it.
    return SegmentMeetsRect(X1(), Y1(), X2(), Y2(), bitmap.width() - 1, bitmap.height() - 1);
}

void TDrawRectangle::Draw(TCanvas& canvas, TPenMode mode) const
{
    ApplyPen(canvas, mode);
    canvas.Rectangle(X1(), Y1(), X2(), Y2());
}

void TDrawEllipse::Draw(TCanvas& canvas, TPenMode mode) const
{
    ApplyPen(canvas, mode);
    canvas.Ellipse(X1(), Y1(), X2(), Y2());
}

void TDrawRoundRect::Draw(TCanvas& canvas, TPenMode mode) const
{
    ApplyPen(canvas, mode);
    canvas.RoundRect(X1(), Y1(), X2(), Y2(), (X2() - X1()) / 2, (Y2() - Y1()) / 2);
}

void TDrawText::Draw(TCanvas& canvas, TPenMode mode) const
{
    canvas.SetPenMode(mode);
    // Other modes draw the dotted box instead of the text, so its second corner must be up to
    // date; Copy uses only the first.
    if (mode == TPenMode::Copy) {
        canvas.SetFont(Font);
        canvas.TextOut(X1(), Y1(), Content);
        return;
    }
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
    canvas.Rectangle(X1(), Y1(), X2(), Y2());
}

int TDrawText::DistanceFromPix(int x, int y) const
{
    // The whole box is a hit, unlike in the base class, where a point deep inside is far from the
    // outline.
    if (X1() <= x && x <= X2() && Y1() <= y && y <= Y2())
        return 0;
    return TDrawLabel::DistanceFromPix(x, y);
}

// Leaves the second corner where it was; MeasureBox then fits the box to the text again, as it
// must after SetText or a change of font.
void TDrawText::SetOrigin(int x, int y) { SetPoints(x, y, X2(), Y2()); }

void TDrawText::SetText(const std::string& text) { Content = text.substr(0, MaxTextLength); }

void TDrawText::MeasureBox(TCanvas& canvas)
{
    const TFontSpec saved = canvas.Font();
    canvas.SetFont(Font);
    SetPoints(X1(), Y1(), X1() + canvas.TextWidth(Content), Y1() + canvas.TextHeight(Content));
    canvas.SetFont(saved);
}

void TDrawText::ForceTextToStayOnBmp(QSize bitmap)
{
    int x1 = X1(), y1 = Y1(), x2 = X2(), y2 = Y2();
    KeepSpanOnBmp(x1, x2, bitmap.width());
    KeepSpanOnBmp(y1, y2, bitmap.height());
    SetPoints(x1, y1, x2, y2);
}

// An unknown code gives null, which the caller must test for.
std::unique_ptr<TDrawLabel> CreateLabel(int typeCode)
{
    switch (typeCode) {
    case LabelCodeLine: return std::make_unique<TDrawLine>();
    case LabelCodeRectangle: return std::make_unique<TDrawRectangle>();
    case LabelCodeEllipse: return std::make_unique<TDrawEllipse>();
    case LabelCodeRoundRect: return std::make_unique<TDrawRoundRect>();
    case LabelCodeText: return std::make_unique<TDrawText>();
    default: return nullptr;
    }
}

} // namespace curvex
