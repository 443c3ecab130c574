// The 3D wireframe store: generating a full store from three surfaces, and
// projecting it for a new view, each beside a hand-written limit measured in
// the same run; then the candidate sorts of the segments on the nearly sorted
// input a small rotation step gives.

#include "engine/calc_machine.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/line_obj.h"
#include "graph3d/wire_sorter.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace curvex;

constexpr const char* Definitions[] = {"sin(x)*cos(z)", "x^2-z^2", "x*z/2"};

// Three surfaces of 100 x 100 lines at detail 0: 59 400 segments, 30 000 vertices.
struct TFullScene {
    TC3DFuncObj Surfaces[3];
    // A 100 x 100 grid has 100 * 99 segments in each direction, 19 800 a surface and 59 400 for
    // three.
    TFullScene()
    {
        for (int i = 0; i < 3; ++i) {
            TC3DFuncObj& s = Surfaces[i];
            s.Calc().SetFunction(TVarSet::vsXZ, Definitions[i]);
            auto settings = s.Settings();
            settings.Var1Lines = settings.Var2Lines = 100;
            settings.Var1Detail = settings.Var2Detail = 0;
            settings.Var1Lo = settings.Var2Lo = -2.0L;
            settings.Var1Hi = settings.Var2Hi = 2.0L;
            s.SetSettings(settings);
        }
    }
    // All surfaces go into one store, so it is emptied first; otherwise repeated iterations would
    // pile up segments.
    void Generate(TLineObj& store)
    {
        store.Clear();
        for (int i = 0; i < 3; ++i)
            Surfaces[i].GenerateWireframe(i, store);
    }
};

// Sines and cosines in 16.16 fixed point, where 65536 stands for 1.0. The cast truncates: cos 20°
// is 0.93969, stored as 61583. The third angle is fixed at zero, hence the constant cosine 65536
// and sine 0.
TViewTrig TrigOf(double degreesX, double degreesY)
{
    const double x = degreesX * std::numbers::pi / 180;
    const double y = degreesY * std::numbers::pi / 180;
    return {static_cast<std::int32_t>(std::cos(x) * 65536), static_cast<std::int32_t>(std::cos(y) * 65536), 65536,
            static_cast<std::int32_t>(std::sin(x) * 65536), static_cast<std::int32_t>(std::sin(y) * 65536), 0};
}

void BM_GenerateFullStore(benchmark::State& state)
{
    TFullScene scene;
    TLineObj store;
    for (auto _ : state)
        scene.Generate(store);
    // The limit below reports the same counter, which shows whether both runs built equally many
    // segments.
    state.counters["segments"] = store.SegmentCount();
}
BENCHMARK(BM_GenerateFullStore)->Unit(benchmark::kMillisecond);

