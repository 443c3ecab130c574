/*
 * Hands the 3D Cartesian kind's entry to the window kind registry.
 */
#include "graph3d/graph3d_kind.h"

#include "graph3d/func_3d_win.h"

namespace curvex {

void RegisterGraph3DKind() { EnsureWindowKind(Cartesian3DKind()); }

} // namespace curvex
