#pragma once

#include "engine/x87.h"
#include "navigation/view_state_2d.h"

namespace curvex {

// The view laid over a bitmap: which scaled coordinates each edge shows, and
// the conversions between scaled values and pixels (rounded half to even).
struct TViewMap2D {
    TViewMap2D(const TView2D& view, int bmpWidth, int bmpHeight);

    int PixToColumn(long double scaledX) const { return RoundToPixel(scaledX - View.CenterPixX) + MidColumn; }
    int PixToRow(long double scaledY) const { return RoundToPixel(View.CenterPixY - scaledY) + MidRow; }
    long double ColumnToGraphX(int column) const { return (column - MidColumn + View.CenterPixX) / View.Zoom; }

    // Pixels far outside any bitmap saturate instead of overflowing an int.
    // This runs once per sample, so it rounds with one fistp, in a register.
    static int RoundToPixel(long double v)
    {
        constexpr long double limit = 1.0e9L;
        if (!(v > -limit))
            return -1000000000;
        if (!(v < limit))
            return 1000000000;
        return x87::RoundToInt(v);
    }

    TView2D View;
    int MidColumn;
    int MidRow;
    long double LeftEdge;
    long double RightEdge;
    long double TopEdge;
    long double BottomEdge;
};

// Clamp for centre values changed by paging.
inline constexpr long double MaxCenterPix = 1000000.0L;

// After the zoom changed from oldZoom, moves the centre so that the graph
// point that was under bitmap pixel (column, row) is there again, to the
// nearest whole pixel and within MaxCenterPix.
void KeepPixelOnZoom(TView2D& view, long double oldZoom, int column, int row, int bmpWidth, int bmpHeight);

// Moves the view with the picture dragged by (dx, dy) bitmap pixels, within
// MaxCenterPix; false when the centre did not change.
bool DragView2D(TView2D& view, int dx, int dy);

} // namespace curvex
