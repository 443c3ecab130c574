/*
 * Turns a clicked pixel into a stored seed point and paints it, and turns two corners into the
 * rectangle of a bitmap region. A new fill passes the limit check, is clamped and stored, and only
 * then painted; a replay sends the stored records through the same PaintFloodFill. The order of
 * the list matters, because a fill takes its seed colour from what the earlier ones left on the
 * canvas. Region corners may come in either order until RegionRect sorts them.
 */
#include "window/flood_fill.h"

#include "platform/prompt.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace curvex {

std::uint8_t FloodFillStyle = 0;

QPoint ClampToBitmap(QPoint point, int bmpWidth, int bmpHeight)
{
    return {ClampToBitmap(point.x(), bmpWidth), ClampToBitmap(point.y(), bmpHeight)};
}

std::uint8_t FillStyleOrSolid(std::uint8_t style)
{
    // Compared as a number before it becomes an enum value, so a stray byte such as 8 or 200 ends
    // up Solid just as Clear does, while 0 and 2 to 7 pass unchanged.
    const bool fillStyle = style <= static_cast<std::uint8_t>(TBrushStyle::DiagCross) &&
                           style != static_cast<std::uint8_t>(TBrushStyle::Clear);
    return fillStyle ? style : static_cast<std::uint8_t>(TBrushStyle::Solid);
}

TFloodFillRec MakeFloodFill(int x, int y, int bmpWidth, int bmpHeight, TColor color, std::uint8_t style)
{
    return {ClampToBitmap(x, bmpWidth), ClampToBitmap(y, bmpHeight), color, FillStyleOrSolid(style)};
}

void PaintFloodFill(TCanvas& canvas, const TFloodFillRec& fill)
{
    canvas.SetPenMode(TPenMode::Copy);
    // A stored style that is no fill style (a damaged file) fills solid.
    canvas.SetBrushStyle(static_cast<TBrushStyle>(FillStyleOrSolid(fill.Style)));
    canvas.SetBrushColor(fill.Color);
    // The colour at the seed is read before the fill starts, so a replay over a changed picture
    // can cover another area than the first time.
    canvas.FloodFill(fill.X, fill.Y, canvas.Pixel(fill.X, fill.Y));
    canvas.SetBrushStyle(TBrushStyle::Clear);
}

void ReplayFloodFills(TCanvas& canvas, const TFloodFillList& fills)
{
    for (const TFloodFillRec& fill : fills)
        PaintFloodFill(canvas, fill);
}

void ShowTooManyFloodFills()
{
    ShowError("This Window Can Not Accept More Than " + std::to_string(MaxFloodFills) + " Flood Fills");
}

bool AppendFloodFill(TFloodFillList& fills, TCanvas& canvas, int x, int y, TColor color, std::uint8_t style)
{
    // Tested before anything is stored or painted, so a refused fill leaves list and bitmap as
    // they were; the 200th fill is taken, the 201st is not.
    if (fills.size() >= static_cast<std::size_t>(MaxFloodFills)) {
        ShowTooManyFloodFills();
        return false;
    }
    fills.push_back(MakeFloodFill(x, y, canvas.Width(), canvas.Height(), color, style));
    PaintFloodFill(canvas, fills.back());
    return true;
}

QRect RegionRect(QPoint a, QPoint b)
{
    // Not QRect::normalized(), which is one pixel off for swapped corners.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QSize RegionOutputSize(QPoint a, QPoint b) { return RegionRect(a, b).size(); }

bool IsRegionLargeEnough(QPoint a, QPoint b)
{
    return std::abs(b.x() - a.x()) >= MinRegionSpan && std::abs(b.y() - a.y()) >= MinRegionSpan;
}

bool IsOrderedRegion(QPoint topLeft, QPoint bottomRight)
{
    return bottomRight.x() - topLeft.x() >= MinRegionSpan && bottomRight.y() - topLeft.y() >= MinRegionSpan;
}

std::optional<QRect> FinishRegionDrag(QPoint start, QPoint end, int bmpWidth, int bmpHeight)
{
    // Clamping comes before the size test, so only the part on the bitmap counts: at width 100 a
    // drag from x = 97 to 130 becomes 97 to 99, a span of 2, and gives no region.
    start = ClampToBitmap(start, bmpWidth, bmpHeight);
    end = ClampToBitmap(end, bmpWidth, bmpHeight);
    if (!IsRegionLargeEnough(start, end))
        return std::nullopt;
    return RegionRect(start, end);
}

void DrawRegionFrame(TCanvas& canvas, QPoint a, QPoint b, TPenMode mode)
{
    const TColor penColor = canvas.PenColor();
    const int penWidth = canvas.PenWidth();
    const TPenStyle penStyle = canvas.PenStyle();
    const TPenMode penMode = canvas.PenMode();
    const TBrushStyle brushStyle = canvas.BrushStyle();

    canvas.SetPenMode(mode);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(1);
    // Rectangle leaves out its right and bottom edge; the frame covers the
    // last column and row as the output does.
    const QRect rect = RegionRect(a, b);
    canvas.Rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);

    canvas.SetPenColor(penColor);
    canvas.SetPenWidth(penWidth);
    canvas.SetPenStyle(penStyle);
    canvas.SetPenMode(penMode);
    canvas.SetBrushStyle(brushStyle);
}

} // namespace curvex
