#include "graph2d/view_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/x87.h"

namespace curvex {
namespace {

// Pixels far outside any bitmap saturate instead of overflowing an int. This
// runs once per sample, so it rounds with one fistp.
int RoundToPixel(long double v)
{
    constexpr long double limit = 1.0e9L;
    if (!(v > -limit))
        return -1000000000;
    if (!(v < limit))
        return 1000000000;
    return x87::RoundToInt(v);
}

} // namespace

TViewMap2D::TViewMap2D(const TView2D& view, int bmpWidth, int bmpHeight)
    : View(view),
      MidColumn(bmpWidth / 2 - 1),
      MidRow(bmpHeight / 2 - 1),
      LeftEdge(view.CenterPixX - MidColumn),
      RightEdge(view.CenterPixX + (bmpWidth - 1 - MidColumn)),
      TopEdge(view.CenterPixY + MidRow),
      BottomEdge(view.CenterPixY - (bmpHeight - 1 - MidRow))
{
}

int TViewMap2D::PixToColumn(long double scaledX) const { return RoundToPixel(scaledX - View.CenterPixX) + MidColumn; }

int TViewMap2D::PixToRow(long double scaledY) const { return RoundToPixel(View.CenterPixY - scaledY) + MidRow; }

long double TViewMap2D::ColumnToGraphX(int column) const
{
    return (column - MidColumn + View.CenterPixX) / View.Zoom;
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
