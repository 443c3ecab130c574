#pragma once

// Google Benchmark's own reporter, as its flags choose it (--benchmark_format
// and the rest), with each run's time kept for a table of ratios that a
// subclass prints after the reporter's output: on standard output after the
// console format, on standard error after JSON or CSV so that those stay
// readable by other programs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace curvex::bench {

class TRatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return Inner->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                Times[run.run_name.str()] = run.GetAdjustedRealTime();
        Inner->ReportRuns(runs);
    }
    void Finalize() override
    {
        Inner->Finalize();
        std::cout.flush();
        std::cerr.flush();
        PrintRatios(dynamic_cast<benchmark::ConsoleReporter*>(Inner) ? stdout : stderr);
    }

protected:
    virtual void PrintRatios(std::FILE* out) = 0;
    // The adjusted real time of each run by name, the mean of repetitions.
    std::map<std::string, double> Times;

private:
    // The reporter is made after benchmark::Initialize, which reads the flags.
    benchmark::BenchmarkReporter* Inner = benchmark::CreateDefaultDisplayReporter();
};

// A benchmark program's run: its flags read, then every benchmark they select
// reported through a Reporter (made after the flags, as it needs them).
template <class Reporter> int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace curvex::bench
