// curvex-batch: Curvex's command-line tool.

#include "app/batch_commands.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

void PrintUsage(QTextStream& out)
{
    out << "Usage: curvex-batch COMMAND [OPTIONS] [ARGUMENTS]\n"
           "Commands:\n"
           "  calc [--x=TEXT] [--z=TEXT] [--scientific] [--] DEFINITION\n"
           "      Evaluate a function of x and z as the function calculator does.\n"
           "Run 'curvex-batch COMMAND --help' for the options of a command.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("curvex-batch");
    QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 2) {
        PrintUsage(err);
        return 1;
    }
    const QString command = arguments.takeAt(1);
    if (command == "calc")
        return curvex::RunCalcCommand(arguments);
    if (command == "--help" || command == "-h" || command == "help") {
        QTextStream out(stdout);
        PrintUsage(out);
        return 0;
    }
    err << "curvex-batch: unknown command '" << command << "'\n";
    PrintUsage(err);
    return 1;
}
