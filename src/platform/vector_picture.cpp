/*
 * Collects drawing calls as a list of shapes in bitmap pixels and paints that list antialiased.
 * The Add methods build a shape and pass it to Insert, which appends it or, for flood fills,
 * places it at FillPosition, above the last full background and below the later drawing.
 * LastIsOpenLine tells AddPolyline and AddPixel that the last shape is a line they may extend or
 * rely on. Areas arrive as pixel runs and become paths through AreaPath; lines keep their full
 * points and are thinned by DrawnPoints when drawn.
 */
#include "platform/vector_picture.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

QColor ToQColor(TColor color) { return QColor::fromRgb(ToRgb32(color)); }

// QPen counts dash lengths in pen widths, as DashPattern does, so the pattern goes in unscaled.
QPen ToQPen(const TVectorPen& pen)
{
    QPen qpen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (pen.Style != TPenStyle::Solid)
        qpen.setDashPattern(DashPattern(pen.Style));
    return qpen;
}

// Drops the points that lie within a third of a pixel of the line through
// their neighbours kept (Douglas-Peucker): a curve has a point on every
// column, most of which a straight piece draws as well.
QPolygonF Simplified(const QPolygonF& points)
{
    constexpr double Tolerance = 1.0 / 3.0;
    const qsizetype n = points.size();
    if (n < 3)
        return points;
    // Marks what stays by index, so the order in which pieces are handled does not matter and the
    // last loop restores the points' order. The two ends are kept in all cases. The explicit stack
    // of pieces takes the place of recursion, whose depth could grow with the number of points.
    std::vector<std::uint8_t> keep(static_cast<std::size_t>(n), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<qsizetype, qsizetype>> pieces{{0, n - 1}};
    while (!pieces.empty()) {
        const auto [first, last] = pieces.back();
        pieces.pop_back();
        const QPointF a = points[first], d = points[last] - a;
        const double length2 = d.x() * d.x() + d.y() * d.y();
        // Distances squared, times length2 for a proper piece.
        double farthest = 0;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF v = points[i] - a;
            const double cross = d.x() * v.y() - d.y() * v.x();
            // The distance from the line is |cross| / |d|; comparing cross squared with the
            // tolerance squared times length2 avoids the root and the division. For (0,0), (1,0),
            // (10,1) cross is -1, and 1 is below 101 / 9, so the middle point goes; for (0,0),
            // (5,1), (10,1) it is 5, and 25 exceeds that, so it stays. When both ends coincide, as
            // in a closed line, there is no direction and the distance from that point is used.
            const double distance = length2 > 0 ? cross * cross : v.x() * v.x() + v.y() * v.y();
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        const double limit = Tolerance * Tolerance * (length2 > 0 ? length2 : 1);
        if (at < 0 || farthest <= limit)
            continue;
        // The point found lies strictly between the ends, so both new pieces are shorter and the
        // loop ends.
        keep[static_cast<std::size_t>(at)] = 1;
        pieces.push_back({first, at});
        pieces.push_back({at, last});
    }
    QPolygonF kept;
    for (qsizetype i = 0; i < n; ++i)
        if (keep[static_cast<std::size_t>(i)])
            kept.append(points[i]);
    return kept;
}

// Pixel (3, 4) covers the square from 3 to 4 and 4 to 5, so its centre is (3.5, 4.5).
QPointF Centre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

// Solid areas: runs of equal extent in consecutive rows merge into one rectangle.
void AddSolidRuns(QPainterPath& path, const std::vector<TPixelRun>& runs)
{
    struct TOpen {
        int X0, X1, Top, Bottom;
    };
    // open holds the rectangles that reached the previous row with runs, next those of the row
    // being read, both from left to right. The runs must come sorted by row and, for the merging
    // to find its partners, by X0 within a row. Runs 2..6 in rows 3, 4 and 5 end as one rectangle
    // at (2, 3), 5 wide and 3 high; the + 1 in close is there because both ends are inclusive.
    std::vector<TOpen> open, next;
    const auto close = [&path](const TOpen& o) { path.addRect(o.X0, o.Top, o.X1 - o.X0 + 1, o.Bottom - o.Top + 1); };
    std::size_t i = 0;
    while (i < runs.size()) {
        const int y = runs[i].Y;
        next.clear();
        std::size_t k = 0;
        for (; i < runs.size() && runs[i].Y == y; ++i) {
            const TPixelRun& run = runs[i];
            // Rectangles that start left of this run have no run left in the row that could
            // continue them.
            while (k < open.size() && open[k].X0 < run.X0)
                close(open[k++]);
            // Both ends must match, and the rectangle must end in the row just above, so a skipped
            // row starts a new one.
            if (k < open.size() && open[k].X0 == run.X0 && open[k].X1 == run.X1 && open[k].Bottom == y - 1) {
                next.push_back({run.X0, run.X1, open[k].Top, y});
                ++k;
            } else {
                next.push_back({run.X0, run.X1, y, y});
            }
        }
        for (; k < open.size(); ++k)
            close(open[k]);
        open.swap(next);
    }
    for (const TOpen& o : open)
        close(o);
}

// The pixels of an area as a mask over its bounding box.
class TAreaMask {
public:
    // Two passes, since the bits can be sized only once the bounding box is known. Memory is one
    // byte for each pixel of the box, however few of them are set.
    explicit TAreaMask(const std::vector<TPixelRun>& runs)
    {
        for (const TPixelRun& run : runs) {
            Box |= QRect(QPoint(run.X0, run.Y), QPoint(run.X1, run.Y));
        }
        Bits.assign(static_cast<std::size_t>(Box.width()) * static_cast<std::size_t>(Box.height()), 0);
        for (const TPixelRun& run : runs)
            for (int x = run.X0; x <= run.X1; ++x)
                Bits[Index(x, run.Y)] = 1;
    }
    const QRect& Bounds() const { return Box; }
    // The box test comes first: AddHatchRuns asks about neighbours outside the box, for which
    // Index would give a wrong place.
    bool Has(int x, int y) const { return Box.contains(x, y) && Bits[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y - Box.top()) * static_cast<std::size_t>(Box.width()) +
               static_cast<std::size_t>(x - Box.left());
    }
    QRect Box;
    std::vector<std::uint8_t> Bits;
};

// The hatch pixels along direction (dx, dy) that lie on hatch lines (on(x,
// y)), each straight run of them as one band.
template <typename OnLine> void AddHatchRuns(QPainterPath& path, const TAreaMask& mask, int dx, int dy, OnLine on)
{
    const QRect box = mask.Bounds();
    const auto hit = [&](int x, int y) { return mask.Has(x, y) && on(x, y); };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            // A run starts at a pixel whose predecessor along the direction is no hit, so each run
            // is added once, from its first pixel.
            if (!hit(x, y) || hit(x - dx, y - dy))
                continue;
            int n = 1;
            while (hit(x + n * dx, y + n * dy))
                ++n;
            if (dy == 0) {
                path.addRect(x, y, n, 1);
            } else if (dx == 0) {
                path.addRect(x, y, 1, n);
            } else if (dy > 0) {
                // One hexagon covers the whole diagonal run, so its pixels join into a band
                // instead of touching at corners. For n = 2 at (0, 0) its corners are (0,0),
                // (1,0), (2,1), (2,2), (1,2) and (0,1): the two pixels and half of each pixel
                // beside their meeting point. For n = 1 it shrinks to the single square.
                path.addPolygon(QPolygonF({QPointF(x, y), QPointF(x + 1, y), QPointF(x + n, y + n - 1),
                                           QPointF(x + n, y + n), QPointF(x + n - 1, y + n), QPointF(x, y + 1)}));
                path.closeSubpath();
            } else {
                // The same band going up to the right, with (x, y) as its lowest pixel. Its
                // corners run in the same sense as those of the falling band, so under the winding
                // fill two crossing bands add up and do not cancel.
                path.addPolygon(
                    QPolygonF({QPointF(x, y + 1), QPointF(x, y), QPointF(x + n - 1, y - n + 1),
                               QPointF(x + n, y - n + 1), QPointF(x + n, y - n + 2), QPointF(x + 1, y + 1)}));
                path.closeSubpath();
            }
            // Moves on to the run's last pixel. The predecessor test would pass over these pixels
            // anyway; this spares the tests.
            if (dx == 1 && dy == 0)
                x += n - 1;
        }
}

} // namespace

