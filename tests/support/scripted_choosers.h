#pragma once

// A test double for the colour and font choosers: answers from a script and
// records what each was asked with; an empty script cancels.

#include "platform/choosers.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace curvex::testing {

class TScriptedChoosers final : public TChoosers {
public:
    TScriptedChoosers() : Previous(SetChoosers(this)) {}
    ~TScriptedChoosers() override { SetChoosers(Previous); }

    bool ChooseColor(TColor initial, TColor& chosen) override
    {
        ColorsAsked.push_back(initial);
        if (Colors.empty())
            return false;
        chosen = Colors.front();
        Colors.pop_front();
        return true;
    }
    bool ChooseFont(TFontSpec& font) override
    {
        FontsAsked.push_back(font);
        if (!NextFont)
            return false;
        font = *std::exchange(NextFont, std::nullopt);
        return true;
    }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string&) override { return false; }
    bool ChooseSaveFile(const TFileDialogInfo&, std::string&) override { return false; }
    bool ChoosePrint(TPrintRequest&) override { return false; }

    std::deque<TColor> Colors;
    std::vector<TColor> ColorsAsked;
    std::optional<TFontSpec> NextFont;
    std::vector<TFontSpec> FontsAsked;

private:
    TChoosers* Previous;
};

} // namespace curvex::testing
