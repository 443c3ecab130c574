#pragma once

// The status line of the 2D Cartesian and polar windows, in the forms the
// status line settings dialog picks.

#include "graph2d/view_2d.h"
#include "window/status_line.h"
#include "window/window_host.h"
#include "window/window_settings.h"

#include <QPoint>
#include <QSize>

#include <cstdint>

namespace curvex {

// Values of the 2D and polar forms.
enum : std::uint8_t {
    FormCartesian = 0,
    FormPolarDegrees = 1,
    FormPolarRadians = 2,
    FormPixelsFromCenter = 3,
    FormBitmapPixels = 4, // mouse forms only
};

// The forms' keys in the window settings and their values before any is set.
inline constexpr const char* CenterFormKey2D = "CenterForm2D";
inline constexpr const char* MouseFormKey2D = "MouseForm2D";
inline constexpr const char* CenterFormKeyPolar = "CenterFormPolar";
inline constexpr const char* MouseFormKeyPolar = "MouseFormPolar";
inline constexpr std::uint8_t InitialCenterForm2D = FormCartesian;
inline constexpr std::uint8_t InitialMouseForm2D = FormCartesian;
inline constexpr std::uint8_t InitialCenterFormPolar = FormPolarDegrees;
inline constexpr std::uint8_t InitialMouseFormPolar = FormPolarDegrees;

// The forms the status line dialog offers for each of the two kinds.
TStatusFormSection StatusForms2D();
TStatusFormSection StatusFormsPolar();

// Reports the status of a 2D Cartesian (isCartesian) or polar window with a
// bitmap of that size to listener; mouse is in bitmap pixels, (-1, -1) for no
// mouse.
void ShowStatus2D(TWindowListener& listener, const TWindowSettings& settings, const TView2D& view, bool isCartesian,
                  QSize bitmap, QPoint mouse);

} // namespace curvex
