#pragma once

// A compiled definition of one variable, or the difference of two, as the
// analysis routines evaluate it: on the engine's register path, in long double.

#include "engine/func_calc.h"

#include <cstdint>

namespace curvex {

class TAnalysedFunction {
public:
    // f must outlive this object; so must g.
    explicit TAnalysedFunction(const TFuncCalc& f) : F(&f) {}
    TAnalysedFunction(const TFuncCalc& f, const TFuncCalc& g) : F(&f), G(&g) {}

    // f(x), or f(x) - g(x); false with the engine's error code when a run fails
    // (a difference that is not finite is an overflow).
    bool At(long double x, long double& y, ExprError& error) const;
    bool At(long double x, long double& y) const
    {
        ExprError error;
        return At(x, y, error);
    }
    // At for each of count abscissas; errors[i] is 0 where ys[i] holds a value.
    void AtEach(const long double* xs, long double* ys, std::int32_t* errors, int count) const;

private:
    const TFuncCalc* F;
    const TFuncCalc* G = nullptr;
};

} // namespace curvex
