#pragma once

// The view of this folder's kind, 3D Cartesian, for the GUI.

#include "window/view_kind.h"

namespace curvex {

TViewKindEntry Cartesian3DViewKind();
void RegisterGraph3DKindView(TViewKinds& kinds);

} // namespace curvex
