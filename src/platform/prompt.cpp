/*
 * Routes message boxes to whichever prompt is installed and supplies the one used when none is.
 * ShowError, ShowInformation and AskRetry reach it through Prompt(), so one SetPrompt call
 * redirects them together. The default prompt answers at once through CautiousAnswer, without
 * waiting for input.
 */
#include "platform/prompt.h"

#include "platform/installed.h"

#include <cstdio>

namespace curvex {
namespace {

class TStderrPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        // Line breaks are the message's own; any other control byte is escaped.
        std::string printable;
        std::size_t start = 0;
        // Each line is escaped on its own, because PrintableText would turn the break itself into
        // \x0A. The piece after the last break is added below the loop.
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            printable += PrintableText(std::string_view(text).substr(start, end - start)) + '\n';
        printable += PrintableText(std::string_view(text).substr(start));
        std::fprintf(stderr, "%s\n", printable.c_str());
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

bool AskRetry(const char* text) { return Prompt().Show(TMsgKind::Error, text, mbAbort | mbRetry) == TMsgResult::Retry; }

std::string PrintableText(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 128 up would be negative and fail the range tests. Byte
        // 27 becomes \x1B: 27 >> 4 is 1 and 27 & 15 is 11.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127 && (byte < 128 || byte > 159)) {
            result += c;
            continue;
        }
        result += "\\x";
        result += Hex[byte >> 4];
        result += Hex[byte & 15];
    }
    return result;
}

} // namespace curvex
