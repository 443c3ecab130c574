#pragma once

// The 50-curve window that the redraw and vector benchmarks draw.

#include "graph2d/func_2d_win.h"

#include <memory>
#include <string>

namespace curvex::bench {

constexpr int CurveCount = 50;

// A window with the 50 curves sin(k x) + x / k.
inline void AddCurves(TFunc2DWin& window, bool fixUp)
{
    for (int k = 1; k <= CurveCount; ++k) {
        auto object = std::make_unique<TFunc2DObj>();
        object->Calc().SetFunction(TVarSet::vsX, "sin(" + std::to_string(k) + "*x)+x/" + std::to_string(k));
        auto settings = object->Settings();
        settings.AsymFixUp = fixUp;
        settings.Color = window.PickFunctionColor(k - 1);
        object->SetSettings(settings);
        window.AddFunction(std::move(object));
    }
}

} // namespace curvex::bench
