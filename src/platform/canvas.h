#pragma once

// The drawing surface over a window bitmap (QImage, Format_RGB32). Antialiasing
// is always off. Pixel rules the graph code relies on: a line's end point is
// not painted; rectangle, ellipse and rounded-rectangle boxes exclude their
// right and bottom edge; text is drawn over a clear background unless the brush
// is solid.

#include "platform/color.h"
#include "platform/font_spec.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>

namespace curvex {

enum class TPenStyle : std::uint8_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
enum class TPenMode : std::uint8_t { Copy = 0, NotXor = 1 };
// 4 has lines falling from left to right ("\"), 5 lines rising ("/"); hatches
// repeat every 8 pixels.
enum class TBrushStyle : std::uint8_t {
    Solid = 0,
    Clear = 1,
    Horizontal = 2,
    Vertical = 3,
    FDiagonal = 4,
    BDiagonal = 5,
    Cross = 6,
    DiagCross = 7,
};

class TCanvas {
public:
    explicit TCanvas(QImage& image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QImage& Image() { return *Target; }
    int Width() const;
    int Height() const;

    void SetPenColor(TColor color);
    void SetPenWidth(int width);
    void SetPenStyle(TPenStyle style);
    void SetPenMode(TPenMode mode);
    TColor PenColor() const { return PenColorValue; }
    int PenWidth() const { return PenWidthValue; }
    TPenStyle PenStyle() const { return PenStyleValue; }
    TPenMode PenMode() const { return PenModeValue; }

    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);
    TColor BrushColor() const { return BrushColorValue; }
    TBrushStyle BrushStyle() const { return BrushStyleValue; }

    void SetFont(const TFontSpec& font);
    const TFontSpec& Font() const { return FontValue; }

    // The pen position moves to the end point, which is not painted.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return PenPosition; }
    // Joined segments; only the last point is left unpainted.
    void Polyline(const QPoint* points, int count);

    // Outline with the pen, inside with the brush; the box is (x1, y1) up to
    // but excluding (x2, y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // The box filled with the brush only.
    void FillRect(const QRect& rect);

    // Text with its top-left corner at (x, y) in the current font and its colour.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);

    // Outside the image Pixel gives clBlack-free sentinel 0xFFFFFFFF and
    // SetPixel does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Replaces the 4-connected area of pixels of seedColor that contains (x, y)
    // with the brush (its colour and pattern). Nothing when (x, y) is outside
    // the image or does not have seedColor.
    void FloodFill(int x, int y, TColor seedColor);

    // Copies source's rectangle src into dest of this canvas (scaled when the
    // sizes differ).
    void CopyRect(const QRect& dest, const QImage& source, const QRect& src);
    void StretchDraw(const QRect& dest, const QImage& source);

private:
    class TPainterState;
    QImage* Target;
    TColor PenColorValue = clBlack;
    int PenWidthValue = 1;
    TPenStyle PenStyleValue = TPenStyle::Solid;
    TPenMode PenModeValue = TPenMode::Copy;
    TColor BrushColorValue = clWhite;
    TBrushStyle BrushStyleValue = TBrushStyle::Solid;
    TFontSpec FontValue;
    QPoint PenPosition;
};

} // namespace curvex
