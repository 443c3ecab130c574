#include "platform/help.h"

namespace curvex {
namespace {

class TNoHelp final : public THelp {
public:
    void ShowTopic(int) override {}
};

TNoHelp DefaultHelp;
// One help viewer for the process.
THelp* CurrentHelp = &DefaultHelp;

} // namespace

THelp& Help() { return *CurrentHelp; }

THelp* SetHelp(THelp* help)
{
    THelp* previous = CurrentHelp == &DefaultHelp ? nullptr : CurrentHelp;
    CurrentHelp = help ? help : &DefaultHelp;
    return previous;
}

} // namespace curvex
