#pragma once

namespace curvex {

// The view of a 2D Cartesian or polar window: pixels per graph unit, and the
// view centre in pixels from the graph origin (y upwards).
struct TView2D {
    long double Zoom = 35.0L;
    long double CenterPixX = 0.0L;
    long double CenterPixY = 0.0L;
};

} // namespace curvex
