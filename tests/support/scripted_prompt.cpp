/*
 * Each double installs itself on construction and puts back the one it displaced on destruction,
 * so nested doubles must end in reverse order.
 */
#include "scripted_prompt.h"

#include <gtest/gtest.h>

namespace curvex::testing {

TScriptedPrompt::TScriptedPrompt() : Previous(SetPrompt(this)) {}

TScriptedPrompt::~TScriptedPrompt()
{
    VerifyAllShown();
    SetPrompt(Previous);
}

void TScriptedPrompt::Expect(const std::string& text, TMsgResult answer) { Script.push_back({text, answer}); }

TMsgResult TScriptedPrompt::Show(TMsgKind kind, const std::string& text, unsigned buttons)
{
    Shown.push_back({kind, text, buttons});
    if (Script.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text;
        // The caller still needs a reply: Cancel if offered, otherwise OK, whatever the other
        // buttons are.
        return (buttons & mbCancel) ? TMsgResult::Cancel : TMsgResult::OK;
    }
    const TExpected next = Script.front();
    Script.pop_front();
    // A wrong text fails the test without stopping it; the entry is already used up and its answer
    // still goes back.
    EXPECT_EQ(text, next.Text);
    return next.Answer;
}

void TScriptedPrompt::VerifyAllShown() const
{
    // Script is left as it is, so entries reported by an explicit call are reported again on
    // destruction.
    for (const auto& missing : Script)
        ADD_FAILURE() << "expected message box never shown: " << missing.Text;
}

TRecordingHelp::TRecordingHelp() : Previous(SetHelp(this)) {}

TRecordingHelp::~TRecordingHelp() { SetHelp(Previous); }

} // namespace curvex::testing
