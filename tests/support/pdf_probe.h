#pragma once

// Reads back what a PDF file that Qt wrote draws: the page's media box and
// where each image and each painted path lands on it, in points from the
// page's bottom left, as a PDF viewer places them.

#include <QRectF>
#include <QString>

#include <vector>

namespace curvex::testing {

struct TPdfPage {
    QRectF MediaBox; // empty when the file holds no page
    std::vector<QRectF> Images;
    // The bounds of the points of each filled or stroked path (clip paths left out).
    std::vector<QRectF> Paths;
    // Everything drawn: the images and the paths together.
    QRectF Ink() const;
};

// The first page's media box, the images and the paths of every content stream.
TPdfPage ReadPdfPage(const QString& path);

} // namespace curvex::testing
