#pragma once

namespace curvex {

inline constexpr int MinPrintScalePercent = 25;
inline constexpr int MaxPrintScalePercent = 500;

// Global: one setting per session, set by the print scale dialog, read by every window's print.
extern int PrintScalePercent;

} // namespace curvex
