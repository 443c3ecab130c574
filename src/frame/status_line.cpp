/*
 * Builds the texts of the zoom, centre and mouse panels from a view and a mouse position, and
 * hands them to the installed panels. ShowStatus2D and ShowStatus3D pick the form of each text and
 * send it through SetStatusPanelText, which drops a text equal to the last one sent to that panel.
 * SetStatusPanels must install a receiver first; until then texts are discarded. The chosen forms,
 * the receiver and the cached texts are shared by the whole process.
 */
#include "frame/status_line.h"

#include "navigation/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace curvex {

// Read afresh whenever a status is shown, so a changed form appears with the next ShowStatus2D or
// ShowStatus3D call, not at once.
std::uint8_t CenterForm2D = InitialCenterForm2D;
std::uint8_t MouseForm2D = InitialMouseForm2D;
std::uint8_t CenterFormPolar = InitialCenterFormPolar;
std::uint8_t MouseFormPolar = InitialMouseFormPolar;
std::uint8_t MouseForm3D = InitialMouseForm3D;

namespace {

// No status text is three control characters.
const std::string CacheMarker = "\x01\x02\x03";

constexpr long double DegreesPerRadian = 57.295779513082320877L;

// Null while no panels are installed; never deleted here, so the installer keeps ownership and
// must reset it before the panels go away.
TStatusPanels* Panels = nullptr;
// The last text sent to each panel, indexed by panel number. The marker equals no real text, so
// the next one is bound to go through, even an empty one.
std::array<std::string, 3> Caches = {CacheMarker, CacheMarker, CacheMarker};

// The three forms in graph units shared by the centre and the mouse panels;
// name is "Center" or "Mouse".
std::string GraphUnitText(std::uint8_t form, const std::string& name, long double x, long double y)
{
    if (form == FormCartesian)
        return name + " X:" + FormatValue15_5(x) + " Y:" + FormatValue15_5(y);
    // An unknown form yields an empty text, which blanks the panel.
    if (form != FormPolarDegrees && form != FormPolarRadians)
        return {};
    long double r = 0.0L, t = 0.0L;
    CartesianToPolar(x, y, r, t);
    if (form == FormPolarDegrees)
        return name + " R:" + FormatValue15_5(r) + " T:" + FormatValue15_5(t * DegreesPerRadian) + "d";
    return name + " R:" + FormatValue15_5(r) + " T:" + FormatValue15_5(t) + "r";
}

std::string CenterText2D(std::uint8_t form, const TView2D& view)
{
    if (form == FormPixelsFromCenter)
        return "Center(Pix) X:" + GeneralFloatText(view.CenterPixX) + " Y:" + GeneralFloatText(view.CenterPixY);
    // The centre is kept in pixels; dividing by Zoom gives graph units, so 150 pixels at Zoom 50
    // read as 3.
    return GraphUnitText(form, "Center", view.CenterPixX / view.Zoom, view.CenterPixY / view.Zoom);
}

// Trunc as an integer; NaN and values far beyond any view must not overflow.
long long TruncPix(long double pix)
{
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(pix))
        return 0;
    // The limit of 1e18 fits a long long with enough room left for the mouse offsets added by the
    // caller.
    return static_cast<long long>(std::trunc(std::clamp(pix, -1e18L, 1e18L)));
}

std::string MouseText2D(std::uint8_t form, const TView2D& view, int bmpHeight, int mouseY, int mouseX, int bmpWidth)
{
    // A negative coordinate stands for no mouse position and blanks the panel.
    if (mouseX < 0 || mouseY < 0)
        return {};
    // The view transform with the centre truncated toward zero, y upwards.
    const long long px = TruncPix(view.CenterPixX) + mouseX - bmpWidth / 2 + 1;
    // With the centre at 0 and a 600 by 400 bitmap, mouseX 299 gives 299 - 300 + 1 = 0 and mouseY
    // 199 gives 200 - 199 - 1 = 0, so that pixel is the origin.
    const long long py = TruncPix(view.CenterPixY) + bmpHeight / 2 - mouseY - 1;
    switch (form) {
    case FormPixelsFromCenter:
        return "Mouse(Pix) X:" + std::to_string(px) + " Y:" + std::to_string(py);
    case FormBitmapPixels:
        return "Mouse W:" + std::to_string(mouseX) + " H:" + std::to_string(mouseY);
    default:
        return GraphUnitText(form, "Mouse", static_cast<long double>(px) / view.Zoom,
                             static_cast<long double>(py) / view.Zoom);
    }
}

