#pragma once

#include "engine/compiler.h"
#include "engine/func_calc.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace curvex::testing {

// The spacing of long doubles at t (at the smallest normal one for 0).
inline long double Ulp(long double t)
{
    const long double a = std::fabs(t);
    return a == 0 ? LDBL_MIN : std::nextafter(a, HUGE_VALL) - a;
}

inline long double Bound(const char* text)
{
    ExprError error = 0;
    const long double value = EvalConstExpr(text, error);
    EXPECT_EQ(error, 0) << text;
    return value;
}

// A compiled definition of x, checked to compile.
struct TDefinition {
    explicit TDefinition(const std::string& text, TVarSet set = TVarSet::vsX)
    {
        EXPECT_TRUE(Calc.SetFunction(set, text)) << text;
    }
    TFuncCalc Calc;
};

} // namespace curvex::testing
