/*
 * Draws a Cartesian graph and connects its window to files, dialogs, the status line and tracing.
 * A redraw clears the old tick labels, builds a TViewMap2D from the view and bitmap size, draws
 * the axes and ticks if they are switched on, and then plots the curves over them. Tick positions
 * are in scaled units, graph units times Zoom, with the origin at 0 and y upwards; the map turns
 * them into columns and rows.
 */
#include "graph2d/func_2d_win.h"

#include "graph2d/dialogs_2d.h"
#include "graph2d/graph_2d_file.h"
#include "graph2d/plot_2d.h"
#include "graph2d/status_2d.h"
#include "graph2d/tick_label.h"
#include "graph2d/view_2d_tools.h"
#include "platform/prompt.h"
#include "window/status_line.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

// No view shows more ticks than this on one half axis; a guard against
// spacings that floating point cannot step through.
constexpr int MaxTicksPerHalf = 100000;

// The first tick index on a half axis that starts at s: ceil(|s| / d), at least 1.
long double FirstTickIndex(long double s, long double d)
{
    // With s = 130 and d = 50 the ratio is 2.6 and the index 3, so the first tick is at 150; s =
    // 100 gives exactly 2, a tick on the edge itself. With s = 0 the index is 1, which leaves the
    // origin without a tick.
    const long double ratio = std::fabs(s) / d;
    if (!(d < std::fabs(s)))
        return 1.0L;
    const long double whole = std::trunc(ratio);
    return ratio - whole != 0.0L ? whole + 1.0L : whole;
}

// Calls tick(k, k d) along one half axis whose near end is start, from the
// first tick beyond it to the far edge; sign is -1 on the negative half.
template <class F> void ForEachTick(long double start, long double farEdge, long double d, int sign, F tick)
{
    long double k = sign * FirstTickIndex(start, d);
    for (int n = 0; n < MaxTicksPerHalf; ++n, k += sign) {
        // Recomputed from k on each pass instead of summed, so rounding errors do not add up.
        const long double p = k * d;
        if (sign > 0 ? p > farEdge : p < farEdge)
            break;
        tick(k, p);
        // Beyond 2^64 a step leaves k as it is: every further tick would be
        // this one again.
        if (k + sign == k)
            break;
    }
}

} // namespace

const TWindowKindEntry& Cartesian2DKind()
{
    static const TWindowKindEntry entry{
        .Code = 1,
        .KindName = "2D Cartesian",
        .Caption = "2D Cartesian Graph Window",
        .NewItemName = "New2DCartisian1",
        .NewItemCaption = "New &2D Cartesian",
        .NewWindow = [] { return std::make_unique<TFunc2DWin>(); },
        .Key = "2d",
        .NewCurve = [](const std::string& definition, TColor color) -> std::unique_ptr<TGraphFuncObj> {
            // The check compiles the definition into this object's calc. When it fails, the
            // message is shown here and the caller gets null, so the result has to be tested
            // before use.
            auto object = std::make_unique<TFunc2DObj>();
            TFunc2DSettings settings;
            settings.Color = color;
            object->SetSettings(settings);
            const TFunc2DCheck check = CheckFunc2DFields(*object, definition, "", "");
            if (check.Ok)
                return object;
            ShowError(check.Message);
            return nullptr;
        },
        .StatusForms = StatusForms2D(),
        .NewItemHelpContext = 6000,
    };
    return entry;
}

std::string TFunc2DWin::GetGraphKindName() const { return Cartesian2DKind().KindName; }

std::string TFunc2DWin::FormCaption() const { return Cartesian2DKind().Caption; }

const TWindowKindEntry& TFunc2DWin::KindEntry() const { return Cartesian2DKind(); }

std::unique_ptr<TGraphFuncObj> TFunc2DWin::CreateFunction() const { return std::make_unique<TFunc2DObj>(); }

bool TFunc2DWin::LoadGraphData(TGraphFileReader& file)
{
    // Reading goes into a local first, so a failed load leaves GraphSettings as they were. The
    // factory supplies TFunc2DObj objects, the type Function() casts to without a check.
    TGraph2DData data;
    if (!Load2DGraphData(
            file, [] { return std::make_unique<TFunc2DObj>(); }, data))
        return false;
    GraphSettings = data.Settings;
    TakeLoadedContent(data);
    return true;
}

void TFunc2DWin::WriteGraphBody(TGraphFileWriter& file) const
{
    Write2DGraphBody(file, {View(), LabelFont(), Functions(), Labels().List(), FloodFills()}, GraphSettings);
}

void TFunc2DWin::EditGraphSettings()
{
    if (Dialogs2D().EditSettings(GraphSettings, MutableLabelFont()))
        RedrawGraph();
}

void TFunc2DWin::UpdateStatusLine()
{
    ShowStatus2D(Host().Listener(), WindowSettings(), View(), true, BitmapSize(), LastMousePosition());
}

void TFunc2DWin::RedrawGraph()
{
    RedrawWith(GraphSettings.BackColor, [this] {
        ClearTickLabels();
        // The font has to be set before DrawAxes, because the tick methods measure their text to
        // place it.
        if (GraphSettings.ShowLabels)
            Canvas().SetFont(LabelFont());
        const TViewMap2D map(View(), BitmapSize().width(), BitmapSize().height());
        if (GraphSettings.ShowAxisLines)
            DrawAxes(map);
        // DrawAxes can return with the axis style still in the pen, so it is reset before the
        // curves.
        Canvas().SetPenStyle(TPenStyle::Solid);
        for (std::size_t i = 0; i < Functions().size(); ++i)
            PlotFunction2D(Canvas(), Function(i), map, BitmapSize().width());
    });
}

