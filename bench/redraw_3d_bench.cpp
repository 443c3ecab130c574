// Redraw of a 3D Cartesian window holding a full store (three surfaces of
// 100 x 100 lines), after a rotation step and after a zoom step, against the
// limit: the same vertices projected, the depths sorted with std::sort and
// the same segments drawn with a plain Bresenham on the image bits, without
// axes, labels or occlusion.

#include "graph3d/c3d_func_obj.h"
#include "graph3d/func_3d_win.h"
#include "ratio_reporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace curvex;

// A 1000 x 1000 window at a view that shows the whole wireframe.
void Fill(TFunc3DWin& window)
{
    window.InitNewGraph();
    window.MutableView() = {30, 20, 10, 150};
    const char* definitions[] = {"sin(3x)*cos(3y)/2", "x*y", "(x^2-y^2)/2"};
    for (const char* definition : definitions) {
        auto surface = std::make_unique<TC3DFuncObj>();
        auto settings = surface->Settings();
        // The same variable set is given to SetFunction below, so the definition is compiled for
        // the variables the surface supplies.
        settings.DepVar = TVarSet::vsXY;
        settings.Var1Lines = settings.Var2Lines = 100;
        settings.Var1Detail = settings.Var2Detail = 0;
        // The settings are a local copy, so the changes reach the surface only through this call.
        surface->SetSettings(settings);
        surface->Calc().SetFunction(TVarSet::vsXY, definition);
        window.AppendFunction(std::move(surface));
    }
}

// The sign alternates, so the view swings between two positions instead of drifting, and the time
// does not depend on how many passes are run. The timed work is whatever Rotate does; the loop
// makes no redraw call of its own.
void BM_Redraw3DAfterRotation(benchmark::State& state)
{
    TFunc3DWin window;
    Fill(window);
    int sign = 1;
    for (auto _ : state) {
        window.Rotate(TAxis3D::X, sign);
        sign = -sign;
    }
    state.counters["segments"] = window.WireStore().SegmentCount();
}
BENCHMARK(BM_Redraw3DAfterRotation)->Unit(benchmark::kMillisecond);

// Zooming in and out in turn keeps the scale near its start, where an unbroken run of one
// direction would change the picture being timed.
void BM_Redraw3DAfterZoom(benchmark::State& state)
{
    TFunc3DWin window;
    Fill(window);
    bool in = true;
    for (auto _ : state) {
        if (in)
            window.ZoomIn();
        else
            window.ZoomOut();
        in = !in;
    }
}
BENCHMARK(BM_Redraw3DAfterZoom)->Unit(benchmark::kMillisecond);

// Product of two numbers of which at least one has 16 fraction bits (65536 stands for 1). It is
// formed in 64 bits because it can exceed 32, and the shift drops one set of fraction bits. With a
// plain integer as the other factor the result is a plain integer: 2.5 is 163840, and Fm(163840,
// 150) = 375.
std::int32_t Fm(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>((std::int64_t{a} * b) >> 16); }

// The limit's own copy of the wireframe: vertex positions and segment ends as indices.
struct TPlainWire {
    // Each vertex is held once. Ends has indices into this vector, and Colors runs parallel to
    // Ends.
    std::vector<TWirePoint> Points;
    std::vector<std::pair<int, int>> Ends;
    std::vector<int> Colors;
};

// Segments that share a vertex point to the same object, so the address serves as its identity.
// Segments A-B and B-C become the pairs (0, 1) and (1, 2) over three points. The result holds no
// pointers into the window.
TPlainWire Copy(const TFunc3DWin& window)
{
    TPlainWire wire;
    std::map<const TWireVertex*, int> index;
    for (const TWireSegment& s : window.WireStore().Segments()) {
        for (const TWireVertex* v : {s.VertexA, s.VertexB}) {
            // The number offered is the current count of points, which is the place push_back then
            // gives the vertex. A vertex already in the map keeps its old number.
            if (index.emplace(v, static_cast<int>(wire.Points.size())).second)
                wire.Points.push_back(v->Pos);
        }
        wire.Ends.emplace_back(index[s.VertexA], index[s.VertexB]);
        wire.Colors.push_back(static_cast<int>(ToRgb32(window.WireStore().FuncColors()[s.FuncIndex])));
    }
    return wire;
}

// Draws both end points and works in every direction. From (0, 0) to (3, 1) the error starts at 3
// - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
void Line(std::uint32_t* bits, int stride, int side, int x0, int y0, int x1, int y1, std::uint32_t color)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int e = dx + dy;
    for (;;) {
        // Clipping is done per pixel: points outside are stepped over but not written, so a line
        // that leaves the image keeps its exact course inside it.
        if (x0 >= 0 && x0 < side && y0 >= 0 && y0 < side)
            bits[y0 * stride + x0] = color;
        if (x0 == x1 && y0 == y1)
            return;
        // Both tests use the error from before the step, so one turn can move in x and y together.
        const int e2 = 2 * e;
        if (e2 >= dy) {
            e += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            e += dx;
            y0 += sy;
        }
    }
}

