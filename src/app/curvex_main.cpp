// curvex: the graphical program.

#include "app/gui_start.h"
#include "app/window_kinds.h"
#include "platform/help_window.h"
#include "platform/qt_application.h"
#include "platform/qt_choosers.h"
#include "platform/qt_prompt.h"
#include "shell/main_form.h"
#include "shell/qt_window_dialogs.h"
#include "shell/user_settings.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QIcon>

// The command line and the display are checked before the application object exists, because
// creating it without a reachable display ends the process.
int main(int argc, char* argv[])
{
    const curvex::TGuiCommandLine commandLine = curvex::ParseGuiCommandLine(argc, argv);
    if (commandLine.ExitStatus)
        return *commandLine.ExitStatus;
    if (const auto status = curvex::CheckDisplay(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // The startup handler is only for the constructor above; from here Qt's messages go to the
    // handler installed before it.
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
        // The inner block destroys the main form, both settings objects and the help window while
        // the prompt, choosers and dialogs installed above still exist and are still set.
        curvex::THelpWindow help;
        curvex::SetHelp(&help);
        // The settings every window of the run shares, and those kept between runs.
        curvex::TWindowSettings settings;
        curvex::TUserSettings userSettings(curvex::TUserSettings::DefaultFileName());
        if (commandLine.ResetSettings)
            userSettings.Clear();
        // Declared after both settings objects, so it is destroyed first and does not outlive the
        // settings it was given.
        curvex::TMainForm mainForm(settings);
        curvex::RegisterWindowViews(mainForm);
        mainForm.KeepSettingsIn(&userSettings);
        mainForm.show();
        mainForm.Maker().OpenGraphFiles(commandLine.Files);
        status = QApplication::exec();
        curvex::SetHelp(nullptr);
    }
    curvex::SetWindowDialogs(nullptr);
    curvex::SetChoosers(nullptr);
    curvex::SetPrompt(nullptr);
    return status;
}
