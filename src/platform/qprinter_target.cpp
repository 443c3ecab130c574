/*
 * Opens a painter for each print job on the given printer, or on a PDF printer of its own when the
 * given one is unusable or the painter cannot begin on it. BeginDocument closes the previous job
 * before it tries either; EndDocument does nothing when no job is open. LastFile outlives the job,
 * so its path can still be read after EndDocument.
 */
#include "platform/qprinter_target.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace curvex {
namespace {

bool IsUsable(const QPrinter& printer)
{
    if (!printer.isValid())
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty() || !printer.outputFileName().isEmpty();
}

} // namespace

TQPrinterTarget::TQPrinterTarget(QPrinter& printer) : Printer(printer) {}

TQPrinterTarget::~TQPrinterTarget() { EndDocument(); }

QString TQPrinterTarget::FallbackFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString TQPrinterTarget::NextFallbackFile(const QString& folder)
{
    const QDir dir(folder);
    // With files 1 and 3 present, this returns number 2: gaps are filled first.
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QStringLiteral("curvex-print-%1.pdf").arg(n));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QPainter* TQPrinterTarget::BeginDocument()
{
    EndDocument();
    Painter = std::make_unique<QPainter>();
    if (IsUsable(Printer) && Painter->begin(&Printer)) {
        LastFile = Printer.outputFileName();
        return Painter.get();
    }
    const QString path = NextFallbackFile(FallbackFolder());
    Fallback = std::make_unique<QPrinter>();
    Fallback->setOutputFormat(QPrinter::PdfFormat);
    Fallback->setOutputFileName(path);
    // Resolution and page layout are copied so that the job meets the same page on either printer.
    Fallback->setResolution(Printer.resolution());
    Fallback->setPageLayout(Printer.pageLayout());
    Fallback->setDocName(Printer.docName());
    if (!Painter->begin(Fallback.get())) {
        Painter.reset();
        Fallback.reset();
        return nullptr;
    }
    LastFile = path;
    return Painter.get();
}

void TQPrinterTarget::EndDocument()
{
    if (Painter && Painter->isActive())
        Painter->end();
    // The painter goes before the fallback printer, since a QPainter must not outlive the device
    // it draws on.
    Painter.reset();
    Fallback.reset();
}

} // namespace curvex
