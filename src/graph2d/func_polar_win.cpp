/*
 * Draws a polar graph and connects its window to files, dialogs, the status line and tracing. Each
 * redraw builds a TGrid from the view and settings, computes the visible part of the axis rays
 * into Segments, and then draws axis lines, circles or dashes with their labels, and the curves,
 * in that order. Segments must be computed first, since the axis lines, dashes and circle labels
 * all read it. Geometry is in scaled units, graph units times Zoom, with the origin at 0 and y
 * upwards; axis angles are listed in degrees, while segments hold radians.
 */
#include "graph2d/func_polar_win.h"

#include "engine/x87.h"
#include "graph2d/dialogs_2d.h"
#include "graph2d/plot_polar.h"
#include "graph2d/polar_file.h"
#include "graph2d/status_2d.h"
#include "graph2d/tick_label.h"
#include "graph2d/view_2d_tools.h"
#include "platform/prompt.h"
#include "window/status_line.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

constexpr long double Pi = x87::Pi;
constexpr long double DegToRad = Pi / 180.0L;
// Circles beyond this radius in pixels are drawn as their visible arc.
constexpr long double LargeCircle = 4000.0L;
constexpr int MaxArcPoints = 500;
// Arc points can lie far off the bitmap, so their pixel coordinates are held within this limit
// before they reach the canvas.
constexpr int ArcCoordinateLimit = 30000;

// lo..hi of two corner angles, wrapping through 0 when they straddle it.
bool InAngleRange(long double a, long double c1, long double c2)
{
    const long double lo = std::min(c1, c2), hi = std::max(c1, c2);
    // Corners at 30 and 330 degrees belong to a side seen across angle 0, so 10 and 350 are inside
    // and 200 is not. Corners at 45 and 135 take the plain range below.
    if (lo <= 90 && hi >= 270)
        return a <= lo || a >= hi;
    return lo <= a && a <= hi;
}

// The first tick index beyond a near distance n: ceil(n / d) when d < n, else 1.
long double FirstIndex(long double n, long double d)
{
    if (!(d < n))
        return 1.0L;
    // n = 250 with d = 100 gives 2.5 and index 3, a tick at 300; n = 200 gives exactly 2.
    const long double ratio = n / d;
    const long double whole = std::trunc(ratio);
    return ratio != whole ? whole + 1.0L : whole;
}

} // namespace

long double PointAngle(long double x, long double y)
{
    if (x == 0 && y == 0)
        return 0;
    if (x == 0)
        return y > 0 ? 90 : 270;
    if (y == 0)
        return x > 0 ? 0 : 180;
    // The acute angle is found from absolute values and then unfolded into its quadrant: (-1, 1)
    // gives 45 and so 135, (1, -1) gives 315. Points on an axis are settled above, so x is not
    // zero here.
    const long double a = std::atan(std::fabs(y) / std::fabs(x)) / DegToRad;
    if (x > 0)
        return y > 0 ? a : 360 - a;
    return y > 0 ? 180 - a : 180 + a;
}

long double Dist(long double x, long double y) { return std::sqrt(x * x + y * y); }

// The values every step of a redraw derives from the view.
struct TFuncPolarWin::TGrid {
    // Members are initialised in the order of their declaration, so Map has to stay ahead of
    // Corners and OriginVisible, which read its edges.
    TGrid(const TView2D& view, int width, int height, const TSettingsPolar& settings)
        : Map(view, width, height), Corners{{{Map.LeftEdge, Map.TopEdge},
                                             {Map.RightEdge, Map.TopEdge},
                                             {Map.LeftEdge, Map.BottomEdge},
                                             {Map.RightEdge, Map.BottomEdge}}},
          OriginVisible(Map.LeftEdge <= 0 && 0 <= Map.RightEdge && Map.BottomEdge <= 0 && 0 <= Map.TopEdge),
          RestrictPix(settings.RestrictRadius ? std::fabs(settings.RestrictAmt) * view.Zoom : 0.0L),
          Spacing(settings.TickIncr * view.Zoom)
    {
        for (int i = 0; i < 4; ++i)
            CornerAngle[i] = PointAngle(Corners[i][0], Corners[i][1]);
    }

