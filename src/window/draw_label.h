#pragma once

// Labels: lines, boxes and single-line texts drawn over a graph bitmap, in
// bitmap pixels (x to the right, y downwards).

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"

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

    std::uint8_t PenStyle = 0; // TPenStyle
    int ColorIndex = 0;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

protected:
    void ApplyPen(TCanvas& canvas, TPenMode mode) const;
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

    TDrawText() : TheTextFont(CreateSystemFont()) {}

    // Copy mode writes the text; any other mode draws the box dotted (drag outline).
    void Draw(TCanvas& canvas, TPenMode mode) const override;
    // 0 inside the box.
    int DistanceFromPix(int x, int y) const override;
    int LabelTypeCode() const override { return LabelCodeText; }

    // Stores text cut to MaxTextLength characters.
    void SetText(const std::string& text);
    // X2, Y2 from the size of Text in TheTextFont; the canvas font is kept.
    void MeasureBox(TCanvas& canvas);
    // Shifts a box lying wholly off the bitmap in an axis so that one pixel
    // column (row) of it is on the bitmap; an overlapping axis is left alone.
    void ForceTextToStayOnBmp(QSize bitmap);

    std::string Text;
    TFontSpec TheTextFont;
};

using TLabelList = std::vector<std::unique_ptr<TDrawLabel>>;

// The label of a type code; nullptr for a code that names no label.
std::unique_ptr<TDrawLabel> CreateLabel(int typeCode);

} // namespace curvex
