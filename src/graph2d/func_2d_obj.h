#pragma once

// A curve y = f(x) of a 2D Cartesian window, with its optional bounds,
// asymptote fix-up, colour and width.

#include "engine/func_calc.h"
#include "frame/graph_func_obj.h"

#include <string>

namespace curvex {

class TFunc2DObj : public TGraphFuncObj {
public:
    std::string GetDescription() const override;
    bool RunAddDialog(TColor defaultColor) override;
    bool RunModifyDialog() override;

    TFuncCalc Calc;
    std::string LoBoundStr; // as typed, at most 50 characters
    std::string HiBoundStr;
    bool NoLoBound = true;
    bool NoHiBound = true;
    long double LoBound = -1.0L;
    long double HiBound = 1.0L;
    bool AsymFixUp = true;
    TColor Color = clBlue;
    int LineWidth = 1; // 1..10
};

// Where a failed check of a curve dialog sends the focus.
enum class TFuncField { None, LoBound, HiBound, Definition };

// The outcome of checking the add dialog's fields, in the dialog's order.
struct TFunc2DCheck {
    bool Ok = false;
    std::string Message;
    TFuncField Focus = TFuncField::None;
    bool NoLoBound = true;
    bool NoHiBound = true;
    long double LoBound = 0.0L;
    long double HiBound = 0.0L;
};

// Checks the bounds and compiles the definition into object.Calc (which keeps
// its previous definition when the text does not compile).
TFunc2DCheck CheckFunc2DFields(TFunc2DObj& object, const std::string& definition, const std::string& loText,
                               const std::string& hiText);

} // namespace curvex
