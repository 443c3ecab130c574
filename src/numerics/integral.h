#pragma once

// The signed integral of a function between two bounds.

#include "numerics/analysed_function.h"

#include <string>

namespace curvex {

enum class TIntegralStatus {
    Ok,
    Failed,       // f failed at FailedAt with Error (a pole, a domain error)
    NotConverged, // the work bound was reached first (a pole, an endless oscillation)
};

struct TIntegral {
    TIntegralStatus Status = TIntegralStatus::Ok;
    long double Value = 0.0L;         // from a to b: negative when b < a
    long double ErrorEstimate = 0.0L; // of Value, from the Gauss-Kronrod differences
    long double FailedAt = 0.0L;
    ExprError Error = 0;
};

// The most subintervals one integral takes (21 runs of f each).
inline constexpr int MaxIntegralSegments = 5000;

// Adaptive 10/21-point Gauss-Kronrod in long double, always splitting the
// subinterval with the largest error estimate, until the estimate is below
// 2^-63 of the value (or below the rounding of the sum of |f|).
TIntegral Integrate(const TAnalysedFunction& f, long double a, long double b);

// "Division by Zero at x = 0", "The integral does not converge"; empty for a value.
std::string IntegralFailureText(const TIntegral& integral);

} // namespace curvex