    bool Inside(long double x, long double y) const
    {
        return Map.LeftEdge <= x && x <= Map.RightEdge && Map.BottomEdge <= y && y <= Map.TopEdge;
    }

    // Indices into Corners and CornerAngle; they must match the order of the constructor's list.
    enum { TL, TR, BL, BR };
    TViewMap2D Map;
    std::array<std::array<long double, 2>, 4> Corners;
    std::array<long double, 4> CornerAngle;
    bool OriginVisible;
    // The radius limit in scaled units. It is 0 when there is no restriction, so RestrictRadius
    // has to be tested before this is used as a limit.
    long double RestrictPix;
    long double Spacing;
};

const TWindowKindEntry& PolarKind()
{
    static const TWindowKindEntry entry{
        .Code = 2,
        .KindName = "Polar",
        .Caption = "Polar Graph Window",
        .NewItemName = "New2DPolar1",
        .NewItemCaption = "New &Polar",
        .NewWindow = [] { return std::make_unique<TFuncPolarWin>(); },
        .Key = "polar",
        .NewCurve = [](const std::string& definition, TColor color) -> std::unique_ptr<TGraphFuncObj> {
            auto object = std::make_unique<TPolarFuncObj>();
            TPolarFuncSettings settings;
            settings.Color = color;
            object->SetSettings(settings);
            // The default bound texts are checked along with the definition; a failure shows the
            // message and gives the caller null.
            const TPolarFuncCheck check =
                CheckPolarFuncFields(*object, definition, settings.LoBoundStr, settings.HiBoundStr);
            if (check.Ok)
                return object;
            ShowError(check.Message);
            return nullptr;
        },
        .StatusForms = StatusFormsPolar(),
        .NewItemHelpContext = 6005,
    };
    return entry;
}

std::string TFuncPolarWin::GetGraphKindName() const { return PolarKind().KindName; }

std::string TFuncPolarWin::FormCaption() const { return PolarKind().Caption; }

const TWindowKindEntry& TFuncPolarWin::KindEntry() const { return PolarKind(); }

std::unique_ptr<TGraphFuncObj> TFuncPolarWin::CreateFunction() const { return std::make_unique<TPolarFuncObj>(); }

bool TFuncPolarWin::LoadGraphData(TGraphFileReader& file)
{
    TGraphPolarData data;
    if (!LoadPolarGraphData(file, data))
        return false;
    GraphSettings = data.Settings;
    TakeLoadedContent(data);
    return true;
}

void TFuncPolarWin::WriteGraphBody(TGraphFileWriter& file) const
{
    WritePolarGraphBody(file, {View(), LabelFont(), Functions(), Labels().List(), FloodFills()}, GraphSettings);
}

void TFuncPolarWin::EditGraphSettings()
{
    if (Dialogs2D().EditPolarSettings(GraphSettings, MutableLabelFont()))
        RedrawGraph();
}

void TFuncPolarWin::UpdateStatusLine()
{
    ShowStatus2D(Host().Listener(), WindowSettings(), View(), false, BitmapSize(), LastMousePosition());
}

void TFuncPolarWin::RedrawGraph()
{
    RedrawWith(GraphSettings.BackColor, [this] {
        ClearTickLabels();
        if (GraphSettings.ShowLabels)
            Canvas().SetFont(LabelFont());
        const TGrid grid(View(), BitmapSize().width(), BitmapSize().height(), GraphSettings);
        ComputeAxisSegments(grid);
        DrawAxisLines(grid);
        // Ticks less than 5 pixels apart are left out, and a TickType other than these two draws
        // none.
        if (GraphSettings.TickIncr > 0 && grid.Spacing >= 5) {
            if (GraphSettings.TickType == static_cast<std::uint8_t>(TPolarTickType::Circles))
                DrawCircleTicks(grid);
            else if (GraphSettings.TickType == static_cast<std::uint8_t>(TPolarTickType::Dashes))
                DrawDashTicks(grid);
        }
        Canvas().SetPenStyle(TPenStyle::Solid);
        for (std::size_t i = 0; i < Functions().size(); ++i)
            PlotPolarFunction(Canvas(), Function(i), grid.Map);
    });
}

