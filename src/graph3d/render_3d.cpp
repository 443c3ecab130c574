/*
 * Paints one frame of a projected wireframe into an RGB32 bitmap. Begin must come first: it takes
 * over the bitmap, canvas and settings, rasterises the axis lines while recording where each one
 * runs and how deep it lies, and queues the end labels by depth. DrawWire or DrawSegment then
 * paint segments farthest first, drawing queued labels as their depth is reached and testing
 * pixels that fall on an axis against the recorded depths. Finish draws the labels still waiting.
 * When the canvas has a vector picture attached, lines are recorded there as well.
 */
#include "graph3d/render_3d.h"

#include "platform/clip_segment.h"
#include "platform/vector_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace curvex {

int DepthAlongLine(int mp, int dp, int mq, int dq, int m)
{
    // The cast comes before the subtraction, so coordinates far apart cannot overflow int. A zero
    // distance has to leave before the divisions below.
    const long double d = std::abs(static_cast<long double>(mp) - mq);
    if (d == 0)
        return std::max(dp, dq);
    const long double spread = std::fabs(static_cast<long double>(dp) - dq);
    // Counting from the shallower end makes the truncation independent of the order of the ends:
    // with depth 10 at 0 and 20 at 4, coordinate 1 gives 10 + trunc(2.5) = 12, and so does the
    // call with p and q exchanged.
    if (dq >= dp)
        return dp + static_cast<int>(std::trunc(std::fabs(static_cast<long double>(m) - mp) / d * spread));
    return dq + static_cast<int>(std::trunc(std::fabs(static_cast<long double>(m) - mq) / d * spread));
}

void TRenderer3D::Begin(QImage& image, TCanvas& canvas, const TSettings3D& settings, const TFontSpec& labelFont,
                        const std::array<TAxisEnds3D, 3>& axes)
{
    Bits = reinterpret_cast<std::uint32_t*>(image.bits());
    Stride = image.bytesPerLine() / 4;
    const auto maskSize = static_cast<std::size_t>(Stride) * static_cast<std::size_t>(image.height());
    if (AxisMask.size() != maskSize)
        AxisMask.assign(maskSize, 0);
    for (const qsizetype at : AxisPixels)
        AxisMask[static_cast<std::size_t>(at)] = 0;
    AxisPixels.clear();
    XMax = image.width() - 1;
    YMax = image.height() - 1;
    // Only the addresses of canvas, settings and font are kept, so all three must outlive the
    // drawing up to Finish.
    LabelCanvas = &canvas;
    Vector = canvas.AttachedVector();
    Settings = &settings;
    LabelFont = &labelFont;
    Ends = axes;
    // DrawAxis sets the clipped flags that BuildLabels reads, so the axes have to be drawn first.
    for (int k = 0; k < 3; ++k)
        DrawAxis(k, axes[k]);
    BuildLabels(axes);
}

