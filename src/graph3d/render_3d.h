#pragma once

// Drawing a projected wireframe onto a 3D window's bitmap: the three axis
// lines first, then the segments back to front with the automatic axis labels
// in depth order between them. A segment pixel is left out where a nearer
// axis line passes through it (larger depth = nearer).

#include "graph3d/line_obj.h"
#include "graph3d/settings_3d.h"
#include "platform/canvas.h"
#include "platform/font.h"

#include <QImage>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace curvex {

// A point under the current projection: bitmap column and row, and depth.
struct TScreenPoint3D {
    int X = 0;
    int Y = 0;
    int Depth = 0;
};

// One axis line as the window hands it over: its projected ends at the
// store's minimum (A) and maximum (B) bound of that axis.
struct TAxisEnds3D {
    bool Shown = false;
    // Both bounds 0: the line is the origin's pixel and gets no labels.
    bool BoundsZero = true;
    TScreenPoint3D A;
    TScreenPoint3D B;
};

// Holds the axis buffers; one per process is enough, since drawing is never
// re-entered. The bitmap is at most 2000 pixels on each side.
class TRenderer3D {
public:
    static constexpr int MaxSide = 2000;
    static constexpr int NoPixel = -1000;

    // Draws the axis lines onto image (through canvas for nothing but the
    // labels later) and prepares the label list. image must be RGB32.
    void Begin(QImage& image, TCanvas& canvas, const TSettings3D& settings, const TFontSpec& labelFont,
               const std::array<TAxisEnds3D, 3>& axes);
    // The colour of the segments that follow.
    void SetColor(TColor color)
    {
        PenColor = color;
        Pen = ToRgb32(color);
    }
    // One segment of the wireframe, in ascending depth order.
    void DrawSegment(const TScreenPoint3D& a, const TScreenPoint3D& b, int depth);
    // Every segment of a projected store in its order, each in its
    // function's colour (black past the colour table).
    void DrawWire(const TLineObj& store);
    // The labels not drawn yet.
    void Finish() { DrawLabelsUpTo(INT_MAX); }

    // For tests: the axis buffers of axis k (0 X, 1 Y, 2 Z).
    int AxisPos(int k, int i) const { return AxisPosBuf[k][i]; }
    int AxisDepth(int k, int i) const { return AxisDepthBuf[k][i]; }
    bool AxisXMajor(int k) const { return XMajor[k]; }

private:
    struct TLabel {
        int Kind; // 0 "-X", 1 "+X", 2 "-Y", 3 "+Y", 4 "-Z", 5 "+Z"
        int Depth;
    };

    void DrawAxis(int k, const TAxisEnds3D& axis);
    void BuildLabels(const std::array<TAxisEnds3D, 3>& axes);
    void DrawLabelsUpTo(int depth);
    void DrawLabel(const TLabel& label);
    template <bool Recording> void DrawWireRange(const TLineObj& store, int from, int to);
    // The segment from (x0, y0) to (x1, y1) in pen, also into vector when
    // there is one; ends() gives both projected ends with their depths.
    template <class EndsOf> void ClipAndDraw(int x0, int y0, int x1, int y1, std::uint32_t pen, TColor penColor,
                                             TVectorPicture* vector, EndsOf ends);
    // Whether a nearer axis line passes through the segment pixel at offset at.
    template <class EndsOf> [[gnu::noinline]] bool HiddenByAxis(qsizetype at, bool xMajorLine, EndsOf ends) const;

    std::array<std::array<int, MaxSide>, 3> AxisPosBuf{};
    std::array<std::array<int, MaxSide>, 3> AxisDepthBuf{};
    std::array<bool, 3> XMajor{};
    std::array<bool, 3> ClippedA{};
    std::array<bool, 3> ClippedB{};
    std::array<TAxisEnds3D, 3> Ends{};

    // One byte per bitmap pixel, non-zero on axis pixels, so that most
    // segment pixels need a single probe; AxisPixels lists what to clear.
    std::vector<std::uint8_t> AxisMask;
    std::vector<qsizetype> AxisPixels;

    std::uint32_t* Bits = nullptr;
    qsizetype Stride = 0; // in pixels
    int XMax = 0;
    int YMax = 0;
    std::uint32_t Pen = 0;
    TColor PenColor = clBlack;
    // DrawWire's colours by function index.
    std::array<TColor, 256> WireColors{};
    std::array<std::uint32_t, 256> WirePens{};
    TCanvas* LabelCanvas = nullptr;
    // The canvas's vector picture, which gets every line as a segment.
    TVectorPicture* Vector = nullptr;
    const TSettings3D* Settings = nullptr;
    const TFontSpec* LabelFont = nullptr;

    std::array<TLabel, 6> Labels{};
    int LabelCount = 0;
    int NextLabel = 0;
    int NextLabelDepth = INT_MAX;
};

// The depth at major coordinate m on the line from p (major coordinate mp,
// depth dp) to q: it grows linearly from the shallower end; the nearer
// depth where the ends share their major coordinate.
int DepthAlongLine(int mp, int dp, int mq, int dq, int m);

} // namespace curvex
