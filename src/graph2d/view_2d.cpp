/*
 * Lays a view over a bitmap and shifts its centre, which is kept in scaled units: graph value
 * times zoom. KeepPixelOnZoom expects view.Zoom to hold the new zoom already, while DragView2D
 * leaves the zoom alone. With a width of 100 the middle column is 49, so 49 columns lie to its
 * left and 50 to its right.
 */
#include "graph2d/view_2d.h"

#include <algorithm>
#include <cmath>

namespace curvex {

TViewMap2D::TViewMap2D(const TView2D& view, int bmpWidth, int bmpHeight)
    : View(view), MidColumn(bmpWidth / 2 - 1), MidRow(bmpHeight / 2 - 1), LeftEdge(view.CenterPixX - MidColumn),
      RightEdge(view.CenterPixX + (bmpWidth - 1 - MidColumn)), TopEdge(view.CenterPixY + MidRow),
      BottomEdge(view.CenterPixY - (bmpHeight - 1 - MidRow))
{
}

namespace {

long double ClampCenter(long double center) { return std::clamp(std::nearbyint(center), -MaxCenterPix, MaxCenterPix); }

} // namespace

void KeepPixelOnZoom(TView2D& view, long double oldZoom, int column, int row, int bmpWidth, int bmpHeight)
{
    const TViewMap2D map(view, bmpWidth, bmpHeight);
    // Scaled offsets of the pixel from the centre, which do not change.
    const long double dx = column - map.MidColumn;
    const long double dy = map.MidRow - row;
    // With centre 10, dx 20 and a doubled zoom, the new centre is (10 + 20) * 2 - 20 = 40; the
    // pixel then shows 60, the same graph point as 30 before.
    const long double scale = view.Zoom / oldZoom;
    view.CenterPixX = ClampCenter((view.CenterPixX + dx) * scale - dx);
    view.CenterPixY = ClampCenter((view.CenterPixY + dy) * scale - dy);
}

bool DragView2D(TView2D& view, int dx, int dy)
{
    const long double x = std::clamp(view.CenterPixX - dx, -MaxCenterPix, MaxCenterPix);
    const long double y = std::clamp(view.CenterPixY + dy, -MaxCenterPix, MaxCenterPix);
    if (x == view.CenterPixX && y == view.CenterPixY)
        return false;
    view.CenterPixX = x;
    view.CenterPixY = y;
    return true;
}

} // namespace curvex
