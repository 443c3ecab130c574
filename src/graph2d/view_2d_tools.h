#pragma once

// The view tools of windows with a TView2D: the view as a history entry, the
// zoom box, and the trace of a curve y = f(x).

#include "graph2d/func_2d_obj.h"
#include "graph2d/polar_func_obj.h"
#include "graph2d/view_2d.h"
#include "window/view_history.h"
#include "window/view_tools.h"

#include <QPoint>

namespace curvex {

TViewState ViewState2D(const TView2D& view);
TView2D View2DFromState(const TViewState& state);

// Centres the view on the box between corner pixels a and b and takes the
// largest zoom at which the whole box fits the bitmap, within the zoom and
// centre limits. A box under 3 pixels both ways is a click: no change.
// False when the view did not change.
bool ZoomView2DToBox(TView2D& view, QPoint a, QPoint b, int bmpWidth, int bmpHeight);

// The curve at bitmap column, drawn or not there as the plot decides, with
// its distance from the pointer's row.
TTraceSample TraceFunc2D(const TFunc2DObj& object, const TViewMap2D& map, int column, int pointerRow);

// The curve r = f(theta) where the pointer's angle about the origin, moved by
// steps of one pixel along the circle through the pointer, selects theta: of
// the turns theta + 2 pi k within the bounds, the one whose point lies nearest
// the pointer.
TTraceSample TracePolar(const TPolarFuncObj& object, const TViewMap2D& map, QPoint pointer, int steps);

} // namespace curvex
