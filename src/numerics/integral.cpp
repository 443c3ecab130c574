/*
 * Integrates f by adaptive halving: one rule over the whole interval first, then repeated splits
 * of the piece with the largest error estimate. ApplyRule turns an interval into a TSegment,
 * IntegrateAscending keeps the segments in a heap with running totals beside it, and Converged
 * judges those totals. A node where f fails, a sum that is not finite or an exhausted bound leaves
 * through Fail. Integrate puts the bounds in ascending order first and gives the value its sign
 * afterwards.
 */
#include "numerics/integral.h"

#include "engine/x87.h"
#include "numerics/number_digits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace curvex {
namespace {

// Nodes of the 21-point Kronrod rule on [-1, 1] from the outside in (the
// even ones are the 10-point Gauss nodes), with their weights in both rules.
constexpr long double KronrodNodes[11] = {
    0.995657163025808080735527280689002848L,
    0.973906528517171720077964012084452053L,
    0.930157491355708226001207180059508346L,
    0.865063366688984510732096688423493049L,
    0.780817726586416897063717578345042377L,
    0.679409568299024406234327365114873576L,
    0.562757134668604683339000099272694141L,
    0.433395394129247190799265943165784162L,
    0.294392862701460198131126603103865566L,
    0.148874338981631210884826001129719985L,
    0.0L,
};
constexpr long double KronrodWeights[11] = {
    0.0116946388673718742780643960621920484L, 0.0325581623079647274788189724593897606L,
    0.0547558965743519960313813002445801764L, 0.0750396748109199527670431409161900094L,
    0.0931254545836976055350654650833663444L, 0.10938715880229764189921059032580496L,
    0.12349197626206585107795810983107416L,   0.134709217311473325928054001771706833L,
    0.142775938577060080797094273138717061L,  0.147739104901338491374841515972068046L,
    0.149445554002916905664936468389821204L,
};
// GaussWeights[j] belongs to KronrodNodes[2 * j + 1], so the two tables must keep the same
// outside-in order.
constexpr long double GaussWeights[5] = {
    0.0666713443086881375935688098933317929L, 0.149451349150580593145776339657697332L,
    0.219086362515982043995534934228163192L,  0.269266719309996355091226921569469353L,
    0.295524224714752870173892994651338329L,
};

struct TSegment {
    long double A, B, Value, Error, Magnitude; // Magnitude: the rule applied to |f|
    // Ordering by Error makes the standard heap functions keep the worst segment at the front.
    bool operator<(const TSegment& other) const { return Error < other.Error; }
};

// Error 0 means that no run of f failed; Fail then reports NotConverged instead of Failed.
struct TRuleFailure {
    long double X;
    ExprError Error;
};

// The 21-point rule on [a, b]; false with the failure when f fails at a node.
bool ApplyRule(const TAnalysedFunction& f, long double a, long double b, TSegment& segment, TRuleFailure& failure)
{
    const long double half = (b - a) / 2, centre = a + half;
    long double xs[21], ys[21];
    std::int32_t errors[21];
    for (int k = 0; k < 10; ++k) {
        // Mirrored nodes sit side by side, pair k at 2k and 2k + 1, with the centre last; the sums
        // below rely on this layout.
        xs[2 * k] = centre - half * KronrodNodes[k];
        xs[2 * k + 1] = centre + half * KronrodNodes[k];
    }
    xs[20] = centre;
    f.AtEach(xs, ys, errors, 21);
    // The first failure in node order is reported, so the outermost failing node wins, not the
    // leftmost.
    for (int i = 0; i < 21; ++i) {
        if (errors[i] != 0) {
            failure = {xs[i], errors[i]};
            return false;
        }
    }
    long double kronrod = KronrodWeights[10] * ys[20], gauss = 0, magnitude = KronrodWeights[10] * std::fabs(ys[20]);
    for (int k = 0; k < 10; ++k) {
        const long double pair = ys[2 * k] + ys[2 * k + 1];
        kronrod += KronrodWeights[k] * pair;
        magnitude += KronrodWeights[k] * (std::fabs(ys[2 * k]) + std::fabs(ys[2 * k + 1]));
        // Odd k are the Gauss nodes: k = 1 takes GaussWeights[0] and k = 9 takes GaussWeights[4].
        // The centre is not one of them, which is why gauss starts at 0.
        if (k % 2 == 1)
            gauss += GaussWeights[k / 2] * pair;
    }
    segment = {a, b, kronrod * half, std::fabs((kronrod - gauss) * half), magnitude * std::fabs(half)};
    // A sum that overflows returns false with failure untouched, so its Error is still the
    // caller's 0.
    return std::isfinite(segment.Value) && std::isfinite(segment.Magnitude);
}

// A sum of many terms with the rounding of each carried along (Neumaier).
class TCompensatedSum {
public:
    void Add(long double v)
    {
        const long double t = Sum + v;
        // The smaller operand loses its low bits in t, so the larger must be subtracted first to
        // recover them. With Sum = 1e30 and v = 1, t stays 1e30 and the lost 1 goes into Carry.
        Carry += std::fabs(Sum) >= std::fabs(v) ? (Sum - t) + v : (v - t) + Sum;
        Sum = t;
    }
    long double Value() const { return Sum + Carry; }

private:
    long double Sum = 0, Carry = 0;
};

struct TTotals {
    long double Value = 0, Error = 0, Magnitude = 0;
};

TTotals Sum(const std::vector<TSegment>& segments)
{
    TCompensatedSum value, error, magnitude;
    for (const TSegment& s : segments) {
        value.Add(s.Value);
        error.Add(s.Error);
        magnitude.Add(s.Magnitude);
    }
    return {value.Value(), error.Value(), magnitude.Value()};
}

bool Converged(const TTotals& totals)
{
    // The second limit keeps the test reachable when positive and negative parts cancel: Value may
    // be near 0 while Magnitude, and the rounding with it, is not.
    return totals.Error <= std::max(0x1p-63L * std::fabs(totals.Value), 50 * LDBL_EPSILON * totals.Magnitude);
}

TIntegral Fail(const TRuleFailure& failure)
{
    TIntegral result;
    result.Status = failure.Error == 0 ? TIntegralStatus::NotConverged : TIntegralStatus::Failed;
    result.FailedAt = failure.X;
    result.Error = failure.Error;
    return result;
}

TIntegral IntegrateAscending(const TAnalysedFunction& f, long double a, long double b)
{
    TSegment whole;
    TRuleFailure failure{0, 0};
    if (!ApplyRule(f, a, b, whole, failure))
        return Fail(failure);
    std::vector<TSegment> heap{whole}; // the largest error estimate first
    TTotals totals{whole.Value, whole.Error, whole.Magnitude};
    for (int split = 1;; ++split) {
        // The running totals lose what cancels as errors shrink: each decision
        // to stop, and every 64th split, sums the segments afresh.
        if (Converged(totals) || split % 64 == 0) {
            totals = Sum(heap);
            if (Converged(totals))
                break;
        }
        // Each split adds one segment, so this bounds the work as well as the memory.
        if (static_cast<int>(heap.size()) >= MaxIntegralSegments)
            return Fail({0, 0});
        // pop_heap moves the worst segment to the back; its slot is reused for the left half. The
        // right half is appended only after the first push_heap, because push_heap expects all but
        // the last element to form a heap already.
        std::pop_heap(heap.begin(), heap.end());
        const TSegment worst = heap.back();
        const long double mid = worst.A + (worst.B - worst.A) / 2;
        // No number lies strictly between the ends, so the segment cannot be split further.
        if (mid <= worst.A || mid >= worst.B)
            return Fail({0, 0});
        TSegment left, right;
        if (!ApplyRule(f, worst.A, mid, left, failure) || !ApplyRule(f, mid, worst.B, right, failure))
            return Fail(failure);
        heap.back() = left;
        std::push_heap(heap.begin(), heap.end());
        heap.push_back(right);
        std::push_heap(heap.begin(), heap.end());
        totals.Value += left.Value + right.Value - worst.Value;
        totals.Error += left.Error + right.Error - worst.Error;
        totals.Magnitude += left.Magnitude + right.Magnitude - worst.Magnitude;
    }
    // The loop is left only straight after a fresh Sum, so these totals carry no drift from the
    // running updates.
    TIntegral result;
    result.Value = totals.Value;
    result.ErrorEstimate = totals.Error;
    return result;
}

} // namespace

TIntegral Integrate(const TAnalysedFunction& f, long double a, long double b)
{
    // Equal bounds give the default result, Ok with value 0, without running f.
    if (a == b)
        return {};
    TIntegral result = a < b ? IntegrateAscending(f, a, b) : IntegrateAscending(f, b, a);
    // Only the value changes sign; the error estimate is a size and stays as it is.
    if (b < a)
        result.Value = -result.Value;
    x87::ClearFlags();
    return result;
}

std::string IntegralFailureText(const TIntegral& integral)
{
    switch (integral.Status) {
    case TIntegralStatus::Ok: return {};
    case TIntegralStatus::Failed: return ErrorText(integral.Error) + " at x = " + DigitsText(integral.FailedAt, 21);
    case TIntegralStatus::NotConverged: return "The integral does not converge";
    }
    return {};
}

} // namespace curvex
