#include "window/document_commands.h"

#include "platform/choosers.h"
#include "platform/printer.h"
#include "platform/prompt.h"
#include "window/func_win_ancestor.h"

#include <QFile>
#include <QFileInfo>

namespace curvex {
namespace {

// The graph dialogs share their folder; the bitmap dialog has its own.
constexpr const char* GraphFolder = "Graph";
constexpr const char* BitmapFolder = "Bitmap";

// The window's file name with the extension ext, without its folder; "graph"
// for a window never saved.
std::string NameWithExtension(const TFuncWinAncestor& window, const char* ext)
{
    const QString base = QFileInfo(QFile::decodeName(QByteArray::fromStdString(window.FileName()))).completeBaseName();
    return QFile::encodeName(base.isEmpty() ? QStringLiteral("graph") : base).toStdString() + "." + ext;
}

} // namespace

bool ChooseGraphSaveName(std::string& path)
{
    return Choosers().ChooseSaveFile({"Save File As", "Curvex graphs (*.cxf)", "cxf", GraphFolder}, path) &&
           !path.empty();
}

bool ChooseGraphToOpen(std::string& path)
{
    return Choosers().ChooseOpenFile(
               {"Open A Curvex File", "Curvex graphs (*.cxf)|*.cxf|All files (*)|*", "cxf", GraphFolder}, path) &&
           !path.empty();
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
    std::string path = window.FileName();
    if (ChooseGraphSaveName(path))
        window.SaveGraphAs(path);
}

void SaveDocumentBitmap(TFuncWinAncestor& window)
{
    std::string path = NameWithExtension(window, "png");
    int filter = 0;
    if (!Choosers().ChooseSaveFile({"Save As Bitmap File",
                                    "PNG File (*.png)|*.png|Bitmap File (*.bmp)|*.bmp|SVG File (*.svg)|*.svg|"
                                    "PDF File (*.pdf)|*.pdf",
                                    "png", BitmapFolder},
                                   path, filter) ||
        path.empty())
        return;
    // The name's extension decides; a name without a known one takes the filter's format.
    static constexpr TImageFormat Filters[] = {TImageFormat::Png, TImageFormat::Bmp, TImageFormat::Svg,
                                               TImageFormat::Pdf};
    const TImageFormat chosen = filter >= 0 && filter < 4 ? Filters[filter] : TImageFormat::Png;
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
