/*
 * Samples f over an interval in one AtEach call, and takes the median size of the valid samples.
 */
#include "numerics/sample_scan.h"

#include <algorithm>
#include <cmath>

namespace curvex {

TSampleScan ScanFunction(const TAnalysedFunction& f, long double a, long double b, int intervals)
{
    if (a > b)
        std::swap(a, b);
    const int n = std::clamp(intervals, 1, MaxScanIntervals);
    TSampleScan scan;
    scan.X.resize(n + 1);
    scan.Y.resize(n + 1);
    scan.Error.resize(n + 1);
    const long double step = (b - a) / n;
    for (int i = 0; i < n; ++i)
        scan.X[i] = a + i * step;
    // a + n * step may miss b by rounding, so the last abscissa is set exactly.
    scan.X[n] = b;
    f.AtEach(scan.X.data(), scan.Y.data(), scan.Error.data(), n + 1);
    return scan;
}

long double TypicalMagnitude(const TSampleScan& scan)
{
    std::vector<long double> sizes;
    sizes.reserve(scan.X.size());
    for (int i = 0; i <= scan.Last(); ++i)
        if (scan.Valid(i))
            sizes.push_back(std::fabs(scan.Y[i]));
    if (sizes.empty())
        return 0.0L;
    // An even count takes the upper of the two middle sizes: index 2 of 4.
    const auto middle = sizes.begin() + sizes.size() / 2;
    std::nth_element(sizes.begin(), middle, sizes.end());
    return *middle;
}

} // namespace curvex
