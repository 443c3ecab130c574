#include "app/batch_commands.h"

#include "frame/main_services.h"
#include "frame/window_kind.h"
#include "graph2d/func_2d_win.h"
#include "platform/prompt.h"
#include "platform/safe_file.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace curvex {
namespace {

std::string Local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

bool WriteImage(const TFuncWinAncestor& window, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "bmp") {
        ShowError("Unknown Image Type " + Local8(path) + " (use .png or .bmp)");
        return false;
    }
    return SaveImageFile(window.GraphImage, Local8(path), suffix == "png" ? "PNG" : "BMP");
}

} // namespace

int RunInfoCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    if (const int status = ParseBatchArguments(parser, {}, usage, arguments); status >= 0)
        return status;
    const QStringList files = parser.positionalArguments();
    const auto window = OpenGraph(Local8(files[0]));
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

int RunRenderCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    if (const int status = ParseBatchArguments(parser, {}, usage, arguments); status >= 0)
        return status;
    const QStringList files = parser.positionalArguments();
    const auto window = OpenGraph(Local8(files[0]));
    return window && WriteImage(*window, files[1]) ? 0 : 1;
}

int RunPlotCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption sizeOption("size", "The bitmap size (default 1000x1000).", "WxH", "1000x1000");
    const QCommandLineOption saveOption("save", "Save the graph to FILE.cxf.", "FILE.cxf");
    const QCommandLineOption outOption("out", "Write the picture to IMAGE (.png or .bmp).", "IMAGE");
    if (const int status = ParseBatchArguments(parser, {sizeOption, saveOption, outOption}, usage, arguments);
        status >= 0)
        return status;
    const QStringList definitions = parser.positionalArguments();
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
        if (!window.CheckFunctionLimit())
            return 1;
        object->Color = window.PickFunctionColor(static_cast<int>(window.FuncList.size()));
        window.AddFunction(std::move(object));
    }
    window.RedrawGraph();
    if (parser.isSet(saveOption) && !window.SaveGraphToFile(Local8(parser.value(saveOption))))
        return 1;
    if (parser.isSet(outOption) && !WriteImage(window, parser.value(outOption)))
        return 1;
    return 0;
}

} // namespace curvex
