/*
 * Checks the two kinds of 3D function object: surfaces over two variables and curves turned about
 * an axis. A definition is compiled through Calc().SetFunction, sampling numbers go in through
 * SetSettings, and GenerateWireframe then writes line segments into a TLineObj, whose counts and
 * end points the tests read. Expected counts come from the grid arithmetic, and positions are
 * compared in fixed-point units. Further tests cover a full or failing store, the descriptions,
 * and the field checks, which report the first fault and the field to focus.
 */
#include "graph3d/c3d_func_obj.h"
#include "graph3d/line_obj.h"
#include "graph3d/rot_func_obj.h"

#include "engine/compiler.h"
#include "scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace curvex {
namespace {

using testing::TScriptedPrompt;

// Stored coordinates are integers with 65536 steps to one graph unit, so 0.5 is 32768.
constexpr std::int32_t One = 65536;

// Tuples have a ready-made ordering, which lets a point serve as a map key.
std::tuple<int, int, int> Key(const TWirePoint& p) { return {p.X, p.Y, p.Z}; }

// With several lines the points number Lines + (Lines - 1) * Detail. Six lines with 18 points
// between neighbours give 6 + 5 * 18 = 96, and 19 would give 101. A single line counts its two
// ends, 2 + 98 = 100. Zero or fewer lines give 100, and from 51 lines on no detail fits.
TEST(MaxWireDetailTest, LargestDetailThatKeepsAHundredPoints)
{
    const struct {
        int Lines, Detail;
    } cases[] = {{-1, 100}, {0, 100}, {1, 98}, {2, 98}, {6, 18}, {34, 2}, {50, 1}, {51, 0}, {100, 0}, {101, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MaxWireDetail(c.Lines), c.Detail) << c.Lines;
}

// Input of one surface and the size of the wireframe it must give. RoundDown decides whether
// values beyond 700 are cut to 700 or left out.
struct TSurfaceCase {
    const char* Name;
    int Var1Lines, Var2Lines, Var1Detail, Var2Detail;
    const char* Definition;
    bool RoundDown;
    int Segments, Vertices;
};

TEST(C3DFuncObjTest, GridSegmentsAndVertices)
{
    // Six lines with two points between neighbours span 6 + 5 * 2 = 16 points, so each line has 15
    // segments and 12 lines have 180. The 36 crossings are shared, which leaves 2 * 96 - 36 = 156
    // vertices. The pole row samples x at -1, -0.5, 0, 0.5 and 1; dropping 0 leaves two separate
    // segments with four vertices.
    const TSurfaceCase cases[] = {
        {"no lines: nothing", 0, 0, 2, 2, "x+z", false, 0, 0},
        {"one line each: one segment each", 1, 1, 0, 0, "x+z", false, 2, 3},
        {"defaults: 6 x 6 lines on 16 x 16 points", 6, 6, 2, 2, "x*z", false, 180, 156},
        {"only variable 1 lines: one row per line", 3, 0, 1, 0, "x", false, 6, 9},
        {"only variable 2 lines: one column per line", 0, 4, 0, 2, "z", false, 12, 16},
        {"beyond 700, rounded down", 6, 6, 2, 2, "1000", true, 180, 156},
        {"beyond 700, not drawn", 6, 6, 2, 2, "1000", false, 0, 0},
        {"a pole drops its point and breaks the line", 1, 0, 3, 0, "1/x", false, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TC3DFuncObj object;
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, c.Definition));
        // This is a copy, so the changes reach the object only through SetSettings.
        auto settings = object.Settings();
        settings.Var1Lines = c.Var1Lines;
        settings.Var2Lines = c.Var2Lines;
        settings.Var1Detail = c.Var1Detail;
        settings.Var2Detail = c.Var2Detail;
        settings.RoundDown = c.RoundDown;
        object.SetSettings(settings);
        TLineObj store;
        TScriptedPrompt prompt; // any message fails
        object.GenerateWireframe(2, store);
        EXPECT_EQ(store.SegmentCount(), c.Segments);
        EXPECT_EQ(store.VertexCount(), c.Vertices);
        // The colour is stored under the function index passed to GenerateWireframe, the same
        // index that each segment carries.
        EXPECT_EQ(store.FuncColors()[2], clBlue);
        for (const TWireSegment& s : store.Segments()) {
            EXPECT_EQ(s.FuncIndex, 2);
            if (c.RoundDown) {
                EXPECT_EQ(s.VertexA->Pos.Y, 700 * One);
            }
        }
    }
}

// Var2Detail sets the spacing between the variable 1 lines, and Var1Detail that between the
// variable 2 lines. Unequal details make a mix-up of the two visible.
TEST(C3DFuncObjTest, LineRowsFollowTheDetailOfTheOtherFamily)
{
    TC3DFuncObj object;
    ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "0"));
    auto settings = object.Settings();
    settings.Var1Lines = 6;
    settings.Var2Lines = 2;
    settings.Var1Detail = 0;
    settings.Var2Detail = 2; // 16 rows, lines on rows 1, 4, 7, 10, 13, 16
    object.SetSettings(settings);
    TLineObj store;
    object.GenerateWireframe(0, store);
    std::set<int> lineRowZ;
    int columnSegments = 0;
    for (const TWireSegment& s : store.Segments()) {
        // The surface is flat, so a segment whose ends share z runs along x and belongs to a
        // variable 1 line. The others run along z.
        if (s.VertexA->Pos.Z == s.VertexB->Pos.Z)
            lineRowZ.insert(s.VertexA->Pos.Z);
        else
            ++columnSegments;
    }
    std::set<int> expected;
    // Row r lies at z = -1 + 2r/15 and is truncated toward zero. Row 3 gives -0.6, which is
    // -39321.6 in fixed point and is stored as -39321.
    for (int r = 0; r < 16; r += 3)
        expected.insert(static_cast<int>(std::trunc((-1.0L + r / 15.0L * 2.0L) * One)));
    EXPECT_EQ(lineRowZ, expected);
    EXPECT_EQ(columnSegments, 2 * 15);
}

