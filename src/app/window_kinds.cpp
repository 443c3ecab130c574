#include "app/window_kinds.h"

#include "graph2d/func_2d_win.h"

namespace curvex {

void RegisterWindowKinds() { RegisterWindowKind(Cartesian2DKind()); }

} // namespace curvex
