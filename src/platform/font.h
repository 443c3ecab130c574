#pragma once

// The fonts of the model: labels, tick labels and text keep the face name the
// user sees ("System" by default); the platform maps it to a pinned font so
// that text metrics are the same on every machine.

#include "platform/color.h"

#include <QFont>

#include <cstdint>
#include <string>

namespace curvex {

enum TFontStyleBits : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

struct TFontSpec {
    std::string Name = "System";
    TColor Color = clBlack;
    std::uint8_t Style = 0; // TFontStyleBits
    int Size = 10;          // points

    bool operator==(const TFontSpec&) const = default;
};

// A new font, with its face forced to "System" unless it already is (in any case).
TFontSpec CreateSystemFont();
void ForceSystemFace(TFontSpec& font);

// The font to draw with. "System" maps to DejaVu Sans; sizes are in pixels at
// 96 dots per inch, whatever the screen, so metrics never depend on it.
QFont ToQFont(const TFontSpec& font);
// The model font for a QFont picked in a font chooser.
TFontSpec FromQFont(const QFont& font, TColor color);

} // namespace curvex
