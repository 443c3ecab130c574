// curvex-batch: Curvex's command-line tool, as the two programs that the
// launcher starts. Built with CURVEX_BATCH_CORE it runs the commands that only
// print, linked with Qt Core alone, which loads in a fraction of the time;
// without, every command, with the GUI libraries that graphs need.

#include "app/batch_analysis.h"
#include "app/batch_commands.h"

#include "engine/compiler.h"

#ifndef CURVEX_BATCH_CORE
#include "app/window_kinds.h"

#include <QGuiApplication>
#endif
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <memory>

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

#ifdef CURVEX_BATCH_CORE
// The launcher hands the commands with graphs to the other program.
int RunWithGraphs(const curvex::TBatchUsage& usage, const QStringList&)
{
    QTextStream(stderr) << "curvex-batch: " << usage.Command << " is run by curvex-batch-graphs\n";
    return 1;
}
constexpr auto InfoCommand = &RunWithGraphs;
constexpr auto RenderCommand = &RunWithGraphs;
constexpr auto PlotCommand = &RunWithGraphs;
#else
constexpr auto InfoCommand = &curvex::RunInfoCommand;
constexpr auto RenderCommand = &curvex::RunRenderCommand;
constexpr auto PlotCommand = &curvex::RunPlotCommand;
#endif

struct TBatchCommand {
    curvex::TBatchUsage Usage;
    int (*Run)(const curvex::TBatchUsage&, const QStringList&);
    // Opens or draws a graph: fonts and pictures need the GUI application.
    bool Graphs = false;
};

const TBatchCommand Commands[] = {
    {{"calc",
      "[--x=TEXT] [--z=TEXT] [--scientific] [--] DEFINITION",
      "Evaluate a function of x and z as the function calculator does.",
      1,
      1,
      {}},
     curvex::RunCalcCommand},
    {{"info", "FILE.cxf", "Print the kind, bitmap size, functions, labels and fills of a graph file.", 1, 1, {}},
     InfoCommand,
     true},
    {{"render",
      "FILE.cxf OUT.png|OUT.bmp|OUT.svg|OUT.pdf",
      "Draw a graph file as its window does and write the picture.",
      2,
      2,
      {}},
     RenderCommand,
     true},
    {{"plot",
      "[--polar] [--size=WxH] [--like=TEMPLATE.cxf] [--zoom=N] [--center=X,Y | --xrange=A:B [--yrange=C:D]] "
      "[--no-axes] [--no-labels] [--ticks=N] [--background=COLOR] [--save=FILE.cxf] [--out=IMAGE] [--3d "
      "[[--range1=A:B] [--range2=A:B] [--lines=N1,N2] [--detail=D1,D2] [--color=COLOR] --surface=DEF]... "
      "[--dep=x|y|z] [[--rot-range=A:B] [--axis=x|y|X1,Y1,X2,Y2] [--rot-lines=LINES,CIRCLES] "
      "[--rot-detail=LINES,CIRCLES] [--color=COLOR] --rotate=DEF]... [--angles=AX,AY,AZ]] [[--from=A] [--to=B] "
      "[--color=COLOR] [--width=N] [--fixup|--no-fixup] [--samples=N] DEFINITION]... [--] [DEFINITION...]",
      "Plot definitions of x in a new 2D Cartesian window, of theta in a polar window with --polar, or with --3d "
      "surfaces and rotated curves in a new 3D Cartesian window; save and/or render it.",
      0,
      -1,
      // Between them every option; a test keeps it so.
      {"--size=600x400 --out=waves.png 'sin(x)' 'cos(x)'",
       "--polar --samples=2000 --width=2 --out=rose.svg '3sin(2theta)'",
       "--xrange=-2pi:2pi --yrange=-2:2 --ticks=pi/2 --no-labels --out=w.pdf 'sin(x)'",
       "--zoom=50 --center=1,0 --background=yellow --no-axes --save=g.cxf 'x^2'",
       "--out=t.png --from=0 --to=2pi --color=red --no-fixup 'sin(x)' --from= --to= --color=#0000FF --fixup "
       "'tan(x)'",
       "--like=g.cxf --out=like.png -- '-x'",
       "--3d --zoom=40 --angles=30,0,20 --range1=-3:3 --range2=-3:3 --lines=30,30 --detail=2,2 --color=blue "
       "--surface='sin(x)*cos(y)' --out=s.png",
       "--3d --dep=y --surface='x*z' --rot-range=0:2 --axis=x --rot-lines=10,10 --rot-detail=2,2 "
       "--rotate='sqrt(x)' --out=r.png"}},
     PlotCommand,
     true},
    {{"roots",
      "[--from=A] [--to=B] [--] DEFINITION",
      "Print the roots of a function of x from A to B, ascending.",
      1,
      1,
      {}},
     curvex::RunRootsCommand},
    {{"extrema",
      "[--from=A] [--to=B] [--] DEFINITION",
      "Print the local minima and maxima of a function of x strictly between A and B as 'min X Y' or 'max X Y'.",
      1,
      1,
      {}},
     curvex::RunExtremaCommand},
    {{"intersect",
      "[--from=A] [--to=B] [--] DEFINITION1 DEFINITION2",
      "Print the points 'X Y' where two functions of x meet from A to B.",
      2,
      2,
      {}},
     curvex::RunIntersectCommand},
    {{"area", "--from=A --to=B [--] DEFINITION", "Print the signed integral of a function of x from A to B.", 1, 1, {}},
     curvex::RunAreaCommand},
    {{"table",
      "--from=A --to=B --step=S [--] DEFINITION",
      "Print 'X<TAB>Y' for x from A to B by S, Y the engine's message where the function fails.",
      1,
      1,
      {}},
     curvex::RunTableCommand},
};

