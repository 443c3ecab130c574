#pragma once

#include "navigation/view_state_2d.h"

namespace curvex {

// The view laid over a bitmap: which scaled coordinates each edge shows, and
// the conversions between scaled values and pixels (rounded half to even).
struct TViewMap2D {
    TViewMap2D(const TView2D& view, int bmpWidth, int bmpHeight);

    int PixToColumn(long double scaledX) const;
    int PixToRow(long double scaledY) const;
    long double ColumnToGraphX(int column) const;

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