// The result goes to the axis that the definition does not use. For x+2*z with z at its lower
// bound -1, x = -1 gives -3 and x = 1 gives -1, both placed in Y. One variable 1 line without
// detail leaves a single segment to compare.
TEST(C3DFuncObjTest, DependentVariablePlacesTheValue)
{
    const struct {
        TVarSet DepVar;
        const char* Definition;
        TWirePoint Lo, Hi; // variable 1 at its bounds, variable 2 at its lower bound
    } cases[] = {
        {TVarSet::vsYZ, "y+2*z", {-3 * One, -One, -One}, {-One, One, -One}},
        {TVarSet::vsXZ, "x+2*z", {-One, -3 * One, -One}, {One, -One, -One}},
        {TVarSet::vsXY, "x+2*y", {-One, -One, -3 * One}, {One, -One, -One}},
    };
    for (const auto& c : cases) {
        TC3DFuncObj object;
        auto settings = object.Settings();
        settings.DepVar = c.DepVar;
        ASSERT_TRUE(object.Calc().SetFunction(c.DepVar, c.Definition));
        settings.Var1Lines = 1;
        settings.Var2Lines = 0;
        settings.Var1Detail = 0;
        object.SetSettings(settings);
        TLineObj store;
        object.GenerateWireframe(0, store);
        ASSERT_EQ(store.SegmentCount(), 1) << c.Definition;
        // The order of the ends matters here: the upper bound is expected as VertexA and the lower
        // bound as VertexB.
        EXPECT_EQ(store.Segment(0).VertexA->Pos, c.Hi) << c.Definition;
        EXPECT_EQ(store.Segment(0).VertexB->Pos, c.Lo) << c.Definition;
    }
}

