#pragma once

// Interior local minima and maxima of a function on an interval.

#include "numerics/analysed_function.h"

#include <vector>

namespace curvex {

enum class TExtremumKind { Minimum, Maximum };

struct TExtremum {
    TExtremumKind Kind;
    long double X, Y;
};

struct TExtrema {
    std::vector<TExtremum> Points; // ascending X
    bool Truncated = false;        // more than MaxFoundPoints (roots.h)
};

// Scans [a, b] (either order) in `intervals` steps; each sample lower (or
// higher) than both its neighbours, all three where f ran, is refined by
// Brent's minimisation between the neighbours: the value to a few units in
// the last place, the location as far as the values tell it. A refined value
// that runs away from the samples (a pole between them) is no extremum; nor
// are the ends of the interval.
TExtrema FindExtrema(const TAnalysedFunction& f, long double a, long double b, int intervals);

} // namespace curvex
