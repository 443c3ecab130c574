#include "platform/prompt.h"

#include <cstdio>

namespace curvex {
namespace {

class TStderrPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        if (buttons & mbCancel)
            return TMsgResult::Cancel;
        if (buttons & mbNo)
            return TMsgResult::No;
        if (buttons & mbAbort)
            return TMsgResult::Abort;
        return TMsgResult::OK;
    }
};

TStderrPrompt DefaultPrompt;
// The one prompt of the process, like the one screen its boxes appear on.
TPrompt* CurrentPrompt = &DefaultPrompt;

} // namespace

TPrompt& Prompt() { return *CurrentPrompt; }

TPrompt* SetPrompt(TPrompt* prompt)
{
    TPrompt* previous = CurrentPrompt == &DefaultPrompt ? nullptr : CurrentPrompt;
    CurrentPrompt = prompt ? prompt : &DefaultPrompt;
    return previous;
}

void ShowError(const std::string& text) { Prompt().Show(TMsgKind::Error, text, mbOK); }

void ShowInformation(const std::string& text) { Prompt().Show(TMsgKind::Information, text, mbOK); }

} // namespace curvex
