// The largest font sizes a file can hold, on a 2000 x 2000 graph with curves
// and a long text label: the batch tool opens and draws it in a bounded peak
// of memory, measured on the whole process by the kernel, not by a clock.

#include "graph2d/func_2d_obj.h"
#include "graph2d/func_2d_win.h"
#include "window/draw_label.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curvex {
namespace {

// The peak resident size of the program run with arguments, in megabytes, or
// -1 when it did not exit with status 0.
long PeakRssMbOf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024;
}

TEST(BoundedMemory, HugeFontsOnALargeGraphOpenAndDrawUnder200Mb)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory makes the figure meaningless";
#endif
    QTemporaryDir dir;
    const std::string path = dir.filePath("huge-fonts.cxf").toStdString();
    {
        TFunc2DWin window;
        window.MutableLabelFont().Size = 32767;
        window.ApplyBitmapSize(2000, 2000);
        for (const char* definition : {"sin(x)/x", "x^2/10", "tan(x)"}) {
            auto function = std::make_unique<TFunc2DObj>();
            ASSERT_TRUE(function->Calc().SetFunction(TVarSet::vsX, definition));
            window.AddFunction(std::move(function));
        }
        auto label = CreateLabel(LabelCodeText);
        auto& text = static_cast<TDrawText&>(*label);
        TFontSpec font = text.TextFont();
        font.Size = 32767;
        text.SetTextFont(font);
        text.SetText(std::string(250, 'W'));
        window.Labels().Append(std::move(label));
        ASSERT_TRUE(window.SaveGraphToFile(path));
    }
    const std::string picture = dir.filePath("huge-fonts.png").toStdString();
    for (const auto& command : {std::vector<std::string>{CURVEX_BATCH, "info", path},
                                std::vector<std::string>{CURVEX_BATCH, "render", path, picture}}) {
        const long peak = PeakRssMbOf(command);
        SCOPED_TRACE(command[1]);
        ASSERT_GE(peak, 0);
        EXPECT_LT(peak, 200);
        RecordProperty(command[1] + "_peak_rss_mb", std::to_string(peak));
        std::printf("curvex-batch %s: peak RSS %ld MB\n", command[1].c_str(), peak);
    }
}

} // namespace
} // namespace curvex
