#pragma once

// The compiler from expression text to a folded postfix program.

#include "engine/calc_machine.h"
#include "engine/expr_error.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace curvex {

inline constexpr int MaxExprLen = 255;
inline constexpr int MaxVarNameLen = 20;

// The shared scratch token list: a compilation allocates it on demand; the
// programs release it at exit.
void ReleaseTokenList();
bool TokenListAllocated();

// The symbols of the language in matching order; entry k (from 1) gives token
// code k, except PI and E, which give constants.
std::span<const std::string_view> SymbolTable();

// Compiles text (cut to 255 characters) for up to two variable names. On
// success code holds a new program of codeLen instructions; on failure both
// are left as they were.
ExprError CompileExpression(std::string_view text, std::span<const std::string> varNames,
                            std::unique_ptr<TCalcInstr[]>& code, int& codeLen);

// The value of a constant expression; 0 whenever errorCode is non-zero.
long double EvalConstExpr(std::string_view text, ExprError& errorCode);

} // namespace curvex
