#pragma once

// Drawing y = f(x) curves column by column.

#include "graph2d/func_2d_obj.h"
#include "graph2d/view_2d.h"
#include "platform/canvas.h"
#include "platform/clip_segment.h"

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

} // namespace curvex
