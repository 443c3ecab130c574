/*
 * Checks the step and the row count before running f, then fills one row per step.
 */
#include "numerics/value_table.h"

#include "engine/x87.h"

#include <cmath>

namespace curvex {

TTableStatus MakeValueTable(const TAnalysedFunction& f, long double a, long double b, long double step,
                            std::vector<TTableRow>& rows)
{
    rows.clear();
    if (step == 0)
        return TTableStatus::ZeroStep;
    if ((b - a) * step < 0)
        return TTableStatus::WrongSign;
    // The small allowance keeps a last row that rounding would drop: 9.9999999999 steps count as
    // 10.
    const long double steps = std::floor((b - a) / step + 1e-9L);
    // Written as a negation so that NaN is refused too; 99999 steps still pass, giving 100000
    // rows.
    if (!(steps < MaxTableRows))
        return TTableStatus::TooManyRows;
    const int last = static_cast<int>(steps);
    rows.reserve(last + 1);
    for (int k = 0; k <= last; ++k) {
        // Multiplying from a avoids adding up the rounding of repeated steps.
        long double x = a + k * step;
        if (k == last && std::fabs(x - b) <= 1e-9L * std::fabs(step))
            x = b;
        TTableRow row{x, 0.0L, 0};
        // A failed run still gets its row, marked by Error.
        f.At(x, row.Y, row.Error);
        rows.push_back(row);
    }
    x87::ClearFlags();
    return TTableStatus::Ok;
}

std::string TableStatusText(TTableStatus status)
{
    switch (status) {
    case TTableStatus::Ok: return {};
    case TTableStatus::ZeroStep: return "The step must not be 0";
    case TTableStatus::WrongSign: return "The step must go from the first x towards the last";
    case TTableStatus::TooManyRows: return "The table would have more than 100000 rows";
    }
    return {};
}

} // namespace curvex