void TFuncPolarWin::ComputeAxisSegments(const TGrid& grid)
{
    const TViewMap2D& m = grid.Map;
    struct TSide {
        bool Horizontal;
        long double Edge;
        int C1, C2;
    };
    const TSide sides[] = {{true, m.TopEdge, TGrid::TL, TGrid::TR},
                           {true, m.BottomEdge, TGrid::BL, TGrid::BR},
                           {false, m.LeftEdge, TGrid::TL, TGrid::BL},
                           {false, m.RightEdge, TGrid::TR, TGrid::BR}};
    const int count = std::clamp(GraphSettings.AxisCount, 0, MaxPolarAxes);
    for (int i = 0; i < count; ++i) {
        const long double a = GraphSettings.AxisAngles[static_cast<std::size_t>(i)];
        TAxisSegment& s = Segments[static_cast<std::size_t>(i)];
        s = TAxisSegment{};
        s.Theta = a * DegToRad;
        long double sn, cs;
        x87::SinCos(s.Theta, sn, cs);
        // Counts the end points found. With the origin in view the first is the (0, 0) left by the
        // reset above, and one edge crossing completes the segment; otherwise the ray has to cross
        // two sides.
        int known = grid.OriginVisible ? 1 : 0;
        for (const TSide& side : sides) {
            if (known == 2)
                break;
            if (!InAngleRange(a, grid.CornerAngle[side.C1], grid.CornerAngle[side.C2]))
                continue;
            // The origin lies on this side, so the ray's other end is taken from one of the
            // remaining sides.
            if (grid.OriginVisible && side.Edge == 0)
                continue;
            long double x, y;
            if (side.Horizontal) {
                y = side.Edge;
                // The ray meets a horizontal edge at x = y cot(a): at 45 degrees an edge at 200 is
                // met at x = 200. At 0 and 180 the sine is zero, and an edge at 0 runs along the
                // ray, so there the view's end in the ray's direction is used. The clamp absorbs
                // rounding past a corner.
                if (side.Edge != 0 && a != 0 && a != 180)
                    x = std::clamp(cs / sn * side.Edge, m.LeftEdge, m.RightEdge);
                else
                    x = a < 90 || a > 270 ? m.RightEdge : m.LeftEdge;
            } else {
                x = side.Edge;
                // The same with y = x tan(a), where 90 and 270 are the angles that cannot be
                // divided.
                if (side.Edge != 0 && a != 90 && a != 270)
                    y = std::clamp(sn / cs * side.Edge, m.BottomEdge, m.TopEdge);
                else
                    y = a >= 180 ? m.BottomEdge : m.TopEdge;
            }
            (known == 0 ? s.X1 : s.X2) = x;
            (known == 0 ? s.Y1 : s.Y2) = y;
            ++known;
        }
        // With fewer than two end points the ray misses the view and gets no line, dashes or
        // labels.
        s.Visible = known == 2;
        if (!GraphSettings.RestrictRadius || !s.Visible)
            continue;
        const bool firstIsNear = Dist(s.X1, s.Y1) < Dist(s.X2, s.Y2);
        const long double nearDist = firstIsNear ? Dist(s.X1, s.Y1) : Dist(s.X2, s.Y2);
        long double& farX = firstIsNear ? s.X2 : s.X1;
        long double& farY = firstIsNear ? s.Y2 : s.Y1;
        // With a limit of 150, a segment from 200 to 400 is hidden, and one from 0 to 400 is cut
        // to end at 150 along the ray.
        if (nearDist > grid.RestrictPix) {
            s.Visible = false;
        } else if (Dist(farX, farY) > grid.RestrictPix) {
            const long double x = grid.RestrictPix * cs, y = grid.RestrictPix * sn;
            if (std::isfinite(x) && std::isfinite(y)) {
                farX = x;
                farY = y;
            }
        }
    }
}

