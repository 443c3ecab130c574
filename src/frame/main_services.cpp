#include "frame/main_services.h"

#include "platform/installed.h"

namespace curvex {
namespace {

THeadlessFrame DefaultFrame;
// The one main window of the process.
TInstalled<TMainFormServices> CurrentFrame(DefaultFrame);

} // namespace

bool WindowCreating = false;

void THeadlessFrame::WindowClosed()
{
    if (--OpenWindowCount < 0)
        OpenWindowCount = 0;
}

void THeadlessFrame::AddRecentFile(const std::string& path)
{
    if (path.empty())
        return;
    RecentFiles.insert(RecentFiles.begin(), path);
    if (RecentFiles.size() > 5)
        RecentFiles.resize(5);
}

TMainFormServices& MainForm() { return CurrentFrame.Get(); }

TMainFormServices* SetMainForm(TMainFormServices* frame) { return CurrentFrame.Set(frame); }

} // namespace curvex
