/*
 * Formats the zoom, view centre and mouse position for the status line of 2D Cartesian and polar
 * windows, and describes the forms a user may pick for them. ShowStatus2D looks up the chosen
 * forms under the window kind's keys and sends three panel texts to the listener. Centre and mouse
 * start out as pixel offsets; the graph forms divide these by the zoom and share GraphUnitText,
 * while the pixel forms are written directly.
 */
#include "graph2d/status_2d.h"

#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace curvex {
namespace {

// 180 / pi; angles are kept in radians until they are printed.
constexpr long double DegreesPerRadian = 57.295779513082320877L;

// The three forms in graph units shared by the centre and the mouse panels;
// name is "Center" or "Mouse".
std::string GraphUnitText(std::uint8_t form, const std::string& name, long double x, long double y)
{
    if (form == FormCartesian)
        return name + " X:" + FormatValue15_5(x) + " Y:" + FormatValue15_5(y);
    // A pixel form or an unknown value gives an empty text here, so a stray stored form blanks the
    // panel.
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
    // Zoom is pixels per graph unit: a centre 100 pixels out at zoom 50 is 2 units out.
    return GraphUnitText(form, "Center", view.CenterPixX / view.Zoom, view.CenterPixY / view.Zoom);
}

// Trunc as an integer; NaN and values far beyond any view must not overflow.
long long TruncPix(long double pix)
{
    if (std::isnan(pix))
        return 0;
    // The clamp has to come before the cast, as converting a value outside the range of long long
    // is undefined. The limit of 1e18 also leaves room for the mouse offsets added later.
    return static_cast<long long>(std::trunc(std::clamp(pix, -1e18L, 1e18L)));
}

std::string MouseText2D(std::uint8_t form, const TView2D& view, QSize bitmap, QPoint mouse)
{
    const int mouseX = mouse.x();
    const int mouseY = mouse.y();
    // With no mouse, at (-1, -1), the empty text clears the panel.
    if (mouseX < 0 || mouseY < 0)
        return {};
    // The view transform with the centre truncated toward zero, y upwards.
    const long long px = TruncPix(view.CenterPixX) + mouseX - bitmap.width() / 2 + 1;
    // In a 400 x 300 bitmap with the centre at 0, the mouse at (199, 149) gives px = 0 + 199 - 200
    // + 1 = 0 and py = 0 + 150 - 149 - 1 = 0.
    const long long py = TruncPix(view.CenterPixY) + bitmap.height() / 2 - mouseY - 1;
    switch (form) {
    case FormPixelsFromCenter: return "Mouse(Pix) X:" + std::to_string(px) + " Y:" + std::to_string(py);
    case FormBitmapPixels: return "Mouse W:" + std::to_string(mouseX) + " H:" + std::to_string(mouseY);
    default:
        return GraphUnitText(form, "Mouse", static_cast<long double>(px) / view.Zoom,
                             static_cast<long double>(py) / view.Zoom);
    }
}

// The choices of a centre group, or of a mouse group with bitmap pixels too;
// the buttons' names are prefix and a suffix of the form.
std::vector<TStatusFormChoice> FormChoices2D(const std::string& prefix, bool mouse)
{
    // Listed in the order of the form values 0 to 3; bitmap pixels, value 4, come last so that a
    // centre group can leave them out.
    std::vector<TStatusFormChoice> choices = {{prefix + "Cart", "Graph Cartesian"},
                                              {prefix + "Deg", "Graph Polar (Degrees)"},
                                              {prefix + "Rad", "Graph Polar (Radians)"},
                                              {prefix + "Pix", "Pixels From Center"}};
    if (mouse)
        choices.push_back({prefix + "Bmp", "Bitmap Pixels"});
    return choices;
}

} // namespace

// The keys and initial forms here must be the ones ShowStatus2D reads, or a choice in the dialog
// would not reach the status line.
TStatusFormSection StatusForms2D()
{
    return {"Box2D",
            "2D Cartesian Settings",
            {{CenterFormKey2D, "BoxCenter2D", "View Center", FormChoices2D("EView2D", false), InitialCenterForm2D},
             {MouseFormKey2D, "BoxMouse2D", "Mouse Position", FormChoices2D("EMouse2D", true), InitialMouseForm2D}}};
}

TStatusFormSection StatusFormsPolar()
{
    return {
        "BoxPolar",
        "Polar Settings",
        {{CenterFormKeyPolar, "GroupBox2", "View Center", FormChoices2D("EViewPol", false), InitialCenterFormPolar},
         {MouseFormKeyPolar, "GroupBox3", "Mouse Position", FormChoices2D("EMousePol", true), InitialMouseFormPolar}}};
}

void ShowStatus2D(TWindowListener& listener, const TWindowSettings& settings, const TView2D& view, bool isCartesian,
                  QSize bitmap, QPoint mouse)
{
    // The second argument is the form used until one has been set for the key.
    const std::uint8_t centerForm = isCartesian ? settings.StatusForm(CenterFormKey2D, InitialCenterForm2D)
                                                : settings.StatusForm(CenterFormKeyPolar, InitialCenterFormPolar);
    const std::uint8_t mouseForm = isCartesian ? settings.StatusForm(MouseFormKey2D, InitialMouseForm2D)
                                               : settings.StatusForm(MouseFormKeyPolar, InitialMouseFormPolar);
    listener.StatusChanged(StatusPanelZoom, "Zoom: " + FormatValue8_6(view.Zoom));
    listener.StatusChanged(StatusPanelCenter, CenterText2D(centerForm, view));
    listener.StatusChanged(StatusPanelMouse, MouseText2D(mouseForm, view, bitmap, mouse));
}

} // namespace curvex