std::string MouseText3D(std::uint8_t form, const TView3D& view, int bmpHeight, int bmpWidth, int mouseY, int mouseX)
{
    if (mouseX < 0 || mouseY < 0)
        return {};
    // The same pixel mapping as in 2D but without a centre offset, so int is wide enough.
    const int cx = mouseX - bmpWidth / 2 + 1;
    const int cy = bmpHeight / 2 - mouseY - 1;
    switch (form) {
    case Form3DCartesian:
        return "Mouse X:" + FormatValue15_5(static_cast<long double>(cx) / view.Zoom) +
               " Y:" + FormatValue15_5(static_cast<long double>(cy) / view.Zoom);
    case Form3DPixelsFromCenter:
        return "Mouse(Pix) X:" + std::to_string(cx) + " Y:" + std::to_string(cy);
    case Form3DBitmapPixels:
        return "Mouse W:" + std::to_string(mouseX) + " H:" + std::to_string(mouseY);
    default:
        return {};
    }
}

} // namespace

void SetStatusPanels(TStatusPanels* panels)
{
    Panels = panels;
    // New panels have shown nothing yet; with the old cache, an unchanged text would never reach
    // them.
    ResetStatusPanelCaches();
}

void SetStatusPanelText(int panel, const std::string& text)
{
    if (!Panels || panel < 0 || panel >= static_cast<int>(Caches.size()))
        return;
    std::string& cache = Caches[panel];
    // A text over the limit is sent every time, and the marker left in the cache lets whatever
    // follows it through as well.
    if (static_cast<int>(text.size()) > MaxStatusCacheLen) {
        cache = CacheMarker;
    } else {
        if (text == cache)
            return;
        cache = text;
    }
    Panels->SetPanelCaption(panel, text);
}

// The int arguments come in a different order than in ShowStatus3D, where bmpWidth precedes the
// mouse; a mix-up compiles silently.
void ShowStatus2D(const TView2D& view, bool isCartesian, int bmpHeight, int mouseY, int mouseX, int bmpWidth)
{
    const std::uint8_t centerForm = isCartesian ? CenterForm2D : CenterFormPolar;
    const std::uint8_t mouseForm = isCartesian ? MouseForm2D : MouseFormPolar;
    SetStatusPanelText(StatusPanelZoom, "Zoom: " + FormatValue8_6(view.Zoom));
    SetStatusPanelText(StatusPanelCenter, CenterText2D(centerForm, view));
    SetStatusPanelText(StatusPanelMouse, MouseText2D(mouseForm, view, bmpHeight, mouseY, mouseX, bmpWidth));
}

void ShowStatus3D(const TView3D& view, int bmpHeight, int bmpWidth, int mouseY, int mouseX)
{
    SetStatusPanelText(StatusPanelZoom, "Zoom: " + std::to_string(view.Zoom));
    SetStatusPanelText(StatusPanelCenter, "Rotate X:" + FormatValue15_5(view.AngleX) + " Y:" +
                                              FormatValue15_5(view.AngleY) + " Z:" + FormatValue15_5(view.AngleZ));
    SetStatusPanelText(StatusPanelMouse, MouseText3D(MouseForm3D, view, bmpHeight, bmpWidth, mouseY, mouseX));
}

void ClearStatusPanels()
{
    SetStatusPanelText(StatusPanelZoom, {});
    SetStatusPanelText(StatusPanelCenter, {});
    SetStatusPanelText(StatusPanelMouse, {});
}

// Sends nothing itself; it only makes the next text for each panel count as new.
void ResetStatusPanelCaches() { Caches.fill(CacheMarker); }

std::string FormatValue15_5(long double x)
{
    std::string text = RealToFixedText(x, 15, 5);
    TrimNumberText(text, MaxNumberText);
    return text;
}

// Takes 15 rounded digits and the decimal exponent from scientific notation, then places the point
// itself: plain notation for exponents from -5 to 14, E notation outside.
std::string GeneralFloatText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    // Also catches negative zero, which would otherwise come out as "-0".
    if (x == 0.0L)
        return "0";
    // "d.dddddddddddddde+N": 15 significant digits, locale-independent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const std::string sci(buffer, result.ptr);
    const std::size_t ePos = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    // Trailing zeros carry no value; one digit must stay because digits[0] is used below.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    const int count = static_cast<int>(digits.size());

    std::string text = negative ? "-" : "";
    // 1.5e20 has digits "15" and exponent 20 and becomes "1.5E20"; 1e-6 becomes "1E-6", without a
    // point.
    if (exponent >= 15 || exponent < -5) {
        text += digits[0];
        if (count > 1)
            text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    // 0.00125 has digits "125" and exponent -3, so two zeros go between the point and the digits.
    if (exponent < 0)
        return text + "0." + std::string(-exponent - 1, '0') + digits;
    // 1500 has digits "15" and exponent 3: 3 + 1 - 2 = 2 zeros restore the trimmed places.
    if (count <= exponent + 1)
        return text + digits + std::string(exponent + 1 - count, '0');
    // 12.5 has digits "125" and exponent 1, so the point follows the first two digits.
    return text + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

} // namespace curvex
