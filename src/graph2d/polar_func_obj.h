#pragma once

// A curve r = f(theta) of a polar window, sampled between two bounds.

#include "engine/func_calc.h"
#include "graph2d/func_2d_obj.h"
#include "window/graph_func_obj.h"

#include <string>

namespace curvex {

inline constexpr int MinPolarSamples = 10;
inline constexpr int MaxPolarSamples = 10000;
// Both bounds lie within -100 pi .. 100 pi.
inline constexpr long double PolarBoundLimit = 100.0L * 3.141592653589793238462643383279502884L;

// What a polar curve holds besides its definition, as its dialog and its file record have it.
struct TPolarFuncSettings {
    std::string LoBoundStr = "0"; // as typed, at most 50 characters
    std::string HiBoundStr = "2pi";
    long double LoBound = 0.0L;
    long double HiBound = 6.283185307179586477L;
    int Samples = 360; // MinPolarSamples..MaxPolarSamples
    TColor Color = clBlue;
    int LineWidth = 1; // 1..10
};

class TPolarFuncObj : public TDefinedFuncObj<TGraphFuncObj, TPolarFuncSettings> {
public:
    std::string GetDescription() const override;
    std::string FullDescription() const override;
    bool RunAddDialog(TColor defaultColor) override;
    bool RunModifyDialog() override;
};

// The outcome of checking the add dialog's fields, in the dialog's order.
struct TPolarFuncCheck : TCurveCheck {};

// Checks both bounds (always evaluated) and compiles the definition of theta
// into object.Calc, which keeps its previous definition on failure.
TPolarFuncCheck CheckPolarFuncFields(TPolarFuncObj& object, const std::string& definition, const std::string& loText,
                                     const std::string& hiText);

} // namespace curvex
