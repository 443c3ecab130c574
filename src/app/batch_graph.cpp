#include "app/batch_commands.h"

#include "frame/main_services.h"
#include "graph2d/func_2d_win.h"
#include "persist/graph_file.h"
#include "platform/prompt.h"
#include "platform/safe_file.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace curvex {
namespace {

std::string Local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Opens a graph file as the Open command does, into a window without a screen.
std::unique_ptr<TFunc2DWin> OpenGraph(const QString& path)
{
    TGraphFileReader file;
    int kind = 0;
    if (!file.Open(Local8(path), kind))
        return nullptr;
    if (kind != GraphKind2D) {
        ReportCorruptFile();
        file.Close();
        return nullptr;
    }
    auto window = std::make_unique<TFunc2DWin>();
    if (!window->LoadGraphData(file))
        return nullptr;
    window->SetFileName(Local8(path));
    return window;
}

bool WriteImage(const TFunc2DWin& window, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "bmp") {
        ShowError("Unknown Image Type " + Local8(path) + " (use .png or .bmp)");
        return false;
    }
    return SaveImageFile(window.GraphImage, Local8(path), suffix == "png" ? "PNG" : "BMP");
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
    const auto window = OpenGraph(files[0]);
    if (!window)
        return 1;
    QTextStream out(stdout);
    out << "kind: " << QString::fromStdString(window->GetGraphKindName()) << '\n';
    out << "bitmap: " << window->BmpWidth << " x " << window->BmpHeight << '\n';
    for (const auto& function : window->FuncList)
        out << "function: " << QString::fromLatin1(PrintableText(function->GetDescription()).c_str()) << '\n';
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
    const auto window = OpenGraph(files[0]);
    return window && WriteImage(*window, files[1]) ? 0 : 1;
}

int RunPlotCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plots definitions of x in a new 2D Cartesian window, then saves or renders it.");
    const QCommandLineOption sizeOption("size", "The bitmap size (default 1000x1000).", "WxH", "1000x1000");
    const QCommandLineOption saveOption("save", "Save the graph to FILE.cxf.", "FILE");
    const QCommandLineOption outOption("out", "Write the picture to IMAGE (.png or .bmp).", "IMAGE");
    parser.addOptions({sizeOption, saveOption, outOption});
    parser.addPositionalArgument("DEFINITION", "Definitions of x, such as 'sin(x)/x'.", "DEFINITION...");
    const QStringList definitions = ParseOrFail(parser, arguments, -1);
    const QStringList size = parser.value(sizeOption).split('x');
    bool widthOk = false, heightOk = false;
    const int width = size.value(0).toInt(&widthOk), height = size.value(1).toInt(&heightOk);
    if (size.size() != 2 || !widthOk || !heightOk || width < 20 || width > 2000 || height < 20 || height > 2000) {
        ShowError("Values Must be in (20 <= Size <= 2000)");
        return 1;
    }
    for (const QString& definition : definitions)
        if (!CheckLength(definition, DefinitionCapacity, "a definition"))
            return 1;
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
    window.RedrawGraph();
    if (parser.isSet(saveOption) && !window.SaveGraphToFile(Local8(parser.value(saveOption))))
        return 1;
    if (parser.isSet(outOption) && !WriteImage(window, parser.value(outOption)))
        return 1;
    return 0;
}

} // namespace curvex
