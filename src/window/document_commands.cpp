#include "window/document_commands.h"

#include "platform/choosers.h"
#include "platform/printer.h"
#include "platform/prompt.h"
#include "window/func_win_ancestor.h"

namespace curvex {

bool ChooseGraphSaveName(std::string& path)
{
    return Choosers().ChooseSaveFile({"Save File As", "Curvex File (*.cxf)", "cxf"}, path) && !path.empty();
}

bool ChooseGraphToOpen(std::string& path)
{
    return Choosers().ChooseOpenFile({"Open A Curvex File", "Curvex File(*.cxf)", "cxf"}, path) && !path.empty();
}

void SaveDocument(TFuncWinAncestor& window)
{
    if (window.FileName().empty())
        SaveDocumentAs(window);
    else
        window.SaveGraph();
}

void SaveDocumentAs(TFuncWinAncestor& window)
{
    std::string path;
    if (ChooseGraphSaveName(path))
        window.SaveGraphAs(path);
}

void SaveDocumentBitmap(TFuncWinAncestor& window)
{
    std::string path;
    int filter = 0;
    if (!Choosers().ChooseSaveFile({"Save As Bitmap File",
                                    "Bitmap File (*.bmp)|*.bmp|PNG File (*.png)|*.png|SVG File (*.svg)|*.svg|"
                                    "PDF File (*.pdf)|*.pdf",
                                    "bmp"},
                                   path, filter) ||
        path.empty())
        return;
    // The name's extension decides; a name without a known one takes the filter's format.
    static constexpr TImageFormat Filters[] = {TImageFormat::Bmp, TImageFormat::Png, TImageFormat::Svg,
                                               TImageFormat::Pdf};
    const TImageFormat chosen = filter >= 0 && filter < 4 ? Filters[filter] : TImageFormat::Bmp;
    window.SaveBitmapToFile(path, ImageFormatFor(path, chosen));
}

void PrintDocument(TFuncWinAncestor& window)
{
    TPrintRequest request;
    request.SelectionAllowed = window.RegionSelected();
    request.SelectionChosen = window.RegionSelected();
    if (!Choosers().ChoosePrint(request))
        return;
    const std::unique_ptr<TPrinterTarget> target = Choosers().PrintTarget();
    if (!target)
        return;
    window.PrintGraph(request.SelectionChosen, request.Copies, *target);
    // Without a printer the pages go to a PDF file; say where.
    if (!target->OutputFile().empty())
        ShowInformation("Printed To File " + target->OutputFile());
}

void PreviewDocument(TFuncWinAncestor& window)
{
    Choosers().ShowPrintPreview([&window](TPrinterTarget& target) { window.PrintGraph(false, 1, target); });
}

} // namespace curvex
