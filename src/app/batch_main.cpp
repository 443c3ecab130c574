// curvex-batch: Curvex's command-line tool.

#include "app/batch_commands.h"
#include "app/window_kinds.h"

#include "engine/compiler.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

// The batch tool speaks through its own messages; Qt's remark about a missing
// runtime folder for the offscreen platform is noise here.
void FilterQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (type != QtDebugMsg)
        QTextStream(stderr) << message << '\n';
}

void PrintUsage(QTextStream& out)
{
    out << "Usage: curvex-batch COMMAND [OPTIONS] [ARGUMENTS]\n"
           "Commands:\n"
           "  calc [--x=TEXT] [--z=TEXT] [--scientific] [--] DEFINITION\n"
           "      Evaluate a function of x and z as the function calculator does.\n"
           "  info FILE.cxf\n"
           "      Print the kind, bitmap size, functions, labels and fills of a graph file.\n"
           "  render FILE.cxf OUT.png|OUT.bmp\n"
           "      Draw a graph file as its window does and write the picture.\n"
           "  plot [--polar] [--size=WxH] [--save=FILE.cxf] [--out=IMAGE] [--] DEFINITION...\n"
           "      Plot definitions of x in a new 2D Cartesian window (of theta in a polar\n"
           "      window with --polar); save and/or render it.\n"
           "Run 'curvex-batch COMMAND --help' for the options of a command.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(FilterQtMessages);
    // Fonts and pictures need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("curvex-batch");
    curvex::AllocateTokenList();
    curvex::RegisterWindowKinds();
    QStringList arguments = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 2) {
        PrintUsage(err);
        return 1;
    }
    const QString command = arguments.takeAt(1);
    if (command == "calc")
        return curvex::RunCalcCommand(arguments);
    if (command == "info")
        return curvex::RunInfoCommand(arguments);
    if (command == "render")
        return curvex::RunRenderCommand(arguments);
    if (command == "plot")
        return curvex::RunPlotCommand(arguments);
    if (command == "--help" || command == "-h" || command == "help") {
        QTextStream out(stdout);
        PrintUsage(out);
        return 0;
    }
    err << "curvex-batch: unknown command '" << command << "'\n";
    PrintUsage(err);
    return 1;
}