// The canvas's dash lengths in pen widths; round caps add half a width at
// each end of a dash, so the dashes are one width shorter and the gaps longer.
QList<qreal> DashPattern(TPenStyle style)
{
    // With a round cap at both ends a Dash of 17 and 7 shows as 18 drawn and 6 blank, and a Dot of
    // 2 and 4 as 3 and 3.
    switch (style) {
    case TPenStyle::Dash: return {17, 7};
    case TPenStyle::Dot: return {2, 4};
    case TPenStyle::DashDot: return {8, 7, 2, 7};
    case TPenStyle::DashDotDot: return {8, 4, 2, 4, 2, 4};
    case TPenStyle::Solid: break;
    }
    return {};
}

// A dashed line keeps all its points: leaving some out would change its length and so shift the
// dashes along it.
QPolygonF DrawnPoints(const TVectorPicture::TShape& polyline)
{
    return polyline.Pen.Style == TPenStyle::Solid ? Simplified(polyline.Points) : polyline.Points;
}

QPainterPath AreaPath(const std::vector<TPixelRun>& runs, TBrushStyle style)
{
    QPainterPath path;
    // The crossings of Cross and DiagCross are covered twice; an odd-even fill would leave them as
    // holes.
    path.setFillRule(Qt::WindingFill);
    if (runs.empty() || style == TBrushStyle::Clear)
        return path;
    if (style == TBrushStyle::Solid) {
        AddSolidRuns(path, runs);
        return path;
    }
    const TAreaMask mask(runs);
    // The hatch lines, 8 pixels apart, are fixed to the picture and not to the area, so hatches of
    // neighbouring areas line up. Pixel (10, 2) is on a falling line, as 8 & 7 is 0, but not on a
    // rising one, as 12 & 7 is 4. The mask also works for negative coordinates, where % would give
    // negative remainders.
    const auto rows = [](int, int y) { return (y & 7) == 0; };
    const auto columns = [](int x, int) { return (x & 7) == 0; };
    const auto falling = [](int x, int y) { return ((x - y) & 7) == 0; };
    const auto rising = [](int x, int y) { return ((x + y) & 7) == 0; };
    if (style == TBrushStyle::Horizontal || style == TBrushStyle::Cross)
        AddHatchRuns(path, mask, 1, 0, rows);
    if (style == TBrushStyle::Vertical || style == TBrushStyle::Cross)
        AddHatchRuns(path, mask, 0, 1, columns);
    if (style == TBrushStyle::FDiagonal || style == TBrushStyle::DiagCross)
        AddHatchRuns(path, mask, 1, 1, falling);
    if (style == TBrushStyle::BDiagonal || style == TBrushStyle::DiagCross)
        AddHatchRuns(path, mask, 1, -1, rising);
    return path;
}

