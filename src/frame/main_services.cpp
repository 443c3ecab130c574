#include "frame/main_services.h"

namespace curvex {
namespace {

THeadlessFrame DefaultFrame;
// The one main window of the process.
TMainFormServices* CurrentFrame = &DefaultFrame;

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

TMainFormServices& MainForm() { return *CurrentFrame; }

TMainFormServices* SetMainForm(TMainFormServices* frame)
{
    TMainFormServices* previous = CurrentFrame == &DefaultFrame ? nullptr : CurrentFrame;
    CurrentFrame = frame ? frame : &DefaultFrame;
    return previous;
}

} // namespace curvex