void TRenderer3D::DrawAxis(int k, const TAxisEnds3D& axis)
{
    auto& pos = AxisPosBuf[k];
    // Both ends count as clipped until the line has been drawn, which keeps labels off an axis
    // that misses the bitmap.
    ClippedA[k] = ClippedB[k] = true;
    XMajor[k] = false;
    if (!axis.Shown) {
        // NoPixel is negative, so HiddenByAxis can never match it with a real column or row.
        pos.fill(NoPixel);
        return;
    }
    int ax = axis.A.X, ay = axis.A.Y, bx = axis.B.X, by = axis.B.Y;
    if (!ClipSegmentToBitmap(ax, ay, bx, by, XMax, YMax)) {
        pos.fill(NoPixel);
        return;
    }
    // Rasterise from the upper end down.
    const bool aFirst = ay <= by;
    int x = aFirst ? ax : bx, y = aFirst ? ay : by;
    const int x2 = aFirst ? bx : ax, y2 = aFirst ? by : ay;
    const int dx = std::abs(x2 - x), dy = y2 - y, s = x2 - x > 0 ? 1 : -1;
    const bool xMajor = dx > dy;
    XMajor[k] = xMajor;
    const std::uint32_t color = ToRgb32(Settings->AxisColor);
    if (Vector) {
        const QPoint ends[2] = {QPoint(ax, ay), QPoint(bx, by)};
        Vector->AddPolyline(ends, 2, {Settings->AxisColor, 1, TPenStyle::Solid});
    }
    // Each coordinate along the major axis is visited once, so a single minor coordinate per entry
    // describes the whole line.
    const auto plot = [&](int px, int py) {
        const qsizetype at = py * Stride + px;
        Bits[at] = color;
        AxisMask[static_cast<std::size_t>(at)] = 1;
        AxisPixels.push_back(at);
        if (xMajor)
            pos[px] = py;
        else
            pos[py] = px;
    };
    plot(x, y);
    if (xMajor) {
        // The start value and the step on a tie follow the same rule as ClipAndDraw, so a segment
        // with the same ends covers the same pixels as the axis.
        int e = 2 * dy - dx;
        for (int n = 0; n < dx; ++n) {
            if (e >= 0) {
                ++y;
                e += 2 * dy - 2 * dx;
            } else {
                e += 2 * dy;
            }
            x += s;
            plot(x, y);
        }
    } else {
        int e = 2 * dx - dy;
        for (int n = 0; n < dy; ++n) {
            if (e >= 0) {
                x += s;
                e += 2 * dx - 2 * dy;
            } else {
                e += 2 * dx;
            }
            ++y;
            plot(x, y);
        }
    }
    // An end that clipping has moved lies off the bitmap, and BuildLabels gives it no label.
    ClippedA[k] = ax != axis.A.X || ay != axis.A.Y;
    ClippedB[k] = bx != axis.B.X || by != axis.B.Y;
    // Major coordinates of the clipped and the projected ends.
    const int ma = xMajor ? ax : ay, mb = xMajor ? bx : by;
    const int pa = xMajor ? axis.A.X : axis.A.Y, pb = xMajor ? axis.B.X : axis.B.Y;
    // A clipped end takes its depth from the unclipped line at the place where the bitmap cuts it.
    const int da = ClippedA[k] ? DepthAlongLine(pa, axis.A.Depth, pb, axis.B.Depth, ma) : axis.A.Depth;
    const int db = ClippedB[k] ? DepthAlongLine(pa, axis.A.Depth, pb, axis.B.Depth, mb) : axis.B.Depth;
    const bool aLow = ma <= mb;
    const int i1 = aLow ? ma : mb, i2 = aLow ? mb : ma;
    const int d1 = aLow ? da : db, d2 = aLow ? db : da;
    // Outside the drawn stretch pos may still hold the previous frame's line. The depths there can
    // stay stale, because they are read only after pos has matched.
    std::fill(pos.begin(), pos.begin() + i1, NoPixel);
    std::fill(pos.begin() + i2 + 1, pos.end(), NoPixel);
    auto& depth = AxisDepthBuf[k];
    // One or two pixels need no interpolation, and a single one would make span zero.
    if (i2 - i1 <= 1) {
        depth[i1] = d1;
        depth[i2] = d2;
        return;
    }
    const long double span = i2 - i1, rise = static_cast<long double>(d2) - d1;
    // Truncation pulls each depth toward d1: from 100 at 10 to 90 at 14, entry 11 gets 100 +
    // trunc(-2.5) = 98.
    for (int i = i1; i <= i2; ++i)
        depth[i] = d1 + static_cast<int>(std::trunc((i - i1) / span * rise));
}

void TRenderer3D::BuildLabels(const std::array<TAxisEnds3D, 3>& axes)
{
    const bool negative[3] = {Settings->LabelNegX, Settings->LabelNegY, Settings->LabelNegZ};
    const bool positive[3] = {Settings->LabelPosX, Settings->LabelPosY, Settings->LabelPosZ};
    LabelCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (!axes[k].Shown || axes[k].BoundsZero)
            continue;
        // Kind packs axis and end into one number, which DrawLabel takes apart again: 5 is axis 2
        // at its maximum end.
        if (negative[k] && !ClippedA[k])
            Labels[LabelCount++] = {2 * k, axes[k].A.Depth};
        if (positive[k] && !ClippedB[k])
            Labels[LabelCount++] = {2 * k + 1, axes[k].B.Depth};
    }
    // Adjacent exchanges only on a strictly greater depth: equal depths keep their order.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int i = 0; i + 1 < LabelCount; ++i) {
            if (Labels[i].Depth > Labels[i + 1].Depth) {
                std::swap(Labels[i], Labels[i + 1]);
                exchanged = true;
            }
        }
    }
    NextLabel = 0;
    // INT_MAX stands for an empty queue, so DrawSegment needs just one comparison per segment.
    NextLabelDepth = LabelCount > 0 ? Labels[0].Depth : INT_MAX;
}

