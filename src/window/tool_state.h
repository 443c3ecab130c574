#pragma once

// The label tool bar's state, handed to a graph window with each mouse event
// over its image: the window never asks the frame for it.

#include "platform/color.h"
#include "platform/font.h"

namespace curvex {

enum class TLabelTool : int { Off = 0, Line = 1, FloodFill = 2, Rectangle = 3, Ellipse = 4, RoundRect = 5, Text = 6 };

// The pen for new labels and fills, or a selected label's.
struct TLabelPen {
    int Style = 0; // TPenStyle
    int ColorIndex = 0;
    TColor Color = clBlack;
    int Width = 1;
};

struct TToolState {
    TLabelTool Tool = TLabelTool::Off;
    // "Select Bitmap Region" is checked: the next press starts a region.
    bool RegionSelect = false;
    TLabelPen Pen;
    // The font of new text labels.
    TFontSpec TextFont = CreateSystemFont();
};

} // namespace curvex
