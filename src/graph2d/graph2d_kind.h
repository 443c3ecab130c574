#pragma once

// The kinds of this folder, 2D Cartesian and polar, in the window kind
// registry: called once or more by a program before it makes a window.

namespace curvex {

void RegisterGraph2DKind();

} // namespace curvex
