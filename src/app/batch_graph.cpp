#include "app/batch_commands.h"

#include "frame/main_services.h"
#include "graph2d/func_2d_win.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/func_3d_win.h"
#include "graph3d/rot_func_obj.h"
#include "persist/graph_file.h"
#include "engine/compiler.h"
#include "navigation/number_text.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace curvex {
namespace {

std::string Local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// A window opened from a file, with the functions it holds.
struct TOpenedGraph {
    std::unique_ptr<TFuncWinAncestor> Window;
    const TFuncList* Functions = nullptr;
};

template <class W> TOpenedGraph Opened(std::unique_ptr<W> window)
{
    const TFuncList* functions = &window->FuncList;
    return {std::move(window), functions};
}

// Opens a graph file as the Open command does, into a window without a screen.
TOpenedGraph OpenGraph(const QString& path)
{
    TGraphFileReader file;
    int kind = 0;
    if (!file.Open(Local8(path), kind))
        return {};
    TOpenedGraph graph;
    if (kind == GraphKind2D)
        graph = Opened(std::make_unique<TFunc2DWin>());
    else if (kind == GraphKind3D)
        graph = Opened(std::make_unique<TFunc3DWin>());
    else {
        ReportCorruptFile();
        file.Close();
        return {};
    }
    if (!graph.Window->LoadGraphData(file))
        return {};
    graph.Window->SetFileName(Local8(path));
    return graph;
}

bool WriteImage(const TFuncWinAncestor& window, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "bmp") {
        ShowError("Unknown Image Type " + Local8(path) + " (use .png or .bmp)");
        return false;
    }
    if (window.GraphImage.save(path, suffix == "png" ? "PNG" : "BMP"))
        return true;
    ShowError("Unable to Write Image File " + Local8(path));
    return false;
}

QStringList ParseOrFail(QCommandLineParser& parser, const QStringList& arguments, int count)
{
    parser.addHelpOption();
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (count >= 0 && positional.size() != count) {
        QTextStream(stderr) << parser.helpText();
        return {};
    }
    return positional;
}

} // namespace

int RunInfoCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Prints what a graph file holds.");
    parser.addPositionalArgument("FILE", "A Curvex graph file (.cxf).");
    const QStringList files = ParseOrFail(parser, arguments, 1);
    if (files.isEmpty())
        return 1;
    const TOpenedGraph graph = OpenGraph(files[0]);
    if (!graph.Window)
        return 1;
    const TFuncWinAncestor* window = graph.Window.get();
    QTextStream out(stdout);
    out << "kind: " << QString::fromStdString(window->GetGraphKindName()) << '\n';
    out << "bitmap: " << window->BmpWidth << " x " << window->BmpHeight << '\n';
    for (const auto& function : *graph.Functions)
        out << "function: " << QString::fromLatin1(function->GetDescription().c_str()) << '\n';
    out << "labels: " << window->LabelList.size() << '\n';
    out << "fills: " << window->FloodFillList.size() << '\n';
    return 0;
}

int RunRenderCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws a graph file as its window would and saves the picture.");
    parser.addPositionalArgument("FILE", "A Curvex graph file (.cxf).");
    parser.addPositionalArgument("IMAGE", "The picture to write (.png or .bmp).");
    const QStringList files = ParseOrFail(parser, arguments, 2);
    if (files.isEmpty())
        return 1;
    const TOpenedGraph graph = OpenGraph(files[0]);
    return graph.Window && WriteImage(*graph.Window, files[1]) ? 0 : 1;
}

