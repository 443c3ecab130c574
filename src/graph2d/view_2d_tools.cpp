/*
 * Converts a view to and from its history entry, zooms a view to a dragged box, and finds the
 * curve point that belongs to a pointer position. Both traces work in scaled units, where y grows
 * upwards while bitmap rows grow downwards. They fill the sample in stages, first InRange, then
 * Text, then Defined with Marker and Distance, and return at the first stage that fails, so Marker
 * and Distance are set only for a defined point.
 */
#include "graph2d/view_2d_tools.h"

#include "engine/calc_machine.h"
#include "engine/x87.h"
#include "graph2d/plot_2d.h"
#include "navigation/zoom_2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace curvex {

// The order zoom, centre x, centre y must match View2DFromState; the fourth value is not read back
// there.
TViewState ViewState2D(const TView2D& view) { return {{view.Zoom, view.CenterPixX, view.CenterPixY, 0.0L}}; }

TView2D View2DFromState(const TViewState& state) { return {state.Values[0], state.Values[1], state.Values[2]}; }

bool ZoomView2DToBox(TView2D& view, QPoint a, QPoint b, int bmpWidth, int bmpHeight)
{
    const int width = std::abs(b.x() - a.x());
    const int height = std::abs(b.y() - a.y());
    // Only a box small in both directions counts as a click. One of 40 by 0 pixels still zooms,
    // which is why each side is tested for zero before the divisions below.
    if (width < 3 && height < 3)
        return false;
    const TViewMap2D map(view, bmpWidth, bmpHeight);
    // The box's middle in graph units.
    const long double x = (view.CenterPixX + (a.x() + b.x()) / 2.0L - map.MidColumn) / view.Zoom;
    const long double y = (view.CenterPixY + map.MidRow - (a.y() + b.y()) / 2.0L) / view.Zoom;
    // Each half of the box must fit on the shorter side of the middle pixel.
    long double scale = MaxZoom2D / view.Zoom;
    // In a bitmap 100 wide the middle column 49 has 49 and 50 columns beside it; the smaller side
    // counts, so a box 20 wide allows a scale of 2 * 49 / 20 = 4.9.
    if (width > 0)
        scale = std::min(scale, 2.0L * std::min(map.MidColumn, bmpWidth - 1 - map.MidColumn) / width);
    if (height > 0)
        scale = std::min(scale, 2.0L * std::min(map.MidRow, bmpHeight - 1 - map.MidRow) / height);
    const TView2D old = view;
    view.Zoom = std::clamp(view.Zoom * scale, MinZoom2D, MaxZoom2D);
    // x and y were taken in graph units at the old zoom, so multiplying by the new one puts the
    // same point in the centre.
    view.CenterPixX = std::clamp(x * view.Zoom, -MaxCenterPix, MaxCenterPix);
    view.CenterPixY = std::clamp(y * view.Zoom, -MaxCenterPix, MaxCenterPix);
    return view.Zoom != old.Zoom || view.CenterPixX != old.CenterPixX || view.CenterPixY != old.CenterPixY;
}

TTraceSample TraceFunc2D(const TFunc2DObj& object, const TViewMap2D& map, int column, int pointerRow)
{
    TTraceSample sample;
    // The bounds as the plot takes them: in scaled units, ignored when they overflow.
    const long double lo = object.Settings().LoBound * map.View.Zoom;
    const long double hi = object.Settings().HiBound * map.View.Zoom;
    // One overflowing product switches off both bounds, not just its own.
    const bool unbounded = !std::isfinite(lo) || !std::isfinite(hi);
    const long double scaledX = column - map.MidColumn + map.View.CenterPixX;
    sample.InRange = object.Calc().HasCode() && (unbounded || ((object.Settings().NoLoBound || scaledX >= lo) &&
                                                               (object.Settings().NoHiBound || scaledX <= hi)));
    if (!sample.InRange)
        return sample;
    const long double x = map.ColumnToGraphX(column);
    std::int32_t error = 0;
    const long double y = RunProgram(object.Calc().Code(), object.Calc().CodeLen(), x, 0.0L, error);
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
    // A NaN compares false with every number; infinity makes the sample rank as the farthest
    // instead.
    if (std::isnan(sample.Distance))
        sample.Distance = HUGE_VALL;
    return sample;
}

