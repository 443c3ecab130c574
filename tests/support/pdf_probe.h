#pragma once

// Reads back what a PDF file that Qt wrote draws: the page's media box and
// where each image lands on it, in points from the page's bottom left, as a
// PDF viewer places them.

#include <QRectF>
#include <QString>

#include <vector>

namespace curvex::testing {

struct TPdfPage {
    QRectF MediaBox; // empty when the file holds no page
    std::vector<QRectF> Images;
};

// The first page's media box and the images of every content stream.
TPdfPage ReadPdfPage(const QString& path);

} // namespace curvex::testing
