#pragma once

// The window kinds of the program. Each kind is one line in this folder's
// CMakeLists.txt, from which the build writes both functions.

namespace curvex {

class TMainForm;

// The kinds' core entries; both programs call it at start, once or more.
void RegisterWindowKinds();
// The kinds' core entries, their views in the GUI's frame and the kinds' Qt
// dialogs installed.
void RegisterWindowViews(TMainForm& frame);

} // namespace curvex
