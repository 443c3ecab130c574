#pragma once

// A print destination: one job per BeginDocument/EndDocument pair, drawn on
// the page through a QPainter. QPrinter in the GUI, an image recorder in tests.

#include <QRectF>

#include <string>

class QPainter;

namespace curvex {

class TPrinterTarget {
public:
    virtual ~TPrinterTarget() = default;
    // The painter for the new job's page, or nullptr when it cannot start.
    virtual QPainter* BeginDocument() = 0;
    virtual void EndDocument() = 0;
    // The file the last job went to when it printed to a file, else empty.
    virtual std::string OutputFile() const { return {}; }
};

// Where a picture of size picture goes in a printable area of size page, both
// in the page's device units, from the area's top left: there as it is when
// it fits; otherwise shrunk to fit, its proportions kept, and centred.
QRectF PlaceOnPage(QSizeF picture, QSizeF page);

} // namespace curvex
