/*
 * Holds the process's current set of 3D dialogs, starting with one that answers false to every
 * request, so callers see a cancel until others are installed.
 */
#include "graph3d/dialogs_3d.h"

#include "platform/installed.h"

namespace curvex {
namespace {

class TCancelledDialogs3D final : public TDialogs3D {
public:
    bool EditSurface(TC3DFuncObj&, bool) override { return false; }
    bool EditRotated(TRotFuncObj&, bool) override { return false; }
    bool EditSettings(TSettings3D&, TFontSpec&) override { return false; }
};

// Must be defined before CurrentDialogs, which is built from it.
TCancelledDialogs3D DefaultDialogs;
// The one set of 3D dialogs of the process.
TInstalled<TDialogs3D> CurrentDialogs(DefaultDialogs);

} // namespace

TDialogs3D& Dialogs3D() { return CurrentDialogs.Get(); }

TDialogs3D* SetDialogs3D(TDialogs3D* dialogs) { return CurrentDialogs.Set(dialogs); }

} // namespace curvex
