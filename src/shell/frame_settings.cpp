/*
 * Copies the desktop settings from the main form into a plain record and back. DesktopOf gathers
 * them from the form, its label tool bar, the file choosers and the global fill style.
 * RestoreDesktop returns them to the same places, starting with the window geometry, so it changes
 * state outside the form as well.
 */
#include "shell/frame_settings.h"

#include "platform/choosers.h"
#include "platform/color_grid_widget.h"
#include "shell/main_form.h"
#include "shell/mdi_layout.h"
#include "window/flood_fill.h"

#include <QScreen>
#include <QStyle>

namespace curvex {
namespace {

// The window frame around the form: the window system's once it has been
// shown, a title bar and a thin border before.
QMargins FrameMargins(const QWidget& form)
{
    const QRect frame = form.frameGeometry(), client = form.geometry();
    // With the frame's left top corner at (100, 100) and the client area's at (108, 131), the left
    // margin is 8 and the top margin 31. Equal rectangles mean that no frame is known yet, and the
    // estimate below is used.
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    constexpr int border = 4;
    return {border, form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form) + border, border, border};
}

} // namespace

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
    // Empty or rejected geometry skips the adjustment, and so does a maximized or full screen
    // window, whose size is not set by hand.
    if (!settings.FrameGeometry.isEmpty() && form.restoreGeometry(settings.FrameGeometry) &&
        !(form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The window frame, title bar and all, stays on the screen.
        const QMargins margins = FrameMargins(form);
        const QRect frame = form.geometry().marginsAdded(margins);
        // The rectangle is bounded with its frame included, then the margins come off again
        // because setGeometry takes the area inside the frame.
        form.setGeometry(BoundedRect(frame, form.screen()->availableGeometry()).marginsRemoved(margins));
    }
    // Full screen is for the run it was chosen in.
    form.setWindowState(form.windowState() & ~Qt::WindowFullScreen);
    form.SetLabelToolBarShown(settings.LabelToolBarShown);
    form.SetRecentFiles(settings.RecentFiles);
    for (const auto& [kind, folder] : settings.LastFolders)
        Choosers().SetLastFolder(kind, folder);
    TLabelPen pen = settings.LabelPen;
    // The colour is derived from the grid index and the stored colour is ignored, so the two
    // cannot disagree.
    pen.Color = TColorGrid::CellColor(pen.ColorIndex);
    form.LabelTools().Bar().SetNewLabelPen(pen);
    form.LabelTools().Bar().SetNewTextFont(settings.LabelFont);
    FloodFillStyle = settings.FillStyle;
    form.Settings().PrintScalePercent = settings.PrintScalePercent;
}

} // namespace curvex
