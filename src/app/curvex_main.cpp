// curvex: the graphical program.

#include "app/gui_start.h"
#include "app/window_kinds.h"
#include "platform/help_window.h"
#include "platform/qt_application.h"
#include "platform/qt_choosers.h"
#include "platform/qt_prompt.h"
#include "shell/main_form.h"
#include "shell/qt_window_dialogs.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

int main(int argc, char* argv[])
{
    if (const auto status = curvex::HandleGuiInfoOptions(argc, argv))
        return *status;
    if (const auto status = curvex::CheckDisplay(argc, argv))
        return *status;
    QApplication app(argc, argv);
    curvex::EndDisplayCheck();
    QApplication::setApplicationName("Curvex");
    QApplication::setApplicationVersion(CURVEX_VERSION);
    QGuiApplication::setDesktopFileName(CURVEX_APP_ID);
    curvex::SetUpApplicationLook();

    curvex::TQtPrompt prompt;
    curvex::TQtChoosers choosers;
    curvex::TQtWindowDialogs windowDialogs;
    curvex::SetPrompt(&prompt);
    curvex::SetChoosers(&choosers);
    curvex::SetWindowDialogs(&windowDialogs);

    int status = 0;
    {
        curvex::THelpWindow help;
        curvex::SetHelp(&help);
        // The settings every window of the run shares.
        curvex::TWindowSettings settings;
        curvex::TMainForm mainForm(settings);
        curvex::RegisterWindowViews(mainForm);
        mainForm.show();
        // A graph file named first on the command line opens at start.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1 && QFileInfo(arguments.at(1)).isFile())
            mainForm.Maker().OpenGraphFile(arguments.at(1).toLocal8Bit().toStdString());
        status = QApplication::exec();
        curvex::SetHelp(nullptr);
    }
    curvex::SetWindowDialogs(nullptr);
    curvex::SetChoosers(nullptr);
    curvex::SetPrompt(nullptr);
    return status;
}