void TVectorPicture::Insert(TShape shape, bool underLines)
{
    if (underLines) {
        // Stepping FillPosition past the new shape keeps several fills in the order they were
        // made.
        Shapes.insert(Shapes.begin() + static_cast<std::ptrdiff_t>(FillPosition), std::move(shape));
        ++FillPosition;
    } else {
        Shapes.push_back(std::move(shape));
    }
    // Cleared for all shapes, a polyline included; AddPolyline sets it again after its own Insert.
    LastIsOpenLine = false;
}

void TVectorPicture::AddPolyline(const QPoint* points, int count, const TVectorPen& pen)
{
    if (count < 2)
        return;
    if (LastIsOpenLine && pen.Style == TPenStyle::Solid && Shapes.back().Pen == pen &&
        Shapes.back().Points.back() == Centre(points[0])) {
        for (int i = 1; i < count; ++i)
            Shapes.back().Points.append(Centre(points[i]));
        return;
    }
    TShape shape;
    shape.Kind = TKind::Polyline;
    shape.Pen = pen;
    shape.Points.reserve(count);
    for (int i = 0; i < count; ++i)
        shape.Points.append(Centre(points[i]));
    Insert(std::move(shape), false);
    LastIsOpenLine = true;
}

void TVectorPicture::AddFigure(TFigureKind kind, const QRect& box, QSize corner, const TVectorPen& pen)
{
    TShape shape;
    shape.Kind = TKind::Figure;
    shape.Pen = pen;
    shape.Figure = kind;
    // The outline runs through the centres of the edge pixels: a box over pixels 10..19 starts at
    // 10.5 and is 9 wide, ending at 19.5. corner gives the full size of the corner ellipse, so its
    // halves are the radii.
    shape.Box = QRectF(box.left() + 0.5, box.top() + 0.5, box.width() - 1, box.height() - 1);
    shape.Corner = QSizeF(corner.width() / 2.0, corner.height() / 2.0);
    Insert(std::move(shape), false);
}

