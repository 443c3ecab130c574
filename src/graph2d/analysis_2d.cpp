/*
 * Turns the curves of a window into a subject, runs one analysis over it and returns the result as
 * text rows and pixel marks. RunAnalysis bundles subject, request, evaluator, mark placer and
 * outcome into one run, and the function for the requested kind fills that outcome. Cartesian and
 * polar windows share the code: the subject's Polar flag switches the headers and the way a point
 * becomes a pixel. A subject holds pointers to the curves' calcs, so the curves must stay in place
 * from AnalysisSubjectOf until the last run.
 */
#include "graph2d/analysis_2d.h"

#include "engine/x87.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/plot_2d.h"
#include "numerics/extrema.h"
#include "numerics/integral.h"
#include "numerics/number_digits.h"
#include "numerics/roots.h"
#include "numerics/value_table.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

// Digits of the interval a dialog starts with: enough to read, not all there are.
constexpr int IntervalDigits = 15;

std::string Digits(long double x) { return DigitsText(x, AnalysisDigits); }

// Where a found point lies on the bitmap: (x, f(x)), or (theta, r) in polar windows.
class TMarkPlacer {
public:
    explicit TMarkPlacer(const TAnalysisSubject& subject)
        : Map(subject.View, subject.Bitmap.width(), subject.Bitmap.height()), Polar(subject.Polar),
          Bitmap(QPoint(0, 0), subject.Bitmap)
    {
    }
    void Add(long double v, long double value, TAnalysisMarks& marks) const
    {
        // The value must be finite before it is scaled to a pixel. The cap limits the marks only;
        // Point has already stored the row.
        if (!std::isfinite(value) || static_cast<int>(marks.Points.size()) >= MaxFoundPoints)
            return;
        QPoint pixel;
        if (Polar) {
            // r = 2 at theta = pi/2 gives x = 0, y = 2 before zooming. A negative r needs no case
            // of its own: the products change sign and the point lands on the opposite side of the
            // origin.
            long double s = 0, c = 0;
            x87::SinCos(v, s, c);
            pixel = QPoint(Map.PixToColumn(c * value * Map.View.Zoom), Map.PixToRow(s * value * Map.View.Zoom));
        } else {
            pixel = QPoint(Map.PixToColumn(v * Map.View.Zoom), CurveRow(Map, value));
        }
        // A point outside the visible part gets no mark but keeps its row in the list.
        if (Bitmap.contains(pixel))
            marks.Points.push_back(pixel);
    }
    // A column from the x axis to the curve for each bitmap column over [a, b].
    void Shade(const TAnalysedFunction& f, long double a, long double b, TAnalysisMarks& marks) const
    {
        // The interval may be given backwards, From above To, so the ends are ordered here.
        const long double lo = std::min(a, b), hi = std::max(a, b);
        // Cutting the range to the bitmap bounds the loop by its width, however long the interval
        // is.
        const int first = std::max(Map.PixToColumn(lo * Map.View.Zoom), 0);
        const int last = std::min(Map.PixToColumn(hi * Map.View.Zoom), Bitmap.right());
        // With the x axis out of view the columns start at the nearest edge: an axis at row -40 is
        // taken as row 0.
        const int axis = std::clamp(Map.PixToRow(0), 0, Bitmap.bottom());
        for (int column = first; column <= last; ++column) {
            const long double x = Map.ColumnToGraphX(column);
            long double y = 0;
            // Rounding to whole columns can put the x of an end column just outside the interval,
            // so it is tested again. Columns where the function has no finite value stay unshaded.
            if (x < lo || x > hi || !f.At(x, y) || !std::isfinite(y))
                continue;
            const int row = std::clamp(CurveRow(Map, y), 0, Bitmap.bottom());
            marks.Shade.emplace_back(column, axis, column, row);
        }
    }

private:
    TViewMap2D Map;
    bool Polar;
    QRect Bitmap;
};

