/*
 * Converts and checks the centre of a 2D view, and steps the zoom of 2D and 3D windows. The four
 * step functions share one scheme: find the band in the edge table, move by its increment, and
 * stop at the band's edge in that direction. A zoom lying exactly on an edge belongs to the band
 * ahead, so with the default increments 1000 steps in to 1500 but out to 975. No state is kept
 * between calls; the caller owns the zoom.
 */
#include "navigation/zoom_2d.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "engine/x87.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

// Band k (from 1) spans BandEdges[k] to BandEdges[k - 1].
constexpr std::array<long double, 7> BandEdges = {MaxZoom2D, 1000.0L, 100.0L, 20.0L, 1.0L, 0.01L, MinZoom2D};

// The same for the four bands of the 3D zoom.
constexpr std::array<int, 5> BandEdges3D = {MaxZoom3D, 500, 200, 20, MinZoom3D};

// Beyond this a product is not converted at all.
constexpr long double ConvertibleLimit = 2147483597.0L;

} // namespace

std::string EvalViewField(const char* name, const std::string& text, long double& value)
{
    ExprError code = ErrNone;
    // value is overwritten even when the evaluation fails.
    value = EvalConstExpr(text, code);
    return code == ErrNone ? std::string() : std::string(name) + ": " + ErrorText(code);
}

std::optional<std::pair<int, int>> CenterToPixels2D(long double x, long double y, long double zoom)
{
    // Flags left by earlier arithmetic would look like a fault of these two products, so they are
    // cleared first. They are cleared again after reading, so that a fault here is not blamed on
    // later code.
    x87::ClearFlags();
    const long double p = x * zoom;
    const long double q = y * zoom;
    const bool fault = (x87::StatusWord() & x87::FaultFlags) != 0;
    x87::ClearFlags();
    // The negated comparisons also catch a NaN, and nothing too large for an int gets as far as
    // the casts.
    if (fault || !(std::fabs(p) < ConvertibleLimit) || !(std::fabs(q) < ConvertibleLimit))
        return std::nullopt;
    const long double pixX = x87::RoundInt(p);
    const long double pixY = x87::RoundInt(q);
    // The limit applies after rounding: at zoom 1 a centre of 1000000.4 becomes 1000000 and is
    // accepted.
    if (std::fabs(pixX) > MaxViewCenterPix || std::fabs(pixY) > MaxViewCenterPix)
        return std::nullopt;
    return std::pair{static_cast<int>(pixX), static_cast<int>(pixY)};
}

std::string CenterRangeText(const char* name, long double value, long double zoom)
{
    const bool negative = value < 0;
    // The sign of value picks the limit to quote: -30000 at zoom 35 gives ">= -28571.4285714286".
    // Whether value is really out of range is not tested here, and zoom must not be zero.
    const long double bound = (negative ? -1.0L : 1.0L) * MaxViewCenterPix / zoom;
    return std::string("Error ") + name + " Must Be " + (negative ? ">= " : "<= ") + FormatValue15(bound) +
           " at the Current Zoom";
}

bool ZoomIn2D(long double& zoom, const TZoomIncrements2D& increments)
{
    const long double before = zoom;
    if (zoom >= MaxZoom2D) {
        zoom = MaxZoom2D;
    } else {
        // The lowest band whose upper edge lies above zoom, band 1 otherwise.
        std::size_t band = 6;
        // With the default increments, 99 lies in band 3, whose upper edge is 100; adding 5 gives
        // 104, which is cut back to 100.
        while (band > 1 && !(zoom < BandEdges[band - 1]))
            --band;
        const long double top = BandEdges[band - 1];
        zoom += increments[band - 1];
        if (zoom > top)
            zoom = top;
    }
    // A zoom that started above the maximum was brought down to it and counts as changed; one
    // already at the maximum does not.
    return zoom != before;
}

bool ZoomOut2D(long double& zoom, const TZoomIncrements2D& increments)
{
    const long double before = zoom;
    if (zoom <= MinZoom2D) {
        zoom = MinZoom2D;
    } else {
        // The highest band whose lower edge lies below zoom, band 6 otherwise.
        std::size_t band = 1;
        // The mirror of ZoomIn2D: 21 is in band 3 with lower edge 20, so a default step of 5 gives
        // 16 and stops at 20.
        while (band < 6 && !(zoom > BandEdges[band]))
            ++band;
        const long double bottom = BandEdges[band];
        zoom -= increments[band - 1];
        if (zoom < bottom)
            zoom = bottom;
    }
    return zoom != before;
}

bool ZoomIn3D(int& zoom, const TZoomIncrements3D& increments)
{
    const int before = zoom;
    if (zoom >= MaxZoom3D) {
        zoom = MaxZoom3D;
    } else {
        std::size_t band = 4;
        while (band > 1 && !(zoom < BandEdges3D[band - 1]))
            --band;
        zoom = std::min(zoom + increments[band - 1], BandEdges3D[band - 1]);
    }
    return zoom != before;
}

bool ZoomOut3D(int& zoom, const TZoomIncrements3D& increments)
{
    const int before = zoom;
    if (zoom <= MinZoom3D) {
        zoom = MinZoom3D;
    } else {
        std::size_t band = 1;
        while (band < 4 && !(zoom > BandEdges3D[band]))
            ++band;
        // From 2 in band 4, the default step of 2 would reach 0; the band's lower edge holds it at
        // 1.
        zoom = std::max(zoom - increments[band - 1], BandEdges3D[band]);
    }
    return zoom != before;
}

} // namespace curvex