void TRenderer3D::DrawLabelsUpTo(int depth)
{
    if (NextLabel >= LabelCount)
        return;
    // The first label is drawn without looking at its depth: callers come here only once
    // NextLabelDepth has been reached, or from Finish, which wants all the rest.
    do
        DrawLabel(Labels[NextLabel++]);
    while (NextLabel < LabelCount && Labels[NextLabel].Depth <= depth);
    NextLabelDepth = NextLabel < LabelCount ? Labels[NextLabel].Depth : INT_MAX;
}

void TRenderer3D::DrawLabel(const TLabel& label)
{
    static constexpr char Letters[3] = {'X', 'Y', 'Z'};
    const int k = label.Kind / 2;
    const bool plus = label.Kind % 2 == 1;
    std::string text;
    if (plus ? Settings->ShowPlusSigns : Settings->ShowMinusSigns)
        text += plus ? '+' : '-';
    text += Letters[k];
    const TScreenPoint3D& p = plus ? Ends[k].B : Ends[k].A;
    const TScreenPoint3D& o = plus ? Ends[k].A : Ends[k].B;
    TCanvas& canvas = *LabelCanvas;
    canvas.SetFont(*LabelFont);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    // The text goes on the side facing away from the opposite end, clear of the line: with p.X
    // 100, o.X 300 and a width of 12 it starts at 88.
    const int x = p.X <= o.X ? p.X - canvas.TextWidth(text) : p.X;
    const int y = p.Y <= o.Y ? p.Y - canvas.TextHeight(text) : p.Y;
    canvas.TextOut(x, y, text);
}

void TRenderer3D::DrawSegment(const TScreenPoint3D& a, const TScreenPoint3D& b, int depth)
{
    // A label at the segment's own depth goes first, so the segment may paint over it.
    if (depth >= NextLabelDepth)
        DrawLabelsUpTo(depth);
    // Clipping changes only ClipAndDraw's own copies. The lambda supplies the unclipped ends,
    // between which HiddenByAxis interpolates depth.
    ClipAndDraw(a.X, a.Y, b.X, b.Y, Pen, PenColor, Vector, [&a, &b] { return std::pair(a, b); });
}

void TRenderer3D::DrawWire(const TLineObj& store)
{
    const auto& colors = store.FuncColors();
    // The tables cover all 256 values of the 8-bit FuncIndex, so the drawing loop needs no range
    // check.
    for (std::size_t f = 0; f < WireColors.size(); ++f) {
        WireColors[f] = f < colors.size() ? colors[f] : clBlack;
        WirePens[f] = ToRgb32(WireColors[f]);
    }
    // The segments come back to front: each label goes before the first
    // segment at least as near as it, so only the runs between labels are
    // drawn here.
    const std::span<const TWireSegment> segments = store.Segments();
    int from = 0;
    const int count = static_cast<int>(segments.size());
    while (from < count) {
        int to = count;
        if (NextLabel < LabelCount) {
            // The binary search relies on ascending depths, so the store must have been projected
            // before this call.
            const auto nearer = std::partition_point(segments.begin() + from, segments.end(),
                                                     [&](const TWireSegment& s) { return s.Depth < NextLabelDepth; });
            to = static_cast<int>(nearer - segments.begin());
        }
        if (Vector)
            DrawWireRange<true>(store, from, to);
        else
            DrawWireRange<false>(store, from, to);
        // With segment depths 5, 8, 8, 12 and a label at 8, the first run is the 5 alone, then
        // comes the label, then the other three. A run may be empty, but the label drawn here
        // moves NextLabelDepth past this segment, so the loop still advances.
        if (to < count)
            DrawLabelsUpTo(segments[std::size_t(to)].Depth);
        from = to;
    }
}

template <bool Recording> void TRenderer3D::DrawWireRange(const TLineObj& store, int from, int to)
{
    const TWireSegment* const segments = store.Segments().data();
    const TWireScreen* const screen = store.ScreenPositions().data();
    // The ends lie anywhere in the position array: ask for them early.
    constexpr int Ahead = 8;
    for (int i = from; i < to; ++i) {
        if (i + Ahead < to) {
            __builtin_prefetch(&screen[segments[i + Ahead].IndexA]);
            __builtin_prefetch(&screen[segments[i + Ahead].IndexB]);
        }
        const TWireSegment* const s = segments + i;
        const TWireScreen a = screen[s->IndexA], b = screen[s->IndexB];
        ClipAndDraw(a.X, a.Y, b.X, b.Y, WirePens[s->FuncIndex], WireColors[s->FuncIndex], Recording ? Vector : nullptr,
                    [s, screen] {
            // The vertices themselves are read only for pixels on an axis; all other drawing gets
            // by with the packed positions.
            const TWireScreen pa = screen[s->IndexA], pb = screen[s->IndexB];
            return std::pair(TScreenPoint3D{pa.X, pa.Y, s->VertexA->Depth},
                             TScreenPoint3D{pb.X, pb.Y, s->VertexB->Depth});
        });
    }
}

