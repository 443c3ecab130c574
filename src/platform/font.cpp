/*
 * Converts between the model's font description and QFont. The face name "System" stands for
 * DejaVu Sans in both directions, so a DejaVu Sans picked in a chooser comes back as "System".
 */
#include "platform/font.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace curvex {
namespace {

bool IsSystemFace(const std::string& name)
{
    // The length test comes first because std::equal reads as many characters of the literal as
    // name has.
    return name.size() == 6 && std::equal(name.begin(), name.end(), "SYSTEM", [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

void ForceSystemFace(TFontSpec& font)
{
    if (!IsSystemFace(font.Name))
        font.Name = "System";
}

TFontSpec CreateSystemFont()
{
    TFontSpec font;
    ForceSystemFace(font);
    return font;
}

QFont ToQFont(const TFontSpec& font)
{
    QFont qfont(IsSystemFace(font.Name) ? QStringLiteral("DejaVu Sans") : QString::fromLatin1(font.Name.c_str()));
    // 10 points give 13.33, so 13 pixels; FromQFont turns 13 into 9.75 and rounds to 10 again.
    // Sizes below 1 count as 1.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(std::max(font.Size, 1) * 96.0 / 72.0))));
    qfont.setBold(font.Style & fsBold);
    qfont.setItalic(font.Style & fsItalic);
    qfont.setUnderline(font.Style & fsUnderline);
    qfont.setStrikeOut(font.Style & fsStrikeOut);
    qfont.setStyleStrategy(QFont::NoAntialias);
    return qfont;
}

TFontSpec FromQFont(const QFont& qfont, TColor color)
{
    TFontSpec font;
    const QString family = qfont.family();
    font.Name = family == QLatin1String("DejaVu Sans") ? "System" : family.toLatin1().toStdString();
    font.Color = color;
    font.Style = (qfont.bold() ? fsBold : 0) | (qfont.italic() ? fsItalic : 0) | (qfont.underline() ? fsUnderline : 0) |
                 (qfont.strikeOut() ? fsStrikeOut : 0);
    // pixelSize() is -1 for a font whose size was set in points.
    if (qfont.pixelSize() > 0)
        font.Size = static_cast<int>(std::lround(qfont.pixelSize() * 72.0 / 96.0));
    else
        font.Size = static_cast<int>(std::lround(qfont.pointSizeF()));
    return font;
}

} // namespace curvex
