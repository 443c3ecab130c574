// Redraw of a 2D Cartesian window (background, axes, ticks, labels) against
// the same picture drawn directly with one QPainter.

#include "engine/func_calc.h"
#include "engine/x87.h"
#include "engine/x87_run.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/tick_label.h"
#include "window/draw_label.h"

#include <QGuiApplication>
#include <QPainter>

#include "curves_50.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace curvex;

// Times the redraw of a 2D window in several set-ups: empty at two sizes, with 50 curves, and with
// 200 labels and fills. Beside them run yardsticks that draw comparable pictures directly,
// evaluate the curves by other means, or flood a whole bitmap. Windows, compiled definitions and
// label texts are prepared before each timed loop, so the loops hold only the repeated work.
// RatioReporter pairs the results by their full names, including the argument suffix, so a renamed
// benchmark or argument silently loses its line in the report.
void BM_Redraw2D(benchmark::State& state)
{
    TFunc2DWin window;
    window.InitNewGraph();
    // Size 1000 is measured on the window as InitNewGraph leaves it; only other sizes are applied.
    if (state.range(0) != 1000)
        window.ApplyBitmapSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.RedrawGraph();
}
BENCHMARK(BM_Redraw2D)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The limit: clear, two axes, the ticks and their labels with one QPainter.
void BM_DirectPainter(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    QImage image(side, side, QImage::Format_RGB32);
    // For side 1000 this is 499, which leaves 499 pixels before the axis and 500 after it.
    const int mid = side / 2 - 1;
    const QFont font = ToQFont(CreateSystemFont());
    const QFontMetrics metrics(font);
    struct TTick {
        int Column;
        std::string Text;
        int Width;
    };
    std::vector<TTick> ticks;
    // Ticks stand 35 pixels apart, and the integer divisions keep them inside the image. For side
    // 1000, k runs from -14 to 14, which puts the outermost columns at 9 and 989.
    for (int k = -(mid / 35); k <= (side - 1 - mid) / 35; ++k) {
        if (k == 0)
            continue;
        const std::string text = TickLabelText(k, 1);
        // Text and width are worked out here, so the timed loop only draws.
        ticks.push_back({mid + 35 * k, text, metrics.horizontalAdvance(QString::fromLatin1(text.c_str()))});
    }
    for (auto _ : state) {
        // A new painter for each pass starts with default settings, so pen and font must be set
        // again every time.
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawLine(0, mid, side - 1, mid);
        painter.drawLine(mid, 0, mid, side - 1);
        const int height = metrics.height();
        for (const TTick& tick : ticks) {
            painter.drawLine(tick.Column, mid - 5, tick.Column, mid + 5);
            // drawText expects the baseline, so the ascent is added to put the top of the text 6
            // pixels below the axis; half the width centres it on the tick.
            painter.drawText(tick.Column - tick.Width / 2, mid + 6 + metrics.ascent(),
                             QString::fromLatin1(tick.Text.c_str()));
            // Mirrors the column about the centre: k = 3 has column 604 and so row 998 - 604 =
            // 394, above the middle, where positive y belongs.
            const int row = 2 * mid - tick.Column; // the y tick at the same distance
            painter.drawLine(mid - 5, row, mid + 5, row);
            painter.drawText(mid + 6, row - height / 2 + metrics.ascent(), QString::fromLatin1(tick.Text.c_str()));
        }
    }
}
BENCHMARK(BM_DirectPainter)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The argument is the fix-up switch that AddCurves stores in the settings of each curve; the
// curves themselves are the same in both runs.
void BM_Redraw50Curves(benchmark::State& state)
{
    TFunc2DWin window;
    window.InitNewGraph();
    bench::AddCurves(window, state.range(0) != 0);
    for (auto _ : state)
        window.RedrawGraph();
}
BENCHMARK(BM_Redraw50Curves)->Arg(0)->Arg(1)->ArgName("fixup")->Unit(benchmark::kMicrosecond);