// The working state of a single RunAnalysis call. Subject and Request are references, so a run
// must not outlive the arguments of that call.
struct TAnalysisRun {
    const TAnalysisSubject& Subject;
    const TAnalysisRequest& Request;
    TAnalysedFunction F;
    TMarkPlacer Placer;
    TAnalysisOutcome Outcome;

    // At least one interval, so that a bitmap of zero width still gives the searches something to
    // scan.
    int Intervals() const { return std::max(Subject.Bitmap.width(), 1); }
    const char* Variable() const { return Subject.Polar ? "theta" : "x"; }
    const char* Value() const { return Subject.Polar ? "r(theta)" : "f(x)"; }
    void NoteTruncated(bool truncated, const char* what)
    {
        if (truncated)
            Outcome.Note = "More than " + std::to_string(MaxFoundPoints) + " " + what + "; the first " +
                           std::to_string(MaxFoundPoints) + " are listed";
    }
    // Lists a point and marks it. The row goes in unconditionally, while the mark depends on the
    // checks in TMarkPlacer::Add, so there can be fewer marks than rows.
    void Point(long double v, long double value, std::vector<std::string> row)
    {
        Outcome.Rows.push_back(std::move(row));
        Placer.Add(v, value, Outcome.Marks);
    }
};

void Roots(TAnalysisRun& run)
{
    const TRoots roots = FindRoots(run.F, run.Request.From, run.Request.To, run.Intervals());
    run.Outcome.Headers = {run.Variable()};
    // The value is passed as 0 rather than evaluated again: the mark falls exactly on the x axis,
    // or on the origin in a polar window.
    for (const long double x : roots.X)
        run.Point(x, 0, {Digits(x)});
    run.NoteTruncated(roots.Truncated, "roots");
}

void Extrema(TAnalysisRun& run)
{
    const TExtrema extrema = FindExtrema(run.F, run.Request.From, run.Request.To, run.Intervals());
    run.Outcome.Headers = {"Kind", run.Variable(), run.Value()};
    for (const TExtremum& p : extrema.Points)
        run.Point(p.X, p.Y, {p.Kind == TExtremumKind::Minimum ? "Minimum" : "Maximum", Digits(p.X), Digits(p.Y)});
    run.NoteTruncated(extrema.Truncated, "extrema");
}

void Intersections(TAnalysisRun& run)
{
    const TAnalysisRequest& r = run.Request;
    // Both curves are passed as calcs; run.F, which covers only the first one, is not used here.
    // An index outside the curves makes at() throw.
    const TIntersections found = FindIntersections(
        *run.Subject.Curves.at(r.First).Calc, *run.Subject.Curves.at(r.Second).Calc, r.From, r.To, run.Intervals());
    run.Outcome.Headers = {"x", "y"};
    for (const TIntersection& p : found.Points)
        run.Point(p.X, p.Y, {Digits(p.X), Digits(p.Y)});
    run.NoteTruncated(found.Truncated, "intersections");
}

// Integrates between the bounds in the order they were entered; only the shading sorts them. On
// failure the outcome has an error and neither headers nor rows, and nothing is shaded.
void Area(TAnalysisRun& run)
{
    const TIntegral area = Integrate(run.F, run.Request.From, run.Request.To);
    if (area.Status != TIntegralStatus::Ok) {
        run.Outcome.Error = IntegralFailureText(area);
        return;
    }
    run.Outcome.Headers = {"Area", "Estimated error"};
    run.Outcome.Rows.push_back({Digits(area.Value), DigitsText(area.ErrorEstimate, 3)});
    if (run.Request.Shade)
        run.Placer.Shade(run.F, run.Request.From, run.Request.To, run.Outcome.Marks);
}

