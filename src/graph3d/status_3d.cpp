#include "graph3d/status_3d.h"

#include "window/status_line.h"

#include <string>

namespace curvex {
namespace {

std::string MouseText3D(std::uint8_t form, const TView3D& view, int bmpHeight, int bmpWidth, int mouseY, int mouseX)
{
    if (mouseX < 0 || mouseY < 0)
        return {};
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

void ShowStatus3D(const TView3D& view, int bmpHeight, int bmpWidth, int mouseY, int mouseX)
{
    SetStatusPanelText(StatusPanelZoom, "Zoom: " + std::to_string(view.Zoom));
    SetStatusPanelText(StatusPanelCenter, "Rotate X:" + FormatValue15_5(view.AngleX) + " Y:" +
                                              FormatValue15_5(view.AngleY) + " Z:" + FormatValue15_5(view.AngleZ));
    SetStatusPanelText(StatusPanelMouse, MouseText3D(MouseForm3D, view, bmpHeight, bmpWidth, mouseY, mouseX));
}

} // namespace curvex
