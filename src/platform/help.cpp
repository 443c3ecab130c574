#include "platform/help.h"

#include "platform/installed.h"

namespace curvex {
namespace {

class TNoHelp final : public THelp {
public:
    void ShowTopic(int) override {}
};

TNoHelp DefaultHelp;
// The one help viewer of the process.
TInstalled<THelp> CurrentHelp(DefaultHelp);

} // namespace

THelp& Help() { return CurrentHelp.Get(); }

THelp* SetHelp(THelp* help) { return CurrentHelp.Set(help); }

} // namespace curvex
