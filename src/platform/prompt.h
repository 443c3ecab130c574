#pragma once

// Every message box of the program goes through the installed TPrompt: a
// QMessageBox in the GUI, a scripted double in tests, standard error in the
// batch tool.

#include <string>
#include <string_view>

namespace curvex {

enum class TMsgKind { Error, Information, Confirmation };

enum TMsgButtons : unsigned {
    mbOK = 1,
    mbCancel = 2,
    mbYes = 4,
    mbNo = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
};

enum class TMsgResult { OK, Cancel, Yes, No, Abort, Retry, Ignore };

class TPrompt {
public:
    virtual ~TPrompt() = default;
    // Shows text with the given buttons (a set of TMsgButtons) and returns the one pressed.
    virtual TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) = 0;
};

// The answer when a box is closed without a choice: Cancel, No, Abort, then OK,
// whichever is offered first.
TMsgResult CautiousAnswer(unsigned buttons);

// The installed prompt; without one, messages go to standard error and the
// answer is the most cautious button offered (Cancel, No, Abort, then OK).
TPrompt& Prompt();
// Installs prompt (not owned) and returns the previous one; nullptr restores the default.
TPrompt* SetPrompt(TPrompt* prompt);

// The error box with an OK button used for limits, refusals and failures.
void ShowError(const std::string& text);
void ShowInformation(const std::string& text);
// The error box of a failed file operation, with Abort and Retry; true for
// Retry (Abort or closing the box gives up).
bool AskRetry(const char* text);

// Latin-1 text from a file, fit for a message or a terminal: control bytes
// (below 32, 127, and 128 to 159) are shown as \xHH.
std::string PrintableText(std::string_view text);

} // namespace curvex
