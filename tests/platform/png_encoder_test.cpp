/*
 * Encodes bitmaps to PNG and checks two things: that the picture survives unchanged and that the
 * smallest fitting colour type is chosen. Images come from a plot drawing or from a ramp with a
 * known number of colours, and a table pairs them with the expected type. The edge tests cover a
 * null image and RGB32 pixels whose top byte is clear.
 */
#include "platform/png_encoder.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace curvex {
namespace {

// Colour type byte of the IHDR chunk: 3 palette, 2 RGB, 6 RGBA.
int ColorType(const QByteArray& png) { return static_cast<unsigned char>(png.at(25)); }

// EXPECT is used because gtest's ASSERT macros need a function returning void; after a failed load
// the result is a null image.
QImage Decoded(const QByteArray& png, QImage::Format format)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image.convertToFormat(format);
}

// n distinct colours in a row-major ramp over a w x h image.
QImage Ramp(int w, int h, int n, QImage::Format format, bool translucent)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The ramp restarts after n pixels, so all n colours appear only if w * h is at least
            // n.
            const int k = (y * w + x) % n;
            // Blue carries the bits above 255. Index 256 gives red 0 and green 1792 & 0xFF = 0,
            // the same as index 0, and only blue = 1 tells them apart. Translucent alpha runs from
            // 255 down to 56.
            image.setPixel(x, y, qRgba(k & 0xFF, (k * 7) & 0xFF, k >> 8, translucent ? 255 - k % 200 : 255));
        }
    }
    return image;
}

QImage Plot()
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int k = 0; k < 14; ++k) {
        painter.setPen(QColor::fromHsv(k * 25, 255, 200));
        painter.drawLine(0, k * 70, 999, 999 - k * 60);
    }
    painter.setPen(Qt::black);
    painter.drawText(20, 40, "y = sin(x) + x/2"); // antialiased text adds shades
    return image;
}

struct TPngCase {
    const char* Name;
    std::function<QImage()> Make;
    int ColorType;
};

// The limit is 256 palette entries: 37 x 29 is 1073 pixels, enough to show all 256 or 257 colours.
// The premultiplied case asks for 300 colours but has 13 x 7 = 91 pixels, so it still fits a
// palette.
const TPngCase PngCases[] = {
    {"PlotUsesThePalette", Plot, 3},
    {"OnePixel", [] { return Ramp(1, 1, 1, QImage::Format_RGB32, false); }, 3},
    {"Exactly256Colours", [] { return Ramp(37, 29, 256, QImage::Format_RGB32, false); }, 3},
    {"Colour257IsTrueColour", [] { return Ramp(37, 29, 257, QImage::Format_RGB32, false); }, 2},
    {"TranslucentPalette", [] { return Ramp(20, 20, 100, QImage::Format_ARGB32, true); }, 3},
    {"TranslucentTrueColour", [] { return Ramp(40, 40, 1000, QImage::Format_ARGB32, true); }, 6},
    {"OtherFormatsAreConverted", [] { return Ramp(13, 7, 40, QImage::Format_RGB888, false); }, 3},
    {"PremultipliedIsConverted", [] { return Ramp(13, 7, 300, QImage::Format_ARGB32_Premultiplied, true); }, 3},
};

class PngEncoder : public ::testing::TestWithParam<TPngCase> {};

// The decoded picture equals the bitmap exactly.
TEST_P(PngEncoder, IsLossless)
{
    const QImage image = GetParam().Make();
    QByteArray png;
    ASSERT_TRUE(EncodePng(image, png));
    EXPECT_EQ(ColorType(png), GetParam().ColorType);
    // Both sides are brought to one format before comparing, because a palette PNG may load in
    // another format than the source had.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_EQ(Decoded(png, format), image.convertToFormat(format));
}

INSTANTIATE_TEST_SUITE_P(Images, PngEncoder, ::testing::ValuesIn(PngCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PngEncoderEdges, NullImageIsRefused)
{
    // Starts filled, so the test shows that a refusal also clears the output.
    QByteArray png("left over");
    EXPECT_FALSE(EncodePng(QImage(), png));
    EXPECT_TRUE(png.isEmpty());
}

// Bits written straight into an RGB32 bitmap may leave the unused top byte
// clear; the colours are still the opaque ones shown.
TEST(PngEncoderEdges, TopByteOfRgb32IsIgnored)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Row 1, entry 2 is the pixel read back below as (2, 1), where alpha must be 0xFF again.
    reinterpret_cast<QRgb*>(image.scanLine(1))[2] = 0x00123456;
    QByteArray png;
    ASSERT_TRUE(EncodePng(image, png));
    EXPECT_EQ(ColorType(png), 3);
    const QImage decoded = Decoded(png, QImage::Format_RGB32);
    EXPECT_EQ(decoded.pixel(2, 1), 0xFF123456u);
    EXPECT_EQ(decoded.pixel(0, 0), 0xFFFFFFFFu);
}

} // namespace
} // namespace curvex
