#include "graph3d/render_3d.h"

#include "platform/vector_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace curvex {
namespace {

constexpr TColor AxisColor = clBlack;
constexpr TColor SegmentColor = clBlue;

// A renderer over a 1000 x 1000 white bitmap.
class Render3D : public ::testing::Test {
protected:
    Render3D() : Image(1000, 1000, QImage::Format_RGB32), Canvas(Image) { Image.fill(ToRgb32(clWhite)); }

    void Begin(const std::array<TAxisEnds3D, 3>& axes)
    {
        Settings.AxisColor = AxisColor;
        Renderer.Begin(Image, Canvas, Settings, Font, axes);
        Renderer.SetColor(SegmentColor);
    }
    TColor At(int x, int y) const { return FromRgb32(Image.pixel(x, y)); }

    QImage Image;
    TCanvas Canvas;
    TSettings3D Settings;
    TFontSpec Font = CreateSystemFont();
    TRenderer3D Renderer;
};

// An X axis along row 500 from column 400 (depth da) to 600 (depth db).
std::array<TAxisEnds3D, 3> XAxisOnly(int da = 0, int db = 0)
{
    std::array<TAxisEnds3D, 3> axes{};
    axes[0] = {true, false, {400, 500, da}, {600, 500, db}};
    return axes;
}

TEST_F(Render3D, AnAxisLineFillsItsBuffersAndHidesNothingElse)
{
    Begin(XAxisOnly(-100, 100));
    EXPECT_TRUE(Renderer.AxisXMajor(0));
    EXPECT_EQ(Renderer.AxisPos(0, 399), TRenderer3D::NoPixel);
    EXPECT_EQ(Renderer.AxisPos(0, 400), 500);
    EXPECT_EQ(Renderer.AxisPos(0, 600), 500);
    EXPECT_EQ(Renderer.AxisPos(0, 601), TRenderer3D::NoPixel);
    EXPECT_EQ(Renderer.AxisDepth(0, 400), -100);
    EXPECT_EQ(Renderer.AxisDepth(0, 500), 0);
    EXPECT_EQ(Renderer.AxisDepth(0, 600), 100);
    EXPECT_EQ(At(400, 500), AxisColor);
    EXPECT_EQ(At(600, 500), AxisColor);
    EXPECT_EQ(At(399, 500), clWhite);
    for (int k = 1; k < 3; ++k)
        EXPECT_EQ(Renderer.AxisPos(k, 500), TRenderer3D::NoPixel) << k;
}

TEST_F(Render3D, AClippedAxisEndGetsTheDepthAtTheEdgeAndNoLabel)
{
    std::array<TAxisEnds3D, 3> axes{};
    axes[0] = {true, false, {-1000, 500, -2000}, {1000, 500, 0}};
    Begin(axes);
    // The depth grows from -2000 at column -1000 to 0 at column 1000.
    EXPECT_EQ(Renderer.AxisDepth(0, 0), -1000);
    EXPECT_EQ(Renderer.AxisDepth(0, 999), -1);
    Renderer.Finish();
    // "-X" would sit left of column -1000; "+X" right of 1000: neither is drawn.
    for (int x = 0; x < 1000; ++x)
        for (int y = 480; y < 500; ++y)
            ASSERT_EQ(At(x, y), clWhite) << x << "," << y;
}

TEST_F(Render3D, AnAxisWhollyOffTheBitmapHasNoPixels)
{
    std::array<TAxisEnds3D, 3> axes{};
    axes[1] = {true, false, {-50, 10, 0}, {-10, 900, 0}};
    Begin(axes);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Renderer.AxisPos(1, i), TRenderer3D::NoPixel);
}

struct TOcclusionCase {
    const char* Name;
    int SegmentDepthA;
    int SegmentDepthB;
    TColor Crossing; // the colour left where the segment crosses the axis at depth 0
};

