#include "platform/canvas.h"

#include "platform/vector_picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <unordered_map>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace curvex {
namespace {

// Figure boxes beyond this are clamped, which keeps the ellipse arithmetic
// inside 128 bits; they are far outside any bitmap.
constexpr int MaxFigureCoord = 1 << 28;

// Pixels x0..x1 (inclusive) of row y.
struct TSpan {
    int Y;
    int X0;
    int X1;
};

std::uint32_t NotXorPixel(std::uint32_t src, std::uint32_t dest) { return ~(src ^ dest) | 0xFF000000u; }

std::uint32_t* RowOf(QImage& image, int y) { return reinterpret_cast<std::uint32_t*>(image.scanLine(y)); }

bool HatchHit(TBrushStyle style, int x, int y)
{
    const bool horizontal = (y & 7) == 0, vertical = (x & 7) == 0;
    const bool falling = ((x - y) & 7) == 0, rising = ((x + y) & 7) == 0;
    switch (style) {
    case TBrushStyle::Solid: return true;
    case TBrushStyle::Clear: return false;
    case TBrushStyle::Horizontal: return horizontal;
    case TBrushStyle::Vertical: return vertical;
    case TBrushStyle::FDiagonal: return falling;
    case TBrushStyle::BDiagonal: return rising;
    case TBrushStyle::Cross: return horizontal || vertical;
    case TBrushStyle::DiagCross: return falling || rising;
    }
    return false;
}

// The pixels one call covers, clipped to the image; painted once each after
// Normalised() has merged the overlaps.
class TSpanSet {
public:
    TSpanSet(int width, int height) : Width(width), Height(height) {}
    int ImageWidth() const { return Width; }
    int ImageHeight() const { return Height; }

    void Add(int y, int x0, int x1)
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, Width - 1);
        if (y >= 0 && y < Height && x0 <= x1)
            Spans.push_back({y, x0, x1});
    }

    // The spans in row order, each row's from the left, overlaps merged. The
    // rows are sorted by counting (a wide pen adds thousands of spans out of
    // order), then each row by its left ends.
    std::vector<TSpan> Normalised()
    {
        const auto byLeft = [](const TSpan& a, const TSpan& b) { return a.X0 < b.X0; };
        const auto inOrder = [](const TSpan& a, const TSpan& b) { return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0; };
        if (!std::is_sorted(Spans.begin(), Spans.end(), inOrder)) {
            std::vector<std::size_t> start(static_cast<std::size_t>(Height) + 1, 0);
            for (const TSpan& span : Spans)
                ++start[static_cast<std::size_t>(span.Y) + 1];
            for (std::size_t y = 1; y < start.size(); ++y)
                start[y] += start[y - 1];
            std::vector<TSpan> rows(Spans.size());
            std::vector<std::size_t> next(start.begin(), start.end() - 1);
            for (const TSpan& span : Spans)
                rows[next[static_cast<std::size_t>(span.Y)]++] = span;
            for (std::size_t y = 0; y + 1 < start.size(); ++y) {
                const auto first = rows.begin() + static_cast<std::ptrdiff_t>(start[y]);
                const auto last = rows.begin() + static_cast<std::ptrdiff_t>(start[y + 1]);
                if (!std::is_sorted(first, last, byLeft))
                    std::sort(first, last, byLeft);
            }
            Spans = std::move(rows);
        }
        std::vector<TSpan> merged;
        merged.reserve(Spans.size());
        for (const TSpan& span : Spans) {
            if (!merged.empty() && merged.back().Y == span.Y && span.X0 <= merged.back().X1 + 1)
                merged.back().X1 = std::max(merged.back().X1, span.X1);
            else
                merged.push_back(span);
        }
        return merged;
    }

private:
    int Width;
    int Height;
    std::vector<TSpan> Spans;
};

// The pen as the general path sees it: its dash mask per pixel step (empty
// when solid) and its disk, row by row from the top.
struct TPenShape {
    std::vector<std::uint8_t> Dash;
    std::vector<std::pair<int, int>> DiskRows; // first and last x offset
    int DiskTop = 0;
    int Reach = 0; // how far the disk reaches from its centre pixel

    bool On(long long step) const { return Dash.empty() || Dash[static_cast<std::size_t>(step % Dash.size())]; }

    // Adds the pixels the disk covers when its centre runs over x0..x1 of row y.
    void Stamp(TSpanSet& set, int y, int x0, int x1) const
    {
        for (std::size_t i = 0; i < DiskRows.size(); ++i)
            set.Add(y + DiskTop + static_cast<int>(i), x0 + DiskRows[i].first, x1 + DiskRows[i].second);
    }
};

