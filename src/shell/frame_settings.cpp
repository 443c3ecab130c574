#include "shell/frame_settings.h"

#include "platform/choosers.h"
#include "platform/color_grid_widget.h"
#include "shell/main_form.h"
#include "shell/mdi_layout.h"
#include "window/flood_fill.h"

#include <QScreen>

namespace curvex {

TDesktopSettings DesktopOf(const TMainForm& form)
{
    TDesktopSettings settings;
    settings.FrameGeometry = form.FrameGeometry();
    settings.LabelToolBarShown = form.LabelToolBarShown();
    settings.RecentFiles = form.RecentFilePaths();
    settings.LastFolders = Choosers().LastFolders();
    settings.LabelPen = form.LabelTools().Bar().NewLabelPen();
    settings.LabelFont = form.LabelTools().Bar().NewTextFont();
    settings.FillStyle = FloodFillStyle;
    settings.PrintScalePercent = form.Settings().PrintScalePercent;
    return settings;
}

void RestoreDesktop(TMainForm& form, const TDesktopSettings& settings)
{
    if (!settings.FrameGeometry.isEmpty() && form.restoreGeometry(settings.FrameGeometry) &&
        !(form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        form.setGeometry(BoundedRect(form.geometry(), form.screen()->availableGeometry()));
    // Full screen is for the run it was chosen in.
    form.setWindowState(form.windowState() & ~Qt::WindowFullScreen);
    form.SetLabelToolBarShown(settings.LabelToolBarShown);
    form.SetRecentFiles(settings.RecentFiles);
    for (const auto& [kind, folder] : settings.LastFolders)
        Choosers().SetLastFolder(kind, folder);
    TLabelPen pen = settings.LabelPen;
    pen.Color = TColorGrid::CellColor(pen.ColorIndex);
    form.LabelTools().Bar().SetNewLabelPen(pen);
    form.LabelTools().Bar().SetNewTextFont(settings.LabelFont);
    FloodFillStyle = settings.FillStyle;
    form.Settings().PrintScalePercent = settings.PrintScalePercent;
}

} // namespace curvex
