// Engine evaluation speed against hand-written native code with the same x87
// routines, and the compile time of a long definition.

#include "engine/compiler.h"
#include "engine/func_calc.h"
#include "engine/x87.h"
#include "engine/x87_run.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace curvex;
using namespace curvex::x87;

// Times five definitions run by the engine against the same expressions in native C++, over one
// shared set of 1000 arguments, and also times the compilation of a 250-character text. The
// entries of Cases drive everything: main registers an engine and a native benchmark for each, and
// RatioReporter looks their times up again under the same names. The "BM_Engine/" and "BM_Native/"
// prefixes must therefore agree in both places. Both loops sum their results and hand the sum to
// DoNotOptimize, so that the evaluation cannot be dropped as unused.
constexpr int SampleCount = 1000;

// Even steps from -10 to 10 with both ends included: i = 0 gives -10 and i = 999 gives 10. The
// vector is built on the first call, which both loops make before their timing starts.
const std::vector<long double>& Samples()
{
    static const std::vector<long double> xs = [] {
        std::vector<long double> v(SampleCount);
        for (int i = 0; i < SampleCount; ++i)
            v[i] = -10.0L + 20.0L * i / (SampleCount - 1);
        return v;
    }();
    return xs;
}

// The machine's power rules, written natively.
inline long double NativePow(long double a, long double b)
{
    // The base is tested before the exponent, so 0^0 gives 0 and not 1.
    if (a == 0.0L)
        return 0.0L;
    if (b == 0.0L)
        return 1.0L;
    if (a > 0.0L)
        return Exp(b * Ln(a));
    // An exponent is even when its half has no fraction. For (-2)^2 the half is 1 and the result
    // is 4; for (-2)^3 it is 1.5, so the last line returns -8.
    if (Frac(b / 2.0L) == 0.0L)
        return Exp(b * Ln(Abs(a)));
    return -Exp(b * Ln(Abs(a)));
}

inline long double NativeTan(long double x)
{
    long double s, c;
    SinCos(x, s, c);
    return s / c;
}

long double NativeE1(long double x) { return Sin(x); }
long double NativeE2(long double x) { return NativePow(x, 2.0L) + 3.0L * x - 5.0L; }
long double NativeE3(long double x) { return Sin(x) * NativePow(x, 2.0L) + Cos(3.0L * x); }
long double NativeE4(long double x) { return Sqrt(Abs(x)) + Ln(x * x + 1.0L) / (1.0L + Exp(-x)); }
long double NativeE5(long double x) { return NativeTan(x); }

// Native is a finished instance of BM_Native, because its template argument has to be a constant
// at compile time.
struct TCase {
    const char* Definition;
    void (*Native)(benchmark::State&);
};

// The native loop with the expression inlined, as hand-written code would be.
template <long double (*F)(long double)> void BM_Native(benchmark::State& state)
{
    const auto& xs = Samples();
    for (auto _ : state) {
        long double sum = 0.0L;
        for (const long double x : xs)
            sum += F(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SampleCount);
}

// Each definition restates the NativeE function beside it; change the two together, or the ratio
// compares different work.
const std::map<std::string, TCase> Cases = {
    {"E1", {"SIN(X)", BM_Native<NativeE1>}},
    {"E2", {"X^2+3*X-5", BM_Native<NativeE2>}},
    {"E3", {"SIN(X)*X^2+COS(3*X)", BM_Native<NativeE3>}},
    {"E4", {"SQRT(ABS(X))+LN(X*X+1)/(1+EXP(-X))", BM_Native<NativeE4>}},
    {"E5", {"TAN(X)", BM_Native<NativeE5>}},
};

void BM_Engine(benchmark::State& state, const TCase& c)
{
    TFuncCalc calc;
    if (!calc.SetFunction(TVarSet::vsX, c.Definition)) {
        state.SkipWithError("does not compile");
        return;
    }
    const auto& xs = Samples();
    std::vector<long double> ys(SampleCount);
    std::vector<std::int32_t> errors(SampleCount);
    for (auto _ : state) {
        // The run takes its program from these two globals and not from an argument, so they must
        // be set before the call.
        CurProgram = calc.Code();
        CurProgramLen = calc.CodeLen();
        // As the 2D plot evaluates its columns.
        RunCurrentProgramAtEach(xs.data(), ys.data(), errors.data(), SampleCount);
        long double sum = 0.0L;
        for (int i = 0; i < SampleCount; ++i) {
            // Only values with error code 0 enter the sum.
            if (errors[i] == 0)
                sum += ys[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SampleCount);
}

void BM_Compile250(benchmark::State& state)
{
    std::string text = "SIN(X)*X^2+COS(3*X)-SQRT(ABS(X))+LN(X*X+1)/(1+EXP(-X))";
    // The text starts at 54 characters and each term adds 43: 97, 140, 183, 226. The reserve of 45
    // exceeds a term, so the resize below only pads with spaces and never cuts one.
    while (text.size() + 45 <= 250)
        text += "+ARCTAN(X/2)*(X-1.5)^3-2*PI*TANH(X)/(1+X*X)";
    text.resize(250, ' ');
    for (auto _ : state) {
        std::unique_ptr<TCalcInstr[]> code;
        int len = 0;
        benchmark::DoNotOptimize(CompileExpression(text, std::vector<std::string>{"X"}, code, len));
    }
}
BENCHMARK(BM_Compile250)->Unit(benchmark::kMicrosecond);

// Prints each engine figure beside its native limit.
class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        std::fprintf(out, "\n%-4s %12s %12s %8s\n", "case", "engine ns", "native ns", "ratio");
        for (const auto& [name, c] : Cases) {
            // Testing with count first keeps operator[] from inserting zero times for benchmarks
            // that a filter left out.
            if (!Times.count("BM_Engine/" + name) || !Times.count("BM_Native/" + name))
                continue;
            // Times holds microseconds for a pass over all samples, so 20 us becomes 20 * 1000 /
            // 1000 = 20 ns a value.
            const double engine = Times["BM_Engine/" + name] * 1e3 / SampleCount;
            const double native = Times["BM_Native/" + name] * 1e3 / SampleCount;
            std::fprintf(out, "%-4s %12.1f %12.1f %8.2f   %s\n", name.c_str(), engine, native, engine / native,
                         c.Definition);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    for (const auto& [name, c] : Cases) {
        benchmark::RegisterBenchmark(("BM_Engine/" + name).c_str(), BM_Engine, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Native/" + name).c_str(), c.Native)->Unit(benchmark::kMicrosecond);
    }
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