// Fills store so that only a few segments still fit.
void FillAlmost(TLineObj& store, int room)
{
    // All filler segments repeat one pair of points, since only their number matters. They carry
    // function index 0, which keeps them apart from segments generated later under index 1.
    PWireVertex a = nullptr;
    PWireVertex b = nullptr;
    store.AddSegment(0, {-1, -1, -1}, {-2, -2, -2}, a, b);
    while (store.SegmentCount() < TLineObj::MaxSegments - room)
        store.AddSegment(0, {-1, -1, -1}, {-2, -2, -2}, a, b);
}

// Stands in for memory running out by refusing each block the store asks for.
bool FailAllBlocks() { return false; }

TEST(Func3DObjTest, StoreErrorsStopTheGenerationWithTheirMessage)
{
    TC3DFuncObj surface;
    ASSERT_TRUE(surface.Calc().SetFunction(TVarSet::vsXZ, "x*z"));
    TRotFuncObj rotated;
    ASSERT_TRUE(rotated.Calc().SetFunction(TVarSet::vsX, "x+1"));
    // Both kinds are run through the base class pointer, so the same messages are required of
    // each.
    TGraph3DFuncObj* objects[] = {&surface, &rotated};
    for (TGraph3DFuncObj* object : objects) {
        TScriptedPrompt prompt;
        TLineObj full;
        // Ten free places are too few for either object, whose defaults need 180 and 198 segments,
        // so the store fills up partway through.
        FillAlmost(full, 10);
        prompt.Expect("3D Window Full, Partial Function Will be Displayed");
        object->GenerateWireframe(1, full);
        EXPECT_EQ(full.SegmentCount(), TLineObj::MaxSegments); // the partial function stays
        // The last segment has the new function's index, which proves that part of it was stored
        // after the filler.
        EXPECT_EQ(full.Segments().back().FuncIndex, 1);

        TLineObj empty;
        TLineObj::SetBlockGate(FailAllBlocks);
        prompt.Expect("Out of Memory");
        object->GenerateWireframe(0, empty);
        // The gate is set on the class and not on one store, so it must be removed before the next
        // store is filled.
        TLineObj::SetBlockGate(nullptr);
        EXPECT_EQ(empty.SegmentCount(), 0);
        prompt.VerifyAllShown();
    }
    TScriptedPrompt prompt;
    prompt.Expect("Undetermined Error");
    TGraph3DFuncObj::ShowStoreError(7);
}

// Input of one rotated curve and the segment count it must give. Lines follow the curve along the
// axis, and circles run around it.
struct TRotCase {
    const char* Name;
    int Lines, Circles, LineDetail, CircleDetail;
    const char* Definition;
    bool RoundDown;
    int Segments;
};

// Copies a row into the object. Name and Segments are not used, so a caller that only needs the
// sampling can leave them blank.
void Prepare(TRotFuncObj& object, const TRotCase& c)
{
    EXPECT_TRUE(object.Calc().SetFunction(TVarSet::vsX, c.Definition));
    auto settings = object.Settings();
    settings.Lines = c.Lines;
    settings.Circles = c.Circles;
    settings.LineDetail = c.LineDetail;
    settings.CircleDetail = c.CircleDetail;
    settings.RoundDown = c.RoundDown;
    object.SetSettings(settings);
}

// Per x value, how often each point is an end of a segment that stays at that x.
std::map<int, std::map<std::tuple<int, int, int>, int>> CircleEnds(const TLineObj& store)
{
    std::map<int, std::map<std::tuple<int, int, int>, int>> circles;
    // A segment that stays at one x is taken to be part of a circle. That holds for rotation about
    // the X axis, where the lines always advance in x.
    for (const TWireSegment& s : store.Segments())
        if (s.VertexA->Pos.X == s.VertexB->Pos.X) {
            // Both ends are counted under their position, so a point where two segments meet
            // reaches 2 while a loose end stays at 1.
            ++circles[s.VertexA->Pos.X][Key(s.VertexA->Pos)];
            ++circles[s.VertexA->Pos.X][Key(s.VertexB->Pos)];
        }
    return circles;
}

