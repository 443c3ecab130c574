#pragma once

// Drawing r = f(theta) curves sample by sample, clipped to the view in
// floating point before anything reaches the canvas.

#include "graph2d/polar_func_obj.h"
#include "graph2d/view_2d.h"
#include "platform/canvas.h"

namespace curvex {

// A rectangle in scaled units, edges included.
struct TScaledRect {
    long double Left, Right, Bottom, Top;
    bool Contains(long double x, long double y) const { return Left <= x && x <= Right && Bottom <= y && y <= Top; }
};

// Clips the segment (x1, y1)-(x2, y2) to rect; true when both ends now lie inside.
bool ClipSegmentToView(long double& x1, long double& y1, long double& x2, long double& y2, const TScaledRect& rect);

// Draws one curve onto canvas for the view laid over a bitmap.
void PlotPolarFunction(TCanvas& canvas, const TPolarFuncObj& object, const TViewMap2D& map);

} // namespace curvex
