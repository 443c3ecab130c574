#include "frame/window_dialogs.h"

namespace curvex {
namespace {

class TCancelledDialogs final : public TWindowDialogs {
public:
    bool EditBitmapSize(int&, int&) override { return false; }
};

TCancelledDialogs DefaultDialogs;
// One set of dialogs for the process, as for the message boxes.
TWindowDialogs* CurrentDialogs = &DefaultDialogs;

} // namespace

TWindowDialogs& WindowDialogs() { return *CurrentDialogs; }

TWindowDialogs* SetWindowDialogs(TWindowDialogs* dialogs)
{
    TWindowDialogs* previous = CurrentDialogs == &DefaultDialogs ? nullptr : CurrentDialogs;
    CurrentDialogs = dialogs ? dialogs : &DefaultDialogs;
    return previous;
}

} // namespace curvex
