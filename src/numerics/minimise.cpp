/*
 * Shrinks a bracket around the lowest point found so far, with parabolic steps where they can be
 * trusted to shrink and golden-section steps otherwise. TObjectiveFunction reduces the three
 * objectives to one minimisation, ParabolicStep proposes a step, and LocateMinimum accepts or
 * replaces it and updates the bracket. Each point carries f beside the objective, so the result
 * can return f itself.
 */
#include "numerics/minimise.h"

#include "engine/x87.h"

#include <cfloat>
#include <cmath>

namespace curvex {
namespace {

constexpr int MaxSteps = 400;

class TObjectiveFunction {
public:
    TObjectiveFunction(const TAnalysedFunction& f, TObjective objective) : F(f), Objective(objective) {}

    long double operator()(long double x, long double& y) const
    {
        if (!F.At(x, y))
            return HUGE_VALL;
        switch (Objective) {
        case TObjective::Minimum: return y;
        case TObjective::Maximum: return -y;
        case TObjective::Magnitude: return std::fabs(y);
        }
        return y;
    }

private:
    const TAnalysedFunction& F;
    TObjective Objective;
};

struct TPoint {
    long double X, G, Y; // abscissa, objective, f
};

// The parabola through x, w and v gives the step (p / q); false when it is
// unusable. r is the step before the last.
bool ParabolicStep(const TPoint& x, const TPoint& w, const TPoint& v, long double& p, long double& q)
{
    // An infinite objective, from a failed run, would turn p and q into NaN.
    if (!std::isfinite(x.G) || !std::isfinite(w.G) || !std::isfinite(v.G))
        return false;
    const long double r = (x.X - w.X) * (x.G - v.G);
    q = (x.X - v.X) * (x.G - w.G);
    p = (x.X - v.X) * q - (x.X - w.X) * r;
    q = 2 * (q - r);
    // Makes q non-negative, so the caller can multiply its bounds by q without reversing them. For
    // G = X * X at x = 1, w = 3, v = -2, p = -60 and q = 60: a step of -1 to the minimum at 0.
    if (q > 0)
        p = -p;
    else
        q = -q;
    return true;
}

} // namespace

TLocated LocateMinimum(const TAnalysedFunction& f, TObjective objective, long double a, long double b,
                       TLocateTolerance tolerance)
{
    const TObjectiveFunction g(f, objective);
    const long double golden = (3 - std::sqrt(5.0L)) / 2;
    // Near a smooth minimum f changes with the square of the distance, so steps below the square
    // root of the epsilon hardly show in its values.
    const long double relTol = tolerance == TLocateTolerance::LastBit ? LDBL_EPSILON : std::sqrt(LDBL_EPSILON);
    const long double absTol = tolerance == TLocateTolerance::LastBit ? LDBL_TRUE_MIN : LDBL_EPSILON * (b - a);
    TPoint x;
    x.X = a + golden * (b - a);
    x.G = g(x.X, x.Y);
    TPoint w = x, v = x;
    long double d = 0, e = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        const long double m = a + (b - a) / 2;
        const long double tol = relTol * std::fabs(x.X) + absTol, tol2 = 2 * tol;
        // Stops once both ends lie within tol2 of x, or when no number is left between a and b.
        if (std::fabs(x.X - m) <= tol2 - (b - a) / 2 || m <= a || m >= b)
            break;
        long double p = 0, q = 0;
        const long double before = e;
        bool parabolic = false;
        if (std::fabs(e) > tol && ParabolicStep(x, w, v, p, q)) {
            e = d;
            // A parabola must stay inside the bracket and move less than half the step before
            // last; q = 0 fails here too.
            parabolic = std::fabs(p) < std::fabs(q * before / 2) && p > q * (a - x.X) && p < q * (b - x.X);
        }
        if (parabolic) {
            d = p / q;
            const long double u = x.X + d;
            if (u - a < tol2 || b - u < tol2)
                d = x.X < m ? tol : -tol;
        } else {
            e = (x.X < m ? b : a) - x.X;
            d = golden * e;
        }
        TPoint u;
        u.X = x.X + (std::fabs(d) >= tol ? d : d > 0 ? tol : -tol);
        // A step of at least tol can reach an end; m was checked above to lie strictly inside.
        if (u.X <= a || u.X >= b)
            u.X = m;
        u.G = g(u.X, u.Y);
        if (u.G <= x.G) {
            (u.X < x.X ? b : a) = x.X;
            v = w;
            w = x;
            x = u;
        } else {
            (u.X < x.X ? a : b) = u.X;
            // While w still coincides with x, any new point takes its place, so that three
            // distinct points build up.
            if (u.G <= w.G || w.X == x.X) {
                v = w;
                w = u;
            } else if (u.G <= v.G || v.X == x.X || v.X == w.X) {
                v = u;
            }
        }
    }
    x87::ClearFlags();
    return {x.X, x.Y, std::isfinite(x.G)};
}

} // namespace curvex
