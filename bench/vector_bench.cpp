// Writing a 2D window of 50 curves as a vector picture (SVG, PDF) against
// writing it as PNG, the way Save As Bitmap File and curvex-batch do: the SVG
// must stay under 1 MB and take under 3 times the PNG's time.

#include "graph2d/func_2d_win.h"
#include "platform/vector_export.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "curves_50.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace curvex;

// The bytes of each format's last file, for the table.
std::map<std::string, qint64> FileSizes;

// The graph is set up and drawn once before the timed loop, so an iteration costs just the export.
// Each pass overwrites the same file in the temporary folder, and a failed write marks the run
// with an error. The name serves both as the file extension and as the key into FileSizes.
void WriteFormat(benchmark::State& state, TImageFormat format, const char* name)
{
    TFunc2DWin window;
    window.InitNewGraph();
    bench::AddCurves(window, false);
    window.RedrawGraph();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QString("curves.") + name).toStdString();
    for (auto _ : state)
        if (!window.WritePictureFile(path, format, "failed"))
            state.SkipWithError("the picture was not written");
    // The size has to be read before dir goes out of scope, because QTemporaryDir deletes its
    // folder then.
    FileSizes[name] = QFileInfo(QString::fromStdString(path)).size();
}

void BM_WritePng50Curves(benchmark::State& state) { WriteFormat(state, TImageFormat::Png, "png"); }
void BM_WriteSvg50Curves(benchmark::State& state) { WriteFormat(state, TImageFormat::Svg, "svg"); }
void BM_WritePdf50Curves(benchmark::State& state) { WriteFormat(state, TImageFormat::Pdf, "pdf"); }
// Times VectorPicture() alone, without encoding or disk access; the shape count is consumed so
// that the recording is not optimized away.
void BM_Record50Curves(benchmark::State& state)
{
    TFunc2DWin window;
    window.InitNewGraph();
    bench::AddCurves(window, false);
    window.RedrawGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.VectorPicture().ShapeCount());
}
BENCHMARK(BM_Record50Curves)->Unit(benchmark::kMillisecond);
void BM_EncodeSvg50(benchmark::State& state)
{
    TFunc2DWin window;
    window.InitNewGraph();
    bench::AddCurves(window, false);
    window.RedrawGraph();
    // Recorded once outside the loop, which leaves the encoding as the only timed work.
    const TVectorPicture picture = window.VectorPicture();
    QByteArray out;
    for (auto _ : state)
        EncodeSvg(picture, window.Image().rect(), "x", out);
}
BENCHMARK(BM_EncodeSvg50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng50Curves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSvg50Curves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePdf50Curves)->Unit(benchmark::kMillisecond);

class RatioReporter : public bench::TRatioReporter {
protected:
    void PrintRatios(std::FILE* out) override
    {
        std::fprintf(out, "\n%-7s %10s %10s %9s %11s %11s\n", "format", "ms", "png ms", "ratio", "kB", "png kB");
        const auto png = Times.find("BM_WritePng50Curves");
        for (const char* name : {"svg", "pdf"}) {
            // Rebuilds the name of the benchmark function: "svg" gives 'S' plus "vg", so
            // "BM_WriteSvg50Curves". Renaming a function without changing this drops its row.
            std::string run = std::string("BM_Write") + char(name[0] - 'a' + 'A') + (name + 1) + "50Curves";
            const auto vector = Times.find(run);
            // A benchmark that was filtered out has no time, so its row is left out.
            if (vector == Times.end() || png == Times.end())
                continue;
            std::fprintf(out, "%-7s %10.1f %10.1f %9.2f %11.1f %11.1f\n", name, vector->second, png->second,
                         vector->second / png->second, FileSizes[name] / 1024.0, FileSizes["png"] / 1024.0);
        }
        std::fprintf(out, "limits: svg ratio 3.00, svg 1024.0 kB\n");
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
