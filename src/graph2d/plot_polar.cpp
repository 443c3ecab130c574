/*
 * Draws r = f(theta) as polylines cut off at the view's edges. PlotPolarFunction evaluates the
 * angles in batches, turns each radius into scaled x and y, and feeds the samples in order to
 * TPolarPlotter, which collects connected points in a buffer. A failed sample or a curve leaving
 * the view flushes the buffer, so the next points start a new line.
 */
#include "graph2d/plot_polar.h"

#include "engine/calc_machine.h"
#include "engine/x87.h"
#include "engine/x87_run.h"
#include "graph2d/point_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace curvex {
namespace {

// Moves the end (x, y) along the slope to x = v, or to y = v.
void MoveToX(long double& x, long double& y, long double v, long double slope)
{
    // y must move first, as it needs the old x: from (0, 0) with slope 2, v = 3 gives (3, 6).
    y += (v - x) * slope;
    x = v;
}

void MoveToY(long double& x, long double& y, long double v, long double slope)
{
    // Divides by the slope, so callers must not pass a horizontal segment.
    x += (v - y) / slope;
    y = v;
}

// One point of the curve in scaled pixels, before the centre is taken off. Inside is set only
// together with Valid; X and Y mean nothing without Valid.
struct TPolarSample {
    bool Valid = false;
    bool Inside = false;
    long double X = 0;
    long double Y = 0;
};

class TPolarPlotter {
public:
    TPolarPlotter(TCanvas& canvas, const TPolarFuncObj& object, const TViewMap2D& map)
        : Buffer(canvas, object.Settings().Color, object.Settings().LineWidth == 1),
          Map(map), View{map.LeftEdge, map.RightEdge, map.BottomEdge, map.TopEdge}
    {
    }

    void Step(const TPolarSample& current)
    {
        if (!current.Valid)
            Buffer.Flush();
        else if (!Previous.Valid) {
            // After a gap an outside point starts no line, but it is still kept as Previous, so
            // the next step can clip the segment coming from it.
            if (current.Inside)
                Append(current.X, current.Y);
        } else if (Previous.Inside && current.Inside)
            Append(current.X, current.Y);
        else
            StepClipped(current);
        Previous = current;
    }

    void Finish() { Buffer.Flush(); }

private:
    // Handles a segment with at least one end outside the view. With both ends outside, a segment
    // that crosses the view becomes a line of its own, from entry to exit.
    void StepClipped(const TPolarSample& current)
    {
        // Copies, because clipping moves the ends while Previous and current must keep the true
        // positions.
        long double x1 = Previous.X, y1 = Previous.Y, x2 = current.X, y2 = current.Y;
        if (!ClipSegmentToView(x1, y1, x2, y2, View)) {
            Buffer.Flush();
            return;
        }
        if (!Previous.Inside) {
            Buffer.Flush();
            Append(x1, y1);
        }
        Append(x2, y2);
        // The line ends at the exit point; without the flush it would be joined to the place where
        // the curve comes back in.
        if (!current.Inside)
            Buffer.Flush();
    }

    void Append(long double x, long double y) { Buffer.Append(QPoint(Map.PixToColumn(x), Map.PixToRow(y))); }

    TPointBuffer Buffer;
    const TViewMap2D& Map;
    const TScaledRect View;
    TPolarSample Previous;
};

} // namespace

