// PNG encoding of a 1000 x 1000 graph picture (axes, ticks, 50 curves, 40
// filled rectangles) by the program's encoder, against the size of the same
// picture as an 8-bit palette PNG packed as tightly as Qt's writer packs it.

#include "graph2d/func_2d_win.h"
#include "platform/png_encoder.h"
#include "window/draw_label.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace curvex;

// Encodes one picture with two PNG writers and compares the sizes of the results. Picture draws it
// through a 2D window, and SharedPicture keeps it so that both benchmarks encode the same pixels.
// Each benchmark leaves its file size in the counter "bytes"; RatioReporter collects these by run
// name, while its base class keeps the times.
QImage Picture()
{
    TFunc2DWin window;
    window.InitNewGraph();
    for (int k = 1; k <= 50; ++k) {
        auto object = std::make_unique<TFunc2DObj>();
        object->Calc().SetFunction(TVarSet::vsX, "cos(" + std::to_string(k) + "*x/7)*" + std::to_string(k) + "/5");
        auto settings = object->Settings();
        settings.Color = window.PickFunctionColor(k - 1);
        object->SetSettings(settings);
        window.AddFunction(std::move(object));
    }
    for (int i = 0; i < 40; ++i) {
        // Ten columns by four rows: i = 13 lands at x = 30 + 3 * 95 = 315, y = 700 + 70 = 770.
        const int x = 30 + (i % 10) * 95, y = 700 + (i / 10) * 70;
        auto label = CreateLabel(LabelCodeRectangle);
        label->SetPoints(x, y, x + 60, y + 50);
        window.Labels().Append(std::move(label));
        // The fill starts at the rectangle's centre. Remainders 0 and 1 both give 0, so the last
        // field takes the values 0 and 2 to 7.
        window.AppendFillRecord({x + 30, y + 25, clRed, static_cast<std::uint8_t>(i % 8 == 1 ? 0 : i % 8)});
    }
    window.RedrawGraph();
    return window.Image();
}

// Built at the first call, which comes from a benchmark and so after main has made the
// QGuiApplication that drawing text needs.
const QImage& SharedPicture()
{
    static const QImage picture = Picture();
    return picture;
}

void BM_EncodePng(benchmark::State& state)
{
    const QImage& picture = SharedPicture();
    QByteArray out;
    for (auto _ : state) {
        EncodePng(picture, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

// The reference: the picture as an exact 8-bit palette image, written at
// Qt's strongest compression.
void BM_PackedPalettePng(benchmark::State& state)
{
    const QImage& picture = SharedPicture();
    // Reading lines as QRgb requires 32-bit pixels. The palette copy is exact only while the
    // distinct colours fit the 256 entries of an indexed image.
    std::set<QRgb> colors;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        colors.insert(line, line + picture.width());
    }
    const QList<QRgb> table(colors.begin(), colors.end());
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    QByteArray out;
    for (auto _ : state) {
        // Each pass starts from an empty array, so the size read after the loop is that of one
        // file.
        out.clear();
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // For PNG, Qt takes quality as compression effort: 0 packs hardest and loses nothing.
        writer.setQuality(0);
        writer.write(indexed);
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PackedPalettePng)->Unit(benchmark::kMillisecond);

class RatioReporter : public bench::TRatioReporter {
public:
    // Notes the sizes, then passes the runs on; without the base call no times would be kept and
    // nothing printed.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (const auto found = run.counters.find("bytes"); found != run.counters.end())
                Bytes[run.run_name.str()] = found->second;
        }
        bench::TRatioReporter::ReportRuns(runs);
    }

protected:
    void PrintRatios(std::FILE* out) override
    {
        const auto ours = Bytes.find("BM_EncodePng"), packed = Bytes.find("BM_PackedPalettePng");
        const auto time = Times.find("BM_EncodePng");
        // The summary needs both sizes and the encoder's time, so a filtered run prints none.
        if (ours == Bytes.end() || packed == Bytes.end() || time == Times.end())
            return;
        std::fprintf(out,
                     "\nPNG of 1000 x 1000: %.0f bytes in %.2f ms (goal 10 ms), packed palette PNG %.0f bytes, "
                     "size ratio %.3f (goal 1.05)\n",
                     ours->second, time->second, packed->second, ours->second / packed->second);
    }

private:
    std::map<std::string, double> Bytes;
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform when constructed; "offscreen"
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
