#pragma once

// Brent's derivative-free minimisation on a bracket, for the extrema and the
// roots that touch zero without crossing it.

#include "numerics/analysed_function.h"

namespace curvex {

enum class TObjective { Minimum, Maximum, Magnitude }; // of f, of -f, of |f|

struct TLocated {
    long double X = 0.0L;
    long double Y = 0.0L; // f(X) itself, whatever the objective
    bool Ok = false;      // false when f failed at every point tried
};

enum class TLocateTolerance {
    Conditioned, // the location as far as the values can tell it (about 1e-9 relative)
    LastBit,     // on to the bracket of neighbouring numbers
};

// The lowest point of the objective found inside [a, b] (a < b); places where
// f fails count as infinitely high.
TLocated LocateMinimum(const TAnalysedFunction& f, TObjective objective, long double a, long double b,
                       TLocateTolerance tolerance);

} // namespace curvex
