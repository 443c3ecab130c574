/*
 * Carries out the commands that open, describe, draw and save graphs. Each parses its arguments
 * first and returns at once on a status >= 0; later failures give status 1. Plotting checks option
 * forms, size, output targets and definition lengths before it builds a window, then hands the
 * window to SaveAndRender. Messages about a file name it either through a TMessageContext that
 * lives during the call or in their own text.
 */
#include "app/batch_commands.h"

#include "app/batch_messages.h"
#include "app/batch_plot_2d.h"
#include "app/batch_plot_3d.h"

#include "platform/prompt.h"
#include "platform/safe_file.h"
#include "window/func_win_ancestor.h"
#include "window/graph_func_obj.h"
#include "window/window_kind.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace curvex {
namespace {

// A path from the command line, as its bytes.
std::string PathBytes(const QString& path) { return ArgumentBytes(path); }

// False, after saying so, unless path ends in .png, .bmp, .svg or .pdf.
bool CheckImageType(const QString& path)
{
    if (KnownImageFormat(PathBytes(path)))
        return true;
    ShowError("Unknown Image Type " + FileContext(path) + " (use .png, .bmp, .svg or .pdf)");
    return false;
}

// Used both by the check in advance and by the write itself, so a failure reads the same at either
// point.
std::string ImageFailure(const QString& path) { return "Unable to Write Image File " + FileContext(path); }

bool WriteImage(TFuncWinAncestor& window, const QString& path)
{
    const std::optional<TImageFormat> format = KnownImageFormat(PathBytes(path));
    // For an unknown ending CheckImageType repeats the lookup, shows the message and returns
    // false, which becomes the result here.
    if (!format)
        return CheckImageType(path);
    return window.WritePictureFile(PathBytes(path), *format, ImageFailure(path));
}

// False after the message the save would give when an output of the options
// cannot be written, so that a job that would fail half-way writes nothing.
bool CheckOutputs(const QCommandLineParser& parser, const QCommandLineOption& save, const QCommandLineOption& out)
{
    // The image type is checked before either target, so "--save=g.cxf --out=p.xyz" stops here
    // with g.cxf untouched.
    if (parser.isSet(out) && !CheckImageType(parser.value(out)))
        return false;
    if (parser.isSet(save)) {
        // An empty reason means that the target is not refused.
        if (const std::string reason = SaveTargetRefusal(PathBytes(parser.value(save))); !reason.empty()) {
            const TMessageContext context(FileContext(parser.value(save)));
            ShowError("Error Creating File\n" + reason);
            return false;
        }
    }
    if (parser.isSet(out)) {
        if (const std::string reason = SaveTargetRefusal(PathBytes(parser.value(out))); !reason.empty()) {
            // ImageFailure already names the file, so no TMessageContext is set up as for the
            // saved graph above; with one the name would appear twice.
            ShowError(ImageFailure(parser.value(out)) + "\n" + reason);
            return false;
        }
    }
    return true;
}

// The context ends on return, so only messages shown while the file is being opened carry its
// name. Callers must test the result for null.
std::unique_ptr<TFuncWinAncestor> Open(const QString& path)
{
    const TMessageContext context(FileContext(path));
    return OpenGraph(PathBytes(path));
}

// Draws window, then saves and renders it as the options ask.
int SaveAndRender(TFuncWinAncestor& window, const QCommandLineParser& parser, const QCommandLineOption& save,
                  const QCommandLineOption& out)
{
    window.RedrawGraph();
    // The graph is saved before the picture is written: a failed save leaves no picture, while a
    // failed picture leaves the saved graph in place.
    if (parser.isSet(save)) {
        const TMessageContext context(FileContext(parser.value(save)));
        if (!window.SaveGraphToFile(PathBytes(parser.value(save))))
            return 1;
    }
    if (parser.isSet(out) && !WriteImage(window, parser.value(out)))
        return 1;
    return 0;
}

// Holds the option objects that are both registered with the parser and used to query it, so names
// and defaults are stated once.
struct TPlotOptions {
    QCommandLineOption Polar{"polar", "Make a polar window: each DEFINITION gives r of theta."};
    QCommandLineOption Size{"size", "The bitmap size (default 1000x1000).", "WxH", "1000x1000"};
    QCommandLineOption Save{"save", "Save the graph to FILE.cxf.", "FILE.cxf"};
    QCommandLineOption Out{"out", "Write the picture to IMAGE (.png, .bmp, .svg or .pdf).", "IMAGE"};
    TPlot3DOptions ThreeD;
    TPlot2DOptions TwoD;

