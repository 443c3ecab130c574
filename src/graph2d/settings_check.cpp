/*
 * Turns a typed constant expression into a range-checked number through one routine, which the
 * tick increment check calls with zero allowed.
 */
#include "graph2d/settings_check.h"

#include "engine/compiler.h"

namespace curvex {

std::string CheckSettingsValue(const std::string& text, const char* name, bool positive, const char* rangeMessage,
                               long double& value)
{
    ExprError error = ErrNone;
    const long double v = EvalConstExpr(text, error);
    if (error)
        return std::string(name) + ": " + ErrorText(error);
    if (positive ? !(v > 0) : !(v >= 0)) // a NaN is refused too
        return rangeMessage;
    // Assigned only after both checks, so a refused text leaves the caller's old value untouched.
    value = v;
    return {};
}

std::string CheckTickIncrement(const std::string& text, long double& value)
{
    return CheckSettingsValue(text, "Tick Mark Increments", false, "Tick Mark Increments Must Be >= 0", value);
}

} // namespace curvex
