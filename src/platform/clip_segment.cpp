/*
 * Cuts a line segment down to the part inside a bitmap, moving the caller's ends in place.
 * ClipSegmentToBitmap settles the plain cases first, then clamps axis-parallel segments directly
 * and slides the ends of sloping ones along the slope, x limits before y limits. ToCoordinate
 * turns each computed crossing back into an int; when it cannot, the movers fall back to a fixed
 * point.
 */
#include "platform/clip_segment.h"

#include <cmath>
#include <limits>

namespace curvex {
namespace {

bool Inside(int x, int y, int maxX, int maxY) { return x >= 0 && x <= maxX && y >= 0 && y <= maxY; }

// A coordinate that fits an int, or false for the arithmetic fault the old
// integer conversion raised.
bool ToCoordinate(long double v, int& result)
{
    // Tested before the cast, since converting an out-of-range value to int is undefined.
    if (!std::isfinite(v) || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    result = static_cast<int>(std::trunc(v));
    return true;
}

// Moves the end (x, y) of the segment to x = v along its slope.
void MoveToX(int& x, int& y, int v, int x1, int y1, int x2, int y2)
{
    // x must keep its old value until y is computed. With (-10, 0) to (10, 20) and v = 0 the slope
    // is 1, so y becomes 0 + 10 * 1 = 10.
    if (x1 == x2 ||
        !ToCoordinate(y + (static_cast<long double>(v) - x) * (static_cast<long double>(y1 - y2) / (x1 - x2)), y)) {
        x = v;
        y = 0;
        return;
    }
    x = v;
}

void MoveToY(int& x, int& y, int v, int x1, int y1, int x2, int y2)
{
    const long double s = x1 == x2 ? 0.0L : static_cast<long double>(y1 - y2) / (x1 - x2);
    if (s == 0.0L || !ToCoordinate(x + (static_cast<long double>(v) - y) / s, x)) {
        x = 0;
        y = v;
        return;
    }
    y = v;
}

} // namespace

bool ClipSegmentToBitmap(int& x1, int& y1, int& x2, int& y2, int maxX, int maxY)
{
    if (Inside(x1, y1, maxX, maxY) && Inside(x2, y2, maxX, maxY))
        return true;
    if (!Inside(x1, y1, maxX, maxY) && !Inside(x2, y2, maxX, maxY) &&
        ((x1 < 0 && x2 < 0) || (x1 > maxX && x2 > maxX) || (y1 < 0 && y2 < 0) || (y1 > maxY && y2 > maxY)))
        return false;
    if (x1 == x2) {
        int& low = y1 <= y2 ? y1 : y2;
        int& high = y1 <= y2 ? y2 : y1;
        if (low < 0 && high >= 0)
            low = 0;
        if (high > maxY && low <= maxY)
            high = maxY;
    } else if (y1 == y2) {
        int& low = x1 <= x2 ? x1 : x2;
        int& high = x1 <= x2 ? x2 : x1;
        if (low < 0 && high >= 0)
            low = 0;
        if (high > maxX && low <= maxX)
            high = maxX;
    } else {
        const bool firstIsLeft = x1 < x2;
        int& lx = firstIsLeft ? x1 : x2;
        int& ly = firstIsLeft ? y1 : y2;
        int& rx = firstIsLeft ? x2 : x1;
        int& ry = firstIsLeft ? y2 : y1;
        if (lx < 0 && rx >= 0)
            MoveToX(lx, ly, 0, x1, y1, x2, y2);
        if (rx > maxX && lx <= maxX)
            MoveToX(rx, ry, maxX, x1, y1, x2, y2);
        // Uses the ends as the x clipping left them, so the slope is taken afresh from truncated
        // coordinates.
        const bool firstIsTop = y1 < y2;
        int& tx = firstIsTop ? x1 : x2;
        int& ty = firstIsTop ? y1 : y2;
        int& bx = firstIsTop ? x2 : x1;
        int& by = firstIsTop ? y2 : y1;
        if (ty < 0 && by >= 0)
            MoveToY(tx, ty, 0, x1, y1, x2, y2);
        if (by > maxY && ty <= maxY)
            MoveToY(bx, by, maxY, x1, y1, x2, y2);
    }
    // A segment can still miss the bitmap past a corner: with limits of 100, (-50, 80) to (30,
    // 160) becomes (0, 130) to (30, 160) and fails here, its first end already changed.
    return Inside(x1, y1, maxX, maxY) && Inside(x2, y2, maxX, maxY);
}

} // namespace curvex
