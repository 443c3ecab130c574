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

TMainFormServices& MainForm() { return CurrentFrame.Get(); }

TMainFormServices* SetMainForm(TMainFormServices* frame) { return CurrentFrame.Set(frame); }

} // namespace curvex
