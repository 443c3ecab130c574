/*
 * Stores wireframes as shared vertices and segments that point to them, and projects them to
 * screen positions. Vertices live in fixed blocks that never move, because segments and callers
 * keep pointers to them, while segments sit in one vector. Generation appends through AddSegment,
 * and drawing then calls Project, which compares the view with the last one and redoes only what
 * changed. Each edit sets Changed, which forces the next projection to run in full.
 */
#include "graph3d/line_obj.h"

#include "graph3d/wire_sorter.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace curvex {
namespace {

// Process-wide because tests install it around a single call.
TLineObj::TBlockGate BlockGate = nullptr;

// Without a gate every block is allowed; a refusal takes the same path as a failed allocation.
bool BlockAllowed() { return !BlockGate || BlockGate(); }

// The 64-bit product shifted right arithmetically by 16 (floor division by 65536).
inline std::int32_t Fm(std::int32_t a, std::int32_t b)
{
    // Widened to 64 bits before multiplying, since two 32-bit factors can overflow 32 bits. The
    // shift rounds down: -1 * 32768 gives -1 here but 0 in FmExt.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) * b) >> 16);
}

// The same product in extended floating point, truncated toward zero.
inline std::int32_t FmExt(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::trunc(static_cast<long double>(a) * b / 65536.0L));
}

} // namespace

TLineObj::TLineObj() : Sorter(std::make_unique<TWireSorter>()) {}
TLineObj::~TLineObj() = default;

void TLineObj::SetBlockGate(TBlockGate gate) { BlockGate = gate; }

void TLineObj::Clear()
{
    for (auto& block : VertexBlocks)
        block.reset();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<TWireSegment>().swap(SegmentData);
    std::vector<TWireScreen>().swap(Screen);
    *Sorter = TWireSorter();
    Changed = true;
    SegCount = 0;
    VertCount = 0;
    VertBlockCount = 0;
    SegBlockCount = 0;
    // Counted from 1, so this makes vertex 0 the oldest one a search may reach.
    SearchStart = 1;
    // The box starts as the origin alone and only widens, so it contains the origin whatever is
    // added.
    Bounds.fill(0);
    Colors.fill(0);
}

void TLineObj::SetFuncColor(std::uint8_t index, TColor color)
{
    Changed = true;
    if (index < MaxFuncColors)
        Colors[index] = color;
}

// Vertices stored so far are no longer candidates for sharing. With 40 stored, the start becomes
// 41, which the search turns into index 40, the next vertex to be added.
void TLineObj::MarkSearchStart() { SearchStart = VertCount + 1; }

const TWireVertex& TLineObj::Vertex(int index) const
{
    return VertexBlocks[std::size_t(index / VerticesPerBlock)][std::size_t(index % VerticesPerBlock)];
}

void TLineObj::WidenBounds(const TWirePoint& p)
{
    const std::int32_t coords[3] = {p.X, p.Y, p.Z};
    for (int axis = 0; axis < 3; ++axis) {
        std::int32_t& lo = Bounds[std::size_t(2 * axis)];
        std::int32_t& hi = Bounds[std::size_t(2 * axis + 1)];
        if (coords[axis] < lo)
            lo = coords[axis];
        else if (coords[axis] > hi)
            hi = coords[axis];
    }
}

PWireVertex TLineObj::AppendVertex(const TWirePoint& p, int& result)
{
    const int slot = VertCount % VerticesPerBlock;
    if (slot == 0) {
        try {
            if (!BlockAllowed())
                throw std::bad_alloc();
            // If this or the reserve below throws, VertBlockCount has not moved yet, so a later
            // attempt fills the same block slot again.
            VertexBlocks[std::size_t(VertBlockCount)] = std::make_unique<TWireVertex[]>(VerticesPerBlock);
            // Room for the block's screen positions, so that projecting never allocates.
            const std::size_t needed = std::size_t(VertBlockCount + 1) * VerticesPerBlock;
            if (Screen.capacity() < needed)
                Screen.reserve(std::min<std::size_t>(std::max(needed, 2 * Screen.capacity()), MaxVertices));
        } catch (const std::bad_alloc&) {
            result = StoreOutOfMemory;
            return nullptr;
        }
        ++VertBlockCount;
    }
    TWireVertex& vertex = VertexBlocks[std::size_t(VertBlockCount - 1)][std::size_t(slot)];
    vertex = TWireVertex{};
    vertex.Pos = p;
    ++VertCount;
    // Only stored points widen the box, so a failed append leaves it as it was.
    WidenBounds(p);
    return &vertex;
}

