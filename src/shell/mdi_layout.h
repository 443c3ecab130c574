#pragma once

// Where the frame puts its graph windows: cascades and new windows that stay
// wholly inside the MDI area, and minimised windows lined up along its bottom;
// and where the frame itself goes on the screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace curvex {

// count windows cascaded down and right by step, each as large as fits with
// its offset; after as many steps as leave two thirds of the area, the
// offsets start again at the top left.
QList<QRect> CascadeRects(const QRect& area, int count, int step);

// A new window placed as the existing-th window of a cascade by step, of
// preferred size as far as the area right and below that place allows; a
// side cut short widens the other by the scrollBar it then needs.
QRect NewWindowRect(const QRect& area, const QSize& preferred, int existing, int step, int scrollBar = 0);

// Top-left corners for minimised windows of the given sizes: left to right
// along the bottom of area, a new row above when one is full.
QList<QPoint> IconRowPositions(const QRect& area, const QList<QSize>& sizes);

// The frame of a first run: seven eighths of the available area each way,
// centred in it.
QRect FirstFrameRect(const QRect& available);

// rect moved, and shrunk where it must be, to lie inside available.
QRect BoundedRect(const QRect& rect, const QRect& available);

} // namespace curvex