void TFunc2DWin::DrawAxes(const TViewMap2D& map)
{
    TCanvas& canvas = Canvas();
    canvas.SetPenColor(GraphSettings.AxisColor);
    canvas.SetPenWidth(GraphSettings.AxisWidth);
    canvas.SetPenStyle(static_cast<TPenStyle>(std::min<int>(GraphSettings.AxisStyle, 4)));
    const bool xAxisVisible = map.BottomEdge <= 0 && 0 <= map.TopEdge;
    const bool yAxisVisible = map.LeftEdge <= 0 && 0 <= map.RightEdge;
    if (xAxisVisible) {
        const int row = map.PixToRow(0);
        canvas.MoveTo(0, row);
        canvas.LineTo(BitmapSize().width(), row);
    }
    if (yAxisVisible) {
        const int column = map.PixToColumn(0);
        canvas.MoveTo(column, 0);
        canvas.LineTo(column, BitmapSize().height());
    }
    // The distance between ticks in pixels: TickIncr 0.5 at Zoom 40 gives 20, but at Zoom 8 it
    // gives 4 and no ticks are drawn. The negated comparisons also turn away NaN.
    const long double spacing = GraphSettings.TickIncr * View().Zoom;
    if (!GraphSettings.ShowTickMarks || !(GraphSettings.TickIncr > 0) || !(spacing >= 5))
        return;
    canvas.SetPenColor(GraphSettings.TickColor);
    canvas.SetPenStyle(TPenStyle::Solid);
    if (xAxisVisible)
        DrawXTicks(map, yAxisVisible);
    if (yAxisVisible)
        DrawYTicks(map, xAxisVisible);
}

void TFunc2DWin::DrawXTicks(const TViewMap2D& map, bool yAxisVisible)
{
    const long double d = GraphSettings.TickIncr * View().Zoom;
    const auto tick = [&](long double k, long double p) { DrawXTick(map, k, p); };
    // With the y axis in view, both halves run outwards from the origin. Otherwise the view lies
    // on one side of it and the edge nearer the origin is the start: a view from 130 to 900 steps
    // only the positive half, from 130.
    if (map.RightEdge > 0)
        ForEachTick(yAxisVisible ? 0 : map.LeftEdge, map.RightEdge, d, 1, tick);
    if (map.LeftEdge < 0)
        ForEachTick(yAxisVisible ? 0 : map.RightEdge, map.LeftEdge, d, -1, tick);
}

void TFunc2DWin::DrawYTicks(const TViewMap2D& map, bool xAxisVisible)
{
    const long double d = GraphSettings.TickIncr * View().Zoom;
    const auto tick = [&](long double k, long double p) { DrawYTick(map, k, p); };
    if (map.TopEdge > 0)
        ForEachTick(xAxisVisible ? 0 : map.BottomEdge, map.TopEdge, d, 1, tick);
    if (map.BottomEdge < 0)
        ForEachTick(xAxisVisible ? 0 : map.TopEdge, map.BottomEdge, d, -1, tick);
}

void TFunc2DWin::DrawXTick(const TViewMap2D& map, long double k, long double position)
{
    TCanvas& canvas = Canvas();
    const int c = map.PixToColumn(position);
    const int r = map.PixToRow(0);
    const int length = GraphSettings.TickLength;
    canvas.MoveTo(c, r - length);
    canvas.LineTo(c, r + length);
    // Set on its own, so the end pixel is painted even if LineTo stops just before it.
    canvas.SetPixel(c, r + length, GraphSettings.TickColor);
    if (!GraphSettings.ShowLabels)
        return;
    // The value comes from the index, so Zoom need not be divided out again: k = -3 with TickIncr
    // 0.5 gives -1.5.
    const std::string text = TickLabelText(k * GraphSettings.TickIncr, GraphSettings.LabelDecimals);
    DrawTickLabel(c - canvas.TextWidth(text) / 2, r + length + 1, text);
}

void TFunc2DWin::DrawYTick(const TViewMap2D& map, long double k, long double position)
{
    TCanvas& canvas = Canvas();
    const int c = map.PixToColumn(0);
    const int r = map.PixToRow(position);
    const int length = GraphSettings.TickLength;
    canvas.MoveTo(c - length, r);
    canvas.LineTo(c + length, r);
    canvas.SetPixel(c + length, r, GraphSettings.TickColor);
    if (!GraphSettings.ShowLabels)
        return;
    const std::string text = TickLabelText(k * GraphSettings.TickIncr, GraphSettings.LabelDecimals);
    const int gap = k > 0 ? 1 : 4;
    DrawTickLabel(c + length + gap, r - canvas.TextHeight(text) / 2, text);
}

TTraceSample TFunc2DWin::TraceCurve(std::size_t index, QPoint pointer, int steps) const
{
    const TViewMap2D map(View(), BitmapSize().width(), BitmapSize().height());
    // One step is one pixel column: a pointer at x = 100 with steps = -3 passes on column 97. The
    // sum is not limited here.
    return TraceFunc2D(Function(index), map, pointer.x() + steps, pointer.y());
}

int TFunc2DWin::ClampTraceSteps(QPoint pointer, int steps) const
{
    // Holds the target column inside the bitmap and returns the steps left: at width 800, x = 795
    // with 10 steps stops at 799 and gives 4. std::clamp needs a width of at least 1.
    return std::clamp(pointer.x() + steps, 0, BitmapSize().width() - 1) - pointer.x();
}

} // namespace curvex