namespace {

constexpr long double TwoPi = 6.283185307179586476925286766559005768L;

// The most turns of theta a trace looks at: the bounds span at most 200 pi.
constexpr int MaxTraceTurns = 101;

struct TPolarPoint {
    bool Defined = false;
    std::int32_t Error = 0;
    long double R = 0.0L;
    long double X = 0.0L; // scaled
    long double Y = 0.0L;
};

// The point stays undefined after a program error and also when a coordinate overflows. In the
// second case Error is still 0, and TracePolar reports CalcOverflow for it.
TPolarPoint EvaluatePolar(const TPolarFuncObj& object, long double theta, long double zoom)
{
    TPolarPoint point;
    point.R = RunProgram(object.Calc().Code(), object.Calc().CodeLen(), theta, 0.0L, point.Error);
    if (point.Error)
        return point;
    long double s = 0.0L, c = 0.0L;
    x87::SinCos(theta, s, c);
    point.X = c * point.R * zoom;
    point.Y = s * point.R * zoom;
    point.Defined = std::isfinite(point.X) && std::isfinite(point.Y);
    return point;
}

} // namespace

TTraceSample TracePolar(const TPolarFuncObj& object, const TViewMap2D& map, QPoint pointer, int steps)
{
    TTraceSample sample;
    if (!object.Calc().HasCode() || !(object.Settings().LoBound < object.Settings().HiBound))
        return sample;
    const long double px = map.View.CenterPixX + pointer.x() - map.MidColumn;
    const long double py = map.View.CenterPixY + map.MidRow - pointer.y();
    // At least one pixel, so that a pointer on the origin neither divides by zero nor makes a step
    // turn the angle wildly.
    const long double radius = std::max(std::hypot(px, py), 1.0L);
    long double angle = std::atan2(py, px);
    // atan2 returns -pi to pi; this moves the lower half to pi to 2 pi.
    if (angle < 0)
        angle += TwoPi;
    // One step is one pixel of arc: at radius 50, 5 steps turn the angle by 0.1 radian.
    angle += steps / radius;
    // The first turn at or above the lower bound.
    const long double first = angle + TwoPi * std::ceil((object.Settings().LoBound - angle) / TwoPi);
    std::optional<long double> chosen;
    TPolarPoint best;
    long double bestDistance = 0.0L;
    // A span of 200 pi holds 100 full turns, so with both ends counted there are at most 101
    // candidates. For angle 1 and a lower bound of 10 the first is 1 + 2 * 2 pi, about 13.57.
    for (int k = 0; k < MaxTraceTurns; ++k) {
        const long double theta = first + TwoPi * k;
        if (theta > object.Settings().HiBound)
            break;
        const TPolarPoint point = EvaluatePolar(object, theta, map.View.Zoom);
        const long double distance = point.Defined ? std::hypot(point.X - px, point.Y - py) : HUGE_VALL;
        // The first candidate is taken even when undefined, so that an error can be shown with its
        // theta. Any defined point replaces an undefined one, and at equal distance the earlier
        // turn stays.
        if (!chosen || (point.Defined && (!best.Defined || distance < bestDistance))) {
            chosen = theta;
            best = point;
            bestDistance = distance;
        }
    }
    // Bounds spanning less than a full turn may hold no theta in the pointer's direction.
    if (!chosen)
        return sample;
    sample.InRange = true;
    sample.Text = "theta=" + TraceValueText(*chosen);
    if (!best.Defined) {
        sample.Text += "   " + ErrorText(best.Error ? best.Error : CalcOverflow) + "   " + object.GetDescription();
        return sample;
    }
    sample.Defined = true;
    sample.Text += "   r=" + TraceValueText(best.R) + "   " + object.GetDescription();
    sample.Marker = QPoint(map.PixToColumn(best.X), map.PixToRow(best.Y));
    sample.Distance = bestDistance;
    return sample;
}

} // namespace curvex
