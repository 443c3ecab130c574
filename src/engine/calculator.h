#pragma once

// The calculation behind the function calculator: a definition of x and z,
// evaluated for typed values of x and z.

#include "engine/func_calc.h"

#include <string>

namespace curvex {

enum class TResultFormat { Decimal, Scientific };

// The field that takes the focus after a calculation.
enum class TCalcFocus { Unchanged, FunctionStr, VariableX, VariableZ };

struct TCalcOutcome {
    std::string Text; // what the result field shows: a value or a message
    TCalcFocus Focus = TCalcFocus::Unchanged;
    bool IsValue = false;
};

// calc is the calculator's own TFuncCalc, kept between calculations.
TCalcOutcome CalculateFunction(TFuncCalc& calc, const std::string& definition, const std::string& xText,
                               const std::string& zText, TResultFormat format);

} // namespace curvex
