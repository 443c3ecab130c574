#pragma once

#include <QLocale>
#include <QRect>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace curvex {

// The text of a tick label: 12 significant digits with decimals digits after
// the point, grouped thousands, in the given locale's separators; trailing
// zeros and a trailing decimal point dropped. Integer parts beyond 12 digits
// come out in scientific notation.
std::string TickLabelText(long double value, int decimals, const QLocale& locale = QLocale::system());

class TCanvas;

// The tick labels of one redraw, on every axis of a window. A label's box is
// what TextOut fills: TextWidth x TextHeight from its top-left corner. A label
// whose box would come closer than one blank pixel to the box of one already
// drawn (share a pixel or touch it) is left out: touching boxes still read as
// one number ("0.20.8").
class TTickLabelSet {
public:
    void Clear();
    // Draws text with its top-left corner at (x, y) unless it would overlap;
    // false when it is left out.
    bool Draw(TCanvas& canvas, int x, int y, const std::string& text);
    // The boxes drawn since Clear, in drawing order.
    const std::vector<QRect>& Boxes() const { return Drawn; }

private:
    bool Overlaps(const QRect& box) const;
    template <class F> static void ForEachCell(const QRect& box, F f);

    std::vector<QRect> Drawn;
    // Indices into Drawn by the grid cells their boxes cover, so that a
    // window with many axes checks each label against its neighbours only.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> Cells;
};

} // namespace curvex
