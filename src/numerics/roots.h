#pragma once

// Roots of a function on an interval, and intersections of two functions as
// the roots of their difference.

#include "numerics/analysed_function.h"

#include <vector>

namespace curvex {

// The most roots one search reports; the rest are left out (Truncated).
inline constexpr int MaxFoundPoints = 1000;

struct TRoots {
    std::vector<long double> X; // ascending
    bool Truncated = false;
};

// Scans [a, b] (either order) in `intervals` steps, brackets every sign change
// between two samples where f ran and refines it without leaving the bracket
// to the neighbouring numbers around the root. A sign change across a pole,
// a jump or a place where f fails is no root: |f| must go to zero. Adds the
// roots that touch zero without crossing it: a minimum of |f| that is zero to
// working precision (below 2^-56 times the median |f| of the samples).
TRoots FindRoots(const TAnalysedFunction& f, long double a, long double b, int intervals);

// A root of f in the bracket [a, b], where fa and fb have opposite signs:
// the end of the final bracket of neighbouring numbers with the smaller |f|.
// False when f fails inside the bracket or does not go to zero there.
bool RefineRoot(const TAnalysedFunction& f, long double a, long double fa, long double b, long double fb,
                long double& root);

struct TIntersection {
    long double X, Y;
};

struct TIntersections {
    std::vector<TIntersection> Points; // ascending X; Y is f at X
    bool Truncated = false;
};

TIntersections FindIntersections(const TFuncCalc& f, const TFuncCalc& g, long double a, long double b, int intervals);

} // namespace curvex