// A vertical segment across the axis at column 500.
const TOcclusionCase OcclusionCases[] = {
    {"BehindTheAxisLeavesAGap", -10, -10, AxisColor},
    {"InFrontHidesTheAxisPixel", 10, 10, SegmentColor},
    {"AtTheAxisDepthTheSegmentWins", 0, 0, SegmentColor},
    // Its depth at the crossing is interpolated: -10 at the top, 30 at the bottom gives 10.
    {"SlopingThroughInFront", -10, 30, SegmentColor},
    {"SlopingThroughBehind", -30, 10, AxisColor},
};

class Render3DOcclusion : public Render3D, public ::testing::WithParamInterface<TOcclusionCase> {};

TEST_P(Render3DOcclusion, AxisPixelsHideFartherSegments)
{
    const TOcclusionCase& c = GetParam();
    Begin(XAxisOnly());
    const TScreenPoint3D top{500, 490, c.SegmentDepthA}, bottom{500, 510, c.SegmentDepthB};
    Renderer.DrawSegment(top, bottom, (c.SegmentDepthA + c.SegmentDepthB) / 2);
    Renderer.Finish();
    EXPECT_EQ(At(500, 500), c.Crossing);
    EXPECT_EQ(At(500, 499), SegmentColor);
    EXPECT_EQ(At(500, 501), SegmentColor);
    EXPECT_EQ(At(500, 490), SegmentColor);
    EXPECT_EQ(At(500, 510), SegmentColor);
}

