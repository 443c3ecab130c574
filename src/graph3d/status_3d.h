#pragma once

// The status line of the 3D window: zoom, rotation and the mouse in the form
// the status line settings dialog picks.

#include "graph3d/view_3d.h"

namespace curvex {

// mouseX and mouseY are bitmap pixels, -1 for no mouse.
void ShowStatus3D(const TView3D& view, int bmpHeight, int bmpWidth, int mouseY, int mouseX);

} // namespace curvex
