/*
 * Computes window rectangles and corner points from areas, sizes and offsets, without touching a
 * widget. Cascades and single new windows both take their offsets from CascadeSteps, so a window
 * opened later lines up with the same diagonal. Icon rows, the first frame and the bounded
 * rectangle are worked out on their own.
 */
#include "shell/mdi_layout.h"

#include <algorithm>

namespace curvex {
namespace {

// How many offsets by step a cascade takes before it starts again at the top
// left: as many as leave two thirds of the area's shorter side.
int CascadeSteps(const QRect& area, int step)
{
    // In an area of 900 by 600 with step 20, 600 / 3 / 20 + 1 gives 11 steps; the last offset is
    // 200 and leaves 400 of the shorter side.
    const int shortSide = std::min(area.width(), area.height());
    return step > 0 ? std::max(1, shortSide / 3 / step + 1) : 1;
}

} // namespace

QList<QRect> CascadeRects(const QRect& area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int steps = std::clamp(count, 1, CascadeSteps(area, step));
    const int offset = (steps - 1) * std::max(step, 0);
    // One size serves the whole cascade: the area less the largest offset used, so the window on
    // the last step ends exactly at the right and bottom edges.
    const QSize size(area.width() - offset, area.height() - offset);
    for (int i = 0; i < count; ++i) {
        const int shift = (i % steps) * std::max(step, 0);
        rects << QRect(area.topLeft() + QPoint(shift, shift), size);
    }
    return rects;
}

QRect NewWindowRect(const QRect& area, const QSize& preferred, int existing, int step, int scrollBar)
{
    const int shift = (std::max(existing, 0) % CascadeSteps(area, step)) * std::max(step, 0);
    const QSize room(area.width() - shift, area.height() - shift);
    // A side cut short gets a scroll bar, which the other side makes room for;
    // that may cut the other side short in turn.
    QSize size = preferred;
    bool across = false, down = false;
    // The second pass is for a width cut short in the first one: its scroll bar raises the height
    // after the height was tested. The flags let each side add its bar only once.
    for (int pass = 0; pass < 2; ++pass) {
        if (!down && size.height() > room.height()) {
            down = true;
            size.rwidth() += std::max(scrollBar, 0);
        }
        if (!across && size.width() > room.width()) {
            across = true;
            size.rheight() += std::max(scrollBar, 0);
        }
    }
    return QRect(area.topLeft() + QPoint(shift, shift), size.boundedTo(room).expandedTo(QSize(1, 1)));
}

QList<QPoint> IconRowPositions(const QRect& area, const QList<QSize>& sizes)
{
    QList<QPoint> positions;
    int x = area.left();
    int rowBottom = area.bottom() + 1;
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        // The test on x keeps a window wider than the area at the start of its row.
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        positions << QPoint(x, rowBottom - size.height());
        x += size.width();
    }
    return positions;
}

QRect FirstFrameRect(const QRect& available)
{
    const QSize size(available.width() * 7 / 8, available.height() * 7 / 8);
    return QRect(available.topLeft() +
                     QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2),
                 size);
}

QRect BoundedRect(const QRect& rect, const QRect& available)
{
    if (available.isEmpty())
        return rect;
    // The size is cut first, so that the upper limit of each clamp below is not less than the
    // lower one, as std::clamp requires.
    const QSize size = rect.size().boundedTo(available.size());
    const int x = std::clamp(rect.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(rect.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}

} // namespace curvex
