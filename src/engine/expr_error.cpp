/*
 * Builds the message for an error code by splitting it into kind and position, then cutting the
 * text to the given capacity.
 */
#include "engine/expr_error.h"

#include <iterator>

namespace curvex {
namespace {

// The index is the error kind. The null entry at 8, like a kind beyond the table, gives
// "Undetermined Error".
constexpr const char* Messages[] = {
    "No Error",
    "Empty Expression",
    "Illegal Char",
    "Expression Syntax Error",
    "Invalid Numeric Floating Point Number",
    "Invalid Parentheses Grouping",
    "Function Not Followed by Open Parentheses Character",
    "UnKnown Symbol",
    nullptr,
    "Division by Zero",
    "Invalid Function Domain",
    "Invalid Exponential",
    "Factorial to Big",
    "Floating Point Over Flow",
    "Floating Point Under Flow",
    "Invalid Floating Point Operation",
};

} // namespace

std::string ErrorText(ExprError code, int capacity)
{
    const auto kind = static_cast<std::size_t>(ExprErrorKind(code));
    const char* message = kind < std::size(Messages) ? Messages[kind] : nullptr;
    std::string text = message ? message : "Undetermined Error";
    // Codes from 256 up carry a position: 258 is 2 + 256*1, "Illegal Char at Character 1".
    if (code >= 256)
        text += " at Character " + std::to_string(ExprErrorPosition(code));
    if (capacity >= 0 && text.size() > static_cast<std::size_t>(capacity))
        text.resize(capacity);
    return text;
}

} // namespace curvex
