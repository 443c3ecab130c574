/*
 * Holds the process's current window dialogs, which start as a set that answers every question
 * with false, as if cancelled.
 */
#include "window/window_dialogs.h"

#include "platform/installed.h"

namespace curvex {
namespace {

class TCancelledDialogs final : public TWindowDialogs {
public:
    bool EditBitmapSize(int&, int&) override { return false; }
    bool EditRegion(bool&, QPoint&, QPoint&, int, int) override { return false; }
    bool UseRegionQuery(bool, bool&) override { return false; }
    bool EditLabelText(std::string&, int) override { return false; }
};

// Defined ahead of CurrentDialogs, which takes it in its constructor; objects of one source file
// are constructed in order of definition.
TCancelledDialogs DefaultDialogs;
// The one set of window dialogs of the process.
TInstalled<TWindowDialogs> CurrentDialogs(DefaultDialogs);

} // namespace

TWindowDialogs& WindowDialogs() { return CurrentDialogs.Get(); }

TWindowDialogs* SetWindowDialogs(TWindowDialogs* dialogs) { return CurrentDialogs.Set(dialogs); }

} // namespace curvex
