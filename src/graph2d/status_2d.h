#pragma once

// The status line of the 2D Cartesian and polar windows, in the forms the
// status line settings dialog picks.

#include "graph2d/view_2d.h"

namespace curvex {

// The status of a 2D Cartesian (isCartesian) or polar window; mouseX and
// mouseY are bitmap pixels, -1 for no mouse.
void ShowStatus2D(const TView2D& view, bool isCartesian, int bmpHeight, int mouseY, int mouseX, int bmpWidth);

} // namespace curvex
