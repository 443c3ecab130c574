#pragma once

// The window kinds of the program: each kind registers here with one line.

namespace curvex {

class TMainForm;

// The kinds' core entries; both programs call it once at start.
void RegisterWindowKinds();
// The kinds and their views in the GUI's frame, and the kinds' Qt dialogs
// installed.
void RegisterWindowViews(TMainForm& frame);

} // namespace curvex
