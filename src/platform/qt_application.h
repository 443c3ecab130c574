#pragma once

// How the program presents its windows: the Curvex icon, and dialogs at
// least wide enough for their captions. Window titles are exactly what the
// program sets; no application name is appended to them.

#include <QIcon>

class QDialog;

namespace curvex {

// The program's icon: the icon theme's, else the one built into the program.
QIcon CurvexIcon();

// Widens dialog, if needed, so that a window manager's title bar shows its
// whole caption beside the title bar buttons.
void FitCaption(QDialog& dialog);

// Sets the icon for every window and fits the caption of every dialog as it
// first shows. Call once, after the QApplication exists.
void SetUpApplicationLook();

} // namespace curvex