TEST(RotFuncObjTest, LinesAndCirclesOfTheSamplingCases)
{
    // By default a line passes 6 + 5 * 2 = 16 points and has 15 segments, while a circle is closed
    // and has 6 * 3 = 18. Without lines, a circle detail of 3 gives 4 segments per circle, 12 for
    // three circles. The pole row samples x at 0, 0.25, 0.5, 0.75 and 1, and losing 0.5 leaves two
    // segments.
    const TRotCase cases[] = {
        {"defaults: 6 lines of 15 segments, 6 circles of 18", 6, 6, 2, 2, "x+1", false, 6 * 15 + 6 * 18},
        {"no lines, circles without detail: nothing", 0, 3, 0, 0, "x+1", false, 0},
        {"no lines: three closed circles of 4 segments", 0, 3, 0, 3, "x+1", false, 12},
        {"no circles: four copies of the curve", 4, 0, 0, 0, "x+1", false, 4},
        {"a pole breaks the line", 1, 0, 3, 0, "1/(x-0.5)", false, 2},
        {"beyond 700 rounded down: a cylinder", 6, 6, 2, 2, "1000", true, 6 * 15 + 6 * 18},
        {"beyond 700 not drawn", 6, 6, 2, 2, "1000", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRotFuncObj object;
        Prepare(object, c);
        TLineObj store;
        TScriptedPrompt prompt;
        object.GenerateWireframe(0, store);
        EXPECT_EQ(store.SegmentCount(), c.Segments);
        // Every circle closes: each of its points ends exactly two of its segments.
        for (const auto& [x, ends] : CircleEnds(store))
            for (const auto& [point, count] : ends)
                EXPECT_EQ(count, 2) << "circle at x " << x;
        if (c.RoundDown)
            for (const TWireSegment& s : store.Segments()) {
                const long double y = s.VertexA->Pos.Y / 65536.0L;
                const long double z = s.VertexA->Pos.Z / 65536.0L;
                // A value cut to 700 keeps that distance from the axis at every angle. The
                // tolerance is far wider than one fixed-point step, about 0.000015.
                EXPECT_NEAR(std::sqrt(y * y + z * z), 700.0L, 0.001L);
            }
    }
}

TEST(RotFuncObjTest, DefaultsHaveLineRowsAndCircleColumnsEveryThird)
{
    TRotFuncObj object;
    ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsX, "x+1"));
    TLineObj store;
    object.GenerateWireframe(0, store);
    const auto circles = CircleEnds(store);
    std::set<int> circleX;
    for (const auto& [x, ends] : circles) {
        circleX.insert(x);
        EXPECT_EQ(ends.size(), 18u); // 18 points on each circle
    }
    std::set<int> expected;
    for (int c = 0; c < 16; c += 3)
        expected.insert(static_cast<int>(std::trunc(c / 15.0L * One)));
    EXPECT_EQ(circleX, expected);
}

TEST(RotFuncObjTest, CurveCopiesAtQuarterTurns)
{
    TRotFuncObj object;
    Prepare(object, {"", 4, 0, 0, 0, "x+1", false, 0});
    TLineObj store;
    object.GenerateWireframe(0, store);
    ASSERT_EQ(store.SegmentCount(), 4);
    // At x = 1 the curve x+1 has the value 2, which becomes the radius, so the four copies end at
    // distance 2 along Y and Z in both directions.
    const std::pair<int, int> expected[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}}; // (Y, Z) at x = 1
    for (int i = 0; i < 4; ++i) {
        const TWireSegment& s = store.Segment(i);
        // Neither the direction of a segment nor the order of the copies is assumed; the end at x
        // = 1 is picked out and looked up among the expected points.
        const TWirePoint& end = s.VertexA->Pos.X == One ? s.VertexA->Pos : s.VertexB->Pos;
        const TWirePoint& begin = s.VertexA->Pos.X == One ? s.VertexB->Pos : s.VertexA->Pos;
        EXPECT_EQ(begin.X, 0);
        bool found = false;
        for (const auto& [y, z] : expected)
            found = found || (std::abs(end.Y - y * One) <= 1 && std::abs(end.Z - z * One) <= 1);
        EXPECT_TRUE(found) << end.Y << " " << end.Z;
    }
}

