#include "graph2d/view_2d_tools.h"

#include "engine/calc_machine.h"
#include "graph2d/plot_2d.h"
#include "navigation/zoom_2d.h"

#include <algorithm>
#include <cmath>

namespace curvex {

TViewState ViewState2D(const TView2D& view) { return {{view.Zoom, view.CenterPixX, view.CenterPixY, 0.0L}}; }

TView2D View2DFromState(const TViewState& state) { return {state.Values[0], state.Values[1], state.Values[2]}; }

bool ZoomView2DToBox(TView2D& view, QPoint a, QPoint b, int bmpWidth, int bmpHeight)
{
    const int width = std::abs(b.x() - a.x());
    const int height = std::abs(b.y() - a.y());
    if (width < 3 && height < 3)
        return false;
    const TViewMap2D map(view, bmpWidth, bmpHeight);
    // The box's middle in graph units.
    const long double x = (view.CenterPixX + (a.x() + b.x()) / 2.0L - map.MidColumn) / view.Zoom;
    const long double y = (view.CenterPixY + map.MidRow - (a.y() + b.y()) / 2.0L) / view.Zoom;
    // Each half of the box must fit on the shorter side of the middle pixel.
    long double scale = MaxZoom2D / view.Zoom;
    if (width > 0)
        scale = std::min(scale, 2.0L * std::min(map.MidColumn, bmpWidth - 1 - map.MidColumn) / width);
    if (height > 0)
        scale = std::min(scale, 2.0L * std::min(map.MidRow, bmpHeight - 1 - map.MidRow) / height);
    const TView2D old = view;
    view.Zoom = std::clamp(view.Zoom * scale, MinZoom2D, MaxZoom2D);
    view.CenterPixX = std::clamp(x * view.Zoom, -MaxCenterPix, MaxCenterPix);
    view.CenterPixY = std::clamp(y * view.Zoom, -MaxCenterPix, MaxCenterPix);
    return view.Zoom != old.Zoom || view.CenterPixX != old.CenterPixX || view.CenterPixY != old.CenterPixY;
}

TTraceSample TraceFunc2D(const TFunc2DObj& object, const TViewMap2D& map, int column, int pointerRow)
{
    TTraceSample sample;
    // The bounds as the plot takes them: in scaled units, ignored when they overflow.
    const long double lo = object.LoBound * map.View.Zoom;
    const long double hi = object.HiBound * map.View.Zoom;
    const bool unbounded = !std::isfinite(lo) || !std::isfinite(hi);
    const long double scaledX = column - map.MidColumn + map.View.CenterPixX;
    sample.InRange = object.Calc.HasCode &&
                     (unbounded || ((object.NoLoBound || scaledX >= lo) && (object.NoHiBound || scaledX <= hi)));
    if (!sample.InRange)
        return sample;
    const long double x = map.ColumnToGraphX(column);
    std::int32_t error = 0;
    const long double y = RunProgram(object.Calc.Code.get(), object.Calc.CodeLen, x, 0.0L, error);
    // The digits first, where a narrow status line still shows them.
    sample.Text = "x=" + TraceValueText(x);
    if (error) {
        sample.Text += "   " + ErrorText(error) + "   " + object.GetDescription();
        return sample;
    }
    sample.Defined = true;
    sample.Text += "   f(x)=" + TraceValueText(y) + "   " + object.GetDescription();
    sample.Marker = QPoint(column, CurveRow(map, y));
    const long double pointerScaledY = map.View.CenterPixY + map.MidRow - pointerRow;
    sample.Distance = std::fabs(y * map.View.Zoom - pointerScaledY);
    if (std::isnan(sample.Distance))
        sample.Distance = HUGE_VALL;
    return sample;
}

} // namespace curvex
