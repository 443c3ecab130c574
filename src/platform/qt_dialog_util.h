#pragma once

// Pieces shared by the program's dialogs: the standard button row, and the
// guard that keeps exceptions from leaving a slot.

#include "platform/event_guard.h"

#include <QDialogButtonBox>

class QDialog;

namespace curvex {

// The given standard buttons, named OKBtn, CancelBtn and HelpBtn: OK accepts,
// Cancel rejects, Help and the F1 key open helpContext.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext);

// OK, Cancel and Help as MakeDialogButtons makes them, handing out each button.
QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext, QPushButton*& ok, QPushButton*& cancel,
                                   QPushButton*& help);

// widget, named name, for the control tables of the dialogs.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Makes content, the widest child of a fixed-size dialog, wide enough that
// the window manager need not cut the dialog's title.
void WidenForTitle(QDialog* dialog, QWidget* content);

// Centres dialog on its screen; for the dialogs that place themselves.
void CenterOnScreen(QDialog* dialog);

// Drops every connection from dialog's children to dialog. A dialog whose
// fields check themselves when they lose the focus calls it in its destructor:
// ~QDialog hides the dialog, which moves the focus out of a field.
void StopListeningToChildren(QDialog* dialog);

} // namespace curvex
