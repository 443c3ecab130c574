// The root scan of a 2D window: sin(x) over the 1000 columns of the default
// view, every root refined to the last bit, against its goal of 5 ms; and the
// same scan written directly over the x87 sine, as the native figure.

#include "engine/x87.h"
#include "numerics/roots.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using namespace curvex;

constexpr int Columns = 1000;
// The default view: 35 pixels a unit, column 499 on x = 0.
constexpr long double From = -499 / 35.0L, To = 500 / 35.0L;
constexpr double GoalMicroseconds = 5000;

void BM_RootScan(benchmark::State& state)
{
    TFuncCalc sine;
    sine.SetFunction(TVarSet::vsX, "sin(x)");
    const TAnalysedFunction f(sine);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRoots(f, From, To, Columns - 1));
}
BENCHMARK(BM_RootScan)->Unit(benchmark::kMicrosecond);

// Bisection on the x87 sine down to neighbouring numbers at each change of sign.
void BM_NativeRootScan(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<long double> roots;
        const long double step = (To - From) / (Columns - 1);
        long double x0 = From, y0 = x87::Sin(x0);
        for (int i = 1; i < Columns; ++i) {
            const long double x1 = From + i * step, y1 = x87::Sin(x1);
            if ((y0 < 0) != (y1 < 0)) {
                long double a = x0, b = x1, fa = y0;
                for (long double m = a + (b - a) / 2; m > a && m < b; m = a + (b - a) / 2) {
                    const long double fm = x87::Sin(m);
                    ((fm < 0) == (fa < 0) ? a : b) = m;
                }
                roots.push_back(a);
            }
            x0 = x1;
            y0 = y1;
        }
        benchmark::DoNotOptimize(roots);
    }
}
BENCHMARK(BM_NativeRootScan)->Unit(benchmark::kMicrosecond);

class RatioReporter : public bench::TRatioReporter {
    void PrintRatios(std::FILE* out) override
    {
        if (!Times.count("BM_RootScan"))
            return;
        const double scan = Times["BM_RootScan"];
        std::fprintf(out, "\n%-10s %12s %12s %12s %8s\n", "case", "scan us", "native us", "goal us", "of goal");
        std::fprintf(out, "%-10s %12.1f %12.1f %12.0f %8.3f   sin(x), %d columns\n", "roots", scan,
                     Times.count("BM_NativeRootScan") ? Times["BM_NativeRootScan"] : 0.0, GoalMicroseconds,
                     scan / GoalMicroseconds, Columns);
    }
};

} // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks<RatioReporter>(argc, argv); }
