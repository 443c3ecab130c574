// Makes every picture of the manual and the README from the program itself:
// its main window, menus, dialogs and graph windows driven as a user would,
// and curvex-batch for the pictures of its commands. Run by
// scripts/make-screenshots.
//
//   curvex-screenshots FOLDER [NAME...]   writes NAME.png (all without names) into FOLDER
//   curvex-screenshots --list             prints the names, one a line

#include "platform/prompt.h"
#include "platform/qt_application.h"
#include "platform/qt_choosers.h"
#include "shell/qt_window_dialogs.h"
#include "shot_tools.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace curvex::shots {
namespace {

// The one list of the pictures in docs/, in no particular order;
// docs_pictures_all_come_from_the_generator checks it against the pages.
constexpr TPicture Pictures[] = {
    {"main-window", MainWindowWithTwoGraphs},
    {"plot", PlottedCurves},
    {"add-2d-function", AddFunctionDialog},
    {"analysis-roots", RootsDialog},
    {"labels", LabelsBeingTyped},
    {"labels-selected", LabelsSelected},
    {"file-menu", FileMenu},
    {"print-preview", PrintPreview},
    {"window-menu", WindowMenu},
    {"edit-menu", EditMenuAfterAChange},
    {"view-history", ViewMenuWithHistory},
    {"fit-bitmap", FittedBitmap},
    {"flood-fill-style", FloodFillStyleDialog},
    {"zoom-box", ZoomBoxDragged},
    {"trace", TraceOnCurve},
    {"mouse-zoom", ZoomedWithMouse},
    {"polar", PolarPlot},
    {"polar-circles", PolarCircles},
    {"polar-settings", PolarSettingsDialog},
    {"standard-axis-lists", StandardAxisListsDialog},
    {"add-polar-function", AddPolarFunctionDialog},
    {"change-polar-view", ChangePolarViewDialog},
    {"trace-polar", TraceOnPolarCurve},
    {"window-3d", Window3D},
    {"rotate-drag-3d", RotatedByDrag3D},
    {"plot-3d", Plot3D},
};

// A message box would wait for a user: each goes to standard error instead,
// takes the most cautious answer and fails the picture being made.
class TShotPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        std::fprintf(stderr, "message: %s\n", PrintableText(text).c_str());
        ++Count;
        return CautiousAnswer(buttons);
    }
    int Count = 0;
};

// What the offscreen platform says it cannot do (raise a window, grab the
// keyboard) is no fault of a picture.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && ((context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) ||
                               message.startsWith("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool Wanted(const char* name, int argc, char** argv)
{
    if (argc == 2)
        return true;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

} // namespace
} // namespace curvex::shots

int main(int argc, char** argv)
{
    using namespace curvex::shots;
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const TPicture& picture : Pictures)
            std::printf("%s\n", picture.Name);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: curvex-screenshots FOLDER [NAME...] | --list\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        if (std::none_of(std::begin(Pictures), std::end(Pictures),
                         [&](const TPicture& picture) { return std::strcmp(picture.Name, argv[i]) == 0; })) {
            std::fprintf(stderr, "no picture named %s\n", argv[i]);
            return 2;
        }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatform);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Curvex");
    curvex::SetUpApplicationLook();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    TShotPrompt prompt;
    curvex::TQtWindowDialogs windowDialogs;
    curvex::TQtChoosers choosers;
    curvex::SetPrompt(&prompt);
    curvex::SetWindowDialogs(&windowDialogs);
    curvex::SetChoosers(&choosers);
    int failed = 0;
    for (const TPicture& picture : Pictures) {
        if (!Wanted(picture.Name, argc, argv))
            continue;
        const int messages = prompt.Count;
        const QImage image = picture.Make();
        const QString path = QDir(folder).filePath(QString::fromLatin1(picture.Name) + ".png");
        if (image.isNull() || prompt.Count != messages || !image.save(path)) {
            std::fprintf(stderr, "%s.png: not made\n", picture.Name);
            ++failed;
        }
    }
    curvex::SetChoosers(nullptr);
    curvex::SetWindowDialogs(nullptr);
    curvex::SetPrompt(nullptr);
    if (failed)
        std::fprintf(stderr, "%d of the pictures not made\n", failed);
    return failed ? 1 : 0;
}