// Returns the positions by value because the store and its vertices are gone once the function
// returns. The storing order is kept, so comparing two results compares that order too.
std::vector<std::pair<TWirePoint, TWirePoint>> SegmentsOf(TRotFuncObj& object)
{
    TLineObj store;
    object.GenerateWireframe(0, store);
    std::vector<std::pair<TWirePoint, TWirePoint>> segments;
    for (const TWireSegment& s : store.Segments())
        segments.emplace_back(s.VertexA->Pos, s.VertexB->Pos);
    return segments;
}

TEST(RotFuncObjTest, AxesOfRotation)
{
    TRotFuncObj aboutX;
    ASSERT_TRUE(aboutX.Calc().SetFunction(TVarSet::vsX, "x^2+1"));
    TRotFuncObj sameEnds;
    ASSERT_TRUE(sameEnds.Calc().SetFunction(TVarSet::vsX, "x^2+1"));
    auto settings = sameEnds.Settings();
    settings.RotAxis = RotAboutLine;
    // Both points become (0.5, 3), which gives the line no direction.
    settings.LineP1X = settings.LineP2X = 0.5L;
    settings.LineP1Y = settings.LineP2Y = 3.0L;
    sameEnds.SetSettings(settings);
    EXPECT_EQ(SegmentsOf(sameEnds), SegmentsOf(aboutX)); // equal points: the X axis

    TRotFuncObj aboutY;
    ASSERT_TRUE(aboutY.Calc().SetFunction(TVarSet::vsX, "x^2+1"));
    auto aboutYSettings = aboutY.Settings();
    aboutYSettings.RotAxis = RotAboutY;
    aboutY.SetSettings(aboutYSettings);
    for (const auto& [a, b] : SegmentsOf(aboutY)) {
        // Turning about Y leaves y alone and keeps the distance from the Y axis, which is the
        // original x because x runs from 0 to 1. The curve's equation must therefore hold with
        // that distance as x.
        const long double x = std::hypot(a.X / 65536.0L, a.Z / 65536.0L);
        EXPECT_NEAR(a.Y / 65536.0L, x * x + 1, 0.0001L);
    }

    TRotFuncObj onTheLine; // y = x lies on the line through (0, 0) and (1, 1)
    ASSERT_TRUE(onTheLine.Calc().SetFunction(TVarSet::vsX, "x"));
    auto onTheLineSettings = onTheLine.Settings();
    onTheLineSettings.RotAxis = RotAboutLine;
    onTheLine.SetSettings(onTheLineSettings);
    // Points on the axis do not move when turned, so each circle shrinks to one spot. Its segments
    // are still stored, which is why the full count of 90 + 108 = 198 is expected.
    const auto segments = SegmentsOf(onTheLine);
    ASSERT_EQ(segments.size(), 6u * 15 + 6 * 18);
    for (const auto& [a, b] : segments) {
        EXPECT_LE(std::abs(a.Z), 1);
        // One step of rounding is allowed for each coordinate, so the difference of two may reach
        // 2.
        EXPECT_LE(std::abs(a.X - a.Y), 2);
    }
}

