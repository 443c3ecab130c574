#pragma once

// The settings of a 3D Cartesian window: background, axis lines and their
// automatic labels.

#include "platform/color.h"

namespace curvex {

struct TSettings3D {
    TColor BackColor = clWhite;
    bool ShowXLine = true;
    bool ShowYLine = true;
    bool ShowZLine = true;
    TColor AxisColor = clBlack;
    bool LabelPosX = true;
    bool LabelNegX = true;
    bool LabelPosY = true;
    bool LabelNegY = true;
    bool LabelPosZ = true;
    bool LabelNegZ = true;
    bool ShowPlusSigns = true;
    bool ShowMinusSigns = true;

    bool operator==(const TSettings3D&) const = default;
};

} // namespace curvex