// Cuts the segment to the rectangle by moving its ends in place, first against left and right,
// then against top and bottom. The ends may have been moved even when the result is false. With x
// from -10 to 10 and y from -5 to 5, the segment (0, 0) to (20, 20) is cut at the right to (10,
// 10), then at the top to (5, 5).
bool ClipSegmentToView(long double& x1, long double& y1, long double& x2, long double& y2, const TScaledRect& rect)
{
    const bool inside1 = rect.Contains(x1, y1), inside2 = rect.Contains(x2, y2);
    if (inside1 && inside2)
        return true;
    // Both ends beyond the same edge means no part can be visible.
    if (!inside1 && !inside2 &&
        ((x1 < rect.Left && x2 < rect.Left) || (x1 > rect.Right && x2 > rect.Right) ||
         (y1 > rect.Top && y2 > rect.Top) || (y1 < rect.Bottom && y2 < rect.Bottom)))
        return false;
    if (x1 != x2 && y1 != y2) {
        const long double slope = (y2 - y1) / (x2 - x1);
        const bool firstIsLeft = x1 < x2;
        // References to the caller's coordinates, so moving the left or right end changes the
        // matching argument without swapping the segment's direction.
        long double& lx = firstIsLeft ? x1 : x2;
        long double& ly = firstIsLeft ? y1 : y2;
        long double& rx = firstIsLeft ? x2 : x1;
        long double& ry = firstIsLeft ? y2 : y1;
        if (lx < rect.Left && rect.Left <= rx)
            MoveToX(lx, ly, rect.Left, slope);
        if (rx > rect.Right && rect.Right >= lx)
            MoveToX(rx, ry, rect.Right, slope);
        // High and low are picked after the cuts at the sides, which may have changed both y
        // values. The slope still holds, as the ends only moved along the line.
        const bool firstIsHigh = y1 > y2;
        long double& hx = firstIsHigh ? x1 : x2;
        long double& hy = firstIsHigh ? y1 : y2;
        long double& bx = firstIsHigh ? x2 : x1;
        long double& by = firstIsHigh ? y2 : y1;
        if (hy > rect.Top && rect.Top >= by)
            MoveToY(hx, hy, rect.Top, slope);
        if (by < rect.Bottom && rect.Bottom <= hy)
            MoveToY(bx, by, rect.Bottom, slope);
    } else if (x1 != x2) {
        long double& lx = x1 < x2 ? x1 : x2;
        long double& rx = x1 < x2 ? x2 : x1;
        if (lx < rect.Left && rect.Left <= rx)
            lx = rect.Left;
        if (rx > rect.Right && rect.Right >= lx)
            rx = rect.Right;
    } else {
        // Reached for vertical segments and for two equal points; x needs no change here.
        long double& by = y1 < y2 ? y1 : y2;
        long double& hy = y1 < y2 ? y2 : y1;
        if (by < rect.Bottom && rect.Bottom <= hy)
            by = rect.Bottom;
        if (hy > rect.Top && rect.Top >= by)
            hy = rect.Top;
    }
    // A line can pass a corner without touching the view. In the same rectangle, (-20, 0) to (0,
    // 20) is cut to start at (-10, 10), which is still above the top, so the result is false.
    return rect.Contains(x1, y1) && rect.Contains(x2, y2);
}

void PlotPolarFunction(TCanvas& canvas, const TPolarFuncObj& object, const TViewMap2D& map)
{
    canvas.SetPenColor(object.Settings().Color);
    canvas.SetPenWidth(object.Settings().LineWidth);
    // The negated comparison also rejects bounds that are not numbers. A positive sample count
    // keeps the division below valid.
    if (!object.Calc().HasCode() || !(object.Settings().LoBound < object.Settings().HiBound) ||
        object.Settings().Samples <= 0)
        return;
    TPolarPlotter plotter(canvas, object, map);
    // The batch call takes no program argument; it runs the one set here.
    CurProgram = object.Calc().Code();
    CurProgramLen = object.Calc().CodeLen();
    const long double span = object.Settings().HiBound - object.Settings().LoBound;
    const long double zoom = map.View.Zoom;
    const TScaledRect view{map.LeftEdge, map.RightEdge, map.BottomEdge, map.TopEdge};
    // The samples are evaluated a batch at a time: a batch runs faster than single runs.
    constexpr int BatchSize = 128;
    long double thetas[BatchSize], radii[BatchSize];
    std::int32_t errors[BatchSize];
    const int samples = object.Settings().Samples;
    // Both bounds are sampled, giving samples + 1 points: 200 samples make batches of 128 and 73,
    // and the last angle is 200 / 200 * span + LoBound.
    for (int first = 0; first <= samples; first += BatchSize) {
        const int count = std::min(BatchSize, samples + 1 - first);
        for (int k = 0; k < count; ++k)
            thetas[k] = static_cast<long double>(first + k) / samples * span + object.Settings().LoBound;
        RunCurrentProgramAtEach(thetas, radii, errors, count);
        for (int k = 0; k < count; ++k) {
            TPolarSample sample;
            if (errors[k] == 0) {
                long double s, c;
                x87::SinCos(thetas[k], s, c);
                sample.X = c * radii[k] * zoom;
                sample.Y = s * radii[k] * zoom;
                // A radius can be infinite or overflow in the scaling without an error being
                // reported; such a point counts as a gap.
                sample.Valid = std::isfinite(sample.X) && std::isfinite(sample.Y);
                sample.Inside = sample.Valid && view.Contains(sample.X, sample.Y);
            }
            plotter.Step(sample);
        }
    }
    // Draws the points still waiting in the buffer when the last sample lies inside the view.
    plotter.Finish();
}

} // namespace curvex
