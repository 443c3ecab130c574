#include "platform/prompt.h"

#include "platform/installed.h"

#include <cstdio>

namespace curvex {
namespace {

class TStderrPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return CautiousAnswer(buttons);
    }
};

TStderrPrompt DefaultPrompt;
// The one prompt of the process.
TInstalled<TPrompt> CurrentPrompt(DefaultPrompt);

} // namespace

TMsgResult CautiousAnswer(unsigned buttons)
{
    if (buttons & mbCancel)
        return TMsgResult::Cancel;
    if (buttons & mbNo)
        return TMsgResult::No;
    if (buttons & mbAbort)
        return TMsgResult::Abort;
    return TMsgResult::OK;
}

TPrompt& Prompt() { return CurrentPrompt.Get(); }

TPrompt* SetPrompt(TPrompt* prompt) { return CurrentPrompt.Set(prompt); }

void ShowError(const std::string& text) { Prompt().Show(TMsgKind::Error, text, mbOK); }

void ShowInformation(const std::string& text) { Prompt().Show(TMsgKind::Information, text, mbOK); }

} // namespace curvex
