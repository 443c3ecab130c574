#pragma once

// The PNG encoder that every picture the program writes as PNG goes through.

#include <QByteArray>
#include <QImage>

namespace curvex {

// Encodes image losslessly: with an 8-bit palette when it has at most 256
// colours, as 8-bit RGB or RGBA otherwise. False (out empty) for a null image
// or when memory runs out.
bool EncodePng(const QImage& image, QByteArray& out);

} // namespace curvex
