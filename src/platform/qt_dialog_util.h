#pragma once

// Pieces shared by the program's dialogs: the standard button row, and the
// guard that keeps exceptions from leaving a slot.

#include "platform/event_guard.h"

#include <QDialogButtonBox>

class QDialog;

namespace curvex {

// The given standard buttons, named OKBtn, CancelBtn and HelpBtn: OK accepts,
// Cancel rejects, Help opens helpContext.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext);

} // namespace curvex
