#include "numerics/extrema.h"

#include "engine/x87.h"
#include "numerics/minimise.h"
#include "numerics/roots.h"
#include "numerics/sample_scan.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

// How far a refined extremum may pass its sample, in units of the sample's
// rise to the higher neighbour; a parabola passes it by less than one.
constexpr long double MaxOvershoot = 4;

// Sample i is a minimum of sign * f among its neighbours: lower than the one
// before, not higher than the one after (so a flat top counts once).
bool IsSampleMinimum(const TSampleScan& scan, int i, long double sign)
{
    if (!scan.Valid(i - 1) || !scan.Valid(i) || !scan.Valid(i + 1))
        return false;
    const long double left = sign * scan.Y[i - 1], mid = sign * scan.Y[i], right = sign * scan.Y[i + 1];
    return mid < left && mid <= right;
}

bool Refine(const TAnalysedFunction& f, const TSampleScan& scan, int i, TExtremumKind kind, TExtremum& found)
{
    const long double sign = kind == TExtremumKind::Minimum ? 1 : -1;
    const TLocated at = LocateMinimum(f, kind == TExtremumKind::Minimum ? TObjective::Minimum : TObjective::Maximum,
                                      scan.X[i - 1], scan.X[i + 1], TLocateTolerance::Conditioned);
    if (!at.Ok)
        return false;
    const long double mid = sign * scan.Y[i];
    const long double rise = std::fmax(sign * scan.Y[i - 1], sign * scan.Y[i + 1]) - mid;
    const long double value = sign * at.Y;
    if (value > mid || mid - value > MaxOvershoot * rise)
        return false;
    found = {kind, at.X, at.Y};
    return true;
}

} // namespace

TExtrema FindExtrema(const TAnalysedFunction& f, long double a, long double b, int intervals)
{
    const TSampleScan scan = ScanFunction(f, a, b, intervals);
    TExtrema result;
    for (int i = 1; i < scan.Last(); ++i) {
        for (const TExtremumKind kind : {TExtremumKind::Minimum, TExtremumKind::Maximum}) {
            if (!IsSampleMinimum(scan, i, kind == TExtremumKind::Minimum ? 1 : -1))
                continue;
            TExtremum found;
            if (!Refine(f, scan, i, kind, found))
                continue;
            if (static_cast<int>(result.Points.size()) == MaxFoundPoints) {
                result.Truncated = true;
                x87::ClearFlags();
                return result;
            }
            result.Points.push_back(found);
        }
    }
    // Refined points of close neighbours may pass each other.
    std::stable_sort(result.Points.begin(), result.Points.end(),
                     [](const TExtremum& p, const TExtremum& q) { return p.X < q.X; });
    x87::ClearFlags();
    return result;
}

} // namespace curvex
