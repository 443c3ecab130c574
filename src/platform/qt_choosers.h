#pragma once

// The GUI's choosers: Qt's colour, font, file and print dialogs over the
// active window.

#include "platform/choosers.h"

#include <QPrinter>
#include <QString>

#include <memory>

namespace curvex {

// A file filter for QFileDialog: "Curvex File(*.cxf)" stays as it is;
// "description|pattern" pairs, as in "Bitmap File (*.bmp)|*.bmp", become
// "description (pattern)" entries separated by ";;".
QString ToQtFileFilter(const std::string& filter);

class TQtChoosers final : public TChoosers {
public:
    TQtChoosers();
    ~TQtChoosers() override;

    bool ChooseColor(TColor initial, TColor& chosen) override;
    // Keeps the font's colour.
    bool ChooseFont(TFontSpec& font) override;
    // The file must exist.
    bool ChooseOpenFile(const TFileDialogInfo& options, std::string& path) override;
    // Adds the chosen filter's extension (the default extension for the
    // first) to a name without one and asks before replacing an existing file.
    bool ChooseSaveFile(const TFileDialogInfo& options, std::string& path) override;
    bool ChooseSaveFile(const TFileDialogInfo& options, std::string& path, int& filterIndex) override;
    // Copies are returned in request and printed by the caller one job each,
    // so the printer itself is left at one copy.
    bool ChoosePrint(TPrintRequest& request) override;
    std::unique_ptr<TPrinterTarget> PrintTarget() override;
    // QPrintPreviewDialog ("PrintPreviewDialog") over the same printer.
    void ShowPrintPreview(const std::function<void(TPrinterTarget&)>& print) override;

    // The printer the print dialog set up; print jobs go to it.
    QPrinter& Printer() { return *ThePrinter; }

private:
    std::unique_ptr<QPrinter> ThePrinter;
};

} // namespace curvex
