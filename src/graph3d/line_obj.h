#pragma once

// The wireframe store of a 3D window: the segments its function objects
// produced, the vertices they connect, the bounding box and one colour per
// function, all in 16.16 fixed point. Project brings the screen positions and
// depths up to date for a view and orders the segments back to front.

#include "platform/color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace curvex {

class TWireSorter;

// Graph units times 65536, truncated toward zero.
struct TWirePoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    friend bool operator==(const TWirePoint&, const TWirePoint&) = default;
};

struct TWireVertex {
    TWirePoint Pos; // never changed once the vertex exists
    // Under the last projection; Depth grows toward the viewer.
    std::int32_t ScreenX = 0;
    std::int32_t ScreenY = 0;
    std::int32_t Depth = 0;
};

// Valid until the store is cleared or destroyed.
using PWireVertex = TWireVertex*;

// A vertex as a caller caches it for AddSegment: with its number, which
// then needs no looking up.
struct TWireVertexRef {
    PWireVertex Vertex = nullptr;
    int Index = 0;
};

struct TWireSegment {
    std::int32_t Depth = 0;        // under the last projection
    PWireVertex VertexA = nullptr; // both ends may be one vertex: a point
    PWireVertex VertexB = nullptr;
    std::uint8_t FuncIndex = 0; // position of the producing function in the window's list
    // The numbers of VertexA and VertexB, as Vertex() takes them.
    std::uint16_t IndexA = 0;
    std::uint16_t IndexB = 0;
};

// A vertex's bitmap position under the last projection.
struct TWireScreen {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The rotation of a view: cosines and sines of the three angles times 65536, truncated.
struct TViewTrig {
    std::int32_t CosX = 65536;
    std::int32_t CosY = 65536;
    std::int32_t CosZ = 65536;
    std::int32_t SinX = 0;
    std::int32_t SinY = 0;
    std::int32_t SinZ = 0;
    friend bool operator==(const TViewTrig&, const TViewTrig&) = default;
};

// Results of AddSegment.
inline constexpr int StoreAdded = 0;
inline constexpr int StoreFull = 1;        // nothing added
inline constexpr int StoreOutOfMemory = 2; // a block could not be allocated

// What a Project call had to do.
enum class TProjectWork {
    None,      // nothing changed since the last projection
    Placement, // only zoom or centre: vertices moved, order kept
    Full,      // rotation or geometry: vertices, depths and order
};

class TLineObj {
public:
    static constexpr int VerticesPerBlock = 2730;
    static constexpr int SegmentsPerBlock = 5040;
    static constexpr int MaxVertexBlocks = 24;
    static constexpr int MaxSegmentBlocks = 13;
    static constexpr int MaxVertices = VerticesPerBlock * MaxVertexBlocks;  // 65 520
    static constexpr int MaxSegments = SegmentsPerBlock * MaxSegmentBlocks; // 65 520
    static constexpr int MaxFuncColors = 50;
    static_assert(MaxVertices <= 65536, "vertex numbers are 16 bits");

    TLineObj();
    ~TLineObj();
    TLineObj(const TLineObj&) = delete;
    TLineObj& operator=(const TLineObj&) = delete;

    // Frees every block and returns to the state of a new store.
    void Clear();
    // Indexes above 49 are ignored.
    void SetFuncColor(std::uint8_t index, TColor color);
    // Duplicate vertices are looked for only among vertices added after this.
    void MarkSearchStart();
    // v1 and v2 are the caller's caches of the vertices of p1 and p2 (nullptr:
    // not known yet); on return they hold the vertices used, except that v2 is
    // left alone when p1 equals p2. StoreAdded, StoreFull or StoreOutOfMemory.
    int AddSegment(std::uint8_t funcIndex, const TWirePoint& p1, const TWirePoint& p2, TWireVertexRef& v1,
                   TWireVertexRef& v2);
    int AddSegment(std::uint8_t funcIndex, const TWirePoint& p1, const TWirePoint& p2, PWireVertex& v1,
                   PWireVertex& v2);
    // Screen positions and depths for this view, segments sorted back to
    // front (by depth, then function index). Skips the sort when only zoom or
    // centre changed and all work when nothing changed.
    TProjectWork Project(const TViewTrig& trig, int zoom, int centerY, int centerX);

    int SegmentCount() const { return SegCount; }
    int VertexCount() const { return VertCount; }
    int VertexBlockCount() const { return VertBlockCount; }
    int SegmentBlockCount() const { return SegBlockCount; }
    // Segments in their current order; valid until the next AddSegment, Project or Clear.
    std::span<const TWireSegment> Segments() const { return {SegmentData.data(), std::size_t(SegCount)}; }
    const TWireSegment& Segment(int index) const { return SegmentData[std::size_t(index)]; }
    // Vertex number index in the order of creation.
    const TWireVertex& Vertex(int index) const;
    // The screen positions of the vertices by number, packed for drawing;
    // valid until the next AddSegment, Project or Clear.
    std::span<const TWireScreen> ScreenPositions() const { return {Screen.data(), std::size_t(VertCount)}; }
    bool GeometryChanged() const { return Changed; }

    // The bounding box of every stored point; it always contains the origin.
    std::int32_t MinX() const { return Bounds[0]; }
    std::int32_t MaxX() const { return Bounds[1]; }
    std::int32_t MinY() const { return Bounds[2]; }
    std::int32_t MaxY() const { return Bounds[3]; }
    std::int32_t MinZ() const { return Bounds[4]; }
    std::int32_t MaxZ() const { return Bounds[5]; }
    const std::array<TColor, MaxFuncColors>& FuncColors() const { return Colors; }

    // Test seam: when set, each block allocation first asks it and fails when it returns false.
    using TBlockGate = bool (*)();
    static void SetBlockGate(TBlockGate gate);

private:
    void WidenBounds(const TWirePoint& p);
    PWireVertex AppendVertex(const TWirePoint& p, int& result);
    // index: the number of the vertex found or appended.
    PWireVertex FindOrAppendVertex(const TWirePoint& p, int& result, int& index);
    // The number of a vertex of this store.
    int IndexOf(PWireVertex v) const;
    bool AppendSegment(std::uint8_t funcIndex, const TWireVertexRef& a, const TWireVertexRef& b);
    void TransformVertices(const TViewTrig& trig, int zoom, int centerY, int centerX);

    bool Changed = true;
    TViewTrig LastTrig;
    int LastZoom = 0;
    int LastCenterY = 0;
    int LastCenterX = 0;
    int SegCount = 0;
    int VertCount = 0;
    int VertBlockCount = 0;
    int SegBlockCount = 0;
    std::array<std::unique_ptr<TWireVertex[]>, MaxVertexBlocks> VertexBlocks;
    // Segments are never referenced from outside, so they live in one array
    // that grows a block of SegmentsPerBlock records at a time.
    std::vector<TWireSegment> SegmentData;
    std::vector<TWireScreen> Screen; // by vertex number
    std::unique_ptr<TWireSorter> Sorter;
    int SearchStart = 1; // 1-based index of the oldest vertex the duplicate search may return
    std::array<std::int32_t, 6> Bounds{};
    std::array<TColor, MaxFuncColors> Colors{};
};

// One point under the rotation of Project, each product computed in extended
// floating point and truncated toward zero (for the ends of the axis lines).
void ProjectPoint(const TViewTrig& trig, int zoom, int centerY, int centerX, const TWirePoint& p, int& screenX,
                  int& screenY, int& depth);

} // namespace curvex
