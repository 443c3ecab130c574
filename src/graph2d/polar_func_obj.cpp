/*
 * Describes a polar curve, opens its dialogs and checks the typed fields in the order lower bound,
 * upper bound, order of the bounds, definition, stopping at the first failure.
 */
#include "graph2d/polar_func_obj.h"

#include "engine/compiler.h"
#include "graph2d/dialogs_2d.h"

namespace curvex {
namespace {

// Always evaluated, and within -100 pi .. 100 pi.
bool CheckBound(const std::string& text, const char* name, TFuncField field, long double& value, TPolarFuncCheck& check)
{
    if (!EvalCurveBound(text, name, field, value, check))
        return false;
    // A NaN fails both comparisons and is refused like a value out of range; 200pi, about 628.3,
    // exceeds the limit of about 314.16.
    if (value >= -PolarBoundLimit && value <= PolarBoundLimit)
        return true;
    check.Message = std::string(name) + ": Must be >= -100pi and <= 100pi";
    check.Focus = field;
    return false;
}

} // namespace

// The prefix takes 11 characters, which leaves 244 for the definition.
std::string TPolarFuncObj::GetDescription() const { return FullDescription().substr(0, 255); }

std::string TPolarFuncObj::FullDescription() const { return "R=f(Theta)=" + Definition.FuncStr(); }

bool TPolarFuncObj::RunAddDialog(TColor defaultColor)
{
    // Set first, so that the dialog finds this colour in the object.
    FuncSettings.Color = defaultColor;
    return Dialogs2D().EditPolarFunction(*this, true);
}

bool TPolarFuncObj::RunModifyDialog() { return Dialogs2D().EditPolarFunction(*this, false); }

TPolarFuncCheck CheckPolarFuncFields(TPolarFuncObj& object, const std::string& definition, const std::string& loText,
                                     const std::string& hiText)
{
    TPolarFuncCheck check;
    if (!CheckBound(loText, "Lower Bound", TFuncField::LoBound, check.LoBound, check) ||
        !CheckBound(hiText, "Upper Bound", TFuncField::HiBound, check.HiBound, check))
        return check;
    // The definition is compiled last, so object.Calc() is not touched while a bound is wrong.
    if (CheckCurveBoundOrder(check))
        CompileCurveDefinition(object.Calc(), TVarSet::vsPolar, definition, check);
    return check;
}

} // namespace curvex
