#include "graph2d/polar_func_obj.h"

#include "engine/compiler.h"
#include "graph2d/dialogs_2d.h"

namespace curvex {
namespace {

bool CheckBound(const std::string& text, const char* name, TFuncField field, long double& value, TPolarFuncCheck& check)
{
    ExprError error = 0;
    value = EvalConstExpr(text, error);
    if (error)
        check.Message = std::string(name) + ": " + ErrorText(error);
    else if (!(value >= -PolarBoundLimit && value <= PolarBoundLimit))
        check.Message = std::string(name) + ": Must be >= -100pi and <= 100pi";
    else
        return true;
    check.Focus = field;
    return false;
}

} // namespace

std::string TPolarFuncObj::GetDescription() const { return ("R=f(Theta)=" + Calc.FuncStr).substr(0, 255); }

bool TPolarFuncObj::RunAddDialog(TColor defaultColor)
{
    Color = defaultColor;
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
    if (check.LoBound > check.HiBound) {
        check.Message = "Lower Bound must be <= Upper Bound";
        check.Focus = TFuncField::LoBound;
        return check;
    }
    if (!object.Calc.SetFunction(TVarSet::vsPolar, definition)) {
        check.Message = "The Function Definition: " + ErrorText(object.Calc.ErrorCode);
        check.Focus = TFuncField::Definition;
        return check;
    }
    check.Ok = true;
    return check;
}

} // namespace curvex