INSTANTIATE_TEST_SUITE_P(Table, Render3DOcclusion, ::testing::ValuesIn(OcclusionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(Render3D, ASegmentOffTheBitmapIsClippedAndPointsAreDrawn)
{
    Begin({});
    Renderer.DrawSegment({-100, 10, 0}, {50, 10, 0}, 0);
    Renderer.DrawSegment({700, 700, 0}, {700, 700, 0}, 0);
    Renderer.DrawSegment({-5, -5, 0}, {-1, -9, 0}, 0);
    EXPECT_EQ(At(0, 10), SegmentColor);
    EXPECT_EQ(At(50, 10), SegmentColor);
    EXPECT_EQ(At(51, 10), clWhite);
    EXPECT_EQ(At(700, 700), SegmentColor);
}

// The rows of the label box where the "+X" label alone paints glyph pixels.
std::vector<int> GlyphRows(const QImage& image, int left, int top, int width, int height, TColor glyph)
{
    std::vector<int> rows;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (FromRgb32(image.pixel(x, y)) == glyph) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// A label between two segments' depths is drawn after the farther segment
// and covered by the nearer one.
TEST_F(Render3D, ALabelIsDrawnBetweenTheSegmentsByDepth)
{
    Font.Color = clRed;
    Canvas.SetFont(Font);
    const int w = Canvas.TextWidth("+X"), h = Canvas.TextHeight("+X");
    // "+X" at end B (600, 500), depth 50: right of it and above.
    Begin(XAxisOnly(0, 50));
    Renderer.Finish();
    const std::vector<int> rows = GlyphRows(Image, 600, 500 - h, w, h, clRed);
    ASSERT_GE(rows.size(), 2u);
    const int farRow = rows.front(), nearRow = rows.back();

    Image.fill(ToRgb32(clWhite));
    Begin(XAxisOnly(0, 50));
    Renderer.SetColor(clGreen);
    Renderer.DrawSegment({590, farRow, 40}, {700, farRow, 40}, 40);
    Renderer.SetColor(clBlue);
    Renderer.DrawSegment({590, nearRow, 60}, {700, nearRow, 60}, 60);
    Renderer.Finish();
    EXPECT_EQ(GlyphRows(Image, 600, farRow, w, 1, clRed), std::vector<int>{farRow});
    EXPECT_TRUE(GlyphRows(Image, 600, nearRow, w, 1, clRed).empty());
}

// A store drawn whole gives the picture of its segments drawn one by one in
// its order, each in its function's colour (black past the colour table):
// the labels between them by depth, the axis pixels in front, the clipping,
// and the same lines in an attached vector picture.
TEST_F(Render3D, AStoreDrawnWholeIsItsSegmentsDrawnOneByOne)
{
    constexpr int One = 65536;
    TLineObj store;
    store.SetFuncColor(0, clBlue);
    store.SetFuncColor(1, clGreen);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coord(-One, One);
    const std::uint8_t funcs[] = {0, 1, 60};
    for (int i = 0; i < 600; ++i) {
        PWireVertex a = nullptr, b = nullptr;
        const TWirePoint p{coord(random), coord(random), coord(random)};
        const TWirePoint q =
            i % 10 == 0 ? p : TWirePoint{p.X + coord(random) / 8, p.Y + coord(random) / 8, coord(random)};
        store.AddSegment(funcs[i % 3], p, q, a, b);
    }
    // Rows across the "+X" label box at the label's own depth: drawn after it.
    for (int y = 0; y < 50; ++y) {
        PWireVertex a = nullptr, b = nullptr;
        store.AddSegment(0, {One * 2 / 3, y * One / 600, One / 2}, {One, y * One / 600, One / 2}, a, b);
    }
    for (const TWirePoint& far : {TWirePoint{-9 * One, 0, 0}, TWirePoint{One / 2, 9 * One, One}}) {
        PWireVertex a = nullptr, b = nullptr;
        store.AddSegment(1, far, TWirePoint{0, 0, -One / 3}, a, b);
    }
    // Zoom 300 about the centre: the wire reaches beyond the bitmap.
    store.Project(TViewTrig{}, 300, 500, 500);
    std::array<TAxisEnds3D, 3> axes{};
    axes[0] = {true, false, {300, 500, -One / 2}, {700, 500, One / 2}};
    axes[1] = {true, false, {500, 700, -One / 4}, {480, 300, One / 4}};
    Font.Color = clRed;

    const auto draw = [&](bool whole, TVectorPicture& picture) {
        Image.fill(ToRgb32(clWhite));
        Canvas.AttachVector(&picture);
        Begin(axes);
        if (whole) {
            Renderer.DrawWire(store);
        } else {
            for (const TWireSegment& s : store.Segments()) {
                Renderer.SetColor(s.FuncIndex < 2 ? store.FuncColors()[s.FuncIndex] : clBlack);
                const TWireVertex &a = *s.VertexA, &b = *s.VertexB;
                Renderer.DrawSegment({a.ScreenX, a.ScreenY, a.Depth}, {b.ScreenX, b.ScreenY, b.Depth}, s.Depth);
            }
        }
        Renderer.Finish();
        Canvas.AttachVector(nullptr);
        return Image.copy();
    };
    TVectorPicture whole(Image.size()), single(Image.size());
    const QImage expected = draw(false, single);
    EXPECT_EQ(draw(true, whole), expected);
    ASSERT_EQ(whole.ShapeCount(), single.ShapeCount());
    for (std::size_t i = 0; i < whole.ShapeCount(); ++i) {
        ASSERT_EQ(whole.ShapeList()[i].Points, single.ShapeList()[i].Points) << i;
        ASSERT_EQ(whole.ShapeList()[i].Pen, single.ShapeList()[i].Pen) << i;
        ASSERT_EQ(whole.ShapeList()[i].Text, single.ShapeList()[i].Text) << i;
    }
    // Every colour and all four labels are there.
    for (TColor c : {clBlue, clGreen, clBlack, clRed})
        EXPECT_TRUE(std::count(reinterpret_cast<const QRgb*>(expected.bits()),
                               reinterpret_cast<const QRgb*>(expected.bits()) + 1000 * 1000, ToRgb32(c)) > 0)
            << c;
    int texts = 0;
    for (const auto& shape : single.ShapeList())
        texts += shape.Kind == TVectorPicture::TKind::Text;
    EXPECT_EQ(texts, 4);
}

TEST(DepthAlongLine, GrowsFromTheShallowerEnd)
{
    EXPECT_EQ(DepthAlongLine(0, 0, 10, 100, 5), 50);
    EXPECT_EQ(DepthAlongLine(0, 100, 10, 0, 5), 50);
    EXPECT_EQ(DepthAlongLine(0, 100, 10, 0, 9), 10);
    EXPECT_EQ(DepthAlongLine(0, -7, 3, -1, 1), -5);
    EXPECT_EQ(DepthAlongLine(4, -3, 4, 8, 4), 8);
}

} // namespace
} // namespace curvex
