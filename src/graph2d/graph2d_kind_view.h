#pragma once

// The views of this folder's kinds, 2D Cartesian and polar, for the GUI.

#include "window/view_kind.h"

namespace curvex {

TViewKindEntry Cartesian2DViewKind();
TViewKindEntry PolarViewKind();
// Both of the above.
void RegisterGraph2DKindView(TViewKinds& kinds);

} // namespace curvex
