/*
 * Registers the 2D Cartesian, polar and 3D kinds, in that order, without creating any views.
 */
#include "app/window_kinds.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/func_3d_win.h"

namespace curvex {

void RegisterWindowKinds()
{
    RegisterWindowKind(Cartesian2DKind());
    RegisterWindowKind(PolarKind());
    RegisterWindowKind(Cartesian3DKind());
}

} // namespace curvex
