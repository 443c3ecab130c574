#pragma once

// Drawing y = f(x) curves column by column.

#include "engine/x87_run.h"
#include "graph2d/func_2d_obj.h"
#include "graph2d/view_2d.h"
#include "platform/canvas.h"
#include "platform/clip_segment.h"

#include <algorithm>
#include <cmath>

namespace curvex {

// Draws one curve onto canvas for the view laid over a bitmap bmpWidth wide.
void PlotFunction2D(TCanvas& canvas, const TFunc2DObj& object, const TViewMap2D& map, int bmpWidth);

// The row of a curve value: scaled by the zoom and kept within 16 pixels
// beyond the bitmap's top and bottom (also when the scaling overflows). The
// view's numbers are taken once, for the many values of a plot.
class TCurveRows {
public:
    explicit TCurveRows(const TViewMap2D& map)
        : Zoom(map.View.Zoom), Top(map.TopEdge + ClampMargin), Bottom(map.BottomEdge - ClampMargin),
          CenterY(map.View.CenterPixY), MidRow(map.MidRow),
          // Subtraction is monotonic, so CenterY - Top and CenterY - Bottom
          // bound every row offset: within them the saturation of
          // RoundToPixel never applies. With a positive zoom an infinite
          // product lands on the edge of its sign, as the clamp puts it.
          Plain(Zoom > 0 && std::abs(CenterY - Top) < 1.0e8L && std::abs(CenterY - Bottom) < 1.0e8L)
    {
    }

    int Row(long double y) const
    {
        long double s = y * Zoom;
        if (!std::isfinite(s))
            s = y >= 0 ? Top : Bottom;
        return TViewMap2D::RoundToPixel(CenterY - std::clamp(s, Bottom, Top)) + MidRow;
    }

    // The numbers of a column batch on the register path, when this view
    // allows one: a positive zoom, offsets within bounds, and every number
    // a double exactly. The rows it gives are offsets from MidRow.
    bool ColumnJob(long double centerX, TX87Columns& job) const
    {
        const auto exact = [](long double v, double& to) {
            to = static_cast<double>(v);
            return static_cast<long double>(to) == v;
        };
        return Plain && exact(centerX, job.CenterX) && exact(Zoom, job.Zoom) && exact(Top, job.Top) &&
               exact(Bottom, job.Bottom) && exact(CenterY, job.CenterY);
    }
    int Mid() const { return MidRow; }

private:
    static constexpr int ClampMargin = 16;
    long double Zoom, Top, Bottom, CenterY;
    int MidRow;
    bool Plain;
};

// Inline, as a value handed to a call goes through memory.
inline int CurveRow(const TViewMap2D& map, long double y) { return TCurveRows(map).Row(y); }

} // namespace curvex