void TFuncPolarWin::DrawAxisLines(const TGrid& grid)
{
    TCanvas& canvas = Canvas();
    canvas.SetPenColor(GraphSettings.AxisColor);
    canvas.SetPenWidth(GraphSettings.AxisWidth);
    canvas.SetPenStyle(static_cast<TPenStyle>(std::min<int>(GraphSettings.AxisStyle, 4)));
    const int count = std::clamp(GraphSettings.AxisCount, 0, MaxPolarAxes);
    for (int i = 0; i < count; ++i) {
        const TAxisSegment& s = Segments[static_cast<std::size_t>(i)];
        if (!s.Visible)
            continue;
        const int x2 = grid.Map.PixToColumn(s.X2), y2 = grid.Map.PixToRow(s.Y2);
        canvas.MoveTo(grid.Map.PixToColumn(s.X1), grid.Map.PixToRow(s.Y1));
        canvas.LineTo(x2, y2);
        if (GraphSettings.AxisStyle == 0)
            canvas.SetPixel(x2, y2, GraphSettings.AxisColor);
    }
}

void TFuncPolarWin::DrawCircleTicks(const TGrid& grid)
{
    TCanvas& canvas = Canvas();
    canvas.SetPenColor(GraphSettings.TickColor);
    canvas.SetPenWidth(GraphSettings.CircleWidth);
    canvas.SetPenStyle(static_cast<TPenStyle>(std::min<int>(GraphSettings.CircleStyle, 4)));
    // Keeps the circles unfilled; a filled one would cover the smaller circles drawn before it.
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const TViewMap2D& m = grid.Map;
    // The farthest corner bounds the radii, since a larger circle encloses the view without
    // crossing it.
    long double largest = 0;
    for (const auto& corner : grid.Corners)
        largest = std::max(largest, Dist(corner[0], corner[1]));
    if (GraphSettings.RestrictRadius && grid.RestrictPix < largest)
        largest = grid.RestrictPix;
    const long double d = grid.Spacing;
    long double k = 1;
    if (!grid.OriginVisible) {
        long double nearest;
        // If the view spans one of the axes, its nearest point lies straight across on an edge;
        // otherwise it is a corner. A nearest corner at (300, 400) is 500 away, so with a spacing
        // of 120 the circles start at k = 5, radius 600.
        if (m.LeftEdge <= 0 && 0 <= m.RightEdge)
            nearest = std::min(std::fabs(m.TopEdge), std::fabs(m.BottomEdge));
        else if (m.BottomEdge <= 0 && 0 <= m.TopEdge)
            nearest = std::min(std::fabs(m.LeftEdge), std::fabs(m.RightEdge));
        else {
            nearest = Dist(grid.Corners[0][0], grid.Corners[0][1]);
            for (const auto& corner : grid.Corners)
                nearest = std::min(nearest, Dist(corner[0], corner[1]));
        }
        k = FirstIndex(nearest, d);
    }
    // No more circles can cross the bitmap than fit across its diagonal; far
    // from the origin, rounding alone could otherwise make billions.
    long double left =
        std::hypot(static_cast<long double>(BitmapSize().width()), static_cast<long double>(BitmapSize().height())) /
            d +
        2;
    // In an 800 by 600 bitmap with a spacing of 50 the diagonal is 1000, so left allows at most 22
    // circles. The radius is taken from k each time, which keeps rounding errors from adding up.
    for (long double r = k * d; r <= largest && left-- > 0; k += 1, r = k * d) {
        DrawCircle(grid, r, !grid.OriginVisible && r > LargeCircle);
        DrawCircleLabels(grid, k, r);
    }
}

void TFuncPolarWin::DrawCircle(const TGrid& grid, long double r, bool arcOnly)
{
    if (arcOnly) {
        DrawArc(grid, r);
        return;
    }
    const TViewMap2D& m = grid.Map;
    Canvas().Ellipse(m.PixToColumn(-r), m.PixToRow(r), m.PixToColumn(r), m.PixToRow(-r));
}

