#pragma once

namespace curvex {

// The view of a 2D Cartesian or polar window: pixels per graph unit, and the
// view centre in pixels from the graph origin (y upwards).
struct TView2D {
    long double Zoom = 35.0L;
    long double CenterPixX = 0.0L;
    long double CenterPixY = 0.0L;
};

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
