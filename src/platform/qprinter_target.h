#pragma once

// Print jobs on a QPrinter. Without a usable printer (none installed, or a
// PDF printer without a file), each job goes to a new PDF file in the user's
// Documents folder (or home folder) instead, so printing always produces
// something.

#include "platform/printer.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace curvex {

class TQPrinterTarget final : public TPrinterTarget {
public:
    explicit TQPrinterTarget(QPrinter& printer);
    ~TQPrinterTarget() override;

    // Ends a job still open, then starts a new one.
    QPainter* BeginDocument() override;
    void EndDocument() override;

    // The file the last job was written to (a fallback PDF or the printer's
    // own output file); empty when it went to a printer.
    const QString& LastOutputFile() const { return LastFile; }
    std::string OutputFile() const override { return LastFile.toLocal8Bit().toStdString(); }

    // curvex-print-N.pdf in folder, with the smallest N >= 1 not yet used.
    static QString NextFallbackFile(const QString& folder);
    // The user's Documents folder when it exists, else the home folder.
    static QString FallbackFolder();

private:
    QPrinter& Printer;
    std::unique_ptr<QPrinter> Fallback;
    std::unique_ptr<QPainter> Painter;
    QString LastFile;
};

} // namespace curvex
