#pragma once

// A table of values: f at x = a, a + step, ... up to b.

#include "numerics/analysed_function.h"

#include <string>
#include <vector>

namespace curvex {

inline constexpr int MaxTableRows = 100000;

struct TTableRow {
    long double X;
    long double Y;   // meaningful when Error is 0
    ExprError Error; // the engine's error at X
};

enum class TTableStatus { Ok, ZeroStep, WrongSign, TooManyRows };

// Rows at x = a + k * step while x does not pass b (a last row within 1e-9
// steps of b is placed on b itself). a == b gives one row. Nothing is
// evaluated unless the status is Ok.
TTableStatus MakeValueTable(const TAnalysedFunction& f, long double a, long double b, long double step,
                            std::vector<TTableRow>& rows);

// "The step must not be 0" and the other refusals; empty for Ok.
std::string TableStatusText(TTableStatus status);

} // namespace curvex