template <class EndsOf> void TRenderer3D::ClipAndDraw(int x0, int y0, int x1, int y1, std::uint32_t pen,
                                                      TColor penColor, TVectorPicture* vector, EndsOf ends)
{
    // Most segments lie inside: only the others need the clipping.
    const bool inside = static_cast<unsigned>(x0) <= static_cast<unsigned>(XMax) &&
                        static_cast<unsigned>(x1) <= static_cast<unsigned>(XMax) &&
                        static_cast<unsigned>(y0) <= static_cast<unsigned>(YMax) &&
                        static_cast<unsigned>(y1) <= static_cast<unsigned>(YMax);
    // A negative coordinate becomes a huge unsigned one, so one comparison per coordinate tests
    // both borders.
    if (!inside && !ClipSegmentToBitmap(x0, y0, x1, y1, XMax, YMax))
        return;
    // The picture receives the clipped segment whole, without the gaps that axis lines leave in
    // the bitmap.
    if (vector) {
        const QPoint points[2] = {QPoint(x0, y0), QPoint(x1, y1)};
        vector->AddPolyline(points, 2, {penColor, 1, TPenStyle::Solid});
    }
    // With the upper end first, a row step is always plus one stride and only the column step
    // needs a sign.
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // From the upper end down, a step along the major axis per pixel and
    // one along the minor axis where the error says so; both as offsets.
    const int dx = std::abs(x1 - x0), dy = y1 - y0;
    const bool xMajor = dy < dx;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const qsizetype sx = x1 - x0 > 0 ? 1 : -1, stride = Stride;
    const qsizetype majorStep = xMajor ? sx : stride, minorStep = xMajor ? stride : sx;
    std::uint32_t* const bits = Bits;
    const std::uint8_t* const mask = AxisMask.data();
    qsizetype at = y0 * stride + x0;
    const auto plot = [&] {
        if (mask[at] == 0) [[likely]]
            bits[at] = pen;
        else if (!HiddenByAxis(at, xMajor, ends))
            bits[at] = pen;
    };
    plot();
    // For major 4 and minor 1 the error starts at -2 and runs 0, -6, -4, -2, so the one minor step
    // falls on the second move.
    int e = 2 * minor - major;
    const int twoMajor = 2 * major, twoMinor = 2 * minor;
    for (int n = major; n > 0; --n) {
        // The shift spreads the sign bit over the whole word, which replaces a branch: a negative
        // error gives 0, zero or more gives all ones.
        const int step = ~(e >> 31); // all ones where the error says step
        at += majorStep + (minorStep & step);
        e += twoMinor - (twoMajor & step);
        plot();
    }
}

template <class EndsOf> bool TRenderer3D::HiddenByAxis(qsizetype at, bool xMajorLine, EndsOf ends) const
{
    const int x = static_cast<int>(at % Stride), y = static_cast<int>(at / Stride);
    const auto [a, b] = ends();
    for (int k = 0; k < 3; ++k) {
        const int i = XMajor[k] ? x : y;
        const int v = XMajor[k] ? y : x;
        // The mask does not tell which axis owns the pixel, and several may cross there, so each
        // one is compared.
        if (AxisPosBuf[k][i] != v)
            continue;
        const int ad = AxisDepthBuf[k][i];
        if (ad > a.Depth && ad > b.Depth)
            return true;
        // An axis farther than both ends cannot hide the pixel. Only a depth between those of the
        // ends needs the interpolation, which runs along the segment's own major coordinate.
        if (ad >= a.Depth || ad >= b.Depth) {
            const int here = xMajorLine ? DepthAlongLine(a.X, a.Depth, b.X, b.Depth, x)
                                        : DepthAlongLine(a.Y, a.Depth, b.Y, b.Depth, y);
            // On equal depth the segment wins and its pixel is drawn.
            if (ad > here)
                return true;
        }
    }
    return false;
}

} // namespace curvex
