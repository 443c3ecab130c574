#pragma once

// The vector target beside the bitmap: while a TVectorPicture is attached to
// a canvas, everything the canvas draws in copy mode is also kept here as
// shapes in bitmap pixels (pixel (x, y) is the square x..x + 1, y..y + 1), so
// that one drawing routine makes both pictures. Lines are polylines through
// the pixel centres, texts stay texts, and areas of pixels (fills, hatches,
// single pixels) become paths that cover exactly those pixels. Flood fills
// go under everything drawn after the background, as on the bitmap, where
// they only replace background pixels. Drawing in NotXor mode (selection
// marks, frames) is left out: it is never part of the picture.

#include "platform/canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace curvex {

// Pixels X0..X1 (inclusive) of row Y.
struct TPixelRun {
    int Y;
    int X0;
    int X1;
};

struct TVectorPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    bool operator==(const TVectorPen&) const = default;
};

enum class TFigureKind { Rectangle, Ellipse, RoundRect };

class TVectorPicture {
public:
    explicit TVectorPicture(QSize size) : Size(size) {}
    QSize PictureSize() const { return Size; }

    // Joined segments through the centres of points[0..count); a solid line
    // that starts where the last one ended, in the same pen, continues it.
    void AddPolyline(const QPoint* points, int count, const TVectorPen& pen);
    // The outline of a figure whose box is x1..x2 - 1 by y1..y2 - 1.
    void AddFigure(TFigureKind kind, const QRect& box, QSize corner, const TVectorPen& pen);
    // The pixels of runs (sorted by row) that the brush paints: all of them
    // when solid, the hatch lines' pixels otherwise.
    void AddArea(const std::vector<TPixelRun>& runs, TColor color, TBrushStyle style);
    // A flood fill's area: drawn just after the background.
    void AddFill(const std::vector<TPixelRun>& runs, TColor color, TBrushStyle style);
    void AddPixel(int x, int y, TColor color);
    void AddText(QPointF baseline, const QString& text, const QFont& font, TColor color);

    enum class TKind { Polyline, Figure, Area, Text };
    // One shape as it is drawn: a polyline's Points and a figure's Box in
    // Pen, an area's Path filled with Fill, a text in Font and Fill at its
    // baseline's start (Box's top left).
    struct TShape {
        TKind Kind = TKind::Polyline;
        TVectorPen Pen;
        TColor Fill = clBlack;
        QPolygonF Points;
        QRectF Box;
        QSizeF Corner;
        TFigureKind Figure = TFigureKind::Rectangle;
        QPainterPath Path;
        QString Text;
        QFont Font;
    };

    // Paints the picture in bitmap pixels, antialiased, onto painter.
    void Paint(QPainter& painter) const;
    // The shapes in drawing order, for writers of other formats.
    const std::vector<TShape>& ShapeList() const { return Shapes; }
    // The count of shapes kept, for tests.
    std::size_t ShapeCount() const { return Shapes.size(); }

private:
    void Insert(TShape shape, bool underLines);

    QSize Size;
    std::vector<TShape> Shapes;
    // Where the next flood fill goes: just after the last full-picture area.
    std::size_t FillPosition = 0;
    bool LastIsOpenLine = false;
};

// The path that covers the brush pixels of runs (see AddArea).
QPainterPath AreaPath(const std::vector<TPixelRun>& runs, TBrushStyle style);
// The points a polyline is drawn through: a solid one leaves out those a
// straight piece draws within a third of a pixel.
QPolygonF DrawnPoints(const TVectorPicture::TShape& polyline);
// A dashed style's dash and gap lengths in pen widths; empty when solid.
QList<qreal> DashPattern(TPenStyle style);

} // namespace curvex
