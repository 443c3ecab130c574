/*
 * Turns a TVectorPicture into SVG text, a one-page PDF or drawing on a painter the caller
 * supplies. EncodeSvg hands the picture to TSvgWriter, which walks ShapeList once in drawing order
 * and appends markup to the caller's byte array. EncodePdf sets up a QPdfWriter over a buffer and
 * goes through PaintOn to PaintPictureArea, so the shapes are drawn by the picture's own Paint.
 * Both work in bitmap pixels, move the area's top left corner to the origin, clear the output
 * first and refuse an empty area.
 */
#include "platform/vector_export.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace curvex {
namespace {

// At this resolution 96 pixels equal 72 points. The PDF resolution, the PDF page size and the SVG
// font size all derive from it and must change together.
constexpr int Dpi = 96;

// Writes an SVG document by hand, one element per shape in drawing order:
// numbers in their shortest form, texts escaped for XML.
class TSvgWriter {
public:
    explicit TSvgWriter(QByteArray& out) : Out(out) {}

    // Opens the root element and one group, writes the shapes inside and closes both. The group
    // carries what the shapes share: no fill, round caps and joins, and the shift of the area's
    // corner to the origin. For an area starting at (100, 50) the shift is translate(-100,-50), so
    // that pixel lands at 0,0 of the viewBox. Shapes outside the area are written as well.
    void Document(const TVectorPicture& picture, const QRect& area, const QString& title)
    {
        Raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg");
        Attribute("width", area.width());
        Attribute("height", area.height());
        Raw(" viewBox=\"0 0 ");
        Number(area.width());
        Raw(" ");
        Number(area.height());
        Raw("\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<title>");
        Escaped(title);
        Raw("</title>\n<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" transform=\"translate(");
        Number(-area.left());
        Raw(",");
        Number(-area.top());
        Raw(")\">\n");
        for (const TVectorPicture::TShape& shape : picture.ShapeList())
            Shape(shape);
        Raw("</g>\n</svg>\n");
    }

private:
    void Raw(std::string_view text) { Out.append(text.data(), static_cast<qsizetype>(text.size())); }

    // Whole and half values go through integers: 2.5 gives halves = 5, prints 5 / 2 = 2 and adds
    // .5. Other values take the shortest fixed form that reads back as the same double. Infinities
    // and NaN become 0.
    void Number(double value)
    {
        // Far beyond any picture; keeps the fixed form short.
        constexpr double Limit = 1e9;
        // The clamp must come before the cast to long long below, which is undefined for a value
        // out of its range.
        value = std::isfinite(value) ? std::clamp(value, -Limit, Limit) : 0.0;
        char buffer[48];
        // Most coordinates are whole or half pixels.
        const double twice = value * 2;
        if (twice == std::trunc(twice)) {
            const long long halves = static_cast<long long>(twice);
            const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, halves / 2);
            char* end = result.ptr;
            if (halves % 2 != 0) {
                // -1 / 2 truncates to 0 and loses the sign, so -0.5 gets its minus by hand; -3 / 2
                // gives -1, which keeps it for -1.5.
                if (halves == -1)
                    Out.append('-');
                *end++ = '.';
                *end++ = '5';
            }
            Out.append(buffer, end - buffer);
            return;
        }
        const std::to_chars_result result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        // The fixed form of a tiny number such as 1e-60 has more zeros than the buffer holds;
        // to_chars then reports an error and the number is written as 0.
        if (result.ec == std::errc())
            Out.append(buffer, result.ptr - buffer);
        else
            Out.append('0');
    }

    // name="value", after a space.
    void Attribute(std::string_view name, double value)
    {
        Out.append(' ');
        Raw(name);
        Raw("=\"");
        Number(value);
        Out.append('"');
    }

    void Point(QPointF p)
    {
        Number(p.x());
        Out.append(',');
        Number(p.y());
    }

    // Writes #rrggbb, two hex digits a channel: 200 splits into 12 and 8 and gives c8.
    void Color(TColor color)
    {
        static constexpr char Digits[] = "0123456789abcdef";
        const QRgb rgb = ToRgb32(color);
        Out.append('#');
        for (const int part : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
            Out.append(Digits[part >> 4]);
            Out.append(Digits[part & 15]);
        }
    }

