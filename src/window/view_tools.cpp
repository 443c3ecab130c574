#include "window/view_tools.h"

#include "window/status_line.h"

#include <algorithm>

namespace curvex {
namespace {

constexpr int MarkerArm = 5;
constexpr int RingRadius = 4;
// Light enough that not-xor leaves white as this colour and curves dark.
constexpr TColor ShadeColor = MakeColor(0xB4, 0xD2, 0xFF);

// Pen settings for one not-xor figure, restored afterwards.
class TNotXorPen {
public:
    explicit TNotXorPen(TCanvas& canvas)
        : Canvas(canvas), Color(canvas.PenColor()), Width(canvas.PenWidth()), Style(canvas.PenStyle()),
          Mode(canvas.PenMode()), Brush(canvas.BrushStyle())
    {
        canvas.SetPenMode(TPenMode::NotXor);
        canvas.SetPenColor(clBlack);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(TPenStyle::Solid);
        canvas.SetBrushStyle(TBrushStyle::Clear);
    }
    ~TNotXorPen()
    {
        Canvas.SetPenColor(Color);
        Canvas.SetPenWidth(Width);
        Canvas.SetPenStyle(Style);
        Canvas.SetPenMode(Mode);
        Canvas.SetBrushStyle(Brush);
    }
    TNotXorPen(const TNotXorPen&) = delete;
    TNotXorPen& operator=(const TNotXorPen&) = delete;

private:
    TCanvas& Canvas;
    TColor Color;
    int Width;
    TPenStyle Style;
    TPenMode Mode;
    TBrushStyle Brush;
};

} // namespace

std::string TraceValueText(long double value) { return GeneralFloatText(value, 18); }

QRect TraceMarkerRect(QPoint p)
{
    return QRect(p.x() - MarkerArm, p.y() - MarkerArm, 2 * MarkerArm + 1, 2 * MarkerArm + 1);
}

void DrawTraceMarker(TCanvas& canvas, QPoint p)
{
    TNotXorPen pen(canvas);
    // The centre pixel belongs to the horizontal bar only, so that it is inverted once.
    canvas.MoveTo(p.x() - MarkerArm, p.y());
    canvas.LineTo(p.x() + MarkerArm + 1, p.y());
    canvas.MoveTo(p.x(), p.y() - MarkerArm);
    canvas.LineTo(p.x(), p.y());
    canvas.MoveTo(p.x(), p.y() + 1);
    canvas.LineTo(p.x(), p.y() + MarkerArm + 1);
}

void DrawAnalysisMarks(TCanvas& canvas, const TAnalysisMarks& marks, QPoint origin)
{
    TNotXorPen pen(canvas);
    canvas.SetPenColor(ShadeColor);
    for (const QLine& run : marks.Shade) {
        const QLine line = run.translated(-origin);
        canvas.MoveTo(line.x1(), std::min(line.y1(), line.y2()));
        canvas.LineTo(line.x1(), std::max(line.y1(), line.y2()) + 1);
    }
    canvas.SetPenColor(clBlack);
    for (const QPoint& point : marks.Points) {
        const QPoint p = point - origin;
        // The box excludes its right and bottom edge.
        canvas.Ellipse(p.x() - RingRadius, p.y() - RingRadius, p.x() + RingRadius + 1, p.y() + RingRadius + 1);
    }
}

QRect ZoomBoxRect(QPoint a, QPoint b) { return QRect(a, b).normalized(); }

void DrawZoomBoxFrame(TCanvas& canvas, QPoint a, QPoint b)
{
    TNotXorPen pen(canvas);
    const QRect box = ZoomBoxRect(a, b);
    // Rectangle leaves out its right and bottom edge.
    canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
}

} // namespace curvex
