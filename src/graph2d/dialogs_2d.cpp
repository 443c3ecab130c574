/*
 * Keeps the process-wide 2D dialogs behind a replaceable reference. Its fallback cancels each
 * edit, so code that asks for a dialog needs no check for a missing one.
 */
#include "graph2d/dialogs_2d.h"

#include "platform/installed.h"

namespace curvex {
namespace {

class TCancelledDialogs2D final : public TDialogs2D {
public:
    bool EditFunction(TFunc2DObj&, bool) override { return false; }
    bool EditSettings(TSettings2D&, TFontSpec&) override { return false; }
    bool EditPolarFunction(TPolarFuncObj&, bool) override { return false; }
    bool EditPolarSettings(TSettingsPolar&, TFontSpec&) override { return false; }
};

// Defined before CurrentDialogs, which is constructed from it.
TCancelledDialogs2D DefaultDialogs;
// The one set of 2D dialogs of the process.
TInstalled<TDialogs2D> CurrentDialogs(DefaultDialogs);

} // namespace

TDialogs2D& Dialogs2D() { return CurrentDialogs.Get(); }

TDialogs2D* SetDialogs2D(TDialogs2D* dialogs) { return CurrentDialogs.Set(dialogs); }

} // namespace curvex