void TFuncPolarWin::DrawArc(const TGrid& grid, long double r)
{
    const TViewMap2D& m = grid.Map;
    long double s, t;
    // A view right of the origin that spans the x axis looks widest at its left corners, with
    // angles on both sides of 0. In other positions the smallest and largest corner angles bound
    // the arc.
    if (m.TopEdge >= 0 && m.BottomEdge <= 0 && m.LeftEdge > 0) {
        s = grid.CornerAngle[TGrid::TL] * DegToRad;
        t = grid.CornerAngle[TGrid::BL] * DegToRad;
    } else {
        const auto [lo, hi] = std::minmax_element(grid.CornerAngle.begin(), grid.CornerAngle.end());
        s = *lo * DegToRad;
        t = *hi * DegToRad;
    }
    // From s = 30 to t = 330 degrees the arc must pass through 0 and not through 180: the span is
    // 60, the angle falls from 30, and values below 0 get a full turn added, so -15 becomes 345.
    const bool downwards = s < Pi / 2 && t > 3 * Pi / 2;
    const long double span = downwards ? 2 * Pi - t + s : t - s;
    // Half the angle of a chord that strays half a pixel from the circle. At r = 5000 it is about
    // 0.01414, so a span of 60 degrees (1.047) gives 37 inner points. If r is so large that the
    // quotient rounds to 1, delta is 0, steps is not finite and the arc becomes one straight line.
    const long double delta = std::acos((r - 0.5L) / r);
    const long double steps = std::trunc(span / (2 * delta));
    const int n = static_cast<int>(std::clamp<long double>(std::isfinite(steps) ? steps : 0, 0, MaxArcPoints));
    const auto pixel = [&](long double angle) {
        long double sn, cs;
        x87::SinCos(angle, sn, cs);
        return QPoint(std::clamp(m.PixToColumn(r * cs), -ArcCoordinateLimit, ArcCoordinateLimit),
                      std::clamp(m.PixToRow(r * sn), -ArcCoordinateLimit, ArcCoordinateLimit));
    };
    TCanvas& canvas = Canvas();
    const QPoint start = pixel(s);
    canvas.MoveTo(start.x(), start.y());
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps the inner points off both ends; the last line then goes to t
        // itself.
        const long double step = static_cast<long double>(i) / (n + 1) * span;
        long double angle = downwards ? s - step : s + step;
        if (angle < 0)
            angle += 2 * Pi;
        const QPoint p = pixel(angle);
        canvas.LineTo(p.x(), p.y());
    }
    const QPoint end = pixel(t);
    canvas.LineTo(end.x(), end.y());
    if (GraphSettings.CircleStyle == 0)
        canvas.SetPixel(end.x(), end.y(), GraphSettings.TickColor);
}

void TFuncPolarWin::DrawCircleLabels(const TGrid& grid, long double k, long double r)
{
    if (!GraphSettings.ShowLabels)
        return;
    const std::string text = TickLabelText(k * GraphSettings.TickIncr, GraphSettings.LabelDecimals);
    const int count = std::clamp(GraphSettings.AxisCount, 0, MaxPolarAxes);
    for (int i = 0; i < count; ++i) {
        const TAxisSegment& s = Segments[static_cast<std::size_t>(i)];
        if (!s.Visible)
            continue;
        long double sn, cs;
        x87::SinCos(s.Theta, sn, cs);
        const long double x = r * cs, y = r * sn;
        // The circle may cross the ray outside the view. The radius limit needs no test here, as
        // DrawCircleTicks has already applied it to r.
        if (grid.Inside(x, y))
            DrawTickLabel(grid.Map.PixToColumn(x) + 1, grid.Map.PixToRow(y) + 1, text);
    }
}

