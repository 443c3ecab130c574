#pragma once

// The settings every graph window of a run shares: one object, made by the
// program at start and handed to the frame and the windows. The dialogs that
// edit them write here; a window reads them when it uses them. They last for
// the run only.

#include "navigation/zoom_2d.h"

#include <cstdint>
#include <map>
#include <string>

namespace curvex {

inline constexpr int MinPrintScalePercent = 25;
inline constexpr int MaxPrintScalePercent = 500;
inline constexpr int DefaultPrintScalePercent = 100;

struct TWindowSettings {
    // The page is stretched or shrunk by this before printing.
    int PrintScalePercent = DefaultPrintScalePercent;
    // Zoom steps of the 2D Cartesian and polar windows, and of the 3D windows.
    TZoomIncrements2D ZoomIncrements2D = DefaultZoomIncrements2D;
    TZoomIncrements3D ZoomIncrements3D = DefaultZoomIncrements3D;
    // Degrees of one 3D rotate command.
    long double RotationAmount3D = DefaultRotationAmount3D;
    // The status line forms the kinds read, by the key each kind names its
    // form with; a form never set reads as the kind's initial value.
    std::map<std::string, std::uint8_t> StatusForms;

    std::uint8_t StatusForm(const std::string& key, std::uint8_t initial) const
    {
        const auto found = StatusForms.find(key);
        return found == StatusForms.end() ? initial : found->second;
    }
    void SetStatusForm(const std::string& key, std::uint8_t form) { StatusForms[key] = form; }
};

} // namespace curvex
