#include "app/batch_commands.h"

#include "app/batch_plot_3d.h"

#include "platform/prompt.h"
#include "platform/safe_file.h"
#include "window/func_win_ancestor.h"
#include "window/graph_func_obj.h"
#include "window/window_kind.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace curvex {
namespace {

std::string Local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

bool WriteImage(TFuncWinAncestor& window, const QString& path)
{
    const std::optional<TImageFormat> format = KnownImageFormat(Local8(path));
    if (!format) {
        ShowError("Unknown Image Type " + Local8(path) + " (use .png, .bmp, .svg or .pdf)");
        return false;
    }
    return window.WritePictureFile(Local8(path), *format, "Unable to Write Image File " + Local8(path));
}

// Draws window, then saves and renders it as the options ask.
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
    out << "bitmap: " << window->BitmapSize().width() << " x " << window->BitmapSize().height() << '\n';
    for (const auto& function : window->Functions())
        out << "function: " << QString::fromLatin1(PrintableText(function->GetDescription()).c_str()) << '\n';
    out << "labels: " << window->Labels().List().size() << '\n';
    out << "fills: " << window->FloodFills().size() << '\n';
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
    const QCommandLineOption polarOption("polar", "Make a polar window: each DEFINITION gives r of theta.");
    const QCommandLineOption sizeOption("size", "The bitmap size (default 1000x1000).", "WxH", "1000x1000");
    const QCommandLineOption saveOption("save", "Save the graph to FILE.cxf.", "FILE.cxf");
    const QCommandLineOption outOption("out", "Write the picture to IMAGE (.png, .bmp, .svg or .pdf).", "IMAGE");
    const TPlot3DOptions options3D;
    if (const int status =
            ParseBatchArguments(parser, QList{polarOption, sizeOption, saveOption, outOption} + options3D.All(), usage,
                                arguments, options3D.Repeatable());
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
    if (!options3D.CheckUse(parser, !definitions.isEmpty()))
        return 1;
    for (const QString& definition : definitions)
        if (!CheckLength(definition, DefinitionCapacity, "a definition"))
            return 1;
    const bool polar = parser.isSet(polarOption);
    if (parser.isSet(options3D.ThreeD)) {
        if (polar) {
            ShowError("--polar Can Not Be Used With --3d");
            return 1;
        }
        const auto window3D = Plot3D(parser, options3D, width, height);
        return window3D ? SaveAndRender(*window3D, parser, saveOption, outOption) : 1;
    }
    const TWindowKindEntry& kind = *FindWindowKindByKey(polar ? "polar" : "2d");
    const auto owner = kind.NewWindow();
    TFuncWinAncestor& window = *owner;
    window.ApplyBitmapSize(width, height);
    for (const QString& definition : definitions) {
        const TColor color = window.PickFunctionColor(static_cast<int>(window.Functions().size()));
        auto object = kind.NewCurve(definition.toLatin1().toStdString(), color);
        if (!object)
            return 1;
        if (!window.CheckFunctionLimit())
            return 1;
        window.AddFunction(std::move(object));
    }
    return SaveAndRender(window, parser, saveOption, outOption);
}

} // namespace curvex
