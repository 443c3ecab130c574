#pragma once

// Flood fills remembered as seed points and replayed on every redraw, and the
// rules of the bitmap region (the rectangle printing, export and the
// clipboard may use instead of the whole bitmap).

#include "platform/canvas.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

namespace curvex {

// Style is a TBrushStyle number other than Clear (1).
struct TFloodFillRec {
    int X, Y;
    TColor Color;
    std::uint8_t Style;
};

using TFloodFillList = std::vector<TFloodFillRec>;

inline constexpr int MaxFloodFills = 200;

// Global: one tool setting for all windows, chosen with the flood fill style dialog.
extern std::uint8_t FloodFillStyle;

// 0 for a negative value, size - 1 above size - 1, else value (0 when size < 1).
constexpr int ClampToBitmap(int value, int size)
{
    if (value > size - 1)
        value = size - 1;
    return value < 0 ? 0 : value;
}

QPoint ClampToBitmap(QPoint point, int bmpWidth, int bmpHeight);

// style when it is a fill style (0, 2..7), else Solid: a clear fill would do nothing.
std::uint8_t FillStyleOrSolid(std::uint8_t style);

// The record of a new fill: the seed clamped into the bitmap, style as by
// FillStyleOrSolid.
TFloodFillRec MakeFloodFill(int x, int y, int bmpWidth, int bmpHeight, TColor color, std::uint8_t style);

// Paints one fill: pen mode Copy, the record's brush, seed colour = the pixel
// at the seed now, the connected area of that colour filled; the brush is
// left Clear.
void PaintFloodFill(TCanvas& canvas, const TFloodFillRec& fill);

// PaintFloodFill for each record in list order, on the picture as it is now.
void ReplayFloodFills(TCanvas& canvas, const TFloodFillList& fills);

// The error box of a full list: "This Window Can Not Accept More Than 200 Flood Fills".
void ShowTooManyFloodFills();

// The whole step of a new fill: with MaxFloodFills already there shows the
// error box and returns false; otherwise appends MakeFloodFill for the
// canvas's size, paints it and returns true (the window is then modified).
bool AppendFloodFill(TFloodFillList& fills, TCanvas& canvas, int x, int y, TColor color, std::uint8_t style);

// A region's corners must differ by at least this in x and in y.
inline constexpr int MinRegionSpan = 5;

// The rectangle spanned by two corners given in any order, both included: its
// size is (|dx| + 1) x (|dy| + 1), topLeft() the minima, bottomRight() the maxima.
QRect RegionRect(QPoint a, QPoint b);

// The pixel size of an output made from the region between a and b.
QSize RegionOutputSize(QPoint a, QPoint b);

// Corners in any order are far enough apart (|dx| and |dy| at least MinRegionSpan).
bool IsRegionLargeEnough(QPoint a, QPoint b);

// The rule of the region dialog: bottomRight lies at least MinRegionSpan right
// of and below topLeft.
bool IsOrderedRegion(QPoint topLeft, QPoint bottomRight);

// The end of a mouse drag: both corners clamped into the bitmap; the
// normalised region, or nothing when it is too small (4 px vanishes, 5 is kept).
std::optional<QRect> FinishRegionDrag(QPoint start, QPoint end, int bmpWidth, int bmpHeight);

// The region frame: a dotted black one-pixel outline on the border pixels of
// RegionRect(a, b), drawn with pen mode mode and a clear brush. In NotXor mode
// drawing it twice restores the bitmap. The canvas's pen and brush are left
// as they were.
void DrawRegionFrame(TCanvas& canvas, QPoint a, QPoint b, TPenMode mode);

} // namespace curvex
