#pragma once

// Where the frame puts its graph windows: cascades and new windows that stay
// wholly inside the MDI area, and minimised windows lined up along its bottom.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace curvex {

// count windows cascaded down and right by step, each as large as fits with
// its offset; after as many steps as leave two thirds of the area, the
// offsets start again at the top left.
QList<QRect> CascadeRects(const QRect& area, int count, int step);

// A new window of at most preferred size, inside area, placed as the
// existing-th window of a cascade by step.
QRect NewWindowRect(const QRect& area, const QSize& preferred, int existing, int step);

// Top-left corners for minimised windows of the given sizes: left to right
// along the bottom of area, a new row above when one is full.
QList<QPoint> IconRowPositions(const QRect& area, const QList<QSize>& sizes);

} // namespace curvex