std::vector<std::uint8_t> MakeDashMask(TPenStyle style, int width)
{
    // On and off lengths for width 1, ending at the first 0.
    static constexpr std::array<std::array<int, 6>, 5> Patterns{{
        {},
        {18, 6},
        {3, 3},
        {9, 6, 3, 6},
        {9, 3, 3, 3, 3, 3},
    }};
    const auto index = static_cast<std::size_t>(style);
    std::vector<std::uint8_t> mask;
    bool on = true;
    for (const int length : Patterns[index < Patterns.size() ? index : 0]) {
        if (length == 0)
            break;
        mask.insert(mask.end(), static_cast<std::size_t>(length) * width, on ? 1 : 0);
        on = !on;
    }
    return mask;
}

// Pixels whose centres lie within width / 2 of the disk's centre, which is the
// centre pixel's centre for odd widths and its bottom-right corner for even ones.
TPenShape MakePenShape(TPenStyle style, int width)
{
    TPenShape pen;
    pen.Dash = MakeDashMask(style, width);
    const int first = -(width - 1) / 2, last = width / 2, shift = (width + 1) % 2;
    pen.DiskTop = first;
    pen.Reach = last;
    for (int dy = first; dy <= last; ++dy) {
        const long long fy = 2LL * dy - shift;
        int lo = last + 1, hi = first - 1;
        for (int dx = first; dx <= last; ++dx) {
            const long long fx = 2LL * dx - shift;
            if (fx * fx + fy * fy <= 1LL * width * width) {
                lo = std::min(lo, dx);
                hi = std::max(hi, dx);
            }
        }
        pen.DiskRows.emplace_back(lo, hi);
    }
    return pen;
}

__int128 FloorDiv(__int128 num, __int128 den)
{
    const __int128 q = num / den;
    return (num % den != 0 && (num < 0) != (den < 0)) ? q - 1 : q;
}

// Calls visit(x, y, step) for the pixels of the line from a to b, end point
// excluded, whose major coordinate lies inside clip. The minor coordinate at
// step i is round(minor0 + i * dMinor / steps) with halves rounded up, which
// does not depend on the direction.
template <class TVisit> long long WalkLine(QPoint a, QPoint b, const QRect& clip, TVisit&& visit)
{
    const long long dx = 1LL * b.x() - a.x(), dy = 1LL * b.y() - a.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx, steps = std::llabs(major);
    if (steps == 0)
        return 0;
    const int sign = major > 0 ? 1 : -1;
    const long long m0 = xMajor ? a.x() : a.y();
    const long long lo = xMajor ? clip.left() : clip.top(), hi = xMajor ? clip.right() : clip.bottom();
    const long long first = std::max(0LL, sign > 0 ? lo - m0 : m0 - hi);
    const long long last = std::min(steps - 1, sign > 0 ? hi - m0 : m0 - lo);
    const long long den = 2 * steps;
    // Where the walk starts on its first pixel (most lines do), the minor
    // coordinate starts there too: no 128-bit division.
    __int128 q = 0;
    long long rest = steps;
    if (first != 0) {
        const __int128 num = static_cast<__int128>(2) * first * minor + steps;
        q = FloorDiv(num, den);
        rest = static_cast<long long>(num - q * den);
    }
    int n = static_cast<int>((xMajor ? a.y() : a.x()) + q);
    int m = static_cast<int>(m0 + sign * first);
    for (long long i = first; i <= last; ++i, m += sign) {
        if (xMajor)
            visit(m, n, i);
        else
            visit(n, m, i);
        rest += 2 * minor;
        if (rest >= den) {
            rest -= den;
            ++n;
        } else if (rest < 0) {
            rest += den;
            --n;
        }
    }
    return steps;
}

// The image as the thin solid pen draws on it, taken once per call.
struct TPixels {
    explicit TPixels(QImage& image)
        : Bits(image.bits()), Stride(image.bytesPerLine()), Width(image.width()), Height(image.height()),
          Rect(image.rect())
    {
    }
    uchar* Bits;
    qsizetype Stride;
    int Width, Height;
    QRect Rect;
};

void FastLine(const TPixels& image, QPoint a, QPoint b, std::uint32_t rgb)
{
    uchar* const bits = image.Bits;
    const qsizetype stride = image.Stride;
    const auto width = static_cast<unsigned>(image.Width), height = static_cast<unsigned>(image.Height);
    WalkLine(a, b, image.Rect, [&](int x, int y, long long) {
        if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)
            reinterpret_cast<std::uint32_t*>(bits + y * stride)[x] = rgb;
    });
}

// The pixels of the rows from y0 + sign * i0 to y0 + sign * (i1 - 1) in one
// column, those inside the image.
void FastColumnRun(const TPixels& image, int x, long long y0, int sign, long long i0, long long i1, std::uint32_t rgb)
{
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(image.Width) || i0 >= i1)
        return;
    long long top = sign > 0 ? y0 + i0 : y0 - (i1 - 1);
    long long bottom = sign > 0 ? y0 + (i1 - 1) : y0 - i0;
    top = std::max(top, 0LL);
    bottom = std::min(bottom, static_cast<long long>(image.Height) - 1);
    uchar* pixel = image.Bits + top * image.Stride + x * qsizetype(sizeof(std::uint32_t));
    for (long long y = top; y <= bottom; ++y, pixel += image.Stride)
        *reinterpret_cast<std::uint32_t*>(pixel) = rgb;
}

