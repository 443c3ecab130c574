#pragma once

// Qt's own icon provider tells a file's type by reading the file, and the
// file dialogs and name completers ask it for every entry of a folder they
// list. Reading /proc/kmsg or a trace pipe never returns, so typing /proc/
// into a file name field blocked the whole program. The provider given here
// goes by the name alone and never opens a file.

class QObject;

namespace curvex {

// Gives root, when it is a QFileDialog, and every QFileSystemModel in its
// tree the provider that never opens files. Call it before the dialog is
// pointed at a file: the model looks at the file at once.
void GuardFileModels(QObject& root);

// Guards every window as it shows, among them the file choosers that Qt's
// own dialogs open (the print dialog's browse button). Once the
// QApplication exists; later calls do nothing.
void GuardFileModelsOnShow();

} // namespace curvex
