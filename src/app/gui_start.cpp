/*
 * Answers the information options and tests for a display before a window opens. Each check
 * returns an exit status to stop with, or nothing to go on. A passing CheckDisplay leaves a
 * handler installed that filters Qt's messages until EndDisplayCheck puts back the one kept in
 * PreviousHandler.
 */
#include "app/gui_start.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace curvex {
namespace {

constexpr char HelpText[] = "Usage: curvex [FILE.cxf]\n"
                            "Draws graphs of mathematical functions in 2D Cartesian, polar and 3D windows.\n"
                            "FILE.cxf, a graph file, opens at start.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     Show this help and exit.\n"
                            "  -v, --version  Show the version and exit.\n"
                            "\n"
                            "Curvex needs a graphical display; without one, run it as\n"
                            "  xvfb-run -a curvex [FILE.cxf]\n"
                            "or use curvex-batch, which evaluates, plots and renders graph files without one.\n"
                            "The manual opens with F1 in the program; see also man curvex and man curvex-batch.\n";

constexpr char NoDisplayText[] =
    "curvex: no graphical display found; run it under a virtual one with: xvfb-run -a curvex [FILE.cxf]\n";

QtMessageHandler PreviousHandler = nullptr;

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's warnings and its fatal error become the one line.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    // Any fatal message that gets here is reported as a missing display, whatever its text, so the
    // handler must go once the application is up. Qt aborts when a handler returns from a fatal
    // message; _Exit ends with status 1 first, running no destructors.
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayText, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

std::optional<int> HandleGuiInfoOptions(int argc, char** argv)
{
    // Stops at "--", so "curvex -- -h" starts the program; of several options the first decides.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("curvex %s\n", CURVEX_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> CheckDisplay(int argc, char** argv)
{
    // A variable set to an empty string counts as unset. With "-platform offscreen" the program
    // goes on though both display variables are empty.
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        platformChosen |= std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(NoDisplayText, stderr);
        return 1;
    }
    PreviousHandler = qInstallMessageHandler(StartupMessages);
    return std::nullopt;
}

// If CheckDisplay installed nothing, PreviousHandler is null, which selects Qt's default handler.
void EndDisplayCheck() { qInstallMessageHandler(PreviousHandler); }

} // namespace curvex
