#pragma once

// The drawing surface over a window bitmap (QImage, Format_RGB32; an image in
// another format is converted on the first drawing). Antialiasing is always
// off and every figure is rasterised here, so the pixels are exact:
// - A line's end point is not painted. One-pixel lines paint, on each column
//   (each row for steep lines), the pixel nearest to the ideal line; a tie goes
//   to the larger coordinate, so A to B and B to A paint the same pixels apart
//   from their end points.
// - A pen wider than one pixel is a disk of that diameter swept over the
//   one-pixel line's pixels: the same centre pixels, round caps and joins, so
//   it reaches width / 2 beyond the ends.
// - Styles repeat along the pixel steps of the one-pixel line; for width 1:
//   Dash 18 on 6 off, Dot 3/3, DashDot 9/6/3/6, DashDotDot 9/3/3/3/3/3. Wider
//   pens scale these lengths by the width. The pattern restarts at every
//   LineTo and Polyline and runs around a figure's outline.
// - Everything one call draws is painted once per pixel, so in NotXor mode
//   drawing the same thing twice restores the bitmap. The pen mode applies to
//   the pen and to the brush inside Rectangle, Ellipse and RoundRect;
//   FillRect, FloodFill, TextOut and SetPixel always copy.
// - Rectangle, ellipse and rounded-rectangle boxes exclude their right and
//   bottom edge; the one-pixel outline is the figure's own border pixels,
//   which a wider pen's disk is centred on.
// - Hatches repeat every 8 pixels from the image origin with one-pixel lines:
//   Horizontal rows y % 8 == 0, Vertical columns x % 8 == 0, FDiagonal
//   (x - y) % 8 == 0, BDiagonal (x + y) % 8 == 0. Only the line pixels get the
//   brush colour; the others are left as they were.

#include "platform/color.h"
#include "platform/font.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>

namespace curvex {

class TVectorPicture;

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
    // Pixel() outside the image; no TColor has its top byte set.
    static constexpr TColor NoPixel = 0xFFFFFFFFu;

    // The canvas keeps a reference to image, which may be null (nothing is
    // drawn then) and may be reassigned between calls.
    explicit TCanvas(QImage& image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QImage& Image() { return *Target; }
    // While a vector picture is attached, what the canvas draws in copy mode
    // is kept there too (see platform/vector_picture.h); nullptr detaches.
    void AttachVector(TVectorPicture* picture) { Vector = picture; }
    TVectorPicture* AttachedVector() const { return Vector; }
    int Width() const;
    int Height() const;

    // Widths are clamped to 1..MaxPenWidth.
    static constexpr int MaxPenWidth = 100;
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
    TBrushStyle BrushStyle() const { return BrushStyleValue; }

    void SetFont(const TFontSpec& font);
    const TFontSpec& Font() const { return FontValue; }

    // The pen position moves to the end point, which is not painted.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return PenPosition; }
    // Joined segments, each pixel painted once; the last point is left
    // unpainted (unless another segment crosses it) and becomes the pen
    // position.
    void Polyline(const QPoint* points, int count);

    // Outline with the pen, inside with the brush; the box is (x1, y1) up to
    // but excluding (x2, y2), corners in any order.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The corners are quarters of a cornerWidth x cornerHeight ellipse.
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // The brush only, over the rect's pixels: x from left() to
    // left() + width() - 1, y likewise; nothing for an empty rect.
    void FillRect(const QRect& rect);

    // Text (Latin-1) with its top-left corner at (x, y): the baseline is the
    // font's ascent below y. Drawn in the font's colour; unless the brush is
    // Clear its box (TextWidth x TextHeight) is filled with the brush first.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Outside the image Pixel returns NoPixel and SetPixel does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Replaces the 4-connected area of pixels of seedColor that contains (x, y)
    // with the brush (its colour and pattern). Nothing when (x, y) is outside
    // the image or does not have seedColor, or the brush is Clear.
    void FloodFill(int x, int y, TColor seedColor);

    // Copies source's rectangle src into dest of this canvas, scaled to the
    // nearest pixel when the sizes differ.
    void CopyRect(const QRect& dest, const QImage& source, const QRect& src);
    void StretchDraw(const QRect& dest, const QImage& source);

private:
    struct TState;
    bool Ready();
    bool FastPen() const;
    void DrawLines(const QPoint* points, int count);
    void DrawFigure(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

    void RecordLines(const QPoint* points, int count);

    QImage* Target;
    TVectorPicture* Vector = nullptr;
    TColor PenColorValue = clBlack;
    int PenWidthValue = 1;
    TPenStyle PenStyleValue = TPenStyle::Solid;
    TPenMode PenModeValue = TPenMode::Copy;
    TColor BrushColorValue = clWhite;
    TBrushStyle BrushStyleValue = TBrushStyle::Solid;
    TFontSpec FontValue;
    QPoint PenPosition;
    // The font's metrics and the pen's dash mask and disk, kept up to date by
    // the setters.
    std::unique_ptr<TState> State;
};

} // namespace curvex