// sort = false: a zoom step, where the order stays.
void Limit(benchmark::State& state, bool sort)
{
    TFunc3DWin window;
    Fill(window);
    const TPlainWire wire = Copy(window);
    QImage image(1000, 1000, QImage::Format_RGB32);
    std::vector<int> sx(wire.Points.size()), sy(wire.Points.size()), depth(wire.Points.size());
    std::vector<std::pair<int, int>> order(wire.Ends.size()); // depth, segment
    // The segments start in the store's order. Without sorting they stay so, and the depth in each
    // pair remains 0.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {0, static_cast<int>(i)};
    // The angles stay fixed during the run, so their sines and cosines are taken once, outside the
    // timing.
    const TViewTrig t = ViewTrig3D(window.View());
    int zoom = window.View().Zoom;
    for (auto _ : state) {
        // Switching between 150 and 155 gives every pass new screen positions.
        zoom = zoom == 150 ? 155 : 150;
        image.fill(0xFFFFFFFFu);
        for (std::size_t i = 0; i < wire.Points.size(); ++i) {
            const TWirePoint& p = wire.Points[i];
            // Turns about X, then Y, then Z, each using the results of the one before. The depth
            // is complete after the second turn, since a turn about Z leaves it unchanged.
            const int y1 = Fm(p.Y, t.CosX) - Fm(p.Z, t.SinX), z1 = Fm(p.Y, t.SinX) + Fm(p.Z, t.CosX);
            const int x2 = Fm(p.X, t.CosY) + Fm(z1, t.SinY);
            depth[i] = Fm(z1, t.CosY) - Fm(p.X, t.SinY);
            const int x3 = Fm(x2, t.CosZ) - Fm(y1, t.SinZ), y3 = Fm(t.SinZ, x2) + Fm(y1, t.CosZ);
            // The zoom is a plain integer, so Fm yields whole pixels from the centre at 500. Rows
            // grow downwards, hence the minus for y.
            sx[i] = 500 + Fm(x3, zoom);
            sy[i] = 500 - Fm(y3, zoom);
        }
        if (sort) {
            // A segment's depth is the mean of its two ends. It comes first in the pair, so the
            // sort goes by depth and settles ties by segment number; segments of greater depth are
            // drawn later, over the others.
            for (auto& [d, s] : order)
                d = (depth[wire.Ends[s].first] + depth[wire.Ends[s].second]) >> 1;
            std::sort(order.begin(), order.end());
        }
        auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
        // Line indexes whole pixels, so the stride is converted from bytes to pixels of four
        // bytes.
        const int stride = static_cast<int>(image.bytesPerLine() / 4);
        for (const auto& [d, s] : order) {
            const auto [a, b] = wire.Ends[s];
            Line(bits, stride, 1000, sx[a], sy[a], sx[b], sy[b], static_cast<std::uint32_t>(wire.Colors[s]));
        }
        benchmark::DoNotOptimize(bits);
    }
}

void BM_LimitAfterRotation(benchmark::State& state) { Limit(state, true); }
BENCHMARK(BM_LimitAfterRotation)->Unit(benchmark::kMillisecond);

void BM_LimitAfterZoom(benchmark::State& state) { Limit(state, false); }
BENCHMARK(BM_LimitAfterZoom)->Unit(benchmark::kMillisecond);

// Each redraw beside its limit.
class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        // The strings must match the registered benchmark names: a row whose names are not both
        // found in Times is left out without a message. The goal is only printed beside the ratio,
        // not enforced.
        const struct {
            const char* Step;
            const char* Redraw;
            const char* Limit;
            double Goal;
        } rows[] = {{"rotation", "BM_Redraw3DAfterRotation", "BM_LimitAfterRotation", 1.2},
                    {"zoom", "BM_Redraw3DAfterZoom", "BM_LimitAfterZoom", 1.2}};
        std::fprintf(out, "\n%-10s %10s %10s %8s %6s\n", "after", "redraw ms", "limit ms", "ratio", "goal");
        for (const auto& row : rows) {
            const auto redraw = Times.find(row.Redraw), limit = Times.find(row.Limit);
            if (redraw != Times.end() && limit != Times.end())
                std::fprintf(out, "%-10s %10.2f %10.2f %8.2f %6.1f\n", row.Step, redraw->second, limit->second,
                             redraw->second / limit->second, row.Goal);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable while the application object is constructed, so it has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