TEST(Func3DObjTest, DescriptionsFollowTheKind)
{
    const struct {
        TVarSet DepVar;
        const char* Text;
    } surfaces[] = {{TVarSet::vsYZ, "X=f(y,z)=y*z"},
                    {TVarSet::vsXZ, "Y=f(x,z)=y*z"},
                    {TVarSet::vsXY, "Z=f(x,y)=y*z"},
                    {TVarSet::vsX, "Y=f(x,z)=y*z"}};
    for (const auto& c : surfaces) {
        TC3DFuncObj object;
        auto settings = object.Settings();
        settings.DepVar = c.DepVar;
        object.SetSettings(settings);
        // The definition is compiled for y and z in every row, so the heading can only come from
        // DepVar in the settings. DepVar vsX, which names no pair of variables, gets the Y=f(x,z)
        // heading.
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsYZ, "y*z"));
        EXPECT_EQ(object.GetDescription(), c.Text);
    }
    TRotFuncObj rotated;
    ASSERT_TRUE(rotated.Calc().SetFunction(TVarSet::vsX, std::string(300, 'x'))); // x*x*... cut to 255
    // The heading Y=f(x)= takes 7 of the 255 characters, which leaves 248 for the definition.
    EXPECT_EQ(rotated.GetDescription(), "Y=f(x)=" + std::string(248, 'x'));
}

// Asks the expression engine for its own wording, so the tables below do not repeat its messages.
std::string ErrorOf(const char* text)
{
    ExprError error = 0;
    EvalConstExpr(text, error);
    return ErrorText(error);
}