    // Text for content or a quoted attribute; characters XML does not allow are left out.
    void Escaped(const QString& text)
    {
        QString kept;
        kept.reserve(text.size());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
                continue;
            kept.append(c);
        }
        // Going byte by byte is sound here because in UTF-8 the bytes of characters beyond ASCII
        // are all 0x80 or above and cannot match one of the marks below. The double quote is
        // replaced as well since font names go inside quoted attributes.
        for (const char c : kept.toUtf8()) {
            switch (c) {
            case '&': Raw("&amp;"); break;
            case '<': Raw("&lt;"); break;
            case '>': Raw("&gt;"); break;
            case '"': Raw("&quot;"); break;
            default: Out.append(c); break;
            }
        }
    }

    // Adds the stroke attributes to a tag the caller has opened and not yet closed.
    void Stroke(const TVectorPen& pen)
    {
        // A pen of width 0 draws one pixel wide, as on the bitmap.
        const int width = std::max(pen.Width, 1);
        Raw(" stroke=\"");
        Color(pen.Color);
        Out.append('"');
        Attribute("stroke-width", width);
        // DashPattern counts in pen widths while SVG wants user units, hence the product: a dotted
        // pen of width 3 turns 2 4 into 6 12. A solid pen has no pattern and gets no attribute.
        const QList<qreal> dashes = DashPattern(pen.Style);
        if (dashes.isEmpty())
            return;
        Raw(" stroke-dasharray=\"");
        for (qsizetype i = 0; i < dashes.size(); ++i) {
            if (i > 0)
                Out.append(' ');
            Number(dashes[i] * width);
        }
        Raw("\"");
    }

    void Polyline(const QPolygonF& points, const TVectorPen& pen)
    {
        Raw("<polyline");
        Stroke(pen);
        Raw(" points=\"");
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (i > 0)
                Out.append(' ');
            Point(points[i]);
        }
        Raw("\"/>\n");
    }

    void Figure(const TVectorPicture::TShape& shape)
    {
        const QRectF& box = shape.Box;
        // A figure without an inside draws as the line along its edge.
        if (box.width() <= 0 || box.height() <= 0) {
            // SVG does not render a rect or ellipse with a zero width or height, so the box's
            // closed outline stands in for it. A box one pixel wide arrives here with width 0, as
            // AddFigure measures between pixel centres.
            Polyline(QPolygonF(box), shape.Pen);
            return;
        }
        if (shape.Figure == TFigureKind::Ellipse) {
            Raw("<ellipse");
            Attribute("cx", box.center().x());
            Attribute("cy", box.center().y());
            Attribute("rx", box.width() / 2);
            Attribute("ry", box.height() / 2);
        } else {
            Raw("<rect");
            Attribute("x", box.x());
            Attribute("y", box.y());
            Attribute("width", box.width());
            Attribute("height", box.height());
            if (shape.Figure == TFigureKind::RoundRect) {
                // A radius stops at half the side, where the two corners meet: a corner radius of
                // 10 on a box 12 wide becomes 6.
                Attribute("rx", std::min(shape.Corner.width(), box.width() / 2));
                Attribute("ry", std::min(shape.Corner.height(), box.height() / 2));
            }
        }
        Stroke(shape.Pen);
        Raw("/>\n");
    }

    // Copies the path element by element. A curve is stored as one CurveToElement and two data
    // elements, which come out as C1,2 3,4 5,6. Subpaths need no closing command because filling
    // closes them, and SVG's default nonzero rule matches the winding fill that AreaPath sets.
    void Area(const TVectorPicture::TShape& shape)
    {
        Raw("<path fill=\"");
        Color(shape.Fill);
        Raw("\" d=\"");
        const QPainterPath& path = shape.Path;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement: Out.append('M'); break;
            case QPainterPath::LineToElement: Out.append('L'); break;
            case QPainterPath::CurveToElement: Out.append('C'); break;
            case QPainterPath::CurveToDataElement: Out.append(' '); break;
            }
            Point(e);
        }
        Raw("\"/>\n");
    }

    void Text(const TVectorPicture::TShape& shape)
    {
        const QFont& font = shape.Font;
        Raw("<text");
        Attribute("x", shape.Box.x());
        Attribute("y", shape.Box.y());
        // pixelSize is -1 for a font sized in points, whose size is then converted: 12 points give
        // 12 * 96 / 72 = 16 pixels.
        Attribute("font-size", font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * Dpi / 72.0);
        Attribute("font-weight", font.weight());
        Raw(" fill=\"");
        Color(shape.Fill);
        Raw("\" font-family=\"");
        Escaped(font.family());
        // Each optional piece first closes the quote of the attribute before it and leaves its own
        // open; the string that starts xml:space closes the last one. A new attribute put in
        // between must keep to this.
        if (font.italic())
            Raw("\" font-style=\"italic");
        if (font.underline() || font.strikeOut()) {
            Raw("\" text-decoration=\"");
            Raw(font.underline() && font.strikeOut() ? "underline line-through"
                : font.underline()                   ? "underline"
                                                     : "line-through");
        }
        Raw("\" xml:space=\"preserve\">");
        Escaped(shape.Text);
        Raw("</text>\n");
    }

    // Polylines pass through DrawnPoints, as they do in TVectorPicture::Paint, so both outputs
    // follow the same thinned points.
    void Shape(const TVectorPicture::TShape& shape)
    {
        switch (shape.Kind) {
        case TVectorPicture::TKind::Polyline: Polyline(DrawnPoints(shape), shape.Pen); break;
        case TVectorPicture::TKind::Figure: Figure(shape); break;
        case TVectorPicture::TKind::Area: Area(shape); break;
        case TVectorPicture::TKind::Text: Text(shape); break;
        }
    }

    QByteArray& Out;
};