// FastLine from a to the next column, as a curve plot draws most of its
// segments: at most two vertical runs. The walk's pixel i lies in the second
// column when 2i >= the number of steps.
void FastColumnStep(const TPixels& image, QPoint a, int y1, std::uint32_t rgb)
{
    const long long dy = 1LL * y1 - a.y(), steps = std::llabs(dy);
    if (steps <= 1) {
        if (static_cast<unsigned>(a.x()) < static_cast<unsigned>(image.Width) &&
            static_cast<unsigned>(a.y()) < static_cast<unsigned>(image.Height))
            reinterpret_cast<std::uint32_t*>(image.Bits + a.y() * image.Stride)[a.x()] = rgb;
        return;
    }
    const int sign = dy > 0 ? 1 : -1;
    const long long half = (steps + 1) / 2;
    FastColumnRun(image, a.x(), a.y(), sign, 0, half, rgb);
    if (a.x() < std::numeric_limits<int>::max())
        FastColumnRun(image, a.x() + 1, a.y(), sign, half, steps, rgb);
}

QRect Reachable(const TSpanSet& set, int reach)
{
    return QRect(-reach, -reach, set.ImageWidth() + 2 * reach, set.ImageHeight() + 2 * reach);
}

// Adds the pen's pixels along a to b; phase counts the pixel steps before it.
void AddLine(TSpanSet& set, const TPenShape& pen, QPoint a, QPoint b, long long& phase)
{
    TSpan run{0, 0, -1};
    const auto flush = [&] {
        if (run.X0 <= run.X1)
            pen.Stamp(set, run.Y, run.X0, run.X1);
        run.X1 = run.X0 - 1;
    };
    const long long steps = WalkLine(a, b, Reachable(set, pen.Reach), [&](int x, int y, long long step) {
        const bool open = run.X0 <= run.X1 && y == run.Y;
        if (!pen.On(phase + step))
            flush();
        else if (open && x == run.X1 + 1)
            run.X1 = x;
        else if (open && x == run.X0 - 1)
            run.X0 = x;
        else {
            flush();
            run = {y, x, x};
        }
    });
    flush();
    phase += steps;
}

void PaintSpans(QImage& image, const std::vector<TSpan>& spans, std::uint32_t rgb, TPenMode mode)
{
    for (const TSpan& span : spans) {
        std::uint32_t* row = RowOf(image, span.Y);
        if (mode == TPenMode::Copy)
            std::fill(row + span.X0, row + span.X1 + 1, rgb);
        else
            for (int x = span.X0; x <= span.X1; ++x)
                row[x] = NotXorPixel(rgb, row[x]);
    }
}

void PaintBrush(QImage& image, const std::vector<TSpan>& spans, std::uint32_t rgb, TBrushStyle style, TPenMode mode)
{
    if (style == TBrushStyle::Solid || style == TBrushStyle::Clear) {
        if (style == TBrushStyle::Solid)
            PaintSpans(image, spans, rgb, mode);
        return;
    }
    for (const TSpan& span : spans) {
        std::uint32_t* row = RowOf(image, span.Y);
        for (int x = span.X0; x <= span.X1; ++x) {
            if (HatchHit(style, x, span.Y))
                row[x] = mode == TPenMode::Copy ? rgb : NotXorPixel(rgb, row[x]);
        }
    }
}

// region (at most one span per row, sorted) without the sorted, merged cover.
std::vector<TSpan> Subtract(const std::vector<TSpan>& region, const std::vector<TSpan>& cover)
{
    std::vector<TSpan> rest;
    std::size_t j = 0;
    for (const TSpan& span : region) {
        while (j < cover.size() && (cover[j].Y < span.Y || (cover[j].Y == span.Y && cover[j].X1 < span.X0)))
            ++j;
        int x = span.X0;
        for (std::size_t k = j; k < cover.size() && cover[k].Y == span.Y && cover[k].X0 <= span.X1; ++k) {
            if (cover[k].X0 > x)
                rest.push_back({span.Y, x, cover[k].X0 - 1});
            x = std::max(x, cover[k].X1 + 1);
        }
        if (x <= span.X1)
            rest.push_back({span.Y, x, span.X1});
    }
    return rest;
}

// A rectangle, rounded rectangle or ellipse: box X1..X2-1 by Y1..Y2-1 with
// corners from a CornerWidth x CornerHeight ellipse (none when 0).
struct TFigure {
    int X1, Y1, X2, Y2;
    int CornerWidth, CornerHeight;
};

TFigure MakeFigure(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const auto clamp = [](int v) { return std::clamp(v, -MaxFigureCoord, MaxFigureCoord); };
    TFigure figure{
        clamp(std::min(x1, x2)), clamp(std::min(y1, y2)), clamp(std::max(x1, x2)), clamp(std::max(y1, y2)), 0, 0};
    if (cornerWidth > 0 && cornerHeight > 0) {
        figure.CornerWidth = std::min(cornerWidth, figure.X2 - figure.X1);
        figure.CornerHeight = std::min(cornerHeight, figure.Y2 - figure.Y1);
    }
    return figure;
}

