// Redraw of a 1000 x 1000 polar window with the default grid and 50 curves of
// 360 samples, against the same picture drawn by native code: the grid with one
// QPainter, the curves evaluated directly and drawn as the canvas's polylines.

#include "engine/x87.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/tick_label.h"
#include "platform/canvas.h"
#include "window/draw_label.h"

#include <QGuiApplication>
#include <QPainter>

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace curvex;

constexpr int Side = 1000;
constexpr int CurveCount = 50;
constexpr int Samples = 360;
constexpr long double Zoom = 35.0L;

// Curve k of the 50: r = 2 + sin(k theta) + k / 10, within the default view.
std::string CurveDefinition(int k) { return "2+sin(" + std::to_string(k) + "*theta)+" + std::to_string(k) + "/10"; }

long double CurveRadius(int k, long double theta) { return 2 + x87::Sin(k * theta) + k / 10.0L; }

void BM_RedrawPolar(benchmark::State& state)
{
    TFuncPolarWin window;
    window.InitNewGraph();
    if (state.range(0)) {
        for (int k = 1; k <= CurveCount; ++k) {
            auto object = std::make_unique<TPolarFuncObj>();
            object->Calc().SetFunction(TVarSet::vsPolar, CurveDefinition(k));
            auto settings = object->Settings();
            settings.Samples = Samples;
            settings.Color = window.PickFunctionColor(k - 1);
            object->SetSettings(settings);
            window.AddFunction(std::move(object));
        }
    }
    for (auto _ : state)
        window.RedrawGraph();
}
BENCHMARK(BM_RedrawPolar)->Arg(0)->Arg(1)->ArgName("curves")->Unit(benchmark::kMicrosecond);

// Wide pens: a 2000 x 2000 window, the 50 curves grown to fill it, of 10,000
// samples each at pen width 10.
void BM_RedrawPolarWidePens(benchmark::State& state)
{
    TFuncPolarWin window;
    window.InitNewGraph();
    window.ApplyBitmapSize(2000, 2000);
    for (int k = 1; k <= CurveCount; ++k) {
        auto object = std::make_unique<TPolarFuncObj>();
        object->Calc().SetFunction(TVarSet::vsPolar, "3.5*(" + CurveDefinition(k) + ")");
        auto settings = object->Settings();
        settings.Samples = 10000;
        settings.LineWidth = 10;
        settings.Color = window.PickFunctionColor(k - 1);
        object->SetSettings(settings);
        window.AddFunction(std::move(object));
    }
    for (auto _ : state)
        window.RedrawGraph();
}
BENCHMARK(BM_RedrawPolarWidePens)->Unit(benchmark::kMillisecond);

// The default grid drawn directly: 8 axes from the centre to the edges, a dash
// every 35 pixels across each, each labelled.
struct TDirectGrid {
    struct TDash {
        QLineF Line;
        QPoint LabelAt;
        QString Text;
    };
    std::vector<QLineF> Axes;
    std::vector<TDash> Dashes;
    QFont Font = ToQFont(CreateSystemFont());

    TDirectGrid()
    {
        const QFontMetrics metrics(Font);
        const double mid = Side / 2 - 1;
        for (int a = 0; a < 360; a += 45) {
            const double t = a * M_PI / 180, c = std::cos(t), s = std::sin(t);
            const double reach = (a % 90 == 0 ? 1.0 : std::sqrt(2.0)) * (c >= 0 || s >= 0 ? Side - 1 - mid : mid);
            Axes.emplace_back(mid, mid, mid + c * reach, mid - s * reach);
            for (int k = 1; k * 35 <= reach; ++k) {
                const double x = mid + c * k * 35, y = mid - s * k * 35;
                const QString text = QString::fromStdString(TickLabelText(k, 1));
                Dashes.push_back({QLineF(x + 5 * s, y + 5 * c, x - 5 * s, y - 5 * c),
                                  QPoint(static_cast<int>(x) + 6, static_cast<int>(y) + 6 + metrics.ascent()), text});
            }
        }
    }

    void Draw(QImage& image) const
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(Font);
        painter.drawLines(Axes.data(), static_cast<int>(Axes.size()));
        for (const TDash& dash : Dashes) {
            painter.drawLine(dash.Line);
            painter.drawText(dash.LabelAt, dash.Text);
        }
    }
};

// The limit: the cleared bitmap, the grid drawn directly when asked, and the
// 50 x 361 samples by native code as polylines of the canvas.
void BM_LimitPolar(benchmark::State& state)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    const TDirectGrid grid;
    TCanvas canvas(image);
    std::vector<QPoint> points(Samples + 1);
    for (auto _ : state) {
        image.fill(Qt::white);
        if (state.range(0))
            grid.Draw(image);
        for (int k = 1; k <= CurveCount; ++k) {
            for (int i = 0; i <= Samples; ++i) {
                const long double theta = i / static_cast<long double>(Samples) * 2 * x87::Pi;
                const long double r = CurveRadius(k, theta) * Zoom;
                points[i] = QPoint(x87::RoundToInt(x87::Cos(theta) * r) + Side / 2 - 1,
                                   Side / 2 - 1 - x87::RoundToInt(x87::Sin(theta) * r));
            }
            // Pieces of 128 points, each starting at the last one's end: the
            // canvas strokes these faster than one long polyline.
            for (int first = 0; first < Samples; first += 127)
                canvas.Polyline(points.data() + first, std::min(128, Samples + 1 - first));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LimitPolar)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        // In milliseconds, its unit.
        if (const auto wide = Times.find("BM_RedrawPolarWidePens"); wide != Times.end())
            std::fprintf(out,
                         "\n2000 x 2000, 50 curves of 10,000 samples at pen width 10: %.0f ms, ratio to 500 ms %.2f\n",
                         wide->second, wide->second / 500);
        const auto redraw = Times.find("BM_RedrawPolar/curves:1");
        const auto grid = Times.find("BM_RedrawPolar/curves:0");
        const auto limit = Times.find("BM_LimitPolar/grid:1");
        const auto curves = Times.find("BM_LimitPolar/grid:0");
        if (redraw == Times.end() || limit == Times.end())
            return;
        std::fprintf(out, "\npolar, default grid and 50 curves: %.1f us, limit %.1f us, ratio %.2f\n", redraw->second,
                     limit->second, redraw->second / limit->second);
        // The stricter limit: the window's own grid (faster than the direct
        // one) plus the native curves alone.
        if (grid != Times.end() && curves != Times.end())
            std::fprintf(out, "window's grid %.1f us + native curves %.1f us: ratio %.2f\n", grid->second,
                         curves->second, redraw->second / (grid->second + curves->second));
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
