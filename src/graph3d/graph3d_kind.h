#pragma once

// The kind of this folder, 3D Cartesian, in the window kind registry: called
// once or more by a program before it makes a window.

namespace curvex {

void RegisterGraph3DKind();

} // namespace curvex
