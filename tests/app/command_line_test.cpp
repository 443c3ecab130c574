// The program's command line as main() reads it, and the files it names
// opening in the frame with every kind registered.

#include "app/gui_start.h"
#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "scripted_prompt.h"
#include "shell/main_form.h"
#include "window/graph_window_view.h"
#include "window/window_kind.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace curvex {
namespace {

// Builds an argument array as main() gets it, with the program's name first. The strings are taken
// by value so that the parser has writable characters that outlive the call.
TGuiCommandLine Parse(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    // By reference, since pointers into a copy would dangle after each round.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return ParseGuiCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, NamesTheFilesOrEndsTheProgram)
{
    using TFiles = std::vector<std::string>;
    // Exit is empty when the program should go on, 0 when help or version ends it, and 2 when the
    // line is refused. Files are written as typed, and the loop makes them absolute.
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        TFiles Files;
        std::optional<int> Exit;
        bool Reset;
    } cases[] = {
        {"none", {"curvex"}, {}, std::nullopt, false},
        {"two files, in order", {"curvex", "b.cxf", "a.cxf"}, {"b.cxf", "a.cxf"}, std::nullopt, false},
        {"Qt's options are no files",
         {"curvex", "-platform", "offscreen", "a.cxf", "-style", "Fusion", "--reverse"},
         {"a.cxf"},
         std::nullopt,
         false},
        {"a name like an option after --", {"curvex", "--", "-odd.cxf"}, {"-odd.cxf"}, std::nullopt, false},
        {"absolute already", {"curvex", "/tmp/x/../a.cxf"}, {"/tmp/x/../a.cxf"}, std::nullopt, false},
        {"reset", {"curvex", "--reset-settings", "a.cxf"}, {"a.cxf"}, std::nullopt, true},
        {"an unknown option", {"curvex", "a.cxf", "--frobnicate"}, {}, 2, false},
        {"an unknown letter", {"curvex", "-x"}, {}, 2, false},
        {"an option without its value", {"curvex", "a.cxf", "-style"}, {}, 2, false},
        {"an unknown option beside help", {"curvex", "--frobnicate=1", "--help"}, {}, 2, false},
        {"help", {"curvex", "a.cxf", "-h"}, {"a.cxf"}, 0, false},
        {"version", {"curvex", "--version"}, {}, 0, false},
    };
    for (const auto& c : cases) {
        const TGuiCommandLine line = Parse(c.Arguments);
        EXPECT_EQ(line.ExitStatus, c.Exit) << c.Name;
        // For a refused line only the status is compared; its files and reset flag are left open.
        if (!line.ExitStatus || *line.ExitStatus == 0) {
            // Named from the current folder.
            TFiles files;
            // A relative "b.cxf" gets the current folder in front, while "/tmp/x/../a.cxf" stays
            // as it is, with its ".." kept.
            for (const std::string& file : c.Files)
                files.push_back(QFile::encodeName(QDir::current().absoluteFilePath(file.c_str())).toStdString());
            EXPECT_EQ(line.Files, files) << c.Name;
            EXPECT_EQ(line.ResetSettings, c.Reset) << c.Name;
        }
    }
}

// What main() does with the files named: each opens in a window, and a file
// that cannot be opened is named in its message.
TEST(CommandLine, TwoFilesGiveTwoWindowsAndAMissingThirdNamesItself)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
    // The third path is never written, so opening it must fail.
    const std::string cartesian = path("cartesian.cxf"), polar = path("polar.cxf"), missing = path("missing.cxf");
    TWindowSettings settings;
    TMainForm form(settings);
    // Comes before the kinds are looked up below, whose result is used without a null check.
    RegisterWindowViews(form);
    for (const auto& [file, code] : {std::pair{cartesian, Cartesian2DKind().Code}, {polar, PolarKind().Code}}) {
        std::unique_ptr<TFuncWinAncestor> window = FindWindowKind(code)->NewWindow();
        window->InitNewGraph();
        ASSERT_TRUE(window->SaveGraphToFile(file));
    }
    form.show();
    testing::TScriptedPrompt prompt;
    // The expected message must be set before the files are opened. It starts with the full path,
    // which is how the user learns which file failed.
    prompt.Expect(missing + ":\nError Opening File\nNo such file or directory", TMsgResult::Abort);
    // Goes through the parser, so the platform option and its value must be dropped and the three
    // files kept in order. The missing one is last, after both good files.
    form.Maker().OpenGraphFiles(Parse({"curvex", "-platform", "offscreen", cartesian, polar, missing}).Files);
    prompt.VerifyAllShown();
    // Fatal, as the views are then read by index, in the order the files were named.
    ASSERT_EQ(form.WindowCount(), 2);
    EXPECT_EQ(form.Views().at(0)->Window().FileName(), cartesian);
    EXPECT_EQ(form.Views().at(1)->Window().FileName(), polar);
    // The kind comes from the file's content, as nothing on the command line tells it.
    EXPECT_EQ(form.Views().at(1)->Window().KindEntry().Code, PolarKind().Code);
    // Done before the form goes out of scope, so that no window closes as modified.
    for (TGraphWindowView* view : form.Views())
        view->Window().SetModified(false);
}

} // namespace
} // namespace curvex