PWireVertex TLineObj::FindOrAppendVertex(const TWirePoint& p, int& result, int& index)
{
    // Newest first, block by block, down to the search start.
    const int oldest = SearchStart - 1;
    for (int i = VertCount - 1; i >= oldest;) {
        TWireVertex* block = VertexBlocks[std::size_t(i / VerticesPerBlock)].get();
        // The lowest index to visit in this block. With 100 vertices per block and i = 250 it is
        // 200, or oldest if that is higher; the inner loop then leaves i at 199, the last vertex
        // of the block before.
        const int first = std::max(oldest, i - i % VerticesPerBlock);
        for (int slot = i % VerticesPerBlock; i >= first; --i, --slot)
            if (block[slot].Pos == p) {
                index = i;
                return &block[slot];
            }
    }
    // Set before the append, which raises VertCount.
    index = VertCount;
    return AppendVertex(p, result);
}

int TLineObj::IndexOf(PWireVertex v) const
{
    // A caller's cached vertex is nearly always in the newest block or the one before.
    const auto at = reinterpret_cast<std::uintptr_t>(v);
    for (int b = VertBlockCount - 1;; --b) {
        // Unsigned on purpose: an address below the block wraps to a huge offset, so one
        // comparison checks both ends. The vertex has to belong to this store, because block 0 is
        // accepted without a match.
        const std::uintptr_t offset = at - reinterpret_cast<std::uintptr_t>(VertexBlocks[std::size_t(b)].get());
        if (offset < VerticesPerBlock * sizeof(TWireVertex) || b == 0)
            return b * VerticesPerBlock + int(offset / sizeof(TWireVertex));
    }
}

bool TLineObj::AppendSegment(std::uint8_t funcIndex, const TWireVertexRef& a, const TWireVertexRef& b)
{
    if (SegCount % SegmentsPerBlock == 0) {
        const std::size_t needed = std::size_t(SegBlockCount + 1) * SegmentsPerBlock;
        try {
            if (!BlockAllowed())
                throw std::bad_alloc();
            // Reserving at the block boundary keeps the possible allocation failure here, before
            // any count changes. Capacity at least doubles, up to MaxSegments, so that long
            // wireframes are not copied for each block.
            if (SegmentData.capacity() < needed)
                SegmentData.reserve(std::min<std::size_t>(std::max(needed, 2 * SegmentData.capacity()), MaxSegments));
        } catch (const std::bad_alloc&) {
            return false;
        }
        ++SegBlockCount;
    }
    // Vertex indices are kept in 16 bits, so MaxVertices must not exceed 65536.
    SegmentData.push_back(
        TWireSegment{0, a.Vertex, b.Vertex, funcIndex, std::uint16_t(a.Index), std::uint16_t(b.Index)});
    ++SegCount;
    return true;
}

// A null Vertex in v1 or v2 means the caller does not know that end yet; it is filled in so the
// next segment of a line can continue from it. The first point is then appended without a search,
// while the second is looked up among the vertices since the search start. Vertices added before a
// failure stay in the store.
int TLineObj::AddSegment(std::uint8_t funcIndex, const TWirePoint& p1, const TWirePoint& p2, TWireVertexRef& v1,
                         TWireVertexRef& v2)
{
    Changed = true;
    // One call adds at most two vertices and one segment, which then always fit.
    if (VertCount > MaxVertices - 2 || SegCount > MaxSegments - 1)
        return StoreFull;
    int result = StoreAdded;
    if (!v1.Vertex) {
        v1.Index = VertCount;
        v1.Vertex = AppendVertex(p1, result);
    }
    if (result != StoreAdded)
        return result;
    // A line of no length becomes a segment with the same vertex at both ends, and v2 is left
    // untouched.
    if (p1 == p2)
        return AppendSegment(funcIndex, v1, v1) ? StoreAdded : StoreOutOfMemory;
    if (!v2.Vertex)
        v2.Vertex = FindOrAppendVertex(p2, result, v2.Index);
    if (result != StoreAdded)
        return result;
    return AppendSegment(funcIndex, v1, v2) ? StoreAdded : StoreOutOfMemory;
}

int TLineObj::AddSegment(std::uint8_t funcIndex, const TWirePoint& p1, const TWirePoint& p2, PWireVertex& v1,
                         PWireVertex& v2)
{
    // Callers of this form keep only pointers, so the index of each known vertex is recovered
    // first. Both pointers are written back even when the call fails.
    TWireVertexRef r1{v1, v1 ? IndexOf(v1) : 0};
    TWireVertexRef r2{v2, v2 ? IndexOf(v2) : 0};
    const int result = AddSegment(funcIndex, p1, p2, r1, r2);
    v1 = r1.Vertex;
    v2 = r2.Vertex;
    return result;
}

