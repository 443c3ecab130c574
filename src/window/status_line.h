#pragma once

// The three panels of the main window's status bar: zoom, view centre (or 3D
// rotation) and mouse position of the active graph window, in the forms the
// user picks with the status line settings dialog. Each window kind formats
// its own texts (status_2d.h, status_3d.h) and writes them here.

#include <cstdint>
#include <string>

namespace curvex {

// Values of the 2D and polar forms.
enum : std::uint8_t {
    FormCartesian = 0,
    FormPolarDegrees = 1,
    FormPolarRadians = 2,
    FormPixelsFromCenter = 3,
    FormBitmapPixels = 4, // mouse forms only
};

// Values of MouseForm3D.
enum : std::uint8_t {
    Form3DCartesian = 0,
    Form3DPixelsFromCenter = 1,
    Form3DBitmapPixels = 2,
    Form3DDontShow = 3,
};

inline constexpr std::uint8_t InitialCenterForm2D = FormCartesian;
inline constexpr std::uint8_t InitialMouseForm2D = FormCartesian;
inline constexpr std::uint8_t InitialCenterFormPolar = FormPolarDegrees;
inline constexpr std::uint8_t InitialMouseFormPolar = FormPolarDegrees;
inline constexpr std::uint8_t InitialMouseForm3D = Form3DDontShow;

// Global because they belong to no window: the dialog sets them and every
// graph window of their kind reads them, for the run only (never saved).
extern std::uint8_t CenterForm2D;
extern std::uint8_t MouseForm2D;
extern std::uint8_t CenterFormPolar;
extern std::uint8_t MouseFormPolar;
extern std::uint8_t MouseForm3D;

enum : int { StatusPanelZoom = 0, StatusPanelCenter = 1, StatusPanelMouse = 2 };

// The longest text a panel cache holds.
inline constexpr int MaxStatusCacheLen = 75;

class TStatusPanels {
public:
    virtual ~TStatusPanels() = default;
    // panel is StatusPanelZoom, StatusPanelCenter or StatusPanelMouse.
    virtual void SetPanelCaption(int panel, const std::string& text) = 0;
};

// Installs the main window's panels (not owned) and resets the caches, since
// the new panels' captions are unknown. nullptr: no panels, and every status
// call below does nothing.
void SetStatusPanels(TStatusPanels* panels);

// Writes text to the panel unless it equals the panel's cache. A text longer
// than MaxStatusCacheLen is always written and leaves the cache at the marker.
// A panel number out of range is ignored.
void SetStatusPanelText(int panel, const std::string& text);

// All three panels get the empty text.
void ClearStatusPanels();

// Every cache back to the marker, for tests.
void ResetStatusPanelCaches();

// Fixed notation with 5 decimals, trimmed: "2.5", "-0.33333", "0".
std::string FormatValue15_5(long double x);

// The shortest text of x rounded to `significant` (1..19) digits, C locale.
// Plain decimals for 1E-5 <= |x| < 10^significant ("0", "35000", "0.5",
// "0.00001"), else a mantissa and a bare exponent ("1E20", "-2.5E-6"). -0
// gives "0"; infinities and NaN give "INF", "-INF" and "NAN".
std::string GeneralFloatText(long double x, int significant = 15);

} // namespace curvex
