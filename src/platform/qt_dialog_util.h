#pragma once

// Pieces shared by the program's dialogs: the standard button row, the
// guard that keeps exceptions from leaving a slot, and field makers.

#include "platform/color.h"
#include "platform/event_guard.h"

#include <QDialogButtonBox>

#include <string>

class QDialog;
class QLabel;
class QLineEdit;

namespace curvex {

class TColorSample;
class TSpinEdit;

// The given standard buttons, named OKBtn, CancelBtn and HelpBtn: OK accepts,
// Cancel rejects, Help and the F1 key open helpContext.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext);

// OK, Cancel and Help as MakeDialogButtons makes them.
QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext);
// The same, handing out each button.
QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext, QPushButton*& ok, QPushButton*& cancel,
                                   QPushButton*& help);

// widget, named name, for the control tables of the dialogs.
template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text of edit in Latin-1, as the expression fields read it.
std::string Latin1(const QLineEdit* edit);

// A line edit named name showing text, taking at most maxLength characters.
QLineEdit* MakeLineEdit(const char* name, int maxLength, const std::string& text, QWidget* parent);

// A spin edit named name over min..max, typing at most maxDigits digits, showing value.
TSpinEdit* MakeSpinEdit(const char* name, int min, int max, int maxDigits, int value, QWidget* parent);

// A label whose text is centred.
QLabel* MakeCenteredLabel(const char* text, QWidget* parent);

// A 40 by 22 colour sample named name showing color.
TColorSample* MakeColorSample(const char* name, TColor color, QWidget* parent);

// Makes content, the widest child of a fixed-size dialog, wide enough that
// the window manager need not cut the dialog's title.
void WidenForTitle(QDialog* dialog, QWidget* content);

// Centres dialog on its screen; for the dialogs that place themselves.
void CenterOnScreen(QDialog* dialog);
// Centres dialog on its screen (its parent's) each time the program shows it.
void CenterOnScreenWhenShown(QDialog* dialog);

// Drops every connection from dialog's children to dialog. A dialog whose
// fields check themselves when they lose the focus calls it in its destructor:
// ~QDialog hides the dialog, which moves the focus out of a field.
void StopListeningToChildren(QDialog* dialog);

} // namespace curvex