// The limit: the same 50 x 1000 values by native code, and their polylines
// drawn by the canvas's fastest path, onto a cleared bitmap.
void BM_Limit50Curves(benchmark::State& state)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    TCanvas canvas(image);
    std::vector<QPoint> points(1000);
    for (auto _ : state) {
        image.fill(Qt::white);
        for (int k = 1; k <= bench::CurveCount; ++k) {
            for (int j = 0; j < 1000; ++j) {
                // Column 499 is x = 0 and 35 columns make a unit. For k = 1, column 534 gives x =
                // 1, y = 1.841 and -y * 35 = -64.45, which rounds to -64 and lands on row 435.
                const long double x = (j - 499) / 35.0L;
                const long double y = x87::Sin(k * x) + x / k;
                points[j] = QPoint(j, x87::RoundToInt(-y * 35) + 499);
            }
            canvas.Polyline(points.data(), 1000);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Limit50Curves)->Unit(benchmark::kMicrosecond);

// The limit with the compiled definitions run by the register path's column
// batch instead of native code: what the evaluation alone adds to it.
void BM_Limit50CurvesOnRegisters(benchmark::State& state)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    TCanvas canvas(image);
    std::vector<QPoint> points(1000);
    std::vector<TFuncCalc> calcs(bench::CurveCount);
    // The text must stay the same as in AddCurves, or this run would evaluate other curves than
    // the window draws. Compiling happens here, outside the timing.
    for (int k = 1; k <= bench::CurveCount; ++k)
        calcs[k - 1].SetFunction(TVarSet::vsX, "sin(" + std::to_string(k) + "*x)+x/" + std::to_string(k));
    // The batch works on at most this many columns at a time, and the three arrays below are sized
    // to match. 1000 columns make seven full batches and one of 104.
    constexpr int chunk = 128;
    long double ys[chunk];
    std::int32_t rows[chunk], errors[chunk];
    TX87Columns job;
    // Zoom and the output arrays stay the same for the whole run; only First and Count change from
    // batch to batch.
    job.Zoom = 35;
    job.Ys = ys;
    job.Rows = rows;
    job.Errors = errors;
    for (auto _ : state) {
        image.fill(Qt::white);
        for (const TFuncCalc& calc : calcs) {
            CurProgram = calc.Code();
            CurProgramLen = calc.CodeLen();
            for (int first = 0; first < 1000; first += chunk) {
                // Columns are counted from the one at x = 0, so the first batch starts at -499 and
                // the second at -371.
                job.First = first - 499;
                // The last batch starts at 896 and has only 104 columns left; a full count would
                // write past the end of points below.
                job.Count = std::min(chunk, 1000 - first);
                // The program is passed as a range whose second pointer is one past its last
                // instruction.
                CurvexRunOnX87Columns(CurProgram, CurProgram + CurProgramLen, CalcVars, &X87BatchContext, &job);
                // The values are rounded to rows exactly as in the native limit, so the two runs
                // differ in the evaluation and not in what is drawn.
                for (int i = 0; i < job.Count; ++i)
                    points[first + i] = QPoint(first + i, x87::RoundToInt(-ys[i] * 35) + 499);
            }
            canvas.Polyline(points.data(), 1000);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Limit50CurvesOnRegisters)->Unit(benchmark::kMicrosecond);

// 200 rectangles with a fill inside each (38 x 38 pixels flooded), on the
// default window; the figure beside it is the same window without them.
void BM_Redraw200LabelsAndFills(benchmark::State& state)
{
    TFunc2DWin window;
    window.InitNewGraph();
    if (state.range(0)) {
        for (int i = 0; i < 200; ++i) {
            // Twenty columns by ten rows at a pitch of 48 pixels: i = 45 lands at x = 20 + 5 * 48
            // = 260, y = 20 + 2 * 48 = 116. The boxes are 40 pixels wide, so 8 pixels lie between
            // neighbours.
            const int x = 20 + (i % 20) * 48, y = 20 + (i / 20) * 48;
            auto label = CreateLabel(LabelCodeRectangle);
            label->SetPoints(x, y, x + 40, y + 40);
            window.Labels().Append(std::move(label));
            // The fill starts at the centre of its rectangle; even and odd labels alternate
            // between the values 5 and 0.
            window.AppendFillRecord({x + 20, y + 20, clRed, static_cast<std::uint8_t>(i % 2 ? 0 : 5)});
        }
    }
    for (auto _ : state)
        window.RedrawGraph();
}
BENCHMARK(BM_Redraw200LabelsAndFills)->Arg(0)->Arg(1)->ArgName("with")->Unit(benchmark::kMicrosecond);

// Each pass floods the whole bitmap again because the colours swap: red over white, then white
// over red. The third argument names the colour the bitmap has at that moment, so it must always
// be the opposite of the brush. With a fixed brush, only the first pass would find anything to
// change.
void BM_FloodWholeBitmap(benchmark::State& state)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(image);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    bool red = false;
    for (auto _ : state) {
        canvas.SetBrushColor(red ? clWhite : clRed);
        canvas.FloodFill(500, 500, red ? clRed : clWhite);
        red = !red;
    }
}
BENCHMARK(BM_FloodWholeBitmap)->Unit(benchmark::kMicrosecond);

class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        std::fprintf(out, "\n%-6s %12s %12s %8s\n", "size", "redraw us", "direct us", "ratio");
        // The part after the slash comes from ArgName and Arg in the registration.
        const auto plain = Times.find("BM_Redraw200LabelsAndFills/with:0");
        const auto with = Times.find("BM_Redraw200LabelsAndFills/with:1");
        const auto flood = Times.find("BM_FloodWholeBitmap");
        // The difference of the two redraws is the cost of the labels and fills alone. With 900 us
        // against 600 us and a flood of 300 us, the share is 300 us and the ratio 1.00.
        if (plain != Times.end() && with != Times.end() && flood != Times.end())
            std::fprintf(out,
                         "200 labels and 200 fills: %.1f us, without them %.1f us, their share %.1f us, "
                         "one flood of the whole bitmap %.1f us, ratio %.2f (goal 1.0)\n",
                         with->second, plain->second, with->second - plain->second, flood->second,
                         (with->second - plain->second) / flood->second);
        // One limit serves both fix-up settings and the register run, since it draws the same 50
        // curves each time.
        const auto limit = Times.find("BM_Limit50Curves");
        for (const char* fixUp : {"0", "1"}) {
            const auto redraw = Times.find(std::string("BM_Redraw50Curves/fixup:") + fixUp);
            if (redraw != Times.end() && limit != Times.end())
                std::fprintf(out, "50 curves, fix-up %s: %.1f us, limit %.1f us, ratio %.2f\n", fixUp, redraw->second,
                             limit->second, redraw->second / limit->second);
        }
        const auto registers = Times.find("BM_Limit50CurvesOnRegisters");
        if (registers != Times.end() && limit != Times.end())
            std::fprintf(out, "50 curves evaluated on the register path, drawn as the limit: %.1f us, ratio %.2f\n",
                         registers->second, registers->second / limit->second);
        // BM_Redraw2D and BM_DirectPainter are registered without an argument name, so their
        // suffix is the bare size.
        for (const char* size : {"1000", "2000"}) {
            const auto redraw = Times.find(std::string("BM_Redraw2D/") + size);
            const auto direct = Times.find(std::string("BM_DirectPainter/") + size);
            if (redraw != Times.end() && direct != Times.end())
                std::fprintf(out, "%-6s %12.1f %12.1f %8.2f\n", size, redraw->second, direct->second,
                             redraw->second / direct->second);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which chooses its platform on construction. The
    // object then lives until the benchmarks have finished, as their fonts and text drawing depend
    // on it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