// The limit: the same evaluations, each grid point once, and the segments of
// the same grid appended to a plain array of point pairs.
void BM_GenerateLimitPlainArray(benchmark::State& state)
{
    TFullScene scene;
    std::vector<std::pair<TWirePoint, TWirePoint>> segments;
    // Room for all 59 400 segments, so no reallocation falls into the timed loop.
    segments.reserve(60000);
    std::vector<TWirePoint> previous(100);
    std::vector<TWirePoint> current(100);
    for (auto _ : state) {
        segments.clear();
        for (TC3DFuncObj& s : scene.Surfaces) {
            // RunCurrentProgram works on the program set in these globals, so they are switched
            // once per surface, before its grid is evaluated.
            CurProgram = s.Calc().Code();
            CurProgramLen = s.Calc().CodeLen();
            for (int r = 0; r < 100; ++r) {
                // Dividing by 99 rather than 100 puts the 100 lines on both edges: r = 0 gives -2
                // and r = 99 gives 2.
                const long double b = s.Settings().Var2Lo + r / 99.0L * (s.Settings().Var2Hi - s.Settings().Var2Lo);
                // The row just finished becomes the previous one without copying. On the first row
                // of a surface it holds old points, which the r > 0 test below keeps out of the
                // segments.
                previous.swap(current);
                for (int c = 0; c < 100; ++c) {
                    const long double a = s.Settings().Var1Lo + c / 99.0L * (s.Settings().Var1Hi - s.Settings().Var1Lo);
                    // The grid coordinates go into variable slots 1 and 2 before the call, and the
                    // value is read from CalcStack[1] after it.
                    CalcVars[1] = a;
                    CalcVars[2] = b;
                    RunCurrentProgram();
                    current[c] = {static_cast<std::int32_t>(a * 65536), static_cast<std::int32_t>(CalcStack[1] * 65536),
                                  static_cast<std::int32_t>(b * 65536)};
                    // Each point links back to its left and upper neighbours where they exist, so
                    // no segment is added twice.
                    if (c > 0)
                        segments.emplace_back(current[c], current[c - 1]);
                    if (r > 0)
                        segments.emplace_back(current[c], previous[c]);
                }
            }
        }
        benchmark::DoNotOptimize(segments.data());
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}
BENCHMARK(BM_GenerateLimitPlainArray)->Unit(benchmark::kMillisecond);

// Each iteration turns the view 3 degrees further: a nearly sorted order.
void BM_ProjectAfterRotationStep(benchmark::State& state)
{
    TFullScene scene;
    TLineObj store;
    scene.Generate(store);
    double angle = 30;
    // This untimed projection leaves the store ordered for 30 degrees, so even the first timed
    // step is a small turn and not a sort from the generated order.
    store.Project(TrigOf(20, angle), 20, 500, 500);
    for (auto _ : state) {
        angle += 3;
        store.Project(TrigOf(20, angle), 20, 500, 500);
    }
}
BENCHMARK(BM_ProjectAfterRotationStep)->Unit(benchmark::kMillisecond);

void BM_ProjectAfterZoomChange(benchmark::State& state)
{
    TFullScene scene;
    TLineObj store;
    scene.Generate(store);
    int zoom = 20;
    store.Project(TrigOf(20, 30), zoom, 500, 500);
    for (auto _ : state) {
        // Alternates between 20 and 21, so each iteration really changes the zoom while the
        // angles, and with them the depths, stay the same.
        zoom = zoom == 20 ? 21 : 20;
        store.Project(TrigOf(20, 30), zoom, 500, 500);
    }
}
BENCHMARK(BM_ProjectAfterZoomChange)->Unit(benchmark::kMillisecond);

void BM_ProjectFreshOrder(benchmark::State& state)
{
    TFullScene scene;
    TLineObj store;
    for (auto _ : state) {
        // Regenerating restores the unsorted order for each projection; the clock is stopped so
        // that this is not counted.
        state.PauseTiming();
        scene.Generate(store);
        state.ResumeTiming();
        store.Project(TrigOf(20, 30), 20, 500, 500);
    }
}
BENCHMARK(BM_ProjectFreshOrder)->Unit(benchmark::kMillisecond);

// Fixed-point product, widened to 64 bits because the raw product overflows 32: 1.5 * 0.5 is 98304
// * 32768 = 3221225472, shifted down to 49152, which is 0.75. With a plain integer as one factor
// the result is a plain integer: Fm(65536, 20) is 20.
inline std::int32_t Fm(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) * b) >> 16);
}

