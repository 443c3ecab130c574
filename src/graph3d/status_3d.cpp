/*
 * Turns a 3D view and a mouse position into status line texts. ShowStatus3D sends the zoom,
 * rotation and mouse panels to the listener, and MouseText3D words the last one by the form stored
 * under MouseFormKey3D, the key for which StatusForms3D offers the choices.
 */
#include "graph3d/status_3d.h"

#include <string>

namespace curvex {
namespace {

std::string MouseText3D(std::uint8_t form, const TView3D& view, QSize bitmap, QPoint mouse)
{
    const int mouseX = mouse.x();
    const int mouseY = mouse.y();
    if (mouseX < 0 || mouseY < 0)
        return {};
    // Offsets from the centre, with y growing upwards: in a 400 x 300 bitmap pixel (199, 149)
    // gives (0, 0), and pixel (299, 149) gives cx = 100, which is graph X 5 at zoom 20.
    const int cx = mouseX - bitmap.width() / 2 + 1;
    const int cy = bitmap.height() / 2 - mouseY - 1;
    switch (form) {
    case Form3DCartesian:
        return "Mouse X:" + FormatValue15_5(static_cast<long double>(cx) / view.Zoom) +
               " Y:" + FormatValue15_5(static_cast<long double>(cy) / view.Zoom);
    case Form3DPixelsFromCenter: return "Mouse(Pix) X:" + std::to_string(cx) + " Y:" + std::to_string(cy);
    case Form3DBitmapPixels: return "Mouse W:" + std::to_string(mouseX) + " H:" + std::to_string(mouseY);
    // Form3DDontShow and unknown values end here with an empty text.
    default: return {};
    }
}

} // namespace

TStatusFormSection StatusForms3D()
{
    // The choices stand in the order of the form values 0 to 3; keep the two in step.
    return {"BoxMouse3D",
            "3D Mouse Position Settings",
            {{MouseFormKey3D,
              "",
              "",
              {{"E3DCart", "Graph Cartesian"},
               {"E3DPix", "Pixels From Center"},
               {"E3DBmp", "Bitmap Pixels"},
               {"E3DDontShow", "Don't Show"}},
              InitialMouseForm3D}}};
}

void ShowStatus3D(TWindowListener& listener, const TWindowSettings& settings, const TView3D& view, QSize bitmap,
                  QPoint mouse)
{
    listener.StatusChanged(StatusPanelZoom, "Zoom: " + std::to_string(view.Zoom));
    listener.StatusChanged(StatusPanelCenter, "Rotate X:" + FormatValue15_5(view.AngleX) + " Y:" +
                                                  FormatValue15_5(view.AngleY) + " Z:" + FormatValue15_5(view.AngleZ));
    listener.StatusChanged(StatusPanelMouse,
                           MouseText3D(settings.StatusForm(MouseFormKey3D, InitialMouseForm3D), view, bitmap, mouse));
}

} // namespace curvex