namespace {

// The picture and file a plot command asked for.
int SaveAndRender(TFuncWinAncestor& window, const QCommandLineParser& parser, const QCommandLineOption& save,
                  const QCommandLineOption& out)
{
    window.RedrawGraph();
    if (parser.isSet(save) && !window.SaveGraphToFile(Local8(parser.value(save))))
        return 1;
    if (parser.isSet(out) && !WriteImage(window, parser.value(out)))
        return 1;
    return 0;
}

bool ParseDependentVariable(const QString& text, TVarSet& depVar)
{
    const QString letter = text.toLower();
    if (letter == "x")
        depVar = TVarSet::vsYZ;
    else if (letter == "y")
        depVar = TVarSet::vsXZ;
    else if (letter == "z")
        depVar = TVarSet::vsXY;
    else {
        ShowError("Unknown Dependent Variable " + Local8(text) + " (use x, y or z)");
        return false;
    }
    return true;
}

// Three angle expressions, checked and normalised as the view dialog does.
bool ParseAngles(const QString& text, TView3D& view)
{
    static constexpr const char* Fields[] = {"Rotate Parallel to X Axis", "Rotate Parallel to Y Axis",
                                             "Rotate Parallel to Z Axis"};
    const QStringList parts = text.split(',');
    if (parts.size() != 3) {
        ShowError("Angles Must be Given as AX,AY,AZ");
        return false;
    }
    long double* angles[] = {&view.AngleX, &view.AngleY, &view.AngleZ};
    for (int k = 0; k < 3; ++k) {
        ExprError code = ErrNone;
        const long double value = EvalConstExpr(parts[k].toLatin1().toStdString(), code);
        if (code != ErrNone) {
            ShowError("Error: " + ErrorText(code) + "; in Field: \"" + Fields[k] + "\"");
            return false;
        }
        *angles[k] = NormalizeDegrees(value);
    }
    return true;
}

template <class Object> bool AddChecked(TFunc3DWin& window, std::unique_ptr<Object> object, bool ok,
                                        const std::string& message)
{
    if (!ok) {
        ShowError(message);
        return false;
    }
    object->Color = window.PickFunctionColor(static_cast<int>(window.FuncList.size()));
    if (!window.AddFunction(std::move(object))) {
        ShowError("This Window Can Not Accept More Than 50 Functions");
        return false;
    }
    return true;
}

struct TPlot3DOptions {
    QCommandLineOption Surface{"surface", "With --3d: add the surface DEF (Z=f(x,y) unless --dep).", "DEF"};
    QCommandLineOption Dep{"dep", "With --3d: the dependent variable of the surfaces: x, y or z.", "x|y|z", "z"};
    QCommandLineOption Rotate{"rotate", "With --3d: add y=f(x) rotated about the X axis.", "DEF"};
    QCommandLineOption Angles{"angles", "With --3d: the rotation angles in degrees.", "AX,AY,AZ", "0,0,0"};
    QCommandLineOption Zoom{"zoom", "With --3d: pixels per graph unit, 1 to 1000.", "N", "20"};
};

int Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options, int width, int height,
           const QCommandLineOption& save, const QCommandLineOption& out)
{
    TVarSet depVar = TVarSet::vsXY;
    TView3D view;
    bool zoomOk = false;
    view.Zoom = parser.value(options.Zoom).toInt(&zoomOk);
    if (!zoomOk || view.Zoom < MinZoom3D || view.Zoom > MaxZoom3D) {
        ShowError("Values Must be in (1 <= Zoom <= 1000)");
        return 1;
    }
    if (!ParseDependentVariable(parser.value(options.Dep), depVar) || !ParseAngles(parser.value(options.Angles), view))
        return 1;
    TFunc3DWin window;
    window.View = view;
    window.ApplyBitmapSize(width, height);
    for (const QString& definition : parser.values(options.Surface)) {
        auto object = std::make_unique<TC3DFuncObj>();
        const TC3DTexts texts{definition.toLatin1().toStdString(), object->Var1LoStr, object->Var1HiStr,
                              object->Var2LoStr, object->Var2HiStr};
        const TC3DCheck check = CheckC3DFields(*object, depVar, texts);
        object->DepVar = depVar;
        if (!AddChecked(window, std::move(object), check.Ok, check.Message))
            return 1;
    }
    for (const QString& definition : parser.values(options.Rotate)) {
        auto object = std::make_unique<TRotFuncObj>();
        const TRotTexts texts{definition.toLatin1().toStdString(), object->BeginXStr, object->EndXStr,
                              object->LineP1XStr, object->LineP1YStr, object->LineP2XStr, object->LineP2YStr};
        const TRotCheck check = CheckRotFields(*object, texts);
        if (!AddChecked(window, std::move(object), check.Ok, check.Message))
            return 1;
    }
    return SaveAndRender(window, parser, save, out);
}

} // namespace

int RunPlotCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plots definitions of x in a new 2D Cartesian window, or with --3d surfaces "
                                     "and rotated curves in a new 3D Cartesian window, then saves or renders it.");
    const QCommandLineOption sizeOption("size", "The bitmap size (default 1000x1000).", "WxH", "1000x1000");
    const QCommandLineOption saveOption("save", "Save the graph to FILE.cxf.", "FILE");
    const QCommandLineOption outOption("out", "Write the picture to IMAGE (.png or .bmp).", "IMAGE");
    const QCommandLineOption threeDOption("3d", "Plot in a 3D Cartesian window.");
    const TPlot3DOptions options3D;
    parser.addOptions({sizeOption, saveOption, outOption, threeDOption, options3D.Surface, options3D.Dep,
                       options3D.Rotate, options3D.Angles, options3D.Zoom});
    parser.addPositionalArgument("DEFINITION", "Definitions of x, such as 'sin(x)/x'.", "DEFINITION...");
    const QStringList definitions = ParseOrFail(parser, arguments, -1);
    const QStringList size = parser.value(sizeOption).split('x');
    bool widthOk = false, heightOk = false;
    const int width = size.value(0).toInt(&widthOk), height = size.value(1).toInt(&heightOk);
    if (size.size() != 2 || !widthOk || !heightOk || width < 20 || width > 2000 || height < 20 || height > 2000) {
        ShowError("Values Must be in (20 <= Size <= 2000)");
        return 1;
    }
    const bool threeD = parser.isSet(threeDOption);
    for (const QCommandLineOption* option :
         {&options3D.Surface, &options3D.Dep, &options3D.Rotate, &options3D.Angles, &options3D.Zoom}) {
        if (!threeD && parser.isSet(*option)) {
            ShowError("--" + Local8(option->names().first()) + " Needs --3d");
            return 1;
        }
    }
    if (threeD) {
        if (!definitions.isEmpty()) {
            ShowError("A 3D Plot Takes Its Definitions With --surface and --rotate");
            return 1;
        }
        return Plot3D(parser, options3D, width, height, saveOption, outOption);
    }
    TFunc2DWin window;
    window.ApplyBitmapSize(width, height);
    for (const QString& definition : definitions) {
        auto object = std::make_unique<TFunc2DObj>();
        const TFunc2DCheck check = CheckFunc2DFields(*object, definition.toLatin1().toStdString(), "", "");
        if (!check.Ok) {
            ShowError(check.Message);
            return 1;
        }
        object->Color = window.PickFunctionColor(static_cast<int>(window.FuncList.size()));
        if (!window.AddFunction(std::move(object))) {
            ShowError("This Window Can Not Accept More Than 50 Functions");
            return 1;
        }
    }
    return SaveAndRender(window, parser, saveOption, outOption);
}

} // namespace curvex
