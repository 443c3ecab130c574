#pragma once

// What curvex does before it opens a window: the command line, whose --help
// and --version need no display, and one plain line when there is no display
// to open one on.

#include <optional>
#include <string>
#include <vector>

namespace curvex {

struct TGuiCommandLine {
    // Set when the program ends at once: 0 after --help or --version (printed
    // on standard output), 2 after an unknown option or one without its value
    // (said on standard error, with the usage).
    std::optional<int> ExitStatus;
    // The graph files to open, in the order named, made absolute.
    std::vector<std::string> Files;
    // The saved settings are forgotten before the program starts.
    bool ResetSettings = false;
};

// Reads the arguments as the program was given them, Qt's own options
// (-platform, -style ...) included; needs no application object.
TGuiCommandLine ParseGuiCommandLine(int argc, char** argv);

// The exit status when no display can be reached (a line on standard error
// says so and how to run under xvfb-run); nothing when the window system
// may be tried (a display variable is set, or a Qt platform is chosen). Also keeps Qt's own text about a failed
// platform plugin from reaching the user: a failure that only shows while the application starts ends the program with
// the same line.
std::optional<int> CheckDisplay(int argc, char** argv);
void EndDisplayCheck();

} // namespace curvex
