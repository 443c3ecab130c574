#pragma once

// Vector pictures as documents: SVG (written here, one element a shape) and PDF (QPdfWriter),
// one page the size of the bitmap (or of the part of it asked for), in
// pixels at 96 dots per inch; and painting one onto a printer's page.

#include "platform/vector_picture.h"

#include <QByteArray>
#include <QRect>
#include <QString>

class QPainter;

namespace curvex {

// Paints the part area of picture scaled into target; clip keeps it inside
// target (for an area smaller than the picture).
void PaintPictureArea(QPainter& painter, const TVectorPicture& picture, const QRect& area, const QRectF& target,
                      bool clip);

// An SVG document whose width and height are area's in pixels. False (out
// empty) when it cannot be made.
bool EncodeSvg(const TVectorPicture& picture, const QRect& area, const QString& title, QByteArray& out);
// A one-page PDF document whose page is area's size at 96 dots per inch.
bool EncodePdf(const TVectorPicture& picture, const QRect& area, const QString& title, QByteArray& out);

} // namespace curvex
