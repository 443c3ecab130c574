#pragma once

// Drawing y = f(x) curves column by column.

#include "frame/clip_segment.h"
#include "graph2d/func_2d_obj.h"
#include "graph2d/view_2d.h"
#include "platform/canvas.h"

namespace curvex {

// Draws one curve onto canvas for the view laid over a bitmap bmpWidth wide.
void PlotFunction2D(TCanvas& canvas, const TFunc2DObj& object, const TViewMap2D& map, int bmpWidth);

// The row of a curve value: scaled by the zoom and kept within 16 pixels
// beyond the bitmap's top and bottom (also when the scaling overflows).
int CurveRow(const TViewMap2D& map, long double y);

} // namespace curvex