// The limit of a rotation step: the same vertex transform over a plain array,
// the segment depths, and std::sort of those depths in their previous order.
void BM_ProjectLimitTransformAndStdSort(benchmark::State& state)
{
    TFullScene scene;
    TLineObj store;
    scene.Generate(store);
    std::vector<TWireVertex> vertices;
    for (int i = 0; i < store.VertexCount(); ++i)
        vertices.push_back(store.Vertex(i));
    std::vector<std::pair<int, int>> ends; // vertex numbers of each segment
    for (const TWireSegment& s : store.Segments()) {
        // Segments refer to their vertices by pointer, so the numbers are found by comparing
        // addresses. The search visits every vertex for every segment, which is slow but stays
        // outside the timed loop.
        int a = 0, b = 0;
        for (int i = 0; i < store.VertexCount(); ++i) {
            if (&store.Vertex(i) == s.VertexA)
                a = i;
            if (&store.Vertex(i) == s.VertexB)
                b = i;
        }
        ends.emplace_back(a, b);
    }
    // Depth and segment number; each sort starts from the order of the last one.
    std::vector<std::pair<std::int32_t, int>> order;
    for (int i = 0; i < static_cast<int>(ends.size()); ++i)
        order.emplace_back(0, i);
    double angle = 30;
    for (auto _ : state) {
        angle += 3;
        const TViewTrig t = TrigOf(20, angle);
        for (TWireVertex& v : vertices) {
            // Turns about X, then Y, then Z; each step uses the results of the one before, so the
            // order of the lines matters.
            const std::int32_t y1 = Fm(v.Pos.Y, t.CosX) - Fm(v.Pos.Z, t.SinX);
            const std::int32_t z1 = Fm(v.Pos.Y, t.SinX) + Fm(v.Pos.Z, t.CosX);
            const std::int32_t x2 = Fm(v.Pos.X, t.CosY) + Fm(z1, t.SinY);
            // Depth is final after the second turn, since the third one moves points only within
            // the screen plane.
            v.Depth = Fm(z1, t.CosY) - Fm(v.Pos.X, t.SinY);
            const std::int32_t x3 = Fm(x2, t.CosZ) - Fm(y1, t.SinZ);
            const std::int32_t y3 = Fm(t.SinZ, x2) + Fm(y1, t.CosZ);
            // The view is centred on pixel 500, 500. Rows grow downwards, so Y is subtracted: at a
            // factor of 20, a height of 1.0 lands on row 480.
            v.ScreenX = 500 + Fm(x3, 20);
            v.ScreenY = 500 - Fm(y3, 20);
        }
        // The pairs stay in the order of the last sort and only their depths are replaced, looked
        // up through the segment number. That makes the next sort's input nearly sorted.
        for (auto& [depth, segment] : order) {
            const auto& [a, b] = ends[std::size_t(segment)];
            depth = (vertices[std::size_t(a)].Depth + vertices[std::size_t(b)].Depth) >> 1;
        }
        std::sort(order.begin(), order.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_ProjectLimitTransformAndStdSort)->Unit(benchmark::kMillisecond);

// The segments as the store holds them after one view, their depths
// recomputed for a view 3 degrees further: the input of the next sort.
struct TNearlySorted {
    TFullScene Scene;
    // The records in Input point to vertices owned by this store, so both have to live together.
    TLineObj Store;
    std::vector<TWireSegment> Input;
    TNearlySorted()
    {
        Scene.Generate(Store);
        Store.Project(TrigOf(20, 30), 20, 500, 500);
        // Copied between the two projections: after the first the segments are in its order, and
        // the second would rearrange them for the new view.
        Input.assign(Store.Segments().begin(), Store.Segments().end());
        Store.Project(TrigOf(20, 33), 20, 500, 500); // moves the vertex depths on
        for (TWireSegment& s : Input)
            s.Depth = (s.VertexA->Depth + s.VertexB->Depth) >> 1;
    }
};

// Orders by depth, then by function index. Segments equal in both may end up either way round, so
// the candidates can differ in such ties and still pass the check.
bool Before(const TWireSegment& l, const TWireSegment& r)
{
    return l.Depth < r.Depth || (l.Depth == r.Depth && l.FuncIndex < r.FuncIndex);
}

template <class Sort> void RunSortCandidate(benchmark::State& state, Sort sort)
{
    // Built on the first call and outside the timed loop. Each lambda has its own type and so its
    // own instantiation of this template with its own data.
    static TNearlySorted data;
    std::vector<TWireSegment> work;
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place, so the input is restored before each iteration; otherwise all
        // but the first would sort data already in order.
        work = data.Input;
        state.ResumeTiming();
        sort(work);
        benchmark::DoNotOptimize(work.data());
    }
    // Checks the result of the last iteration, so that a candidate that does not sort reports an
    // error.
    if (!std::is_sorted(work.begin(), work.end(), Before))
        state.SkipWithError("not sorted");
}

// The shell-type sort with repeated passes per gap, over the records.
void BM_SortGapPasses(benchmark::State& state)
{
    RunSortCandidate(state, [](std::vector<TWireSegment>& s) {
        const std::size_t n = s.size();
        // Each gap is repeated until a pass exchanges nothing. The last gap is 1, where such a
        // pass proves all neighbours, and so the whole array, in order. For 59 400 segments the
        // first gap is 29 700; with fewer than two there is no pass.
        for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
            bool exchanged = true;
            while (exchanged) {
                exchanged = false;
                for (std::size_t i = 0; i + gap < n; ++i)
                    if (Before(s[i + gap], s[i])) {
                        std::swap(s[i], s[i + gap]);
                        exchanged = true;
                    }
            }
        }
    });
}
BENCHMARK(BM_SortGapPasses)->Unit(benchmark::kMillisecond);

