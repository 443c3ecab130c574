#pragma once

// Labels: lines, boxes and single-line texts drawn over a graph bitmap, in
// bitmap pixels (x to the right, y downwards).

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"
#include "window/tool_state.h"

#include <QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace curvex {

inline constexpr int MaxLabels = 200;

// Type codes, also the label tool numbers; 2 is the flood fill tool.
inline constexpr int LabelCodeLine = 1;
inline constexpr int LabelCodeRectangle = 3;
inline constexpr int LabelCodeEllipse = 4;
inline constexpr int LabelCodeRoundRect = 5;
inline constexpr int LabelCodeText = 6;

// A hit test closer than this (inclusive) selects a label.
inline constexpr int LabelSelectDistance = 5;

// The root draws nothing; its hit test, marks and on-bitmap test are those of
// the box kinds, whose box is X1 <= X2, Y1 <= Y2.
class TDrawLabel {
public:
    virtual ~TDrawLabel() = default;

    // Sets the pen from the label's fields and mode; the caller clears the brush.
    virtual void Draw(TCanvas& canvas, TPenMode mode) const = 0;
    // Hit-test distance in pixels; smaller is closer.
    virtual int DistanceFromPix(int x, int y) const;
    // Marks in NotXor (a second call removes them); leaves the pen mode Copy.
    virtual void ToggleSelectMarks(TCanvas& canvas) const;
    // The label overlaps the bitmap, 0..width-1 x 0..height-1.
    virtual bool IsLabelOnBmp(QSize bitmap) const;
    virtual int LabelTypeCode() const = 0;
    // Orders the box corners; a line keeps its endpoint order.
    virtual void Normalize();

    void MoveBy(int dx, int dy);

    // The two points: the box corners, or a line's endpoints in their order.
    int X1() const { return FirstX; }
    int Y1() const { return FirstY; }
    int X2() const { return SecondX; }
    int Y2() const { return SecondY; }
    void SetPoints(int x1, int y1, int x2, int y2);

    // The pen: style (a TPenStyle, kept as one byte), palette index, colour, width.
    TLabelPen Pen() const { return {StyleCode, PaletteIndex, Color, Width}; }
    void SetPen(const TLabelPen& pen);
    std::uint8_t PenStyle() const { return StyleCode; }
    int ColorIndex() const { return PaletteIndex; }
    TColor PenColor() const { return Color; }
    int PenWidth() const { return Width; }
    void SetPenColor(TColor color) { Color = color; }

protected:
    void ApplyPen(TCanvas& canvas, TPenMode mode) const;

private:
    int FirstX = 0;
    int FirstY = 0;
    int SecondX = 0;
    int SecondY = 0;
    std::uint8_t StyleCode = 0;
    int PaletteIndex = 0;
    TColor Color = clBlack;
    int Width = 1;
};

// (X1, Y1) and (X2, Y2) are the endpoints, in the order they were given.
class TDrawLine final : public TDrawLabel {
public:
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    int DistanceFromPix(int x, int y) const override;
    void ToggleSelectMarks(TCanvas& canvas) const override;
    bool IsLabelOnBmp(QSize bitmap) const override;
    int LabelTypeCode() const override { return LabelCodeLine; }
    void Normalize() override {}
};

class TDrawRectangle final : public TDrawLabel {
public:
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    int LabelTypeCode() const override { return LabelCodeRectangle; }
};

class TDrawEllipse final : public TDrawLabel {
public:
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    int LabelTypeCode() const override { return LabelCodeEllipse; }
};

// The corner ellipse is half as wide and half as high as the box.
class TDrawRoundRect final : public TDrawLabel {
public:
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    int LabelTypeCode() const override { return LabelCodeRoundRect; }
};

// The box is the origin (X1, Y1) up to origin + the text's size in its font.
// Drawn only with the font; the pen fields are unused.
class TDrawText final : public TDrawLabel {
public:
    static constexpr int MaxTextLength = 255;

    TDrawText() : Font(CreateSystemFont()) {}

    // Copy mode writes the text; any other mode draws the box dotted (drag outline).
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    // 0 inside the box.
    int DistanceFromPix(int x, int y) const override;
    int LabelTypeCode() const override { return LabelCodeText; }

    const std::string& Text() const { return Content; }
    // Stores text cut to MaxTextLength characters.
    void SetText(const std::string& text);
    const TFontSpec& TextFont() const { return Font; }
    void SetTextFont(const TFontSpec& font) { Font = font; }
    // Moves the box's origin; MeasureBox sets the far corner.
    void SetOrigin(int x, int y);
    // X2, Y2 from the size of the text in its font; the canvas font is kept.
    void MeasureBox(TCanvas& canvas);
    // Shifts a box lying wholly off the bitmap in an axis so that one pixel
    // column (row) of it is on the bitmap; an overlapping axis is left alone.
    void ForceTextToStayOnBmp(QSize bitmap);

private:
    std::string Content;
    TFontSpec Font;
};

using TLabelList = std::vector<std::unique_ptr<TDrawLabel>>;

// The label of a type code; nullptr for a code that names no label.
std::unique_ptr<TDrawLabel> CreateLabel(int typeCode);

} // namespace curvex
