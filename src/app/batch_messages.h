#pragma once

// The messages of curvex-batch that say which input they are about.

#include "app/batch_text.h"
#include "platform/prompt.h"

#include <QString>

#include <string>

namespace curvex {

// While it lives, each message shown through Prompt() starts with
// "CONTEXT: ": the name of the file read or written, or the definition added.
// An empty context adds nothing; the 3D store's warning, which is about what
// the window holds, is passed on as it is.
class TMessageContext final : public TPrompt {
public:
    explicit TMessageContext(std::string context);
    ~TMessageContext() override;
    TMessageContext(const TMessageContext&) = delete;
    TMessageContext& operator=(const TMessageContext&) = delete;

    TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) override;

private:
    std::string Context;
    TPrompt& Inner;
    TPrompt* Previous;
};

// The context of a file: its name as given, printable.
std::string FileContext(const QString& path);

// How the messages name definition index (from 0) of count, what being
// "definition", "surface" or "rotated curve": by its place when there are
// several ("definition 2"), else as "a definition".
QString DefinitionName(const char* what, qsizetype index, qsizetype count);
// The context of that definition: 'definition 2 "sin(y)"' when there are
// several, else none, as one definition needs no naming.
std::string DefinitionContext(const char* what, qsizetype index, qsizetype count, const QString& text);

} // namespace curvex
