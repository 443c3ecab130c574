#include "graph2d/status_2d.h"

#include "window/status_line.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace curvex {
namespace {

constexpr long double DegreesPerRadian = 57.295779513082320877L;

// The three forms in graph units shared by the centre and the mouse panels;
// name is "Center" or "Mouse".
std::string GraphUnitText(std::uint8_t form, const std::string& name, long double x, long double y)
{
    if (form == FormCartesian)
        return name + " X:" + FormatValue15_5(x) + " Y:" + FormatValue15_5(y);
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
    return GraphUnitText(form, "Center", view.CenterPixX / view.Zoom, view.CenterPixY / view.Zoom);
}

// Trunc as an integer; NaN and values far beyond any view must not overflow.
long long TruncPix(long double pix)
{
    if (std::isnan(pix))
        return 0;
    return static_cast<long long>(std::trunc(std::clamp(pix, -1e18L, 1e18L)));
}

std::string MouseText2D(std::uint8_t form, const TView2D& view, int bmpHeight, int mouseY, int mouseX, int bmpWidth)
{
    if (mouseX < 0 || mouseY < 0)
        return {};
    // The view transform with the centre truncated toward zero, y upwards.
    const long long px = TruncPix(view.CenterPixX) + mouseX - bmpWidth / 2 + 1;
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

} // namespace

void ShowStatus2D(const TView2D& view, bool isCartesian, int bmpHeight, int mouseY, int mouseX, int bmpWidth)
{
    const std::uint8_t centerForm = isCartesian ? CenterForm2D : CenterFormPolar;
    const std::uint8_t mouseForm = isCartesian ? MouseForm2D : MouseFormPolar;
    SetStatusPanelText(StatusPanelZoom, "Zoom: " + FormatValue8_6(view.Zoom));
    SetStatusPanelText(StatusPanelCenter, CenterText2D(centerForm, view));
    SetStatusPanelText(StatusPanelMouse, MouseText2D(mouseForm, view, bmpHeight, mouseY, mouseX, bmpWidth));
}

} // namespace curvex
