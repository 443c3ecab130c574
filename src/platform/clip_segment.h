#pragma once

// The segment clipping that curves, labels and 3D drawing share.

namespace curvex {

// Clips the segment to 0..maxX x 0..maxY; true when both ends now lie inside.
bool ClipSegmentToBitmap(int& x1, int& y1, int& x2, int& y2, int maxX, int maxY);

} // namespace curvex
