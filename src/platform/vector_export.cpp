#include "platform/vector_export.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace curvex {
namespace {

constexpr int Dpi = 96;

// The generator gives the size in millimetres; the picture's size is in pixels.
void SetSvgSizeInPixels(QByteArray& svg, QSize size)
{
    const qsizetype start = svg.indexOf("<svg");
    const qsizetype end = start < 0 ? -1 : svg.indexOf('>', start);
    if (end < 0)
        return;
    QString head = QString::fromUtf8(svg.mid(start, end - start));
    head.replace(QRegularExpression(QStringLiteral(" width=\"[^\"]*\"")),
                 QStringLiteral(" width=\"%1\"").arg(size.width()));
    head.replace(QRegularExpression(QStringLiteral(" height=\"[^\"]*\"")),
                 QStringLiteral(" height=\"%1\"").arg(size.height()));
    svg.replace(start, end - start, head.toUtf8());
}

// The area of picture as the whole of device.
bool PaintOn(QPaintDevice& device, const TVectorPicture& picture, const QRect& area, bool clip)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintPictureArea(painter, picture, area, QRectF(QPointF(0, 0), area.size()), clip);
    return painter.end();
}

} // namespace

void PaintPictureArea(QPainter& painter, const TVectorPicture& picture, const QRect& area, const QRectF& target,
                      bool clip)
{
    if (area.isEmpty())
        return;
    painter.save();
    if (clip)
        painter.setClipRect(target, Qt::IntersectClip);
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
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area.size());
    generator.setViewBox(QRect(QPoint(0, 0), area.size()));
    generator.setResolution(Dpi);
    generator.setTitle(title);
    if (!PaintOn(generator, picture, area, false))
        return false;
    buffer.close();
    SetSvgSizeInPixels(out, area.size());
    return !out.isEmpty();
}

bool EncodePdf(const TVectorPicture& picture, const QRect& area, const QString& title, QByteArray& out)
{
    out.clear();
    if (area.isEmpty())
        return false;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Dpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Curvex"));
    const QSizeF points(area.width() * 72.0 / Dpi, area.height() * 72.0 / Dpi);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!PaintOn(writer, picture, area, true))
        return false;
    buffer.close();
    return !out.isEmpty();
}

} // namespace curvex
