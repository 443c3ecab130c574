/*
 * Keeps the process's current choosers behind Choosers() and SetChoosers(), starting with a
 * fallback whose dialogs all report Cancel.
 */
#include "platform/choosers.h"

#include "platform/installed.h"

namespace curvex {
namespace {

class TCancellingChoosers final : public TChoosers {
public:
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec&) override { return false; }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string&) override { return false; }
    bool ChooseSaveFile(const TFileDialogInfo&, std::string&) override { return false; }
    bool ChoosePrint(TPrintRequest&) override { return false; }
};

// Must stay above CurrentChoosers, which is constructed from it: objects here are initialised in
// order and destroyed in reverse.
TCancellingChoosers DefaultChoosers;
// The one set of choosers of the process.
TInstalled<TChoosers> CurrentChoosers(DefaultChoosers);

} // namespace

TChoosers& Choosers() { return CurrentChoosers.Get(); }

TChoosers* SetChoosers(TChoosers* choosers) { return CurrentChoosers.Set(choosers); }

} // namespace curvex
