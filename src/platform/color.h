/*
 * Packs 8-bit red, green and blue into one integer and converts to and from QImage's RGB32 layout,
 * in which red and blue trade places. Colours built here have a zero top byte while RGB32 values
 * carry 0xFF there, so the two kinds of integer can't be compared or stored for each other without
 * converting.
 */
#pragma once

#include <cstdint>

namespace curvex {

// A colour with red in the low byte, then green, then blue.
using TColor = std::uint32_t;

// Keeps the low 8 bits of each component, so values outside 0..255 wrap instead of clamping: 256
// becomes 0, -1 becomes 255.
constexpr TColor MakeColor(int r, int g, int b)
{
    return static_cast<TColor>(r & 0xFF) | static_cast<TColor>(g & 0xFF) << 8 | static_cast<TColor>(b & 0xFF) << 16;
}
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

// QImage::Format_RGB32 pixel value (0xffRRGGBB) and back.
constexpr std::uint32_t ToRgb32(TColor c) { return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c); }
// The top byte is dropped: 0xFF800000 becomes 0x00000080, which is clMaroon.
constexpr TColor FromRgb32(std::uint32_t p) { return MakeColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

inline constexpr TColor clBlack = MakeColor(0, 0, 0);
inline constexpr TColor clMaroon = MakeColor(0x80, 0, 0);
inline constexpr TColor clGreen = MakeColor(0, 0x80, 0);
inline constexpr TColor clOlive = MakeColor(0x80, 0x80, 0);
inline constexpr TColor clNavy = MakeColor(0, 0, 0x80);
inline constexpr TColor clPurple = MakeColor(0x80, 0, 0x80);
inline constexpr TColor clTeal = MakeColor(0, 0x80, 0x80);
inline constexpr TColor clGray = MakeColor(0x80, 0x80, 0x80);
inline constexpr TColor clSilver = MakeColor(0xC0, 0xC0, 0xC0);
inline constexpr TColor clRed = MakeColor(0xFF, 0, 0);
inline constexpr TColor clLime = MakeColor(0, 0xFF, 0);
inline constexpr TColor clYellow = MakeColor(0xFF, 0xFF, 0);
inline constexpr TColor clBlue = MakeColor(0, 0, 0xFF);
inline constexpr TColor clFuchsia = MakeColor(0xFF, 0, 0xFF);
inline constexpr TColor clAqua = MakeColor(0, 0xFF, 0xFF);
inline constexpr TColor clWhite = MakeColor(0xFF, 0xFF, 0xFF);

} // namespace curvex
