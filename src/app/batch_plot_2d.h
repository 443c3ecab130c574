#pragma once

// The 2D Cartesian and polar part of curvex-batch plot: the view, per-curve
// and settings options and the window they make.

#include "app/batch_args.h"

#include "platform/color.h"
#include "window/func_win_ancestor.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>
#include <optional>
#include <string>

namespace curvex {

struct TWindowKindEntry;

// A palette name in any case, or #RRGGBB.
std::optional<TColor> ParseColor(const QString& text);

// Shows message, if any, in the context of option; true when there was none.
bool Accept(const QCommandLineOption& option, const std::string& message);

// A whole number of the usage-checked value of option within lo..hi;
// otherwise false after "Values Must be in (lo <= NAME <= hi)".
bool ReadWhole(const QCommandLineOption& option, const QString& text, int lo, int hi, const char* name, int& value);

struct TPlot2DOptions {
    QCommandLineOption Center{"center", "The view centre in graph units.", "X,Y"};
    QCommandLineOption XRange{"xrange", "Zoom and centre so that x from A to B spans the bitmap's width.", "A:B"};
    QCommandLineOption YRange{
        "yrange", "With --xrange: y from C to D spans the height too (the smaller zoom shows both).", "C:D"};
    QCommandLineOption From{"from", "The lower bound of the definitions after it; --from= for none.", "A"};
    QCommandLineOption To{"to", "The upper bound of the definitions after it; --to= for none.", "B"};
    QCommandLineOption Color{"color", "The colour of the definitions after it: a palette name or #RRGGBB.", "COLOR"};
    QCommandLineOption Width{"width", "The line width of the definitions after it, 1 to 10.", "N"};
    QCommandLineOption FixUp{"fixup", "Fix up vertical asymptotes of the definitions after it (the default)."};
    QCommandLineOption NoFixUp{"no-fixup", "Do not fix up vertical asymptotes of the definitions after it."};
    QCommandLineOption Samples{"samples", "With --polar: the samples of the definitions after it, 10 to 10000.", "N"};
    QCommandLineOption Like{"like", "Start from the bitmap size, view, settings and font of a graph file.",
                            "TEMPLATE.cxf"};
    QCommandLineOption NoAxes{"no-axes", "Draw no axis lines."};
    QCommandLineOption NoLabels{"no-labels", "Draw no tick labels."};
    QCommandLineOption Ticks{"ticks", "The tick mark increment in graph units, 0 or more.", "N"};
    QCommandLineOption Background{"background", "The background colour: a palette name or #RRGGBB.", "COLOR"};

    QList<QCommandLineOption> All() const;
    // The options of the definitions after them, which may be given again.
    QList<QCommandLineOption> Repeatable() const { return {From, To, Color, Width, FixUp, NoFixUp, Samples}; }
    // -1, or BatchUsageError after the message: an option of the 2D and polar
    // windows with --3d, one of the other kind's, a value not of its form, a
    // curve option that no definition follows.
    // zoom is the option the 3D window shares.
    int CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, const QStringList& arguments,
                   const QCommandLineOption& zoom, bool threeD, bool polar) const;
};

// A window of kind (2D or polar) with the options applied and the
// definitions added, each with the curve options before it, as the dialogs
// would; nullptr after the message of the first refusal. zoom is the option
// the 3D window shares; sizeGiven tells a --size given from the default one.
std::unique_ptr<TFuncWinAncestor> Plot2D(const TWindowKindEntry& kind, const QCommandLineParser& parser,
                                         const TPlot2DOptions& options, const QCommandLineOption& zoom,
                                         const QStringList& arguments, QSize size, bool sizeGiven);

} // namespace curvex
