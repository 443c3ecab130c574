#pragma once

// The status line of the 3D window: zoom, rotation and the mouse in the form
// the status line settings dialog picks.

#include "graph3d/view_3d.h"
#include "window/status_line.h"
#include "window/window_host.h"
#include "window/window_settings.h"

#include <QPoint>
#include <QSize>

#include <cstdint>

namespace curvex {

// Values of the 3D mouse form.
enum : std::uint8_t {
    Form3DCartesian = 0,
    Form3DPixelsFromCenter = 1,
    Form3DBitmapPixels = 2,
    Form3DDontShow = 3,
};

// The form's key in the window settings and its value before any is set.
inline constexpr const char* MouseFormKey3D = "MouseForm3D";
inline constexpr std::uint8_t InitialMouseForm3D = Form3DDontShow;

// The form the status line dialog offers for the kind.
TStatusFormSection StatusForms3D();

// Reports the status of a window with a bitmap of that size to listener;
// mouse is in bitmap pixels, (-1, -1) for no mouse.
void ShowStatus3D(TWindowListener& listener, const TWindowSettings& settings, const TView3D& view, QSize bitmap,
                  QPoint mouse);

} // namespace curvex
