#pragma once

#include "platform/canvas.h"
#include "platform/color.h"

#include <QPoint>

namespace curvex {

// The polyline a curve plotter is collecting: at most Size points, drawn in
// one call when full or flushed, so that plotting allocates nothing. A curve
// across a bitmap of usual width takes one call.
class TPointBuffer {
public:
    static constexpr int Size = 1024;

    // setLastPixel: the last point of each drawn polyline is painted too (for one-pixel pens).
    TPointBuffer(TCanvas& canvas, TColor color, bool setLastPixel)
        : Canvas(canvas), Color(color), SetLastPixel(setLastPixel)
    {
    }

    // A full buffer is drawn and its last point becomes the first of the next.
    void Append(QPoint point)
    {
        Points[Count++] = point;
        if (Count == Size) {
            DrawPoints(0, Size - 1);
            Points[0] = Points[Size - 1];
            Count = 1;
        }
    }

    // Draws what is collected and empties the buffer (a gap in the curve).
    void Flush()
    {
        if (Count >= 2)
            DrawPoints(0, Count - 1);
        if (Count >= 1)
            MarkPoint(Count - 1);
        Count = 0;
    }

    // 0-based, inclusive.
    void DrawPoints(int first, int last)
    {
        if (last > first)
            Canvas.Polyline(Points + first, last - first + 1);
    }

    void MarkPoint(int index)
    {
        if (SetLastPixel)
            Canvas.SetPixel(Points[index].x(), Points[index].y(), Color);
    }

    // For a plotter that decides itself when to draw: adds point without
    // drawing (the buffer must not be full), and keeps only the last keep
    // points as the start of the next polyline.
    void Push(QPoint point) { Points[Count++] = point; }
    void KeepLast(int keep)
    {
        for (int i = 0; i < keep; ++i)
            Points[i] = Points[Count - keep + i];
        Count = keep;
    }
    void DropLast() { --Count; }
    int Length() const { return Count; }
    QPoint Last() const { return Points[Count - 1]; }

private:
    QPoint Points[Size];
    int Count = 0;
    TCanvas& Canvas;
    const TColor Color;
    const bool SetLastPixel;
};

} // namespace curvex