void TVectorPicture::AddArea(const std::vector<TPixelRun>& runs, TColor color, TBrushStyle style)
{
    QPainterPath path = AreaPath(runs, style);
    if (path.isEmpty())
        return;
    // True for a solid area with one run per picture row, each reaching from the left edge to the
    // right. Such an area hides what lies below it and counts as a new background, so FillPosition
    // moves above it.
    const bool whole = style == TBrushStyle::Solid && runs.size() == static_cast<std::size_t>(Size.height()) &&
                       std::all_of(runs.begin(), runs.end(),
                                   [this](const TPixelRun& run) { return run.X0 <= 0 && run.X1 >= Size.width() - 1; });
    TShape shape;
    shape.Kind = TKind::Area;
    shape.Fill = color;
    shape.Path = std::move(path);
    Insert(std::move(shape), false);
    if (whole)
        FillPosition = Shapes.size();
}

void TVectorPicture::AddFill(const std::vector<TPixelRun>& runs, TColor color, TBrushStyle style)
{
    QPainterPath path = AreaPath(runs, style);
    if (path.isEmpty())
        return;
    TShape shape;
    shape.Kind = TKind::Area;
    shape.Fill = color;
    shape.Path = std::move(path);
    Insert(std::move(shape), true);
}

void TVectorPicture::AddPixel(int x, int y, TColor color)
{
    // The end pixel a line leaves unpainted and its caller sets: the line's round cap covers it.
    if (LastIsOpenLine && Shapes.back().Pen.Color == color && Shapes.back().Points.back() == Centre(QPoint(x, y)))
        return;
    // The members go in the order Y, X0, X1. Adding the area ends an open line, while the early
    // return above leaves it open for the next polyline to continue.
    AddArea({{y, x, x}}, color, TBrushStyle::Solid);
}

void TVectorPicture::AddText(QPointF baseline, const QString& text, const QFont& font, TColor color)
{
    TShape shape;
    shape.Kind = TKind::Text;
    shape.Fill = color;
    // The box holds just the baseline's start; its size stays unset, and Paint uses its top left
    // alone.
    shape.Box = QRectF(baseline, QSizeF());
    shape.Text = text;
    shape.Font = font;
    // Drops a strategy the caller's font may carry, such as NoAntialias, which would work against
    // the text antialiasing that Paint asks for.
    shape.Font.setStyleStrategy(QFont::PreferDefault);
    Insert(std::move(shape), false);
}

void TVectorPicture::Paint(QPainter& painter) const
{
    // Each kind of shape sets the pen, brush or font it needs, so nothing carries over from one to
    // the next, and the caller's state comes back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TShape& shape : Shapes) {
        switch (shape.Kind) {
        case TKind::Polyline:
            painter.setPen(ToQPen(shape.Pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(DrawnPoints(shape));
            break;
        case TKind::Figure:
            painter.setPen(ToQPen(shape.Pen));
            painter.setBrush(Qt::NoBrush);
            if (shape.Figure == TFigureKind::Ellipse)
                painter.drawEllipse(shape.Box);
            else if (shape.Figure == TFigureKind::RoundRect)
                painter.drawRoundedRect(shape.Box, shape.Corner.width(), shape.Corner.height());
            else
                painter.drawRect(shape.Box);
            break;
        case TKind::Area: painter.fillPath(shape.Path, ToQColor(shape.Fill)); break;
        case TKind::Text:
            painter.setFont(shape.Font);
            painter.setPen(ToQColor(shape.Fill));
            painter.drawText(shape.Box.topLeft(), shape.Text);
            break;
        }
    }
    painter.restore();
}

} // namespace curvex