long long ISqrt(__int128 value)
{
    auto root = static_cast<long long>(std::sqrt(static_cast<long double>(value)));
    while (root > 0 && static_cast<__int128>(root) * root > value)
        --root;
    while (static_cast<__int128>(root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// How far row t of a w x h ellipse starts from the left of its box: the pixels
// whose centres are inside, but at least the middle one or two pixels, and the
// middle row(s) full width so that the figure touches all four sides.
int EllipseInset(long long w, long long h, long long t)
{
    const long long e = 2 * t + 1 - h;
    if (e >= -1 && e <= 1)
        return 0;
    // Column c is inside when k = |2c + 1 - w| has k^2 h^2 <= w^2 (h^2 - e^2).
    long long k = ISqrt(static_cast<__int128>(w) * w * (h * h - e * e)) / h;
    k = std::min(k, w - 1);
    if ((k ^ (w - 1)) & 1)
        --k;
    k = std::max(k, (w - 1) & 1);
    return static_cast<int>((w - 1 - k) / 2);
}

// The figure's pixels in row y as a span, X1 > X0 when the row is outside.
TSpan FigureRow(const TFigure& figure, int y)
{
    if (y < figure.Y1 || y >= figure.Y2)
        return {y, 1, 0};
    const int t = std::min(y - figure.Y1, figure.Y2 - 1 - y);
    const int inset = 2 * t + 1 < figure.CornerHeight ? EllipseInset(figure.CornerWidth, figure.CornerHeight, t) : 0;
    const int left = figure.X1 + inset;
    return {y, left, figure.X1 + figure.X2 - 1 - left};
}

// The figure's pixels with a 4-neighbour outside it, in row y: one or two spans.
int BorderPieces(const TFigure& figure, int y, std::array<TSpan, 2>& pieces)
{
    if (figure.CornerHeight == 0) {
        // A plain rectangle: its first and last rows whole, its sides between.
        if (y < figure.Y1 || y >= figure.Y2)
            return 0;
        if (y == figure.Y1 || y == figure.Y2 - 1 || figure.X2 - figure.X1 <= 2) {
            pieces[0] = {y, figure.X1, figure.X2 - 1};
            return 1;
        }
        pieces[0] = {y, figure.X1, figure.X1};
        pieces[1] = {y, figure.X2 - 1, figure.X2 - 1};
        return 2;
    }
    const TSpan row = FigureRow(figure, y), up = FigureRow(figure, y - 1), down = FigureRow(figure, y + 1);
    if (row.X0 > row.X1)
        return 0;
    const int lo = std::max({row.X0 + 1, up.X0, down.X0});
    const int hi = std::min({row.X1 - 1, up.X1, down.X1});
    if (up.X0 > up.X1 || down.X0 > down.X1 || lo > hi) {
        pieces[0] = row;
        return 1;
    }
    pieces[0] = {y, row.X0, lo - 1};
    pieces[1] = {y, hi + 1, row.X1};
    return 2;
}

// A styled outline: its pixels in order around the figure's centre.
void StampAlongBorder(TSpanSet& set, const TPenShape& pen, const TFigure& figure, const std::vector<QPoint>& dots)
{
    std::vector<std::pair<double, QPoint>> keyed;
    keyed.reserve(dots.size());
    for (const QPoint& dot : dots) {
        const double dy = 2.0 * dot.y() + 1 - figure.Y1 - figure.Y2, dx = 2.0 * dot.x() + 1 - figure.X1 - figure.X2;
        keyed.emplace_back(std::atan2(dy, dx), dot);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.y() != b.second.y() ? a.second.y() < b.second.y() : a.second.x() < b.second.x();
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (pen.On(static_cast<long long>(i)))
            pen.Stamp(set, keyed[i].second.y(), keyed[i].second.x(), keyed[i].second.x());
    }
}

void AddBorder(TSpanSet& set, const TPenShape& pen, const TFigure& figure)
{
    const QRect clip = Reachable(set, pen.Reach);
    std::vector<QPoint> dots;
    std::array<TSpan, 2> pieces{};
    for (int y = std::max(figure.Y1, clip.top()); y <= std::min(figure.Y2 - 1, clip.bottom()); ++y) {
        const int count = BorderPieces(figure, y, pieces);
        for (int i = 0; i < count; ++i) {
            const int x0 = std::max(pieces[i].X0, clip.left()), x1 = std::min(pieces[i].X1, clip.right());
            if (pen.Dash.empty())
                pen.Stamp(set, y, x0, x1);
            else
                for (int x = x0; x <= x1; ++x)
                    dots.emplace_back(x, y);
        }
    }
    if (!dots.empty())
        StampAlongBorder(set, pen, figure, dots);
}

std::vector<TSpan> FigureInside(const TFigure& figure, int width, int height)
{
    TSpanSet set(width, height);
    for (int y = std::max(figure.Y1, 0); y <= std::min(figure.Y2 - 1, height - 1); ++y) {
        const TSpan row = FigureRow(figure, y);
        set.Add(y, row.X0, row.X1);
    }
    return set.Normalised();
}

std::vector<TPixelRun> ToRuns(const std::vector<TSpan>& spans)
{
    std::vector<TPixelRun> runs;
    runs.reserve(spans.size());
    for (const TSpan& span : spans)
        runs.push_back({span.Y, span.X0, span.X1});
    return runs;
}

TFigureKind FigureKindOf(const TFigure& figure)
{
    if (figure.CornerWidth == 0 || figure.CornerHeight == 0)
        return TFigureKind::Rectangle;
    if (figure.CornerWidth == figure.X2 - figure.X1 && figure.CornerHeight == figure.Y2 - figure.Y1)
        return TFigureKind::Ellipse;
    return TFigureKind::RoundRect;
}

// Scanline fill with an explicit span stack. A solid fill in a colour other
// than the seed's ends by itself, since a painted pixel no longer matches.
// Hatches and a brush of the seed's colour would not: they first flood in a
// stand-in colour, recording the runs, and then paint the brush over those.
// With KeepRuns a direct fill records its runs too (a vector picture wants the
// region).
template <bool Direct> class TFloodFill {
public:
    TFloodFill(QImage& image, std::uint32_t seed, std::uint32_t fill, TBrushStyle style, bool keepRuns)
        : Width(image.width()), Height(image.height()), Bits(image.bits()), Stride(image.bytesPerLine()),
          Seed(seed & 0xFFFFFFu), Fill(fill), Style(style), KeepRuns(!Direct || keepRuns)
    {
    }

    // The pixels filled, row by row, touching runs of a row joined.
    std::vector<TPixelRun> Region() const
    {
        std::vector<TPixelRun> runs;
        runs.reserve(Runs.size());
        for (const TJob& run : Runs)
            runs.push_back({run.Y, run.X1, run.X2});
        std::sort(runs.begin(), runs.end(),
                  [](const TPixelRun& a, const TPixelRun& b) { return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0; });
        std::vector<TPixelRun> joined;
        for (const TPixelRun& run : runs) {
            if (!joined.empty() && joined.back().Y == run.Y && joined.back().X1 + 1 >= run.X0)
                joined.back().X1 = std::max(joined.back().X1, run.X1);
            else
                joined.push_back(run);
        }
        return joined;
    }

    void Run(int x, int y)
    {
        SelectRow(y);
        if (!Inside(x))
            return;
        try {
            std::vector<TJob> jobs{{x, x, y, 1}, {x, x, y - 1, -1}};
            while (!jobs.empty()) {
                const TJob job = jobs.back();
                jobs.pop_back();
                if (job.Y >= 0 && job.Y < Height)
                    ScanRow(job, jobs);
            }
        } catch (...) {
            // Every run in the stand-in colour is recorded: they get the seed back.
            if (!Direct)
                for (const TJob& run : Runs)
                    Paint(run, [&](int, std::uint32_t pixel) { return (pixel & 0xFF000000u) | Seed; });
            throw;
        }
        if (Direct)
            return;
        // Brushes repeat every 8 rows and columns: bit c of hits[r] is whether
        // the brush paints the columns x & 7 == c of the rows y & 7 == r.
        std::array<unsigned, 8> hits{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                hits[static_cast<std::size_t>(r)] |= static_cast<unsigned>(HatchHit(Style, c, r)) << c;
        for (const TJob& run : Runs) {
            const unsigned row = hits[static_cast<std::size_t>(run.Y & 7)];
            Paint(run, [&](int at, std::uint32_t pixel) {
                return row >> (at & 7) & 1 ? Fill : (pixel & 0xFF000000u) | Seed;
            });
        }
    }

private:
    // Scan row Y over X1..X2, coming from row Y - Dy.
    struct TJob {
        int X1, X2, Y, Dy;
    };

    void SelectRow(int y) { Row = reinterpret_cast<std::uint32_t*>(Bits + static_cast<qsizetype>(y) * Stride); }
    bool Inside(int x) const { return x >= 0 && x < Width && (Row[x] & 0xFFFFFFu) == Seed; }
    // The stand-in differs from the seed in its lowest bit and keeps the pixel's alpha byte.
    void Set(int x) { Row[x] = Direct ? Fill : (Row[x] & 0xFF000000u) | (Seed ^ 1u); }
    // Before a run is painted: room to record it, so that recording cannot fail.
    void Reserve()
    {
        if (KeepRuns && Runs.size() == Runs.capacity())
            Runs.reserve(2 * Runs.size() + 64);
    }
    void Record(int x1, int x2, int y)
    {
        if (KeepRuns)
            Runs.push_back({x1, x2, y, 0});
    }
    template <class Pixel> void Paint(const TJob& run, Pixel pixel)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(Bits + static_cast<qsizetype>(run.Y) * Stride);
        for (int x = run.X1; x <= run.X2; ++x)
            row[x] = pixel(x, row[x]);
    }

    void ScanRow(const TJob& job, std::vector<TJob>& jobs)
    {
        SelectRow(job.Y);
        int x1 = job.X1, x = x1;
        if (Inside(x)) {
            Reserve();
            for (; Inside(x - 1); --x)
                Set(x - 1);
            if (x < x1) {
                Record(x, x1 - 1, job.Y);
                jobs.push_back({x, x1 - 1, job.Y - job.Dy, -job.Dy});
            }
        }
        while (x1 <= job.X2) {
            const int start = x1;
            Reserve();
            for (; Inside(x1); ++x1)
                Set(x1);
            if (x1 > start)
                Record(start, x1 - 1, job.Y);
            if (x1 > x)
                jobs.push_back({x, x1 - 1, job.Y + job.Dy, job.Dy});
            if (x1 - 1 > job.X2)
                jobs.push_back({job.X2 + 1, x1 - 1, job.Y - job.Dy, -job.Dy});
            for (++x1; x1 < job.X2 && !Inside(x1); ++x1) {
            }
            x = x1;
        }
    }

    int Width, Height;
    uchar* Bits;
    qsizetype Stride;
    std::uint32_t Seed, Fill;
    TBrushStyle Style;
    bool KeepRuns;
    std::vector<TJob> Runs; // painted in the stand-in colour, or kept for the region
    std::uint32_t* Row = nullptr;
};

} // namespace

struct TCanvas::TState {
    explicit TState(const TFontSpec& font) : Font(ToQFont(font)), Metrics(Font), FontKey(Font.key()) {}
    QFont Font;
    QFontMetrics Metrics;
    QString FontKey;
    TPenShape Pen = MakePenShape(TPenStyle::Solid, 1);
};

TCanvas::TCanvas(QImage& image) : Target(&image), State(std::make_unique<TState>(FontValue)) {}

TCanvas::~TCanvas() = default;

int TCanvas::Width() const { return Target->width(); }
int TCanvas::Height() const { return Target->height(); }

bool TCanvas::Ready()
{
    if (Target->isNull())
        return false;
    if (Target->format() != QImage::Format_RGB32)
        *Target = Target->convertToFormat(QImage::Format_RGB32);
    return true;
}

void TCanvas::SetPenColor(TColor color) { PenColorValue = color; }

void TCanvas::SetPenWidth(int width)
{
    PenWidthValue = std::clamp(width, 1, MaxPenWidth);
    State->Pen = MakePenShape(PenStyleValue, PenWidthValue);
}

void TCanvas::SetPenStyle(TPenStyle style)
{
    PenStyleValue = style;
    State->Pen = MakePenShape(PenStyleValue, PenWidthValue);
}

void TCanvas::SetPenMode(TPenMode mode) { PenModeValue = mode; }
void TCanvas::SetBrushColor(TColor color) { BrushColorValue = color; }
void TCanvas::SetBrushStyle(TBrushStyle style) { BrushStyleValue = style; }

void TCanvas::SetFont(const TFontSpec& font)
{
    FontValue = font;
    State->Font = ToQFont(font);
    State->Metrics = QFontMetrics(State->Font);
    State->FontKey = State->Font.key();
}

bool TCanvas::FastPen() const
{
    return PenWidthValue == 1 && PenStyleValue == TPenStyle::Solid && PenModeValue == TPenMode::Copy;
}

void TCanvas::MoveTo(int x, int y) { PenPosition = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPoint points[2] = {PenPosition, QPoint(x, y)};
    PenPosition = points[1];
    DrawLines(points, 2);
}

void TCanvas::Polyline(const QPoint* points, int count)
{
    if (!points || count < 1)
        return;
    PenPosition = points[count - 1];
    DrawLines(points, count);
}

void TCanvas::RecordLines(const QPoint* points, int count)
{
    if (Vector && PenModeValue == TPenMode::Copy)
        Vector->AddPolyline(points, count, {PenColorValue, PenWidthValue, PenStyleValue});
}

void TCanvas::DrawLines(const QPoint* points, int count)
{
    if (count < 2 || !Ready())
        return;
    RecordLines(points, count);
    const std::uint32_t rgb = ToRgb32(PenColorValue);
    if (FastPen()) {
        const TPixels pixels(*Target);
        for (int i = 1; i < count; ++i) {
            if (1LL * points[i].x() - points[i - 1].x() == 1)
                FastColumnStep(pixels, points[i - 1], points[i].y(), rgb);
            else
                FastLine(pixels, points[i - 1], points[i], rgb);
        }
        return;
    }
    TSpanSet cover(Target->width(), Target->height());
    long long phase = 0;
    for (int i = 1; i < count; ++i)
        AddLine(cover, State->Pen, points[i - 1], points[i], phase);
    PaintSpans(*Target, cover.Normalised(), rgb, PenModeValue);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { DrawFigure(x1, y1, x2, y2, 0, 0); }

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawFigure(x1, y1, x2, y2, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    DrawFigure(x1, y1, x2, y2, cornerWidth, cornerHeight);
}

// Brush and pen pixels are disjoint, so NotXor figures are reversible.
void TCanvas::DrawFigure(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const TFigure figure = MakeFigure(x1, y1, x2, y2, cornerWidth, cornerHeight);
    if (figure.X1 == figure.X2 || figure.Y1 == figure.Y2 || !Ready())
        return;
    TSpanSet cover(Target->width(), Target->height());
    AddBorder(cover, State->Pen, figure);
    const std::vector<TSpan> pen = cover.Normalised();
    const bool record = Vector && PenModeValue == TPenMode::Copy;
    if (BrushStyleValue != TBrushStyle::Clear) {
        const std::vector<TSpan> inside = Subtract(FigureInside(figure, Target->width(), Target->height()), pen);
        PaintBrush(*Target, inside, ToRgb32(BrushColorValue), BrushStyleValue, PenModeValue);
        if (record)
            Vector->AddArea(ToRuns(inside), BrushColorValue, BrushStyleValue);
    }
    PaintSpans(*Target, pen, ToRgb32(PenColorValue), PenModeValue);
    if (record)
        Vector->AddFigure(
            FigureKindOf(figure), QRect(QPoint(figure.X1, figure.Y1), QPoint(figure.X2 - 1, figure.Y2 - 1)),
            QSize(figure.CornerWidth, figure.CornerHeight), {PenColorValue, PenWidthValue, PenStyleValue});
}

void TCanvas::FillRect(const QRect& rect)
{
    if (!Ready())
        return;
    const QRect area = rect & Target->rect();
    if (BrushStyleValue == TBrushStyle::Solid && !Vector) {
        // A background is the whole bitmap: its first row is filled and
        // copied to the others, which the library copies fastest.
        if (area.isEmpty())
            return;
        const qsizetype stride = Target->bytesPerLine();
        uchar* first = Target->bits() + area.top() * stride + area.left() * qsizetype(sizeof(std::uint32_t));
        const qsizetype bytes = area.width() * qsizetype(sizeof(std::uint32_t));
        auto* pixels = reinterpret_cast<std::uint32_t*>(first);
        std::fill(pixels, pixels + area.width(), ToRgb32(BrushColorValue));
        for (int y = 1; y < area.height(); ++y)
            std::memcpy(first + y * stride, first, static_cast<std::size_t>(bytes));
        return;
    }
    std::vector<TSpan> rows;
    for (int y = area.top(); !area.isEmpty() && y <= area.bottom(); ++y)
        rows.push_back({y, area.left(), area.right()});
    PaintBrush(*Target, rows, ToRgb32(BrushColorValue), BrushStyleValue, TPenMode::Copy);
    if (Vector)
        Vector->AddArea(ToRuns(rows), BrushColorValue, BrushStyleValue);
}

namespace {

// Text without antialiasing is a set of pixels in one colour. Rendering it once
// and stamping it afterwards makes the tick labels, which every redraw repeats,
// cheap; the result is the same as drawing the text directly. Measurements are
// kept for every text, masks only for small ones: a large text is drawn for
// the part that lands on the bitmap, so memory never follows the font size.
struct TTextStamp {
    int Advance = 0;
    QRect Box;   // the pixels the text may touch, from its baseline origin
    QImage Mask; // ARGB32_Premultiplied, alpha 0 or 255, over Box; null until needed
};

class TTextStampCache {
public:
    static constexpr qint64 MaxMaskPixels = 256 * 256;

    TTextStamp& Get(const QString& fontKey, const QFontMetrics& metrics, const QString& text)
    {
        QString key = fontKey;
        key += QChar(0);
        key += text;
        if (auto found = Stamps.find(key); found != Stamps.end())
            return found->second;
        if (Stamps.size() >= MaxStamps)
            Clear();
        TTextStamp stamp;
        stamp.Advance = metrics.horizontalAdvance(text);
        stamp.Box = metrics.boundingRect(text).united(QRect(0, -metrics.ascent(), 1, 1)).adjusted(-2, -2, 2, 2);
        return Stamps.emplace(std::move(key), std::move(stamp)).first->second;
    }

    // The stamp's mask, rendered on first use; only for boxes of at most
    // MaxMaskPixels. May clear the cache, and with it stamp.
    const QImage& Mask(TTextStamp& stamp, const QFont& font, const QString& text)
    {
        if (stamp.Mask.isNull()) {
            const qint64 bytes = 4 * qint64(stamp.Box.width()) * stamp.Box.height();
            if (Bytes + bytes > MaxBytes) {
                const TTextStamp kept = stamp;
                Clear();
                Scratch = kept;
                return Render(Scratch, font, text);
            }
            Bytes += bytes;
            Render(stamp, font, text);
        }
        return stamp.Mask;
    }

private:
    static const QImage& Render(TTextStamp& stamp, const QFont& font, const QString& text)
    {
        stamp.Mask = QImage(stamp.Box.size(), QImage::Format_ARGB32_Premultiplied);
        if (stamp.Mask.isNull())
            return stamp.Mask;
        stamp.Mask.fill(Qt::transparent);
        QPainter painter(&stamp.Mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(-stamp.Box.topLeft(), text);
        return stamp.Mask;
    }

    void Clear()
    {
        Stamps.clear();
        Bytes = 0;
    }

    static constexpr std::size_t MaxStamps = 4096;
    static constexpr qint64 MaxBytes = 32 << 20;
    std::unordered_map<QString, TTextStamp> Stamps;
    qint64 Bytes = 0;
    TTextStamp Scratch;
};

// One cache for the process: every window draws the same kinds of labels.
TTextStampCache TextStamps;

// Paints the mask's opaque pixels whose top left lands at origin, clipped.
void PaintMask(QImage& target, const QImage& mask, QPoint origin, std::uint32_t rgb)
{
    const int y0 = std::max(0, -origin.y()), y1 = std::min(mask.height(), target.height() - origin.y());
    const int x0 = std::max(0, -origin.x()), x1 = std::min(mask.width(), target.width() - origin.x());
    for (int row = y0; row < y1; ++row) {
        const auto* bits = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(row));
        std::uint32_t* dest = RowOf(target, origin.y() + row) + origin.x();
        for (int col = x0; col < x1; ++col)
            if (bits[col] >> 24)
                dest[col] = rgb;
    }
}

} // namespace

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty() || !Ready())
        return;
    const QString string = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    TTextStamp& stamp = TextStamps.Get(State->FontKey, State->Metrics, string);
    if (BrushStyleValue != TBrushStyle::Clear)
        FillRect(QRect(x, y, stamp.Advance, State->Metrics.height()));
    const QPoint baseline(x, y + State->Metrics.ascent());
    const QRect visible = stamp.Box.translated(baseline) & Target->rect();
    if (visible.isEmpty())
        return;
    const std::uint32_t rgb = ToRgb32(FontValue.Color);
    if (Vector)
        Vector->AddText(baseline, string, State->Font, FontValue.Color);
    if (qint64(stamp.Box.width()) * stamp.Box.height() <= TTextStampCache::MaxMaskPixels) {
        const QPoint origin = baseline + stamp.Box.topLeft();
        PaintMask(*Target, TextStamps.Mask(stamp, State->Font, string), origin, rgb);
        return;
    }
    // Without antialiasing, drawing directly gives the stamp's pixels.
    QPainter painter(Target);
    painter.setClipRect(visible);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(State->Font);
    painter.setPen(QColor::fromRgb(rgb));
    painter.drawText(baseline, string);
}

int TCanvas::TextWidth(const std::string& text) const
{
    const QString string = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return TextStamps.Get(State->FontKey, State->Metrics, string).Advance;
}

int TCanvas::TextHeight(const std::string&) const { return State->Metrics.height(); }

TColor TCanvas::Pixel(int x, int y) const
{
    if (!Target->valid(x, y))
        return NoPixel;
    if (Target->format() == QImage::Format_RGB32)
        return FromRgb32(reinterpret_cast<const std::uint32_t*>(Target->constScanLine(y))[x]);
    return FromRgb32(Target->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (Target->valid(x, y) && Ready()) {
        RowOf(*Target, y)[x] = ToRgb32(color);
        if (Vector)
            Vector->AddPixel(x, y, color);
    }
}

void TCanvas::FloodFill(int x, int y, TColor seedColor)
{
    if (BrushStyleValue == TBrushStyle::Clear || !Target->valid(x, y) || !Ready())
        return;
    const std::uint32_t seed = ToRgb32(seedColor), fill = ToRgb32(BrushColorValue);
    std::vector<TPixelRun> region;
    if (BrushStyleValue == TBrushStyle::Solid && (fill & 0xFFFFFFu) != (seed & 0xFFFFFFu)) {
        TFloodFill<true> flood(*Target, seed, fill, BrushStyleValue, Vector != nullptr);
        flood.Run(x, y);
        region = flood.Region();
    } else {
        TFloodFill<false> flood(*Target, seed, fill, BrushStyleValue, Vector != nullptr);
        flood.Run(x, y);
        region = flood.Region();
    }
    if (Vector)
        Vector->AddFill(region, BrushColorValue, BrushStyleValue);
}

void TCanvas::CopyRect(const QRect& dest, const QImage& source, const QRect& src)
{
    if (dest.isEmpty() || src.isEmpty() || source.isNull() || !Ready())
        return;
    // Drawing an image onto itself goes through a copy.
    const bool same = &source == Target || source.constBits() == std::as_const(*Target).constBits();
    const QImage own = same ? source.copy(src) : QImage();
    QPainter painter(Target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (same)
        painter.drawImage(dest, own, own.rect());
    else
        painter.drawImage(dest, source, src);
}

void TCanvas::StretchDraw(const QRect& dest, const QImage& source) { CopyRect(dest, source, source.rect()); }

} // namespace curvex