void BM_SortInsertion(benchmark::State& state)
{
    RunSortCandidate(state, [](std::vector<TWireSegment>& s) {
        for (std::size_t i = 1; i < s.size(); ++i) {
            // A copy, because the shifting below overwrites s[i]. The work grows with the distance
            // the records have to move, so a nearly sorted input favours this method.
            const TWireSegment item = s[i];
            std::size_t j = i;
            for (; j > 0 && Before(item, s[j - 1]); --j)
                s[j] = s[j - 1];
            s[j] = item;
        }
    });
}
BENCHMARK(BM_SortInsertion)->Unit(benchmark::kMillisecond);

void BM_SortStdSortRecords(benchmark::State& state)
{
    RunSortCandidate(state, [](std::vector<TWireSegment>& s) { std::sort(s.begin(), s.end(), Before); });
}
BENCHMARK(BM_SortStdSortRecords)->Unit(benchmark::kMillisecond);

void BM_SortStdStableSortRecords(benchmark::State& state)
{
    RunSortCandidate(state, [](std::vector<TWireSegment>& s) { std::stable_sort(s.begin(), s.end(), Before); });
}
BENCHMARK(BM_SortStdStableSortRecords)->Unit(benchmark::kMillisecond);

// Keys of depth, function and position sorted with std::sort, then one gather.
void BM_SortStdSortKeys(benchmark::State& state)
{
    // Both buffers live outside the lambda, so their memory is reused between iterations.
    std::vector<std::uint64_t> keys;
    std::vector<TWireSegment> out;
    RunSortCandidate(state, [&](std::vector<TWireSegment>& s) {
        keys.resize(s.size());
        // The key holds the depth from bit 24 up, the function index in bits 16 to 23 and the
        // position in the low 16. Flipping the sign bit makes negative depths sort first as
        // unsigned numbers: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000. The position must stay
        // below 65536, which 59 400 segments do.
        for (std::size_t i = 0; i < s.size(); ++i)
            keys[i] =
                std::uint64_t(std::uint32_t(s[i].Depth) ^ 0x80000000u) << 24 | std::uint64_t(s[i].FuncIndex) << 16 | i;
        std::sort(keys.begin(), keys.end());
        out.resize(s.size());
        // The low 16 bits tell where each record was, so every record is copied just once, into
        // its final place.
        for (std::size_t i = 0; i < s.size(); ++i)
            out[i] = s[keys[i] & 0xFFFF];
        s.swap(out);
    });
}
BENCHMARK(BM_SortStdSortKeys)->Unit(benchmark::kMillisecond);

// The store's own sort.
void BM_SortWireSorter(benchmark::State& state)
{
    // Kept across iterations, so anything the sorter holds on to between calls is reused.
    TWireSorter sorter;
    RunSortCandidate(state, [&](std::vector<TWireSegment>& s) { sorter.Sort(s); });
}
BENCHMARK(BM_SortWireSorter)->Unit(benchmark::kMillisecond);

// Each figure beside its limit; each candidate sort beside the store's own,
// whose time is the limit column there.
class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        // Both names are tested with count first, because operator[] would insert a zero time for
        // a benchmark that did not run. A ratio below 1 means the figure beat its limit.
        const auto ratio = [&](const char* label, const std::string& figure, const std::string& limit) {
            if (Times.count(figure) && Times.count(limit))
                std::fprintf(out, "%-34s %9.3f ms  limit %9.3f ms  ratio %5.2f\n", label, Times[figure], Times[limit],
                             Times[figure] / Times[limit]);
        };
        std::fprintf(out, "\n");
        ratio("generation of the full store", "BM_GenerateFullStore", "BM_GenerateLimitPlainArray");
        const std::pair<const char*, const char*> projections[] = {
            {"projection after a rotation step", "AfterRotationStep"},
            {"projection after a zoom change", "AfterZoomChange"},
            {"projection from a fresh order", "FreshOrder"}};
        // The names are completed to the registered ones, such as "BM_ProjectAfterRotationStep".
        // All three are held against the limit of a rotation step.
        for (const auto& [label, name] : projections)
            ratio(label, std::string("BM_Project") + name, "BM_ProjectLimitTransformAndStdSort");
        for (const char* sort : {"GapPasses", "Insertion", "StdSortRecords", "StdStableSortRecords", "StdSortKeys"})
            ratio((std::string("sort ") + sort).c_str(), std::string("BM_Sort") + sort, "BM_SortWireSorter");
    }
};

} // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks<RatioReporter>(argc, argv); }