void TFuncPolarWin::DrawDashTicks(const TGrid& grid)
{
    TCanvas& canvas = Canvas();
    canvas.SetPenColor(GraphSettings.TickColor);
    canvas.SetPenWidth(GraphSettings.AxisWidth);
    canvas.SetPenStyle(TPenStyle::Solid);
    const long double d = grid.Spacing;
    const int count = std::clamp(GraphSettings.AxisCount, 0, MaxPolarAxes);
    for (int i = 0; i < count; ++i) {
        const TAxisSegment& s = Segments[static_cast<std::size_t>(i)];
        if (!s.Visible)
            continue;
        // The end points are stored in the order the sides were tried, not by distance, so near
        // and far are sorted out here.
        const long double d1 = Dist(s.X1, s.Y1), d2 = Dist(s.X2, s.Y2);
        const long double nearDist = std::min(d1, d2), farDist = std::max(d1, d2);
        // A visible segment holds no more dashes than fit across the bitmap's
        // diagonal; far from the origin, rounding alone could otherwise make billions.
        long double left = std::hypot(static_cast<long double>(BitmapSize().width()),
                                      static_cast<long double>(BitmapSize().height())) /
                               d +
                           2;
        // With the origin in view nearDist is 0 and the index starts at 1, so the origin gets no
        // dash. The 1e-10 admits a dash at the far end that rounding has pushed just past it.
        for (long double k = FirstIndex(nearDist, d), r = k * d; r <= farDist + 1e-10L && left-- > 0; k += 1, r = k * d)
            DrawDash(grid, s, k, r);
    }
}

void TFuncPolarWin::DrawDash(const TGrid& grid, const TAxisSegment& segment, long double k, long double r)
{
    const TViewMap2D& m = grid.Map;
    long double sn, cs;
    x87::SinCos(segment.Theta, sn, cs);
    const long double x = r * cs, y = r * sn, length = GraphSettings.DashLength;
    // The dash crosses the ray at right angles, DashLength to each side: at angle 0 the first end
    // lies below the axis and the second above it.
    const long double gx1 = x + length * sn, gy1 = y - length * cs;
    const long double gx2 = x - length * sn, gy2 = y + length * cs;
    const int x1 = m.PixToColumn(gx1), y1 = m.PixToRow(gy1);
    const int x2 = m.PixToColumn(gx2), y2 = m.PixToRow(gy2);
    TCanvas& canvas = Canvas();
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.SetPixel(x2, y2, GraphSettings.TickColor);
    if (!GraphSettings.ShowLabels)
        return;
    const std::string text = TickLabelText(k * GraphSettings.TickIncr, GraphSettings.LabelDecimals);
    const int h = canvas.TextHeight(text);
    // These compare pixels, where a larger y is lower on the screen; the slope test below uses gy,
    // which grows upwards.
    const bool secondLargerY = y2 > y1, secondLargerX = x2 > x1, secondSmallerY = y2 < y1;
    QPoint at;
    // The label goes under the lower end of an upright dash, right of the right end of a level
    // one, above and right of the upper end of a rising one, and below and right of the lower end
    // of a falling one, as on an axis at 45 degrees. The first test also keeps the slope from
    // dividing by zero.
    if (gx1 == gx2 || x1 == x2)
        at = secondLargerY ? QPoint(x2, y2 + 1) : QPoint(x1, y1 + 1);
    else if (gy1 == gy2 || y1 == y2)
        at = secondLargerX ? QPoint(x2 + 1, y2 - h / 2) : QPoint(x1 + 1, y1 - h / 2);
    else if ((gy2 - gy1) / (gx2 - gx1) > 0)
        at = secondSmallerY ? QPoint(x2 + 1, y2 - h - 1) : QPoint(x1 + 1, y1 - h - 1);
    else
        at = secondLargerY ? QPoint(x2 + 1, y2 + 1) : QPoint(x1 + 1, y1 + 1);
    DrawTickLabel(at.x(), at.y(), text);
}

TTraceSample TFuncPolarWin::TraceCurve(std::size_t index, QPoint pointer, int steps) const
{
    // The steps are passed on for TracePolar to apply, not added to the pointer's column as in the
    // Cartesian window.
    return TracePolar(Function(index), TViewMap2D(View(), BitmapSize().width(), BitmapSize().height()), pointer, steps);
}

} // namespace curvex
