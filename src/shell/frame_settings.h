#pragma once

// The frame's share of the user settings: taken from the frame, its label
// tools, the run's settings and the file dialogs as it closes, and put back
// as the next run starts.

#include "shell/user_settings.h"

namespace curvex {

class TMainForm;

TDesktopSettings DesktopOf(const TMainForm& form);
// A geometry that cannot be restored leaves the frame where it is; a
// restored one is kept inside the screen's available area.
void RestoreDesktop(TMainForm& form, const TDesktopSettings& settings);

} // namespace curvex
