#pragma once

// The samples the root and extremum searches start from: f at count + 1
// evenly spaced abscissas from a to b, both ends included.

#include "numerics/analysed_function.h"

#include <cstdint>
#include <vector>

namespace curvex {

// Intervals of the scan the batch tool and a dialog without a window use.
inline constexpr int DenseScanIntervals = 100000;
// The most intervals a scan takes, whatever the caller asks for.
inline constexpr int MaxScanIntervals = 1000000;

struct TSampleScan {
    std::vector<long double> X, Y;
    std::vector<std::int32_t> Error;

    bool Valid(int i) const { return Error[i] == 0; }
    int Last() const { return static_cast<int>(X.size()) - 1; }
};

// intervals is clamped to 1..MaxScanIntervals; a > b is scanned from b to a.
TSampleScan ScanFunction(const TAnalysedFunction& f, long double a, long double b, int intervals);

// The median of |f| over the valid samples (0 without any): the scale that
// tells a value that is zero to working precision.
long double TypicalMagnitude(const TSampleScan& scan);

} // namespace curvex
