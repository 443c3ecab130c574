/*
 * Describes a 2D curve, opens its dialogs and checks the texts entered for it. The checks fill a
 * shared record with the values found or, on failure, with a message and the field to focus.
 * CheckFunc2DFields chains them and stops at the first failure; the smaller checks work on the
 * base record and take the variable set as a parameter, so they are not tied to this kind of
 * curve.
 */
#include "graph2d/func_2d_obj.h"

#include "engine/compiler.h"
#include "graph2d/dialogs_2d.h"

namespace curvex {
namespace {

// An empty text means no bound; anything else must evaluate.
bool CheckBound(const std::string& text, const char* name, TFuncField field, bool& none, long double& value,
                TFunc2DCheck& check)
{
    none = text.empty();
    value = 0.0L;
    return none || EvalCurveBound(text, name, field, value, check);
}

} // namespace

// The prefix takes 7 of the 255 characters, so a definition is cut after 248; FullDescription has
// all of it.
std::string TFunc2DObj::GetDescription() const { return FullDescription().substr(0, 255); }

std::string TFunc2DObj::FullDescription() const { return "Y=f(x)=" + Definition.FuncStr(); }

bool TFunc2DObj::RunAddDialog(TColor defaultColor)
{
    // Set first so that the dialog starts with this colour. It stays in the object even when the
    // dialog is cancelled.
    FuncSettings.Color = defaultColor;
    return Dialogs2D().EditFunction(*this, true);
}

bool TFunc2DObj::RunModifyDialog() { return Dialogs2D().EditFunction(*this, false); }

// On failure value has still been overwritten with what the evaluation returned, so callers must
// go by the result.
bool EvalCurveBound(const std::string& text, const char* name, TFuncField field, long double& value, TCurveCheck& check)
{
    ExprError error = 0;
    value = EvalConstExpr(text, error);
    if (!error)
        return true;
    check.Message = std::string(name) + ": " + ErrorText(error);
    check.Focus = field;
    return false;
}

bool CheckCurveBoundOrder(TCurveCheck& check)
{
    // Equal bounds pass: 2 and 2 are accepted, 3 and 2 refused.
    if (!(check.LoBound > check.HiBound))
        return true;
    check.Message = "Lower Bound must be <= Upper Bound";
    check.Focus = TFuncField::LoBound;
    return false;
}

// Compiles straight into calc and is the step that sets Ok, so it has to come last, after the
// bounds have passed.
bool CompileCurveDefinition(TFuncCalc& calc, TVarSet vars, const std::string& definition, TCurveCheck& check)
{
    if (!calc.SetFunction(vars, definition)) {
        check.Message = "The Function Definition: " + ErrorText(calc.ErrorCode());
        check.Focus = TFuncField::Definition;
        return false;
    }
    check.Ok = true;
    return true;
}

TFunc2DCheck CheckFunc2DFields(TFunc2DObj& object, const std::string& definition, const std::string& loText,
                               const std::string& hiText)
{
    TFunc2DCheck check;
    // The bounds are checked before the definition, so a bad bound leaves the object's calc
    // untouched.
    if (!CheckBound(loText, "Lower Bound", TFuncField::LoBound, check.NoLoBound, check.LoBound, check) ||
        !CheckBound(hiText, "Upper Bound", TFuncField::HiBound, check.NoHiBound, check.HiBound, check))
        return check;
    // The order matters only when both bounds are given; a missing one holds just the placeholder
    // 0.
    if (!check.NoLoBound && !check.NoHiBound && !CheckCurveBoundOrder(check))
        return check;
    // The return value can be ignored, as check already carries Ok or the message.
    CompileCurveDefinition(object.Calc(), TVarSet::vsX, definition, check);
    return check;
}

} // namespace curvex
