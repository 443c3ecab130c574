#include "shell/mdi_layout.h"

#include <algorithm>

namespace curvex {
namespace {

// How many offsets by step fit before a window of size leaves area.
int StepsThatFit(const QRect& area, const QSize& size, int step)
{
    if (step <= 0)
        return 1;
    const int free = std::min(area.width() - size.width(), area.height() - size.height());
    return std::max(1, free / step + 1);
}

} // namespace

QList<QRect> CascadeRects(const QRect& area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int shortSide = std::min(area.width(), area.height());
    const int maxSteps = step > 0 ? shortSide / 3 / step + 1 : 1;
    const int steps = std::clamp(count, 1, std::max(1, maxSteps));
    const int offset = (steps - 1) * std::max(step, 0);
    const QSize size(area.width() - offset, area.height() - offset);
    for (int i = 0; i < count; ++i) {
        const int shift = (i % steps) * std::max(step, 0);
        rects << QRect(area.topLeft() + QPoint(shift, shift), size);
    }
    return rects;
}

QRect NewWindowRect(const QRect& area, const QSize& preferred, int existing, int step)
{
    const QSize size = preferred.boundedTo(area.size()).expandedTo(QSize(1, 1));
    const int shift = (std::max(existing, 0) % StepsThatFit(area, size, step)) * std::max(step, 0);
    return QRect(area.topLeft() + QPoint(shift, shift), size);
}

QList<QPoint> IconRowPositions(const QRect& area, const QList<QSize>& sizes)
{
    QList<QPoint> positions;
    int x = area.left();
    int rowBottom = area.bottom() + 1;
    int rowHeight = 0;
    for (const QSize& size : sizes) {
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

} // namespace curvex