void TLineObj::TransformVertices(const TViewTrig& t, int zoom, int centerY, int centerX)
{
    Screen.resize(std::size_t(VertCount));
    for (int b = 0; b < VertBlockCount; ++b) {
        TWireVertex* block = VertexBlocks[std::size_t(b)].get();
        TWireScreen* screen = Screen.data() + std::size_t(b) * VerticesPerBlock;
        const int count = std::min(VerticesPerBlock, VertCount - b * VerticesPerBlock);
        for (int i = 0; i < count; ++i) {
            TWireVertex& v = block[i];
            // Rotates about X, then Y, then Z. The depth is final after the Y turn, because
            // turning about Z does not change it.
            const std::int32_t y1 = Fm(v.Pos.Y, t.CosX) - Fm(v.Pos.Z, t.SinX);
            const std::int32_t z1 = Fm(v.Pos.Y, t.SinX) + Fm(v.Pos.Z, t.CosX);
            const std::int32_t x2 = Fm(v.Pos.X, t.CosY) + Fm(z1, t.SinY);
            v.Depth = Fm(z1, t.CosY) - Fm(v.Pos.X, t.SinY);
            const std::int32_t x3 = Fm(x2, t.CosZ) - Fm(y1, t.SinZ);
            const std::int32_t y3 = Fm(t.SinZ, x2) + Fm(y1, t.CosZ);
            // Coordinates carry 16 fraction bits, so the product with zoom comes out in pixels:
            // 131072, which is 2.0, at zoom 50 gives 100. Y is subtracted because screen rows
            // count downward.
            v.ScreenX = centerX + Fm(x3, zoom);
            v.ScreenY = centerY - Fm(y3, zoom);
            screen[i] = {v.ScreenX, v.ScreenY};
        }
    }
}

TProjectWork TLineObj::Project(const TViewTrig& trig, int zoom, int centerY, int centerX)
{
    if (VertCount <= 0 || SegCount <= 0)
        return TProjectWork::None;
    bool rotated = true;
    bool placed = true;
    // After an edit the remembered view says nothing about the new vertices, so both flags stay
    // true even if the view is the same.
    if (Changed) {
        Changed = false;
    } else {
        rotated = !(trig == LastTrig);
        placed = zoom != LastZoom || centerY != LastCenterY || centerX != LastCenterX;
    }
    LastTrig = trig;
    LastZoom = zoom;
    LastCenterY = centerY;
    LastCenterX = centerX;
    if (!rotated && !placed)
        return TProjectWork::None;
    TransformVertices(trig, zoom, centerY, centerX);
    // Depths do not depend on zoom or centre: the order stays valid.
    if (!rotated)
        return TProjectWork::Placement;
    // Needs the vertex depths just computed. A segment sorts by the mean depth of its two ends,
    // rounded down.
    for (TWireSegment& s : SegmentData)
        s.Depth = (s.VertexA->Depth + s.VertexB->Depth) >> 1;
    Sorter->Sort(SegmentData);
    return TProjectWork::Full;
}

void ProjectPoint(const TViewTrig& t, int zoom, int centerY, int centerX, const TWirePoint& p, int& screenX,
                  int& screenY, int& depth)
{
    // The same turns in the same order as TransformVertices, which must stay so for the axis ends
    // to line up with the wires. Only the rounding differs: x3 = -32768 at zoom 3 is -1.5 pixels,
    // giving -1 here and -2 there.
    const std::int32_t y1 = FmExt(p.Y, t.CosX) - FmExt(p.Z, t.SinX);
    const std::int32_t z1 = FmExt(p.Y, t.SinX) + FmExt(p.Z, t.CosX);
    const std::int32_t x2 = FmExt(p.X, t.CosY) + FmExt(z1, t.SinY);
    depth = FmExt(z1, t.CosY) - FmExt(p.X, t.SinY);
    const std::int32_t x3 = FmExt(x2, t.CosZ) - FmExt(y1, t.SinZ);
    const std::int32_t y3 = FmExt(t.SinZ, x2) + FmExt(y1, t.CosZ);
    screenX = centerX + static_cast<int>(std::trunc(x3 / 65536.0L * zoom));
    screenY = centerY - static_cast<int>(std::trunc(y3 / 65536.0L * zoom));
}

} // namespace curvex
