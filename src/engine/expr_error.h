#pragma once

#include <cstdint>
#include <string>

namespace curvex {

// The engine's error code: the kind in the low eight bits and, for kinds 2, 4
// and 7, the 1-based character position times 256.
using ExprError = std::int32_t;

enum : std::int32_t {
    ErrNone = 0,
    ErrEmpty = 1,
    ErrIllegalChar = 2,
    ErrSyntax = 3,
    ErrBadNumber = 4,
    ErrParentheses = 5,
    ErrNoOpenParen = 6,
    ErrUnknownSymbol = 7,
    ErrUndetermined = 8,
};

constexpr ExprError MakeExprError(int kind, int position = 0) { return kind + 256 * position; }
constexpr int ExprErrorKind(ExprError code) { return code & 0xFF; }
constexpr int ExprErrorPosition(ExprError code) { return code >> 8; }

// The message of a code, with " at Character n" where it carries a position,
// cut to capacity characters.
std::string ErrorText(ExprError code, int capacity = 255);

} // namespace curvex
