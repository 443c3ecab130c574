/*
 * Places a picture on a page, shrinking it when needed but never enlarging it.
 */
#include "platform/printer.h"

namespace curvex {

QRectF PlaceOnPage(QSizeF picture, QSizeF page)
{
    if (picture.isEmpty() || page.isEmpty() || (picture.width() <= page.width() && picture.height() <= page.height()))
        return QRectF(QPointF(0, 0), picture);
    // 200 x 100 on a 100 x 100 page gives 100 x 50 at (0, 25).
    const QSizeF size = picture.scaled(page, Qt::KeepAspectRatio);
    return QRectF(QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
}

} // namespace curvex
