#include "graph2d/plot_2d.h"

#include "engine/x87_run.h"
#include "graph2d/point_buffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curvex {
namespace {

// Equal and Unknown match neither jump pattern, so a flat step or a missing one prevents a cut.
enum TDirection : int { Falling = 0, Rising = 1, Equal = 2, Unknown = 3 };

constexpr int ChunkSize = 128; // columns evaluated in one batch

// Draws one curve column by column.
class TCurvePlotter {
public:
    TCurvePlotter(TCanvas& canvas, const TFunc2DObj& object, const TViewMap2D& map)
        : Buffer(canvas, object.Settings().Color, object.Settings().LineWidth == 1), Map(map), Rows(map),
          OnColumns(Rows.ColumnJob(map.View.CenterPixX, Columns))
    {
        CurProgram = object.Calc().Code();
        CurProgramLen = object.Calc().CodeLen();
        Columns.Ys = Ys;
        Columns.Rows = RowOfColumn;
        Columns.Errors = Errors;
    }

    // The columns are evaluated a chunk at a time, in order, up to EvaluateEnd:
    // a batch runs faster than single runs, and so do the rows of a batch in
    // a loop of their own.
    [[gnu::always_inline]] bool Evaluate(int column, long double& y, int& row)
    {
        if (column < ChunkFirst || column >= ChunkFirst + ChunkCount)
            EvaluateChunk(column);
        y = Ys[column - ChunkFirst];
        row = RowOfColumn[column - ChunkFirst];
        return Errors[column - ChunkFirst] == 0;
    }

    void EvaluateChunk(int first)
    {
        ChunkFirst = first;
        ChunkCount = std::clamp(EvaluateEnd - first, 1, ChunkSize);
        if (OnColumns) {
            Columns.First = first - Map.MidColumn;
            Columns.Count = ChunkCount;
            RunCurrentProgramAtColumns(Columns);
            for (int i = 0; i < ChunkCount; ++i)
                RowOfColumn[i] += Rows.Mid();
            return;
        }
        for (int i = 0; i < ChunkCount; ++i)
            Xs[i] = Map.ColumnToGraphX(first + i);
        RunCurrentProgramAtEach(Xs, Ys, Errors, ChunkCount);
        for (int i = 0; i < ChunkCount; ++i)
            RowOfColumn[i] = Rows.Row(Ys[i]);
    }

    void PlotPlain(int first, int last);
    void PlotWithFixUp(int first, int last);

private:
    void AppendChecked(int column, int row, int& steps);
    void FlushFixUp(int lookAhead);

    TPointBuffer Buffer;
    const TViewMap2D& Map;
    const TCurveRows Rows;
    TX87Columns Columns;
    const bool OnColumns; // the view's numbers allow the column batch
    long double Xs[ChunkSize], Ys[ChunkSize];
    std::int32_t Errors[ChunkSize];
    int RowOfColumn[ChunkSize];
    int ChunkFirst = 0, ChunkCount = 0;
    int EvaluateEnd = 0; // one past the last column evaluated
};

void TCurvePlotter::PlotPlain(int first, int last)
{
    EvaluateEnd = last + 1;
    for (int column = first; column <= last; column += ChunkSize) {
        EvaluateChunk(column);
        for (int i = 0; i < ChunkCount; ++i) {
            if (Errors[i] != 0)
                Buffer.Flush();
            else
                Buffer.Append(QPoint(column + i, RowOfColumn[i]));
        }
    }
    Buffer.Flush();
}

void TCurvePlotter::PlotWithFixUp(int first, int last)
{
    EvaluateEnd = last + 2;
    long double previous;
    int row;
    bool previousValid = Evaluate(first - 1, previous, row);
    // The directions of the last three steps, two bits each, the newest
    // highest: kept in a register and compared at once.
    int steps = Unknown | Unknown << 2 | Unknown << 4;
    for (int j = first; j <= last + 1; ++j) {
        long double y;
        if (!Evaluate(j, y, row)) {
            steps = steps >> 2 | Unknown << 4;
            FlushFixUp(last + 1);
            previousValid = false;
            continue;
        }
        // Without branches: the direction of a curve changes too often to guess.
        const int direction = static_cast<int>(y > previous) | static_cast<int>(y == previous) << 1;
        steps = steps >> 2 | (previousValid ? direction : Unknown) << 4;
        AppendChecked(j, row, steps);
        previous = y;
        previousValid = true;
    }
    FlushFixUp(last + 1);
}

// A single step against the steps before and after it is a jump across an
// asymptote: the points on each side are drawn, the jump is not, and the
// middle step no longer counts.
void TCurvePlotter::AppendChecked(int column, int row, int& steps)
{
    Buffer.Push(QPoint(column, row));
    const int count = Buffer.Length();
    const bool jump = steps == (Falling | Rising << 2 | Falling << 4) || steps == (Rising | Falling << 2 | Rising << 4);
    if (jump) {
        if (count < 3)
            return;
        if (count - 2 >= 2) {
            Buffer.DrawPoints(0, count - 3);
            Buffer.MarkPoint(count - 3);
        }
        Buffer.KeepLast(2);
        steps |= Unknown << 2;
    } else if (count == TPointBuffer::Size) {
        Buffer.DrawPoints(0, TPointBuffer::Size - 2);
        Buffer.KeepLast(2);
    }
}

// The look-ahead column only gives a direction; it is never drawn.
void TCurvePlotter::FlushFixUp(int lookAhead)
{
    if (Buffer.Length() > 0 && Buffer.Last().x() == lookAhead) {
        Buffer.DropLast();
        if (Buffer.Length() == 0)
            return;
    }
    Buffer.Flush();
}

// The columns from the lower to the upper bound; false when fewer than three
// would be drawn.
bool ColumnRange(const TFunc2DObj& object, const TViewMap2D& map, int bmpWidth, int& first, int& last)
{
    const long double lo = object.Settings().LoBound * map.View.Zoom;
    const long double hi = object.Settings().HiBound * map.View.Zoom;
    const bool unbounded = !std::isfinite(lo) || !std::isfinite(hi);
    first = 0;
    last = bmpWidth - 1;
    if (!unbounded && !object.Settings().NoLoBound) {
        if (lo > map.RightEdge)
            return false;
        if (lo > map.LeftEdge) {
            long double v = lo - map.View.CenterPixX;
            if (v != std::trunc(v))
                v = std::trunc(v) + 1;
            first = static_cast<int>(v) + map.MidColumn;
        }
    }
    if (!unbounded && !object.Settings().NoHiBound) {
        if (hi < map.LeftEdge)
            return false;
        if (hi < map.RightEdge) {
            long double v = hi - map.View.CenterPixX;
            if (v != std::trunc(v))
                v = std::trunc(v) - 1;
            last = static_cast<int>(v) + map.MidColumn;
        }
    }
    return last - first >= 2;
}

} // namespace

void PlotFunction2D(TCanvas& canvas, const TFunc2DObj& object, const TViewMap2D& map, int bmpWidth)
{
    if (!object.Calc().HasCode())
        return;
    int first = 0, last = 0;
    canvas.SetPenColor(object.Settings().Color);
    canvas.SetPenWidth(object.Settings().LineWidth);
    if (!ColumnRange(object, map, bmpWidth, first, last))
        return;
    TCurvePlotter plotter(canvas, object, map);
    if (object.Settings().AsymFixUp)
        plotter.PlotWithFixUp(first, last);
    else
        plotter.PlotPlain(first, last);
}

} // namespace curvex
