/*
 * Passes both kinds through EnsureWindowKind, which lets a program repeat the registration.
 */
#include "graph2d/graph2d_kind.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"

namespace curvex {

void RegisterGraph2DKind()
{
    EnsureWindowKind(Cartesian2DKind());
    EnsureWindowKind(PolarKind());
}

} // namespace curvex
