#include "numerics/analysed_function.h"

#include "engine/x87_run.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

constexpr int BatchSize = 128; // runs whose fault flags are read at once

long double RunAt(const TFuncCalc& calc, long double x, ExprError& error)
{
    CurProgram = calc.Code();
    CurProgramLen = calc.CodeLen();
    const long double y = RunCurrentProgramAt(x);
    error = CalcError;
    return y;
}

void RunEach(const TFuncCalc& calc, const long double* xs, long double* ys, std::int32_t* errors, int count)
{
    CurProgram = calc.Code();
    CurProgramLen = calc.CodeLen();
    for (int first = 0; first < count; first += BatchSize) {
        const int n = std::min(BatchSize, count - first);
        RunCurrentProgramAtEach(xs + first, ys + first, errors + first, n);
    }
}

// f - g where both ran; an infinite difference counts as an overflow and
// leaves no fault flag behind for the next run.
void Subtract(long double& y, long double gy, std::int32_t& error)
{
    y -= gy;
    if (!std::isfinite(y)) {
        error = CalcOverflow;
        x87::ClearFlags();
    }
}

} // namespace

bool TAnalysedFunction::At(long double x, long double& y, ExprError& error) const
{
    y = RunAt(*F, x, error);
    if (error == 0 && G) {
        const long double gy = RunAt(*G, x, error);
        if (error == 0)
            Subtract(y, gy, error);
    }
    return error == 0;
}

void TAnalysedFunction::AtEach(const long double* xs, long double* ys, std::int32_t* errors, int count) const
{
    if (!G) {
        RunEach(*F, xs, ys, errors, count);
        return;
    }
    for (int i = 0; i < count; ++i)
        At(xs[i], ys[i], errors[i]);
}

} // namespace curvex
