#pragma once

// The colour, font, file and print choosers: Qt dialogs in the GUI, scripted
// in tests. Each returns false when the user cancels.

#include "platform/color.h"
#include "platform/font.h"
#include "platform/printer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace curvex {

struct TFileDialogInfo {
    std::string Title;            // "Open A Curvex File"
    std::string Filter;           // "Curvex File(*.cxf)"
    std::string DefaultExtension; // "cxf"
    // Dialogs of one kind ("Graph") start in the folder last chosen in one of
    // them, unless the proposed name has a folder of its own.
    std::string FolderKind;
};

struct TPrintRequest {
    bool SelectionAllowed = false; // the page-selection range may be chosen
    bool SelectionChosen = false;  // in and out: the print range is the selection
    int Copies = 1;                // out
};

class TChoosers {
public:
    virtual ~TChoosers() = default;
    virtual bool ChooseColor(TColor initial, TColor& chosen) = 0;
    virtual bool ChooseFont(TFontSpec& font) = 0;
    virtual bool ChooseOpenFile(const TFileDialogInfo& dialog, std::string& path) = 0;
    virtual bool ChooseSaveFile(const TFileDialogInfo& dialog, std::string& path) = 0;
    // As above, also telling which entry of the filter (from 0) was chosen;
    // choosers without a choice of filters report the first.
    virtual bool ChooseSaveFile(const TFileDialogInfo& dialog, std::string& path, int& filterIndex)
    {
        filterIndex = 0;
        return ChooseSaveFile(dialog, path);
    }
    virtual bool ChoosePrint(TPrintRequest& request) = 0;
    // Where the jobs of the last print request go; nullptr when nothing can print.
    virtual std::unique_ptr<TPrinterTarget> PrintTarget() { return nullptr; }
    // Shows the pages print draws on the target it is handed, as the printer
    // would print them, until the user closes the preview (or prints from it).
    virtual void ShowPrintPreview(const std::function<void(TPrinterTarget&)>& print) { (void)print; }

    // The folder last chosen in the file dialogs of each kind.
    const std::map<std::string, std::string>& LastFolders() const { return Folders; }
    void SetLastFolder(const std::string& kind, const std::string& folder) { Folders[kind] = folder; }

private:
    std::map<std::string, std::string> Folders;
};

// The installed choosers; without any, every chooser reports Cancel.
TChoosers& Choosers();
TChoosers* SetChoosers(TChoosers* choosers);

} // namespace curvex
