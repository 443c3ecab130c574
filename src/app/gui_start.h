#pragma once

// What curvex does before it opens a window: --help and --version, which need
// no display, and one plain line when there is no display to open one on.

#include <optional>

namespace curvex {

// The exit status when the arguments ask for help or the version (printed on
// standard output); nothing when the program should start.
std::optional<int> HandleGuiInfoOptions(int argc, char** argv);

// The exit status when no display can be reached (a line on standard error
// says so and how to run under xvfb-run); nothing when the window system
// may be tried (a display variable is set, or a Qt platform is chosen). Also keeps Qt's own text about a failed
// platform plugin from reaching the user: a failure that only shows while the application starts ends the program with
// the same line.
std::optional<int> CheckDisplay(int argc, char** argv);
void EndDisplayCheck();

} // namespace curvex