// The area of picture as the whole of device.
bool PaintOn(QPaintDevice& device, const TVectorPicture& picture, const QRect& area, bool clip)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintPictureArea(painter, picture, area, QRectF(QPointF(0, 0), area.size()), clip);
    // Ending the painter completes the output on the device, so its result counts as part of
    // success.
    return painter.end();
}

} // namespace

// Leaves the painter's state as it found it. An empty area returns at once, which also keeps the
// divisions by its width and height from meeting zero.
void PaintPictureArea(QPainter& painter, const TVectorPicture& picture, const QRect& area, const QRectF& target,
                      bool clip)
{
    if (area.isEmpty())
        return;
    painter.save();
    // The clip is set before the transform because target is in the painter's incoming
    // coordinates; intersecting keeps a clip the caller has set.
    if (clip)
        painter.setClipRect(target, Qt::IntersectClip);
    // The last transform set applies first to a point. With an area of 200 by 100 at (100, 50) and
    // a target of 400 by 200 at (0, 0), pixel (150, 75) becomes (50, 25) and then, scaled by 2,
    // (100, 50).
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    painter.translate(-area.topLeft());
    picture.Paint(painter);
    painter.restore();
}

bool EncodeSvg(const TVectorPicture& picture, const QRect& area, const QString& title, QByteArray& out)
{
    out.clear();
    if (area.isEmpty())
        return false;
    // Most pictures are some tens of bytes a shape.
    out.reserve(static_cast<qsizetype>(std::min<std::size_t>(picture.ShapeCount(), 1 << 20) * 64));
    TSvgWriter(out).Document(picture, area, title);
    return true;
}

bool EncodePdf(const TVectorPicture& picture, const QRect& area, const QString& title, QByteArray& out)
{
    out.clear();
    if (area.isEmpty())
        return false;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // With the resolution equal to Dpi one painter unit is one bitmap pixel, so PaintOn needs no
    // further scaling.
    writer.setResolution(Dpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Curvex"));
    // An area 800 pixels wide makes a page 600 points wide. ExactMatch keeps Qt from replacing the
    // size with a standard one close to it, and the zero margins put the painter's origin at the
    // page's corner.
    const QSizeF points(area.width() * 72.0 / Dpi, area.height() * 72.0 / Dpi);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!PaintOn(writer, picture, area, true))
        return false;
    buffer.close();
    return !out.isEmpty();
}

} // namespace curvex
