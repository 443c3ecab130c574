#include "platform/choosers.h"

namespace curvex {
namespace {

class TCancellingChoosers final : public TChoosers {
public:
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec&) override { return false; }
    bool ChooseOpenFile(const TFileDialogSpec&, std::string&) override { return false; }
    bool ChooseSaveFile(const TFileDialogSpec&, std::string&) override { return false; }
    bool ChoosePrint(TPrintRequest&) override { return false; }
};

TCancellingChoosers DefaultChoosers;
// One set of choosers for the process, as there is one user to ask.
TChoosers* CurrentChoosers = &DefaultChoosers;

} // namespace

TChoosers& Choosers() { return *CurrentChoosers; }

TChoosers* SetChoosers(TChoosers* choosers)
{
    TChoosers* previous = CurrentChoosers == &DefaultChoosers ? nullptr : CurrentChoosers;
    CurrentChoosers = choosers ? choosers : &DefaultChoosers;
    return previous;
}

} // namespace curvex
