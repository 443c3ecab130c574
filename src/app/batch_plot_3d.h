#pragma once

// The 3D part of curvex-batch plot: its options and the window they make.

#include "app/batch_args.h"

#include "graph3d/func_3d_win.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>

namespace curvex {

struct TPlot3DOptions {
    QCommandLineOption ThreeD{"3d", "Plot in a 3D Cartesian window (--surface, --rotate ...)."};
    QCommandLineOption Surface{"surface", "With --3d: add the surface DEF (Z=f(x,y) unless --dep).", "DEF"};
    QCommandLineOption Dep{"dep", "With --3d: the dependent variable of the surfaces: x, y or z.", "x|y|z", "z"};
    QCommandLineOption Rotate{"rotate", "With --3d: add y=f(x) on 0..1 rotated about the X axis.", "DEF"};
    QCommandLineOption Angles{"angles", "With --3d: the rotation angles in degrees.", "AX,AY,AZ", "0,0,0"};
    // Shared with the 2D and polar windows, whose zoom need not be whole.
    QCommandLineOption Zoom{"zoom", "Pixels per graph unit: 0.0001 to 10000, with --3d a whole 1 to 1000.", "N"};

    QList<QCommandLineOption> All() const { return {ThreeD, Surface, Dep, Rotate, Angles, Zoom}; }
    // Options given once per definition.
    QList<QCommandLineOption> Repeatable() const { return {Surface, Rotate}; }
    // -1, or BatchUsageError after the message, when a 3D option comes
    // without --3d, --3d with plain definitions, or a value of --dep, --zoom
    // (with --3d) or --angles is not of its form.
    int CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, bool hasDefinitions) const;
};

// A window of width x height with the surfaces, then the rotated curves, of
// the options (whose usage has been checked), drawn; nullptr after the
// message of the first refusal.
std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options, int width,
                                   int height);

} // namespace curvex
