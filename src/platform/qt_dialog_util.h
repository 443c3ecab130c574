#pragma once

// Pieces shared by the program's dialogs: the standard button row and a guard
// that keeps exceptions from leaving a slot.

#include "platform/prompt.h"

#include <QDialogButtonBox>

#include <exception>
#include <new>

class QDialog;

namespace curvex {

// The given standard buttons, named OKBtn, CancelBtn and HelpBtn: OK accepts,
// Cancel rejects, Help opens helpContext.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext);

// Runs the body of a slot so that no exception escapes into Qt: running out of
// memory is reported as "Out of Memory", anything else by its own text.
template <class F>
void GuardSlot(F&& body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError("Unexpected Error");
    }
}

} // namespace curvex
