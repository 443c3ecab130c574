#pragma once

// The 3D part of curvex-batch plot: its options and the window they make.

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
    QCommandLineOption Zoom{"zoom", "With --3d: pixels per graph unit, 1 to 1000.", "N", "20"};

    QList<QCommandLineOption> All() const { return {ThreeD, Surface, Dep, Rotate, Angles, Zoom}; }
    // Options given once per definition.
    QList<QCommandLineOption> Repeatable() const { return {Surface, Rotate}; }
    // False, after saying so, when a 3D option comes without --3d or --3d
    // with plain definitions.
    bool CheckUse(const QCommandLineParser& parser, bool hasDefinitions) const;
};

// A window of width x height with the surfaces, then the rotated curves, of
// the options, drawn; nullptr after the message of the first refusal.
std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options, int width,
                                   int height);

} // namespace curvex
