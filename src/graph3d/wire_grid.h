#pragma once

// The walk shared by the 3D function kinds: a grid of sample points, row by
// row with the previous row kept, where line rows join neighbouring columns
// and line columns join neighbouring rows into segments of the store.

#include "graph3d/line_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace curvex {

struct TGridPoint {
    TWirePoint Point;
    bool Valid = false;
    TWireVertexRef Vertex; // the vertex once a segment used the point
};

// Which rows and columns carry lines (0-based).
struct TWireGrid {
    std::vector<char> LineRows;
    std::vector<char> LineCols;
};

// Graph coordinates to store units; false when a value is not finite or
// does not fit (the point is then invalid).
inline bool ToWirePoint(long double x, long double y, long double z, TWirePoint& point)
{
    constexpr long double limit = 2147483647.0L;
    const long double v[3] = {x * 65536.0L, y * 65536.0L, z * 65536.0L};
    for (long double c : v)
        if (!std::isfinite(c) || std::fabs(c) >= limit)
            return false;
    point = {static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]), static_cast<std::int32_t>(v[2])};
    return true;
}

// Runs fillRow(r, points) for each row r, which sets Point and Valid of every
// column, and adds the row's segments. Stops at the first AddSegment result
// that is not StoreAdded and returns it; the segments added before stay.
// Throws std::bad_alloc when the row buffers cannot be had.
template <class FillRow> int WalkWireGrid(TLineObj& store, std::uint8_t index, const TWireGrid& grid, FillRow fillRow)
{
    const std::size_t cols = grid.LineCols.size();
    std::vector<TGridPoint> previous(cols);
    std::vector<TGridPoint> current(cols);
    for (std::size_t r = 0; r < grid.LineRows.size(); ++r) {
        previous.swap(current);
        for (TGridPoint& p : current)
            p = TGridPoint{};
        fillRow(r, current);
        for (std::size_t c = 0; c < cols; ++c) {
            TGridPoint& here = current[c];
            if (!here.Valid)
                continue;
            if (c != 0 && grid.LineRows[r] && current[c - 1].Valid) {
                TGridPoint& left = current[c - 1];
                if (const int result = store.AddSegment(index, here.Point, left.Point, here.Vertex, left.Vertex))
                    return result;
            }
            if (r != 0 && grid.LineCols[c] && previous[c].Valid) {
                TGridPoint& above = previous[c];
                if (const int result = store.AddSegment(index, here.Point, above.Point, here.Vertex, above.Vertex))
                    return result;
            }
        }
    }
    return StoreAdded;
}

// The samples along one direction of a grid and which of them carry lines,
// for a family of `lines` lines with `detail` extra points between two
// crossings with the other family of otherLines lines: with no other family,
// one sample per line; with no lines of its own, detail + 2 samples.
inline std::vector<char> WireFamily(int lines, int detail, int otherLines)
{
    if (otherLines <= 0)
        return std::vector<char>(static_cast<std::size_t>(std::max(lines, 0)), 1);
    const int step = std::max(detail, 0) + 1;
    if (lines <= 1) {
        std::vector<char> flags(static_cast<std::size_t>(step + 1), 0);
        flags[0] = lines == 1;
        return flags;
    }
    std::vector<char> flags(static_cast<std::size_t>(lines + (lines - 1) * (step - 1)), 0);
    for (std::size_t i = 0; i < flags.size(); i += static_cast<std::size_t>(step))
        flags[i] = 1;
    return flags;
}

// Sample i of count from lo to hi: lo + i / (count - 1) * (hi - lo), exact at both ends.
inline long double GridValue(long double lo, long double hi, std::size_t i, std::size_t count)
{
    if (i == 0)
        return lo;
    if (i + 1 == count)
        return hi;
    return lo + static_cast<long double>(i) / static_cast<long double>(count - 1) * (hi - lo);
}

} // namespace curvex
