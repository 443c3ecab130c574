#pragma once

namespace curvex {

// The view of a 3D window: rotation angles in degrees and an integer zoom.
struct TView3D {
    long double AngleX = 0.0L;
    long double AngleY = 0.0L;
    long double AngleZ = 0.0L;
    int Zoom = 20;
};

} // namespace curvex
