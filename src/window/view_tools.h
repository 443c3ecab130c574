#pragma once

// What the trace and the zoom box show over a window's bitmap. Both are drawn
// on what the screen shows only: the bitmap, printing and export never hold them.

#include "platform/canvas.h"

#include <QPoint>
#include <QRect>

#include <QLine>

#include <string>
#include <vector>

namespace curvex {

// One curve at the trace position, as its window kind evaluates it.
struct TTraceSample {
    bool InRange = false;        // the curve is drawn at this position
    bool Defined = false;        // the engine gave a value there
    QPoint Marker;               // the value's bitmap pixel (when Defined)
    long double Distance = 0.0L; // from the pointer in pixels (when Defined)
    std::string Text;            // the status line: the curve, its variable and value or error
};

enum class TTraceKey { Left, Right, Up, Down };

// A value with 18 significant digits, the engine's precision, in the C locale:
// "0.841470984807896507", "1.5E-20", "INF".
std::string TraceValueText(long double value);

// The pixels the marker at p covers.
QRect TraceMarkerRect(QPoint p);
// A small cross at p in not-xor, so that drawing it twice restores the pixels.
void DrawTraceMarker(TCanvas& canvas, QPoint p);

// What an analysis found, shown over the bitmap while its results are listed:
// a ring at each point and, for an area, a vertical run of pixels per column.
struct TAnalysisMarks {
    std::vector<QPoint> Points;
    std::vector<QLine> Shade; // each from P1 to P2 inclusive, in one column
    bool Empty() const { return Points.empty() && Shade.empty(); }
};

// The marks in not-xor, moved by -origin (the top left of the part drawn).
void DrawAnalysisMarks(TCanvas& canvas, const TAnalysisMarks& marks, QPoint origin);

// The box between the corner pixels a and b, inclusive.
QRect ZoomBoxRect(QPoint a, QPoint b);
// The zoom box's outline in not-xor.
void DrawZoomBoxFrame(TCanvas& canvas, QPoint a, QPoint b);

} // namespace curvex
