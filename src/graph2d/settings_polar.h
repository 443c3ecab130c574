#pragma once

#include "platform/color.h"

#include <array>
#include <cstdint>
#include <string>

namespace curvex {

inline constexpr int MaxPolarAxes = 360;

enum class TPolarTickType : std::uint8_t { Dashes = 0, Circles = 1, None = 2 };

// The polar grid of a polar window: axis lines from the origin at listed
// angles, tick dashes or circles, tick labels, and the optional radius limit.
struct TSettingsPolar {
    TColor BackColor = clWhite;
    int AxisCount = 8; // used entries of AxisAngles
    // Degrees, 0 <= a < 360, ascending, no duplicates; entries beyond AxisCount are ignored.
    std::array<long double, MaxPolarAxes> AxisAngles = {0, 45, 90, 135, 180, 225, 270, 315};
    TColor AxisColor = clBlack;
    int AxisWidth = 1;             // 1..10, also the width of tick dashes
    std::uint8_t AxisStyle = 0;    // TPenStyle
    std::string TickIncrStr = "1"; // as typed, at most 50 characters
    long double TickIncr = 1.0L;   // graph units, >= 0
    std::uint8_t TickType = 0;     // TPolarTickType
    TColor TickColor = clBlack;
    int DashLength = 5;           // half-length in pixels, 1..10
    int CircleWidth = 1;          // 1..10
    std::uint8_t CircleStyle = 0; // TPenStyle
    bool ShowLabels = true;
    int LabelDecimals = 1; // 0..8
    bool RestrictRadius = false;
    std::string RestrictAmtStr = "5"; // as typed, at most 50 characters
    long double RestrictAmt = 5.0L;   // graph units, > 0
};

} // namespace curvex