    // PrintHelp lists the options in this order, and RepeatedOption reports the first repeated one
    // in it.
    QList<QCommandLineOption> All() const { return QList{Polar, Size, Save, Out} + ThreeD.All() + TwoD.All(); }
    QList<QCommandLineOption> Repeatable() const { return ThreeD.Repeatable() + TwoD.Repeatable(); }
};

// Two whole numbers joined by x; each may have spaces around it, as a number
// read from text may.
const QRegularExpression& SizeForm()
{
    // Signs are let through on purpose of form: "-5x600" matches and is later refused by
    // ReadPlotSize with status 1, while "600" does not match and is a usage error with status 2.
    // Captures 1 and 2 are width and height.
    static const QRegularExpression form("^\\s*([+-]?[0-9]+)\\s*x\\s*([+-]?[0-9]+)\\s*$");
    return form;
}

// -1, or BatchUsageError after the message: a value not of its form, options
// that do not go together, nothing to save or render.
int CheckPlotUsage(const QCommandLineParser& parser, const TPlotOptions& options, const TBatchUsage& usage,
                   const QStringList& arguments)
{
    // Without --size this tests the default, 1000x1000, which has the form.
    if (!SizeForm().match(parser.value(options.Size)).hasMatch())
        return ReportBadValue(usage, options.Size, parser.value(options.Size), "WxH");
    if (parser.isSet(options.Polar) && parser.isSet(options.ThreeD.ThreeD))
        return ReportUsageError(usage, "--polar Can Not Be Used With --3d");
    // The 2D options own Color and the 3D options own Zoom; each check is lent the one that the
    // other group holds.
    if (const int status = options.ThreeD.CheckUsage(parser, usage, arguments, options.TwoD.Color,
                                                     !parser.positionalArguments().isEmpty());
        status >= 0)
        return status;
    if (const int status = options.TwoD.CheckUsage(parser, usage, arguments, options.ThreeD.Zoom,
                                                   parser.isSet(options.ThreeD.ThreeD), parser.isSet(options.Polar));
        status >= 0)
        return status;
    if (!parser.isSet(options.Save) && !parser.isSet(options.Out))
        return ReportUsageError(usage, "nothing to do: give --save=FILE.cxf, --out=IMAGE or both");
    return -1;
}

// The size of a text of the size form; false after the message when it is
// out of range.
bool ReadPlotSize(const QString& text, int& width, int& height)
{
    const QRegularExpressionMatch size = SizeForm().match(text);
    bool widthOk = false, heightOk = false;
    // toInt clears its flag on overflow, so "99999999999x20" matches the form yet ends in the
    // range message. Both bounds are inclusive: 20 and 2000 pass.
    width = size.captured(1).toInt(&widthOk);
    height = size.captured(2).toInt(&heightOk);
    if (widthOk && heightOk && width >= 20 && width <= 2000 && height >= 20 && height <= 2000)
        return true;
    ShowError("Values Must be in (20 <= Size <= 2000)");
    return false;
}

} // namespace

int RunInfoCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    if (const int status = ParseBatchArguments(parser, {}, usage, arguments); status >= 0)
        return status;
    const QStringList files = parser.positionalArguments();
    // ParseBatchArguments has made sure of files[0], provided that usage asks for at least one
    // argument.
    const auto window = Open(files[0]);
    if (!window)
        return 1;
    QTextStream out(stdout);
    out << "kind: " << QString::fromStdString(window->GetGraphKindName()) << '\n';
    out << "bitmap: " << window->BitmapSize().width() << " x " << window->BitmapSize().height() << '\n';
    for (const auto& function : window->Functions())
        out << "function: " << QString::fromLatin1(PrintableText(function->FullDescription()).c_str()) << '\n';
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
    // Checked before opening, so that an unusable image name is reported without loading the
    // graph. files[1] needs a usage with MinArguments of 2.
    if (!CheckImageType(files[1]))
        return 1;
    const auto window = Open(files[0]);
    // The null test comes first, so WriteImage is reached only with an open window.
    return window && WriteImage(*window, files[1]) ? 0 : 1;
}

int RunPlotCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    const TPlotOptions options;
    if (const int status = ParseBatchArguments(parser, options.All(), usage, arguments, options.Repeatable());
        status >= 0)
        return status;
    // Usage errors, status 2, are all looked for before the checks that give status 1.
    if (const int status = CheckPlotUsage(parser, options, usage, arguments); status >= 0)
        return status;
    const QStringList definitions = parser.positionalArguments();
    int width = 0, height = 0;
    if (!ReadPlotSize(parser.value(options.Size), width, height))
        return 1;
    if (!CheckOutputs(parser, options.Save, options.Out))
        return 1;
    // Covers the positional definitions only. With several, the message names the place counted
    // from 1, such as "definition 2".
    for (qsizetype k = 0; k < definitions.size(); ++k)
        if (!CheckLength(definitions[k], DefinitionName("definition", k, definitions.size())))
            return 1;
    if (parser.isSet(options.ThreeD.ThreeD)) {
        const auto window = Plot3D(parser, options.ThreeD, options.TwoD.Color, arguments, width, height);
        return window ? SaveAndRender(*window, parser, options.Save, options.Out) : 1;
    }
    // FindWindowKindByKey must find the key, as its result is dereferenced; main calls
    // RegisterWindowKinds before it runs a command. The last argument tells a size that was given
    // from the default, which width and height alone cannot show.
    const auto window = Plot2D(*FindWindowKindByKey(parser.isSet(options.Polar) ? "polar" : "2d"), parser, options.TwoD,
                               options.ThreeD.Zoom, arguments, QSize(width, height), parser.isSet(options.Size));
    return window ? SaveAndRender(*window, parser, options.Save, options.Out) : 1;
}

} // namespace curvex
