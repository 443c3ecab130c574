#pragma once

// Zoom stepping of the graph windows. The zoom range is divided into bands,
// each with its own increment; one step adds or subtracts the increment of the
// band that holds the current zoom and stops on the band's edge.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace curvex {

// The zoom of a 2D Cartesian or polar window, in pixels per graph unit.
inline constexpr long double MinZoom2D = 0.0001L;
inline constexpr long double MaxZoom2D = 10000.0L;

// The view dialog's checks, which the batch tool's view options share.
inline constexpr int MaxViewCenterPix = 1000000;
inline constexpr const char* ViewZoomRangeText = "Error View Zoom Must Be <= 10,000 and >= 0.0001";
inline bool ViewZoomInRange(long double zoom) { return zoom >= MinZoom2D && zoom <= MaxZoom2D; }
// Evaluates a field's text into value; the message ("Zoom Value: ...") when it does not evaluate, else empty.
std::string EvalViewField(const char* name, const std::string& text, long double& value);
// The whole pixels (rounded) of a centre in graph units at zoom, or nothing
// when beyond MaxViewCenterPix either way.
std::optional<std::pair<int, int>> CenterToPixels2D(long double x, long double y, long double zoom);
// "Error Cartesian X Center Value Must Be <= 28571.4285714286 at the Current Zoom"
std::string CenterRangeText(const char* name, long double value, long double zoom);

// The limits of an increment set in the hot key dialog.
inline constexpr long double MinZoomIncrement2D = 0.00001L;
inline constexpr long double MaxZoomIncrement2D = 10000.0L;

// Entry k (from 1) is at index k - 1 and belongs to band ZoomRangeNames[k - 1].
using TZoomIncrements2D = std::array<long double, 6>;
inline constexpr TZoomIncrements2D DefaultZoomIncrements2D = {500.0L, 25.0L, 5.0L, 2.0L, 0.02L, 0.0002L};
inline constexpr std::array<const char*, 6> ZoomRangeNames = {"10,000 to 1,000", "1,000 to 100", "100 to 20",
                                                              "20 to 1",         "1 to 0.01",    "0.01 to 0.0001"};

// Entry k (from 1) is at index k - 1, for the bands "1,000 to 500", "500 to
// 200", "200 to 20" and "20 to 1" of a 3D window's whole-number zoom.
using TZoomIncrements3D = std::array<std::int32_t, 4>;
inline constexpr TZoomIncrements3D DefaultZoomIncrements3D = {20, 10, 5, 2};
inline constexpr long double DefaultRotationAmount3D = 3.0L;

// One zoom step with increments; true when zoom changed. Zooming in
// clamps at MaxZoom2D and zooming out at MinZoom2D; a value beyond the other
// limit is stepped, not clamped.
bool ZoomIn2D(long double& zoom, const TZoomIncrements2D& increments);
bool ZoomOut2D(long double& zoom, const TZoomIncrements2D& increments);

// The whole-number zoom of a 3D window.
inline constexpr int MinZoom3D = 1;
inline constexpr int MaxZoom3D = 1000;

// One step with increments; true when zoom changed. Clamps at the
// limit it steps towards.
bool ZoomIn3D(int& zoom, const TZoomIncrements3D& increments);
bool ZoomOut3D(int& zoom, const TZoomIncrements3D& increments);

} // namespace curvex
