#pragma once

// Test doubles for the message boxes and the help: they record every request
// and answer from a script; an unexpected box fails the test.

#include "platform/help.h"
#include "platform/prompt.h"

#include <deque>
#include <string>
#include <vector>

namespace curvex::testing {

struct TShownMessage {
    TMsgKind Kind;
    std::string Text;
    unsigned Buttons;
};

class TScriptedPrompt final : public TPrompt {
public:
    // Installs itself for its lifetime.
    TScriptedPrompt();
    ~TScriptedPrompt() override;

    // The next box must show text; it is answered with answer.
    void Expect(const std::string& text, TMsgResult answer = TMsgResult::OK);
    TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) override;

    std::vector<TShownMessage> Shown;
    // Checks that every expected box appeared.
    void VerifyAllShown() const;

private:
    struct TExpected {
        std::string Text;
        TMsgResult Answer;
    };
    std::deque<TExpected> Script;
    TPrompt* Previous;
};

class TRecordingHelp final : public THelp {
public:
    TRecordingHelp();
    ~TRecordingHelp() override;
    void ShowTopic(int context) override { Topics.push_back(context); }
    std::vector<int> Topics;

private:
    THelp* Previous;
};

} // namespace curvex::testing
