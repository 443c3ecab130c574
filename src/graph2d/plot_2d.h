#pragma once

// Drawing y = f(x) curves column by column, and the segment clipping that
// labels and 3D drawing share.

#include "graph2d/func_2d_obj.h"
#include "graph2d/view_2d.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace curvex {

// Draws one curve onto canvas for the view laid over a bitmap bmpWidth wide.
void PlotFunction2D(TCanvas& canvas, const TFunc2DObj& object, const TViewMap2D& map, int bmpWidth);

// The row of a curve value: scaled by the zoom and kept within 16 pixels
// beyond the bitmap's top and bottom (also when the scaling overflows).
// Inline, as a value handed to a call goes through memory.
inline int CurveRow(const TViewMap2D& map, long double y)
{
    constexpr int clampMargin = 16;
    const long double top = map.TopEdge + clampMargin;
    const long double bottom = map.BottomEdge - clampMargin;
    long double s = y * map.View.Zoom;
    if (!std::isfinite(s))
        s = y >= 0 ? top : bottom;
    return map.PixToRow(std::clamp(s, bottom, top));
}

// Clips the segment to 0..maxX x 0..maxY; true when both ends now lie inside.
bool ClipSegmentToBitmap(int& x1, int& y1, int& x2, int& y2, int maxX, int maxY);

} // namespace curvex
