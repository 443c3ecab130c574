/*
 * Turns the three typed texts into one display text. The definition is compiled into the caller's
 * calculator, x and z are evaluated as constant expressions, and the program then runs on both
 * values. The first step that fails ends the calculation, and its message carries the field to
 * focus; a failure of the run itself leaves the focus alone.
 */
#include "engine/calculator.h"

#include "engine/compiler.h"
#include "engine/number_text.h"

namespace curvex {
namespace {

TCalcOutcome Message(const char* prefix, ExprError code, TCalcFocus focus)
{
    return {prefix + ErrorText(code, MaxExprLen), focus, false};
}

} // namespace

TCalcOutcome CalculateFunction(TFuncCalc& calc, const std::string& definition, const std::string& xText,
                               const std::string& zText, TResultFormat format)
{
    if (!calc.SetFunction(TVarSet::vsXZ, definition))
        return Message("Function Definition: ", calc.ErrorCode(), TCalcFocus::FunctionStr);
    ExprError error = 0;
    // EvalConstExpr takes constant expressions too, so "PI/2" is a valid x, while a variable name
    // is an error.
    const long double x = EvalConstExpr(xText, error);
    if (error)
        return Message("Variable X: ", error, TCalcFocus::VariableX);
    const long double z = EvalConstExpr(zText, error);
    if (error)
        return Message("Variable Z: ", error, TCalcFocus::VariableZ);
    const long double value = RunProgram(calc.Code(), calc.CodeLen(), x, z, error);
    if (error)
        return Message("Error: ", error, TCalcFocus::Unchanged);
    std::string text = format == TResultFormat::Decimal ? RealToFixedText(value, 20, 20) : RealToSciText(value);
    TrimNumberText(text, MaxExprLen);
    return {text, TCalcFocus::Unchanged, true};
}

} // namespace curvex