// The caller chooses the stream: standard output when help was asked for, standard error after a
// mistake.
void PrintUsage(QTextStream& out)
{
    out << "Usage: curvex-batch COMMAND [OPTIONS] [ARGUMENTS]\n"
           "       curvex-batch --help | --version\n"
           "Commands:\n";
    for (const auto& command : Commands)
        out << "  " << command.Usage.Command << ' ' << command.Usage.Synopsis << "\n      " << command.Usage.Summary
            << '\n';
    out << "Run 'curvex-batch COMMAND --help' for the options of a command.\n"
           "Exit status: 0 success, 1 the program's message, 2 a usage error.\n";
}

int UsageError(const QString& message)
{
    QTextStream err(stderr);
    err << "curvex-batch: " << message << '\n';
    PrintUsage(err);
    return curvex::BatchUsageError;
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(FilterQtMessages);
    const QString name = argc < 2 ? QString() : curvex::DecodeArgument(argv[1]);
    const auto found = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const TBatchCommand& known) { return name == known.Usage.Command; });
    // A command that only prints starts without the GUI platform and fonts;
    // the others need a GUI application, but never a screen.
    std::unique_ptr<QCoreApplication> app;
#ifndef CURVEX_BATCH_CORE
    if (found != std::end(Commands) && found->Graphs) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("curvex-batch");
#ifndef CURVEX_BATCH_CORE
    curvex::RegisterWindowKinds();
#endif
    // As their bytes, not as Qt decodes them: a file name need not be UTF-8.
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << curvex::DecodeArgument(argv[k]);
    if (arguments.size() < 2)
        return UsageError("a command is needed");
    const QString command = arguments.takeAt(1);
    if (found != std::end(Commands))
        return found->Run(found->Usage, arguments);
    if (arguments.size() == 1 && (command == "--help" || command == "-h" || command == "help")) {
        QTextStream out(stdout);
        PrintUsage(out);
        return 0;
    }
    if (arguments.size() == 1 && command == "--version") {
        QTextStream(stdout) << "curvex-batch " << CURVEX_VERSION << '\n';
        return 0;
    }
    return UsageError("unknown command '" + command + "'");
}