// Rows with two faults settle which one is reported. With abc in both lower bounds the message
// names X, and when both pairs are reversed variable 1 is named. The -701 is both out of range and
// below its lower bound 0, and the range message wins.
TEST(C3DFieldsTest, ChecksBoundsInOrderThenTheDefinition)
{
    const std::string range = ": Must be >= -700 and <= +700";
    const struct {
        const char* Name;
        TVarSet DepVar;
        TC3DTexts Texts;
        std::string Message;
        TC3DField Focus;
    } cases[] = {
        {"limits accepted", TVarSet::vsXZ, {"x*z", "-700", "700", "-1", "1"}, "", TC3DField::None},
        {"equal bounds accepted", TVarSet::vsXZ, {"x*z", "2", "2", "2", "2"}, "", TC3DField::None},
        {"variable 1 first",
         TVarSet::vsXZ,
         {"x*z", "abc", "1", "abc", "1"},
         "X Lower Bound: " + ErrorOf("abc"),
         TC3DField::Var1Lo},
        {"beyond the range",
         TVarSet::vsXZ,
         {"x*z", "-1", "700.5", "-1", "1"},
         "X Upper Bound" + range,
         TC3DField::Var1Hi},
        {"letters follow the dependent variable",
         TVarSet::vsYZ,
         {"y*z", "-1", "1", "1/0", "1"},
         "Z Lower Bound: " + ErrorOf("1/0"),
         TC3DField::Var2Lo},
        {"variable 2 upper",
         TVarSet::vsXY,
         {"x*y", "-1", "1", "0", "-701"},
         "Y Upper Bound" + range,
         TC3DField::Var2Hi},
        {"order of variable 1",
         TVarSet::vsYZ,
         {"y*z", "2", "1", "2", "1"},
         "Y Lower Bound Must be <= Upper Bound",
         TC3DField::Var1Lo},
        {"order of variable 2",
         TVarSet::vsXZ,
         {"x*z", "1", "2", "2", "1"},
         "Z Lower Bound Must be <= Upper Bound",
         TC3DField::Var2Lo},
        {"the definition is compiled for the chosen variables",
         TVarSet::vsXY,
         {"x*z", "-1", "1", "-1", "1"},
         "The Function Definition: ",
         TC3DField::Definition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TC3DFuncObj object;
        // A known definition is set first so that a refused check can be shown to leave it in
        // place.
        ASSERT_TRUE(object.Calc().SetFunction(TVarSet::vsXZ, "x+z"));
        const TC3DCheck check = CheckC3DFields(object, c.DepVar, c.Texts);
        EXPECT_EQ(check.Ok, c.Focus == TC3DField::None);
        EXPECT_EQ(check.Focus, c.Focus);
        // Only the beginning is compared, so the definition row need not spell out the compiler's
        // error that follows the prefix.
        EXPECT_EQ(check.Message.substr(0, c.Message.size()), c.Message);
        if (check.Ok) {
            // A successful check also changes the object: the definition is compiled into it for
            // the chosen variables.
            EXPECT_EQ(object.Calc().FuncStr(), c.Texts.Definition);
            EXPECT_EQ(object.Calc().Kind(), c.DepVar);
            // std::stold reads plain numbers only, so the bounds of an accepted row must not be
            // expressions; "2*3" would be read as 2.
            EXPECT_EQ(check.Var1Lo, std::stold(c.Texts.Var1Lo));
        } else {
            EXPECT_EQ(object.Calc().FuncStr(), "x+z"); // the previous definition stays
        }
    }
}

TEST(RotFieldsTest, ChecksTheSixNumbersThenOrderThenDefinition)
{
    const std::string range = ": Must be >= -700 and <= +700";
    const TRotTexts good{"x^2", "0", "1", "0", "0", "1", "1"};
    // Each row starts from a copy of the accepted texts and changes just what it tests, so a
    // message can be traced to that change.
    auto with = [&](auto change) {
        TRotTexts texts = good;
        change(texts);
        return texts;
    };
    const struct {
        const char* Name;
        TRotTexts Texts;
        std::string Message;
        TRotField Focus;
    } cases[] = {
        {"defaults", good, "", TRotField::None},
        {"lower limit accepted", with([](TRotTexts& t) { t.BeginX = "-700"; }), "", TRotField::None},
        {"lower bound", with([](TRotTexts& t) { t.BeginX = "q"; }), "Lower Bound: " + ErrorOf("q"), TRotField::BeginX},
        {"upper bound", with([](TRotTexts& t) { t.EndX = "800"; }), "Upper Bound" + range, TRotField::EndX},
        {"point 1 x", with([](TRotTexts& t) { t.LineP1X = "701"; }), "Point 1 X" + range, TRotField::LineP1X},
        {"point 1 y", with([](TRotTexts& t) { t.LineP1Y = "("; }), "Point 1 Y: " + ErrorOf("("), TRotField::LineP1Y},
        {"point 2 x", with([](TRotTexts& t) { t.LineP2X = "-1000"; }), "Point 2 X" + range, TRotField::LineP2X},
        {"point 2 y before the order", with([](TRotTexts& t) {
             // This row has two faults, since a BeginX of 5 also exceeds the EndX of 1. Reporting
             // Point 2 Y shows that the numbers are evaluated before the bounds are compared.
             t.LineP2Y = "sqrt(-1)";
             t.BeginX = "5";
         }),
         "Point 2 Y: " + ErrorOf("sqrt(-1)"), TRotField::LineP2Y},
        {"order", with([](TRotTexts& t) { t.BeginX = "2"; }), "Lower Bound must be <= Upper Bound", TRotField::BeginX},
        {"definition", with([](TRotTexts& t) { t.Definition = "x*z"; }),
         "The Function Definition: ", TRotField::Definition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRotFuncObj object;
        const TRotCheck check = CheckRotFields(object, c.Texts);
        EXPECT_EQ(check.Ok, c.Focus == TRotField::None);
        EXPECT_EQ(check.Focus, c.Focus);
        EXPECT_EQ(check.Message.substr(0, c.Message.size()), c.Message);
        // An empty expected prefix matches every message, so this adds that an accepted check has
        // no text and a refused one has some.
        EXPECT_EQ(check.Message.empty(), check.Ok);
    }
}

} // namespace
} // namespace curvex
