#include "numerics/roots.h"

#include "engine/x87.h"
#include "numerics/minimise.h"
#include "numerics/sample_scan.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace curvex {
namespace {

constexpr int MaxRefineSteps = 20000;
// |f| at the refined root against the samples of its bracket: a root brings
// it down by far more than this, a jump or a pole does not.
constexpr long double RootDrop = 1.0L / 16;
// A minimum of |f| at most this times the samples' median |f| touches zero.
constexpr long double TouchTolerance = 0x1p-56L;

bool OppositeSigns(long double u, long double v) { return (u < 0 && v > 0) || (u > 0 && v < 0); }

// The next point of a bisection that also halves the binary exponent when
// both ends have one sign and lie far apart, so that a root near zero is
// reached in a bounded number of steps.
long double Midpoint(long double a, long double b)
{
    if (a >= 0 && b > 4 * a)
        return std::sqrt(std::max(a, LDBL_TRUE_MIN)) * std::sqrt(b);
    if (b <= 0 && a < 4 * b)
        return -(std::sqrt(std::max(-b, LDBL_TRUE_MIN)) * std::sqrt(-a));
    return a + (b - a) / 2;
}

} // namespace

bool RefineRoot(const TAnalysedFunction& f, long double a, long double fa, long double b, long double fb,
                long double& root)
{
    const long double startSize = std::max(std::fabs(fa), std::fabs(fb));
    // Illinois steps while they halve the bracket every two steps; otherwise
    // one bisection step.
    long double checkpoint = b - a;
    bool bisect = false;
    int kept = 0; // the end the last step kept: -1 a, 1 b
    for (int step = 0; step < MaxRefineSteps; ++step) {
        const long double mid = Midpoint(a, b);
        if (mid <= a || mid >= b)
            break;
        long double x = mid;
        if (!bisect) {
            const long double secant = b - fb * ((b - a) / (fb - fa));
            if (secant > a && secant < b)
                x = secant;
        }
        long double fx;
        if (!f.At(x, fx)) {
            x87::ClearFlags();
            return false;
        }
        if (fx == 0) {
            root = x;
            return true;
        }
        if (OppositeSigns(fa, fx)) {
            b = x;
            fb = fx;
            fa = kept == -1 ? fa / 2 : fa;
            kept = -1;
        } else {
            a = x;
            fa = fx;
            fb = kept == 1 ? fb / 2 : fb;
            kept = 1;
        }
        bisect = false;
        if (step % 2 == 1) {
            bisect = b - a > checkpoint / 2;
            checkpoint = b - a;
        }
    }
    // The Illinois halving changed the kept end's value: measure both again.
    long double ya, yb;
    if (!f.At(a, ya) || !f.At(b, yb))
        return false;
    root = std::fabs(ya) <= std::fabs(yb) ? a : b;
    x87::ClearFlags();
    return std::min(std::fabs(ya), std::fabs(yb)) <= RootDrop * startSize;
}

namespace {

class TRootCollector {
public:
    TRootCollector(const TAnalysedFunction& f, const TSampleScan& scan)
        : F(f), Scan(scan), Touch(TouchTolerance * TypicalMagnitude(scan))
    {
    }

    void CollectAll()
    {
        const int last = Scan.Last();
        for (int i = 0; i <= last; ++i) {
            if (Scan.Valid(i) && Scan.Y[i] == 0)
                Add(Scan.X[i]);
            if (i < last)
                CollectCrossing(i);
            if (i > 0 && i < last)
                CollectTouch(i);
        }
        CollectEnd(0, 1);
        CollectEnd(last, last - 1);
    }

    TRoots Result()
    {
        std::sort(Roots.begin(), Roots.end());
        TRoots result;
        for (const long double x : Roots) {
            // One root found twice, from a bracket and from a touch or an end.
            if (!result.X.empty() && x - result.X.back() <= 8 * Ulp(x))
                continue;
            if (static_cast<int>(result.X.size()) == MaxFoundPoints) {
                result.Truncated = true;
                break;
            }
            result.X.push_back(x);
        }
        return result;
    }

private:
    static long double Ulp(long double x) { return std::max(std::fabs(x) * LDBL_EPSILON, LDBL_TRUE_MIN); }

    void Add(long double x)
    {
        // Far more candidates than can be reported: f is zero on whole stretches.
        if (Roots.size() < 4 * static_cast<std::size_t>(MaxFoundPoints))
            Roots.push_back(x == 0 ? 0.0L : x);
    }

    void CollectCrossing(int i)
    {
        if (!Scan.Valid(i) || !Scan.Valid(i + 1) || !OppositeSigns(Scan.Y[i], Scan.Y[i + 1]))
            return;
        long double root;
        if (RefineRoot(F, Scan.X[i], Scan.Y[i], Scan.X[i + 1], Scan.Y[i + 1], root))
            Add(root);
    }

    // |f| dips at sample i without a change of sign around it.
    void CollectTouch(int i)
    {
        if (!Scan.Valid(i - 1) || !Scan.Valid(i) || !Scan.Valid(i + 1) || Scan.Y[i] == 0)
            return;
        const long double left = Scan.Y[i - 1], mid = Scan.Y[i], right = Scan.Y[i + 1];
        if ((mid > 0) != (left > 0) || (mid > 0) != (right > 0) || left == 0 || right == 0)
            return;
        if (!(std::fabs(mid) < std::fabs(left) && std::fabs(mid) <= std::fabs(right)))
            return;
        const TLocated low =
            LocateMinimum(F, TObjective::Magnitude, Scan.X[i - 1], Scan.X[i + 1], TLocateTolerance::LastBit);
        if (low.Ok && std::fabs(low.Y) <= Touch)
            Add(low.X);
    }

    // A root on the end of the interval, just inside or outside the scan.
    void CollectEnd(int end, int next)
    {
        if (next < 0 || next > Scan.Last() || !Scan.Valid(end) || !Scan.Valid(next))
            return;
        if (std::fabs(Scan.Y[end]) <= Touch && std::fabs(Scan.Y[end]) < std::fabs(Scan.Y[next]))
            Add(Scan.X[end]);
    }

    const TAnalysedFunction& F;
    const TSampleScan& Scan;
    const long double Touch;
    std::vector<long double> Roots;
};

} // namespace

TRoots FindRoots(const TAnalysedFunction& f, long double a, long double b, int intervals)
{
    const TSampleScan scan = ScanFunction(f, a, b, intervals);
    TRootCollector collector(f, scan);
    collector.CollectAll();
    x87::ClearFlags();
    return collector.Result();
}

TIntersections FindIntersections(const TFuncCalc& f, const TFuncCalc& g, long double a, long double b, int intervals)
{
    const TRoots roots = FindRoots(TAnalysedFunction(f, g), a, b, intervals);
    const TAnalysedFunction first(f);
    TIntersections result;
    result.Truncated = roots.Truncated;
    for (const long double x : roots.X) {
        long double y;
        if (first.At(x, y))
            result.Points.push_back({x, y});
    }
    return result;
}

} // namespace curvex
