#pragma once

#include "platform/color.h"

#include <cstdint>
#include <string>

namespace curvex {

// Axes, tick marks and tick labels of a 2D Cartesian window.
struct TSettings2D {
    bool ShowAxisLines = true;
    TColor AxisColor = clBlack;
    int AxisWidth = 1;          // 1..10, also the tick marks' width
    std::uint8_t AxisStyle = 0; // TPenStyle
    TColor BackColor = clWhite;
    bool ShowTickMarks = true;
    std::string TickIncrStr = "1"; // as typed, at most 50 characters
    long double TickIncr = 1.0L;   // graph units, >= 0
    TColor TickColor = clBlack;
    int TickLength = 5; // half-length in pixels, 1..10
    bool ShowLabels = true;
    int LabelDecimals = 1; // 0..8
};

} // namespace curvex
