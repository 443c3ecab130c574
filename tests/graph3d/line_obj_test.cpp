/*
 * Exercises a store of 3D line segments, from adding end points to reading back screen positions.
 * Tests fill a store through AddSegment, whose two pointer arguments act as caches: a null one is
 * filled when its end is resolved, and a filled one is reused instead of storing the point again.
 * Project then turns the vertices, orders the segments by depth and places them on the screen, and
 * its return value tells how much of that was done. Segment order and screen fields are therefore
 * read only after a Project call. The allocation-failure test also shares two global counters and
 * a static gate, which it sets up and removes for each case.
 */
#include "graph3d/line_obj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace curvex {
namespace {

// The value 1 in 16.16 fixed point: at zoom 10, a coordinate of One lands 10 pixels from the
// origin.
constexpr std::int32_t One = 65536;
// The default value acts as the identity: X and Y pass through unturned and depth equals Z.
constexpr TViewTrig NoRotation{};

TWirePoint P(std::int32_t x, std::int32_t y, std::int32_t z) { return {x, y, z}; }

// Adds a segment between two new vertices; n calls give 2n distinct vertices.
int AddFresh(TLineObj& store, int n, std::uint8_t func = 0)
{
    // The loop stops at the first refusal and returns that code, so the store may hold fewer than
    // n new segments.
    int result = StoreAdded;
    for (int i = 0; i < n && result == StoreAdded; ++i) {
        store.MarkSearchStart(); // nothing to merge: skip the search
        // Taking X from the current vertex count keeps points of successive calls apart: the first
        // segment uses X 0 and 1, the next 2 and 3.
        const std::int32_t k = store.VertexCount();
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        result = store.AddSegment(func, P(k, 1, 0), P(k + 1, 2, 0), a, b);
    }
    return result;
}

// Adds n segments between two cached vertices: no vertex is added.
void AddCached(TLineObj& store, int n)
{
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    // Null caches make this call resolve both ends and fill a and b; the calls in the loop then
    // add segments only. It runs outside the loop, so one segment is added even for n = 0. A
    // failed ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(store.AddSegment(0, P(-5, 0, 0), P(5, 0, 0), a, b), StoreAdded);
    for (int i = 1; i < n; ++i)
        ASSERT_EQ(store.AddSegment(0, P(-5, 0, 0), P(5, 0, 0), a, b), StoreAdded);
}

TEST(LineObjTest, NewStoreProjectsNothingUntilSegmentsArrive)
{
    TLineObj store;
    // With no segments Project reports None and leaves the changed flag set, so the first real
    // segment still gets a full pass.
    EXPECT_EQ(store.Project(NoRotation, 10, 0, 0), TProjectWork::None);
    EXPECT_TRUE(store.GeometryChanged());
    EXPECT_EQ(store.SegmentCount(), 0);
    EXPECT_EQ(store.VertexBlockCount(), 0);
    AddFresh(store, 1);
    EXPECT_EQ(store.Project(NoRotation, 10, 0, 0), TProjectWork::Full);
    EXPECT_FALSE(store.GeometryChanged());
}

TEST(LineObjTest, BlocksAreAllocatedWhenTheirFirstRecordIsPlaced)
{
    TLineObj store;
    // 1365 segments place 2730 vertices and exactly fill the first block; the second block appears
    // only with the next vertex, not on reaching the limit.
    AddFresh(store, TLineObj::VerticesPerBlock / 2);
    EXPECT_EQ(store.VertexCount(), 2730);
    EXPECT_EQ(store.VertexBlockCount(), 1);
    AddFresh(store, 1);
    EXPECT_EQ(store.VertexBlockCount(), 2);

    TLineObj segments;
    // Cached ends keep the vertex count tiny, so only segment blocks grow: 5040 segments fit in
    // one block and the 5041st opens another.
    AddCached(segments, TLineObj::SegmentsPerBlock);
    EXPECT_EQ(segments.SegmentBlockCount(), 1);
    AddCached(segments, 1);
    EXPECT_EQ(segments.SegmentCount(), 5041);
    EXPECT_EQ(segments.SegmentBlockCount(), 2);
}

TEST(LineObjTest, FullStoreRefusesWithNothingAdded)
{
    // Both limits are 65520, a whole number of blocks: 24 blocks of 2730 vertices or 13 of 5040
    // segments. The probe below needs two vertices, so 65518 is the highest count that still
    // accepts it.
    struct {
        const char* Name;
        int Vertices; // reached with two-vertex segments, an odd one with a point
        int Segments;
        int Expected;
    } cases[] = {
        {"two vertices still fit", 65518, 0, StoreAdded},
        {"one vertex left is not enough for a call", 65519, 0, StoreFull},
        {"the last segment fits", 0, 65519, StoreAdded},
        {"no segment left", 0, 65520, StoreFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineObj store;
        AddFresh(store, c.Vertices / 2);
        // A zero-length segment stores one vertex, which makes an odd total: 65519 / 2 gives 32759
        // segments and 65518 vertices, and the point supplies the last one.
        if (c.Vertices % 2) {
            PWireVertex a = nullptr;
            PWireVertex b = nullptr;
            ASSERT_EQ(store.AddSegment(0, P(-1, -1, -1), P(-1, -1, -1), a, b), StoreAdded);
        }
        // The guard matters because AddCached adds a segment even when asked for none, which would
        // use up the two free vertices of the first case.
        if (c.Segments)
            AddCached(store, c.Segments - store.SegmentCount());
        // Counts are taken just before the probe so that a refusal can be shown to leave no
        // half-added vertex behind.
        const int vertices = store.VertexCount();
        const int segments = store.SegmentCount();
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        EXPECT_EQ(store.AddSegment(0, P(7, 7, 7), P(8, 8, 8), a, b), c.Expected);
        const int added = c.Expected == StoreAdded ? 1 : 0;
        EXPECT_EQ(store.SegmentCount(), segments + added);
        EXPECT_EQ(store.VertexCount(), vertices + 2 * added);
        EXPECT_LE(store.VertexCount(), TLineObj::MaxVertices);
    }
}

TEST(LineObjTest, ZeroLengthSegmentUsesOneVertexAndItsDepth)
{
    TLineObj store;
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    // Equal end points are stored once and both ends of the segment refer to that vertex. With no
    // rotation its depth is its Z, 3 * One.
    ASSERT_EQ(store.AddSegment(3, P(One, 2 * One, 3 * One), P(One, 2 * One, 3 * One), a, b), StoreAdded);
    EXPECT_EQ(b, nullptr); // the second cache is left alone
    EXPECT_EQ(store.VertexCount(), 1);
    store.Project(NoRotation, 10, 100, 100);
    const TWireSegment& s = store.Segment(0);
    EXPECT_EQ(s.VertexA, s.VertexB);
    EXPECT_EQ(s.Depth, 3 * One);
    EXPECT_EQ(s.FuncIndex, 3);
}

TEST(LineObjTest, DuplicateSearchIsLimitedToTheCurrentFunction)
{
    struct {
        const char* Name;
        bool MarkBetween;
        int Vertices;
    } cases[] = {
        {"same function: the second end is merged", false, 3},
        {"after MarkSearchStart: a new vertex", true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineObj store;
        store.MarkSearchStart();
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        // Places two vertices. The next call adds (3, 0, 0) and looks up (1, 0, 0): found gives 3
        // vertices, and hidden behind a new search start gives 4.
        ASSERT_EQ(store.AddSegment(0, P(1, 0, 0), P(2, 0, 0), a, b), StoreAdded);
        const PWireVertex first = a;
        if (c.MarkBetween)
            store.MarkSearchStart();
        PWireVertex c1 = nullptr;
        PWireVertex c2 = nullptr;
        ASSERT_EQ(store.AddSegment(1, P(3, 0, 0), P(1, 0, 0), c1, c2), StoreAdded);
        EXPECT_EQ(store.VertexCount(), c.Vertices);
        // A merged end hands back the earlier vertex's own pointer, not a copy with equal
        // coordinates.
        EXPECT_EQ(c2 == first, !c.MarkBetween);
        // A first end is never looked up.
        PWireVertex d1 = nullptr;
        // The second end comes from the cache, so the single vertex added below must be the first
        // end, although (2, 0, 0) is already stored.
        PWireVertex d2 = c1;
        ASSERT_EQ(store.AddSegment(1, P(2, 0, 0), P(3, 0, 0), d1, d2), StoreAdded);
        EXPECT_EQ(store.VertexCount(), c.Vertices + 1);
    }
}

TEST(LineObjTest, BoundsAlwaysContainTheOrigin)
{
    TLineObj store;
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    // Both X values are positive, yet the minimum stays 0 because the box starts at the origin and
    // only grows.
    store.AddSegment(0, P(One, 0, 0), P(5 * One, 0, 0), a, b);
    EXPECT_EQ(store.MinX(), 0);
    EXPECT_EQ(store.MaxX(), 5 * One);
    // Without this reset the filled caches would be used in place of the new points, and the box
    // would not change.
    a = b = nullptr;
    store.AddSegment(0, P(-3, -4, -5), P(0, 9, 8), a, b);
    EXPECT_EQ(store.MinX(), -3);
    EXPECT_EQ(store.MinY(), -4);
    EXPECT_EQ(store.MaxY(), 9);
    EXPECT_EQ(store.MinZ(), -5);
    EXPECT_EQ(store.MaxZ(), 8);
}

TEST(LineObjTest, ColoursClearAndStableVertices)
{
    TLineObj store;
    // Index 49 is the last entry of the table; the count below shows that writing index 50 did not
    // spill into any other entry.
    store.SetFuncColor(49, clRed);
    store.SetFuncColor(50, clGreen); // beyond the table: ignored
    EXPECT_EQ(store.FuncColors()[49], clRed);
    EXPECT_EQ(std::count(store.FuncColors().begin(), store.FuncColors().end(), clGreen), 0);

    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    store.AddSegment(0, P(11, 12, 13), P(14, 15, 16), a, b);
    // Brings the total to 40002 vertices in 15 blocks. Callers keep vertex pointers between calls,
    // so growth must never move a stored vertex.
    AddFresh(store, 20000); // many more blocks
    EXPECT_EQ(a->Pos, P(11, 12, 13));
    EXPECT_EQ(&store.Vertex(0), a);
    // The first end is placed before the second, so it is the last but one vertex. Nothing has
    // been projected yet, so the segments are still in the order they were added.
    EXPECT_EQ(store.Segments().back().VertexA, &store.Vertex(store.VertexCount() - 2));

    // Clears the changed flag, so that finding it set afterwards proves Clear raised it.
    store.Project(NoRotation, 1, 0, 0);
    store.Clear();
    EXPECT_TRUE(store.GeometryChanged());
    EXPECT_EQ(store.VertexCount(), 0);
    EXPECT_EQ(store.SegmentCount(), 0);
    EXPECT_EQ(store.VertexBlockCount(), 0);
    EXPECT_EQ(store.SegmentBlockCount(), 0);
    EXPECT_EQ(store.MaxX(), 0);
    EXPECT_EQ(store.FuncColors()[49], 0u);
}

// Fails the block allocation number FailAt (counted from 1) of the store.
int BlockCalls = 0;
// Zero never fails a call, because the counter is raised before it is compared and so starts at 1.
int FailAt = 0;
bool CountedGate() { return ++BlockCalls != FailAt; }

// Uses one vertex and one segment, which lets a case stop at an odd vertex count.
void AddPoint(TLineObj& store)
{
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    ASSERT_EQ(store.AddSegment(0, P(-9, -9, -9), P(-9, -9, -9), a, b), StoreAdded);
}

TEST(LineObjTest, FailedBlockAllocationLeavesTheStoreConsistent)
{
    struct {
        const char* Name;
        void (*Fill)(TLineObj&); // leaves the next block allocation where the name says
        int VerticesAdded;
    } cases[] =
        {
            {"first end's vertex block", [](TLineObj& s) { AddFresh(s, TLineObj::VerticesPerBlock / 2); }, 0},
            {"second end's vertex block",
             [](TLineObj& s) {
        // 1364 segments give 2728 vertices and the point makes 2729. The first end then takes the
        // last slot of the block and the second end has to ask for a new one.
        AddFresh(s, TLineObj::VerticesPerBlock / 2 - 1);
        AddPoint(s);
             },
             1},
            {"segment block",
             [](TLineObj& s) {
        // One segment plus 5039 cached ones fill the 5040 slots. Both ends of the next segment
        // still find room and are stored before its own block is requested, hence two added
        // vertices.
        AddFresh(s, 1);
        AddCached(s, TLineObj::SegmentsPerBlock - 1);
             },
             2},
      };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineObj store;
        c.Fill(store);
        const int vertices = store.VertexCount();
        const int segments = store.SegmentCount();
        const int segmentBlocks = store.SegmentBlockCount();
        const std::int32_t maxXBefore = store.MaxX();
        // Counting starts after the fill, so the first block requested by the probe is the one
        // refused.
        BlockCalls = 0;
        FailAt = 1;
        // The gate belongs to the class, not to one store, so it must be removed again or it would
        // go on counting for later stores.
        TLineObj::SetBlockGate(CountedGate);
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        const int result = store.AddSegment(1, P(One, One, One), P(2 * One, 2 * One, 2 * One), a, b);
        TLineObj::SetBlockGate(nullptr);
        EXPECT_EQ(result, StoreOutOfMemory);
        // One request only: the store gives up at the first refusal and does not ask again.
        EXPECT_EQ(BlockCalls, 1);
        EXPECT_EQ(store.VertexCount(), vertices + c.VerticesAdded);
        EXPECT_EQ(store.SegmentCount(), segments);
        EXPECT_EQ(store.SegmentBlockCount(), segmentBlocks);
        // Only stored points widen the box.
        const std::int32_t maxX[] = {maxXBefore, One, 2 * One};
        // Indexed by the number of ends stored before the failure. The fills stay far below One,
        // at most X = 2729, so each stored end shows up as a new maximum.
        EXPECT_EQ(store.MaxX(), maxX[c.VerticesAdded]);
        // The store goes on working.
        a = b = nullptr;
        EXPECT_EQ(store.AddSegment(1, P(3, 3, 3), P(4, 4, 4), a, b), StoreAdded);
        EXPECT_EQ(store.SegmentCount(), segments + 1);
        EXPECT_EQ(store.Segments().back().VertexA->Pos, P(3, 3, 3));
        // Vertices left by the failed call keep their numbers; the new ends are appended after
        // them.
        EXPECT_EQ(&store.Vertex(store.VertexCount() - 2), store.Segments().back().VertexA);
        EXPECT_EQ(store.Project(NoRotation, 1, 0, 0), TProjectWork::Full);
    }
}

// Vertices cached by the caller across many blocks, points and found
// duplicates: each segment's numbers name its vertices, and the packed
// screen positions follow both kinds of projection.
TEST(LineObjTest, SegmentsNumberTheirEndsAndScreenPositionsFollowTheVertices)
{
    TLineObj store;
    PWireVertex first = nullptr;
    PWireVertex unused = nullptr;
    // A point, so only first is filled. The loop passes it as a cache 3000 times, long after its
    // block stopped being the current one.
    store.AddSegment(1, P(7, 7, 7), P(7, 7, 7), first, unused);
    AddFresh(store, 9000); // several blocks after the first vertex
    for (int i = 0; i < 3000; ++i) {
        // Limits the lookup to this pass. Each pass adds three vertices: fresh, (k, 0, 0) and (k,
        // 1, 1); the last call finds (k, 0, 0) again through the search.
        store.MarkSearchStart();
        PWireVertex fresh = nullptr;
        const std::int32_t k = 20 * One + i;
        store.AddSegment(2, P(7, 7, 7), P(k, -k, k / 2), first, fresh);
        PWireVertex other = nullptr;
        store.AddSegment(0, P(k, 0, 0), P(k, -k, k / 2), other, fresh);
        PWireVertex found = nullptr;
        other = nullptr;
        store.AddSegment(0, P(k, 1, 1), P(k, 0, 0), other, found);
    }
    const auto check = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(store.ScreenPositions().size(), std::size_t(store.VertexCount()));
        for (const TWireSegment& s : store.Segments()) {
            // Project reorders the segments but not the vertices, so the numbers must still lead
            // to the same vertices as the pointers.
            ASSERT_EQ(&store.Vertex(s.IndexA), s.VertexA);
            ASSERT_EQ(&store.Vertex(s.IndexB), s.VertexB);
            for (const TWireVertex* v : {s.VertexA, s.VertexB}) {
                // Screen positions are indexed by vertex number. For a point both ends are the
                // same vertex, so taking IndexA for either is right.
                const TWireScreen& screen = store.ScreenPositions()[std::size_t(v == s.VertexA ? s.IndexA : s.IndexB)];
                ASSERT_EQ(screen.X, v->ScreenX);
                ASSERT_EQ(screen.Y, v->ScreenY);
            }
        }
    };
    const TViewTrig turned{64277, 60547, One, 12785, 25080, 0};
    EXPECT_EQ(store.Project(turned, 3, 300, 400), TProjectWork::Full);
    check("a rotation");
    // Only zoom and origin change, so the segments keep their order, but the packed positions must
    // be rewritten along with the vertices.
    EXPECT_EQ(store.Project(turned, 9, 310, 400), TProjectWork::Placement);
    check("a zoom");
}

TEST(LineObjTest, ProjectRotatesAboutXThenYThenZ)
{
    // The fields are the cosines about X, Y and Z, then the sines in the same order; a quarter
    // turn has cosine 0 and sine One.
    constexpr TViewTrig quarterX{0, One, One, One, 0, 0};
    constexpr TViewTrig quarterY{One, 0, One, 0, One, 0};
    constexpr TViewTrig quarterZ{One, One, 0, 0, 0, One};
    // Screen Y grows downward, so it is subtracted: Y = 2 * One at zoom 10 gives 100 - 20 = 80. In
    // the last case -10 / 65536 floors to -1, giving 100 - 1 = 99 and 100 + 1 = 101. A larger
    // depth is nearer the viewer.
    struct {
        const char* Name;
        TViewTrig Trig;
        TWirePoint Point;
        int ScreenX, ScreenY, Depth;
    } cases[] = {
        {"no rotation: X right, Y up, Z depth", NoRotation, P(One, 2 * One, 3 * One), 110, 80, 3 * One},
        {"about X: Y turns toward the viewer", quarterX, P(0, One, 0), 100, 100, One},
        {"about Y: X turns away", quarterY, P(One, 0, 0), 100, 100, -One},
        {"about Z: X turns up", quarterZ, P(One, 0, 0), 100, 90, 0},
        {"negative products floor", NoRotation, P(-1, -1, 0), 99, 101, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineObj store;
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        // Passing the same point twice stores one vertex, so only a is filled and may be read.
        store.AddSegment(0, c.Point, c.Point, a, b);
        store.Project(c.Trig, 10, 100, 100);
        EXPECT_EQ(a->ScreenX, c.ScreenX);
        EXPECT_EQ(a->ScreenY, c.ScreenY);
        EXPECT_EQ(a->Depth, c.Depth);
    }
}

TEST(LineObjTest, ProjectPointTruncatesEveryProduct)
{
    int x = 0, y = 0, depth = 0;
    // Here -10 / 65536 is cut toward zero, so both offsets vanish; it can differ by a pixel from
    // what the store computes for the same point.
    ProjectPoint(NoRotation, 10, 100, 100, P(-1, -1, -1), x, y, depth);
    EXPECT_EQ(x, 100); // the store floors to 99
    EXPECT_EQ(y, 100);
    EXPECT_EQ(depth, -1);
    const TViewTrig half{46340, One, One, 46340, 0, 0}; // 45 degrees about X
    ProjectPoint(half, 3, 50, 50, P(0, One, 0), x, y, depth);
    EXPECT_EQ(depth, 46340);
    EXPECT_EQ(y, 50 - 2); // 46340 / 65536 * 3 = 2.12
}

TEST(LineObjTest, SegmentsAreOrderedByDepthThenFunction)
{
    TLineObj store;
    struct {
        std::uint8_t Func;
        std::int32_t Z;
    } added[] = {{2, 5}, {1, 5}, {0, 9}, {1, -3}, {1, 5}, {0, 5}};
    for (const auto& s : added) {
        PWireVertex a = nullptr;
        PWireVertex b = nullptr;
        // The vertex count serves as a unique X: the six segments get 0, 2, 4, 6, 8 and 10, which
        // later tells equal ones apart.
        store.AddSegment(s.Func, P(store.VertexCount(), 0, s.Z), P(store.VertexCount(), 1, s.Z), a, b);
    }
    store.Project(NoRotation, 1, 0, 0);
    std::vector<std::pair<int, int>> order;
    for (const TWireSegment& s : store.Segments())
        order.emplace_back(s.Depth, s.FuncIndex);
    const std::vector<std::pair<int, int>> expected = {{-3, 1}, {5, 0}, {5, 1}, {5, 1}, {5, 2}, {9, 0}};
    EXPECT_EQ(order, expected);
    // Equal in depth and function: kept in the order they were added.
    EXPECT_LT(store.Segment(2).VertexA->Pos.X, store.Segment(3).VertexA->Pos.X);
}

TEST(LineObjTest, ProjectDoesOnlyWhatTheChangeNeeds)
{
    TLineObj store;
    // The fixed seed makes runs repeatable; the checks rely on no particular coordinates.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coord(-700 * One, 700 * One);
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    for (int i = 0; i < 12000; ++i) { // more than two segment blocks, sorted as one array
        a = b = nullptr;
        store.MarkSearchStart();
        store.AddSegment(static_cast<std::uint8_t>(i % 3), P(coord(random), coord(random), coord(random)),
                         P(coord(random), coord(random), coord(random)), a, b);
    }
    const TViewTrig turned{64277, 60547, One, 12785, 25080, 0}; // about 11 degrees about X, 22.5 about Y
    EXPECT_EQ(store.Project(turned, 2, 300, 400), TProjectWork::Full);
    // A copy, since later Project calls work on the store's own records and the order has to be
    // compared with this one.
    auto before = std::vector<TWireSegment>(store.Segments().begin(), store.Segments().end());
    auto byDepthThenFunc = [](const TWireSegment& l, const TWireSegment& r) {
        return l.Depth < r.Depth || (l.Depth == r.Depth && l.FuncIndex < r.FuncIndex);
    };
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end(), byDepthThenFunc));
    // First ends are never merged, so each segment has its own; a record lost or doubled by the
    // sort would leave fewer than 12000 pointers.
    std::set<PWireVertex> ends;
    for (const TWireSegment& s : before)
        ends.insert(s.VertexA);
    EXPECT_EQ(ends.size(), 12000u); // every segment once

    EXPECT_EQ(store.Project(turned, 2, 300, 400), TProjectWork::None);
    // Saved now because the next projection overwrites the vertex's screen fields.
    const int screenX = store.Segment(0).VertexA->ScreenX;
    EXPECT_EQ(store.Project(turned, 4, 300, 400), TProjectWork::Placement);
    // The X origin is the fourth argument, 400, and the third is the Y origin. Doubling the zoom
    // doubles the distance from it, give or take 1, because each projection floors separately.
    EXPECT_NEAR(store.Segment(0).VertexA->ScreenX - 400, 2 * (screenX - 400), 1);
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(store.Segment(int(i)).VertexA, before[i].VertexA);
    EXPECT_EQ(store.Project(turned, 4, 301, 400), TProjectWork::Placement);
    // A new rotation changes the depths, so the order must be worked out again.
    EXPECT_EQ(store.Project(NoRotation, 4, 301, 400), TProjectWork::Full);
    // A colour change alone also forces a full pass, even with the view unchanged.
    store.SetFuncColor(0, clRed);
    EXPECT_EQ(store.Project(NoRotation, 4, 301, 400), TProjectWork::Full);
}

} // namespace
} // namespace curvex
