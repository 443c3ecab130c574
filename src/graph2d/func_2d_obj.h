#pragma once

// A curve y = f(x) of a 2D Cartesian window, with its optional bounds,
// asymptote fix-up, colour and width.

#include "engine/func_calc.h"
#include "window/graph_func_obj.h"

#include <string>

namespace curvex {

// What a curve holds besides its definition, as its dialog and its file record have it.
struct TFunc2DSettings {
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

class TFunc2DObj : public TDefinedFuncObj<TGraphFuncObj, TFunc2DSettings> {
public:
    std::string GetDescription() const override;
    std::string FullDescription() const override;
    bool RunAddDialog(TColor defaultColor) override;
    bool RunModifyDialog() override;
};

// Where a failed check of a curve dialog sends the focus.
enum class TFuncField { None, LoBound, HiBound, Definition };

// The outcome of checking a curve dialog's fields, in the dialog's order.
struct TCurveCheck {
    bool Ok = false;
    std::string Message;
    TFuncField Focus = TFuncField::None;
    long double LoBound = 0.0L;
    long double HiBound = 0.0L;
};

struct TFunc2DCheck : TCurveCheck {
    bool NoLoBound = true;
    bool NoHiBound = true;
};

// The steps both curve dialogs share; each returns false with check's message
// and focus set. A bound's text is evaluated into value ("Lower Bound: ..."
// on an error); the order check refuses LoBound > HiBound; the definition is
// compiled into calc, which keeps its previous definition on failure, and
// then check.Ok is set.
bool EvalCurveBound(const std::string& text, const char* name, TFuncField field, long double& value,
                    TCurveCheck& check);
bool CheckCurveBoundOrder(TCurveCheck& check);
bool CompileCurveDefinition(TFuncCalc& calc, TVarSet vars, const std::string& definition, TCurveCheck& check);

// Checks the bounds and compiles the definition into object.Calc (which keeps
// its previous definition when the text does not compile).
TFunc2DCheck CheckFunc2DFields(TFunc2DObj& object, const std::string& definition, const std::string& loText,
                               const std::string& hiText);

} // namespace curvex
