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

    // Options of the surfaces after them.
    QCommandLineOption Range1{"range1", "With --3d: the first variable's bounds of the surfaces after it.", "A:B"};
    QCommandLineOption Range2{"range2", "With --3d: the second variable's bounds of the surfaces after it.", "A:B"};
    QCommandLineOption Lines{"lines", "With --3d: the wire lines of the surfaces after it, 0 to 100 each.", "N1,N2"};
    QCommandLineOption Detail{"detail", "With --3d: the wire detail of the surfaces after it.", "D1,D2"};
    // Options of the rotated curves after them.
    QCommandLineOption RotRange{"rot-range", "With --3d: the x bounds of the rotated curves after it.", "A:B"};
    QCommandLineOption Axis{"axis", "With --3d: the axis of the rotated curves after it.", "x|y|X1,Y1,X2,Y2"};
    QCommandLineOption RotLines{"rot-lines", "With --3d: the lines and circles of the rotated curves after it.",
                                "LINES,CIRCLES"};
    QCommandLineOption RotDetail{"rot-detail", "With --3d: the line and circle detail of the rotated curves after it.",
                                 "LINES,CIRCLES"};

    QList<QCommandLineOption> All() const
    {
        return {ThreeD, Surface, Dep,    Rotate,   Angles, Zoom,     Range1,
                Range2, Lines,   Detail, RotRange, Axis,   RotLines, RotDetail};
    }
    // Options given once per definition, and those of the definitions after them.
    QList<QCommandLineOption> Repeatable() const
    {
        return {Surface, Rotate, Range1, Range2, Lines, Detail, RotRange, Axis, RotLines, RotDetail};
    }
    // -1, or BatchUsageError after the message, when a 3D option comes
    // without --3d, --3d with plain definitions, a value of --dep, --zoom
    // (with --3d), --angles or an option of the definitions after it
    // (color, the 2D windows' own, among them) is not of its form, or no
    // definition of its kind follows such an option.
    int CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, const QStringList& arguments,
                   const QCommandLineOption& color, bool hasDefinitions) const;
};

// A window of width x height with the surfaces, then the rotated curves, of
// the options (whose usage has been checked), each with the options written
// before it, drawn; nullptr after the message of the first refusal.
std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options,
                                   const QCommandLineOption& color, const QStringList& arguments, int width,
                                   int height);

} // namespace curvex
