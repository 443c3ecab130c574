#include "graph3d/wire_sorter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <utility>

namespace curvex {
namespace {

constexpr int IndexBits = 16; // positions: a store holds at most 65 520 segments
constexpr int DigitBits = 12;
constexpr std::uint64_t DigitMask = (1u << DigitBits) - 1;

} // namespace

void TWireSorter::Sort(std::vector<TWireSegment>& segments)
{
    const std::size_t n = segments.size();
    assert(n <= (std::size_t(1) << IndexBits));
    if (n < 2)
        return;
    std::int64_t minDepth = segments[0].Depth;
    std::int64_t maxDepth = minDepth;
    for (const TWireSegment& s : segments) {
        minDepth = std::min<std::int64_t>(minDepth, s.Depth);
        maxDepth = std::max<std::int64_t>(maxDepth, s.Depth);
    }
    // Item: depth above the minimum, function index, position.
    Items.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = std::uint64_t(segments[i].Depth - minDepth) << 8 | segments[i].FuncIndex;
        Items[i] = key << IndexBits | i;
    }
    const int keyBits = std::bit_width(std::uint64_t(maxDepth - minDepth) << 8 | 0xFF);
    Spare.resize(n);
    for (int shift = IndexBits; shift < IndexBits + keyBits; shift += DigitBits) {
        std::array<std::uint32_t, DigitMask + 1> count{};
        for (std::uint64_t item : Items)
            ++count[(item >> shift) & DigitMask];
        if (count[(Items[0] >> shift) & DigitMask] == n)
            continue; // one digit for all: nothing moves
        std::uint32_t start = 0;
        for (std::uint32_t& c : count)
            start += std::exchange(c, start);
        for (std::uint64_t item : Items)
            Spare[count[(item >> shift) & DigitMask]++] = item;
        Items.swap(Spare);
    }
    // Same capacity as the caller's array, so that the swap keeps its reserve.
    Out.clear();
    Out.reserve(segments.capacity());
    for (std::uint64_t item : Items)
        Out.push_back(segments[item & ((1u << IndexBits) - 1)]);
    segments.swap(Out);
}

} // namespace curvex