void Table(TAnalysisRun& run)
{
    std::vector<TTableRow> rows;
    const TTableStatus status = MakeValueTable(run.F, run.Request.From, run.Request.To, run.Request.Step, rows);
    if (status != TTableStatus::Ok) {
        run.Outcome.Error = TableStatusText(status);
        return;
    }
    run.Outcome.Headers = {run.Variable(), run.Value()};
    for (const TTableRow& row : rows) {
        // A row whose evaluation failed stays in the table, with the error text in the value
        // column and no mark. It still has two cells, as the headers require.
        if (row.Error == 0)
            run.Point(row.X, row.Y, {Digits(row.X), Digits(row.Y)});
        else
            run.Outcome.Rows.push_back({Digits(row.X), ErrorText(row.Error)});
    }
}

// Keeps the address of calc, not a copy, so calc must outlive the returned entry.
TAnalysedCurve Curve(const TGraphFuncObj& object, const TFuncCalc& calc, std::string from, std::string to)
{
    return {object.GetDescription(), &calc, std::move(from), std::move(to)};
}

} // namespace

TAnalysisSubject AnalysisSubjectOf(const TFunc2DWin& window)
{
    TAnalysisSubject subject{false, {}, window.View(), window.BitmapSize()};
    const TViewMap2D map(subject.View, subject.Bitmap.width(), subject.Bitmap.height());
    // The x values of the outermost columns, 0 and 639 for a width of 640, become the starting
    // interval of each curve.
    const std::string from = DigitsText(map.ColumnToGraphX(0), IntervalDigits);
    const std::string to = DigitsText(map.ColumnToGraphX(subject.Bitmap.width() - 1), IntervalDigits);
    for (std::size_t i = 0; i < window.Functions().size(); ++i)
        subject.Curves.push_back(Curve(window.Function(i), window.Function(i).Calc(), from, to));
    return subject;
}

TAnalysisSubject AnalysisSubjectOf(const TFuncPolarWin& window)
{
    TAnalysisSubject subject{true, {}, window.View(), window.BitmapSize()};
    for (std::size_t i = 0; i < window.Functions().size(); ++i) {
        const TPolarFuncObj& object = window.Function(i);
        // The bounds are handed on as their stored text, so one written as an expression reaches
        // the dialog unevaluated.
        subject.Curves.push_back(
            Curve(object, object.Calc(), object.Settings().LoBoundStr, object.Settings().HiBoundStr));
    }
    return subject;
}

// RunAnalysis does not check a request against this list; keeping to it is up to the caller.
std::vector<TAnalysisKind> AnalysisKindsOf(const TAnalysisSubject& subject)
{
    if (subject.Polar)
        return {TAnalysisKind::Roots, TAnalysisKind::Extrema, TAnalysisKind::Table};
    return {TAnalysisKind::Roots, TAnalysisKind::Extrema, TAnalysisKind::Intersections, TAnalysisKind::Area,
            TAnalysisKind::Table};
}

TAnalysisOutcome RunAnalysis(const TAnalysisSubject& subject, const TAnalysisRequest& request)
{
    // The evaluator is built for the first curve whatever the kind, so even an intersection needs
    // a valid First; at() throws on a bad index or an empty subject.
    TAnalysisRun run{
        subject, request, TAnalysedFunction(*subject.Curves.at(request.First).Calc), TMarkPlacer(subject), {}};
    switch (request.Kind) {
    case TAnalysisKind::Roots: Roots(run); break;
    case TAnalysisKind::Extrema: Extrema(run); break;
    case TAnalysisKind::Intersections: Intersections(run); break;
    case TAnalysisKind::Area: Area(run); break;
    case TAnalysisKind::Table: Table(run); break;
    }
    // Outcome is a member of a local, which a plain return would copy; the move avoids copying all
    // rows and marks.
    return std::move(run.Outcome);
}

// Headers {x, y} and one row {1, 2} give "x", tab, "y", newline, "1", tab, "2", newline. An
// outcome without headers and rows gives an empty text.
std::string AnalysisText(const TAnalysisOutcome& outcome)
{
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? "\t" : "") + cells[i];
        text += '\n';
    };
    if (!outcome.Headers.empty())
        line(outcome.Headers);
    for (const auto& row : outcome.Rows)
        line(row);
    return text;
}

} // namespace curvex
