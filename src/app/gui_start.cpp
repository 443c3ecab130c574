/*
 * Settles what can end the program before a window opens. Parsing comes first and yields an exit
 * status for help, version or a bad option, or else the files and the reset flag. The display
 * check then either refuses at once or installs a message handler that turns a fatal startup error
 * into the same line. The handler it replaces is kept in a file-wide pointer, so the check and its
 * end must be called as a pair around the creation of the application object.
 */
#include "app/gui_start.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace curvex {
namespace {

constexpr char HelpText[] = "Usage: curvex [OPTION...] [FILE.cxf...]\n"
                            "Draws graphs of mathematical functions in 2D Cartesian, polar and 3D windows.\n"
                            "Each FILE.cxf, a graph file, opens at start in a window of its own.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help        Show this help and exit.\n"
                            "  -v, --version     Show the version and exit.\n"
                            "  --reset-settings  Start with the default settings: the window's size, the recent\n"
                            "                    files, the label tools, the folders and the print scale that\n"
                            "                    ~/.config/Curvex/Curvex.conf kept are forgotten.\n"
                            "Qt's own options, such as -platform offscreen or -style Fusion, work too.\n"
                            "\n"
                            "Curvex needs a graphical display; without one, run it as\n"
                            "  xvfb-run -a curvex [FILE.cxf...]\n"
                            "or use curvex-batch, which evaluates, plots and renders graph files without one.\n"
                            "The manual opens with F1 in the program; see also man curvex and man curvex-batch.\n";

constexpr char NoDisplayText[] =
    "curvex: no graphical display found; run it under a virtual one with: xvfb-run -a curvex [FILE.cxf...]\n";

QtMessageHandler PreviousHandler = nullptr;

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's warnings and its fatal error become the one line.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayText, stderr);
        std::fflush(stderr);
        // _Exit leaves at once with status 1, without exit handlers or static destructors;
        // returning from a fatal message would let Qt abort the process.
        std::_Exit(1);
    }
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

TGuiCommandLine ParseGuiCommandLine(int argc, char** argv)
{
    // The parser is used through parse, which reports errors instead of exiting and needs no
    // application object.
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"}), version(QStringList{"v", "version"}),
        reset("reset-settings");
    parser.addOptions({help, version, reset});
    // The options the application object takes out of the arguments later.
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
          "title", "qwindowicon", "icon", "session", "display", "style", "stylesheet", "name", "qmljsdebugger"})
        parser.addOption(QCommandLineOption(name, QString(), "value"));
    // These take no value: declared with one, -sync plot.cxf would swallow the file name.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"})
        parser.addOption(QCommandLineOption(name));

    // argv[0] stays in the list, since the parser takes the first entry as the program name and
    // skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    TGuiCommandLine line;
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "curvex: %s\n\n%s", parser.errorText().toLocal8Bit().constData(), HelpText);
        line.ExitStatus = 2;
        return line;
    }
    // Help wins when both are given. The rest is still filled in, but a set ExitStatus makes main
    // return before using it.
    if (parser.isSet(help)) {
        std::fputs(HelpText, stdout);
        line.ExitStatus = 0;
    } else if (parser.isSet(version)) {
        std::printf("curvex %s\n", CURVEX_VERSION);
        line.ExitStatus = 0;
    }
    line.ResetSettings = parser.isSet(reset);
    // Absolute, so that the recent files still find them from another folder.
    for (const QString& file : parser.positionalArguments())
        line.Files.push_back(QFile::encodeName(QDir::current().absoluteFilePath(file)).toStdString());
    return line;
}

std::optional<int> CheckDisplay(int argc, char** argv)
{
    // A variable that is set but empty counts as unset, here and below.
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        platformChosen |= std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    // With no display variables, -platform offscreen still gets past this test, and creating the
    // application object then decides.
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(NoDisplayText, stderr);
        return 1;
    }
    // A second call without EndDisplayCheck in between would save StartupMessages as its own
    // predecessor, and forwarding a message would recurse without end.
    PreviousHandler = qInstallMessageHandler(StartupMessages);
    return std::nullopt;
}

void EndDisplayCheck() { qInstallMessageHandler(PreviousHandler); }

} // namespace curvex
