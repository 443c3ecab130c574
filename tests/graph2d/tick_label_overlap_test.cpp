#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/tick_label.h"
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace curvex {
namespace {

constexpr long double QuarterPi = 0.785398163397448309616L;

struct TOverlapCase {
    const char* Name;
    // A new window with its settings; labels says whether it shows tick labels.
    std::function<std::unique_ptr<TFuncWin2DBase>(bool labels)> Make;
    // The labels there are to draw: one per tick (with circles, one per
    // circle and axis); some of them overlap.
    std::size_t LabelsBefore;
};

std::unique_ptr<TFuncWin2DBase> Cartesian(long double incr, int decimals, bool labels)
{
    auto w = std::make_unique<TFunc2DWin>();
    w->InitNewGraph();
    w->MutableSettings().TickIncr = incr;
    w->MutableSettings().LabelDecimals = decimals;
    w->MutableSettings().ShowLabels = labels;
    w->RedrawGraph();
    return w;
}

std::unique_ptr<TFuncWin2DBase> Polar(long double incr, int decimals, TPolarTickType type, bool labels)
{
    auto w = std::make_unique<TFuncPolarWin>();
    w->InitNewGraph();
    w->MutableSettings().TickIncr = incr;
    w->MutableSettings().LabelDecimals = decimals;
    w->MutableSettings().TickType = static_cast<std::uint8_t>(type);
    w->MutableSettings().ShowLabels = labels;
    w->RedrawGraph();
    return w;
}

bool InAnyBox(const std::vector<QRect>& boxes, int x, int y)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(x, y); });
}

bool AnyInk(const QImage& image, const QRect& box, QRgb background)
{
    const QRect r = box & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

// Every window at zoom 35 on a 1000 x 1000 bitmap: 500 pixels from the origin
// to a side, 707 to a corner.
const TOverlapCase OverlapCases[] = {
    // 7 pixels between ticks, 71 on each half axis: "0.2" is wider, and the
    // rows of the y axis's labels are taller.
    {"2D dense increment", [](bool labels) { return Cartesian(0.2L, 1, labels); }, 4 * 71},
    // "14.14" next to "13.35" on the x axis, 27.5 pixels apart; 18 dashes on
    // the axes along the sides, 25 on the diagonal ones.
    {"polar pi/4 two decimals", [](bool labels) { return Polar(QuarterPi, 2, TPolarTickType::Dashes, labels); },
     4 * 18 + 4 * 25},
    // The "1" of the x axis and that of the 315 degree axis side by side;
    // 14 and 20 dashes.
    {"polar default", [](bool labels) { return Polar(1, 1, TPolarTickType::Dashes, labels); }, 4 * 14 + 4 * 20},
    // 8.75 pixels between circles: 57 cross each axis along a side, 80 each
    // diagonal one.
    {"polar circles", [](bool labels) { return Polar(0.25L, 2, TPolarTickType::Circles, labels); }, 4 * 57 + 4 * 80},
};

// The pairs of boxes closer than one blank pixel, as "(x,y) (x,y)".
std::vector<std::string> CrowdedPairs(const std::vector<QRect>& boxes)
{
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (boxes[i].adjusted(-1, -1, 1, 1).intersects(boxes[j]))
                pairs.push_back("(" + std::to_string(boxes[j].x()) + "," + std::to_string(boxes[j].y()) + ") (" +
                                std::to_string(boxes[i].x()) + "," + std::to_string(boxes[i].y()) + ")");
    return pairs;
}

TEST(TickLabelOverlap, LabelsThatWouldOverlapAreLeftOutButTheirTicksStay)
{
    for (const TOverlapCase& c : OverlapCases) {
        SCOPED_TRACE(c.Name);
        const auto labelled = c.Make(true);
        const auto bare = c.Make(false);
        const std::vector<QRect>& boxes = labelled->TickLabelBoxes();
        EXPECT_TRUE(bare->TickLabelBoxes().empty());
        ASSERT_FALSE(boxes.empty());
        EXPECT_LT(boxes.size(), c.LabelsBefore);
        const auto crowded = CrowdedPairs(boxes);
        EXPECT_TRUE(crowded.empty()) << crowded.size() << " pairs, first " << crowded.front();
        // Every drawn label shows, and outside the labels the picture is the
        // one without them: every axis and tick mark is there, and a label
        // left out leaves nothing behind.
        const QImage& with = labelled->Image();
        const QImage& without = bare->Image();
        for (const QRect& box : boxes)
            EXPECT_TRUE(!with.rect().contains(box) || AnyInk(with, box, 0xFFFFFFFFu)) << box.x() << "," << box.y();
        int differing = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y) && !InAnyBox(boxes, x, y))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(TickLabelOverlap, ThePolarDefaultLeavesOutOnlyTheOneBesideTheXAxisOne)
{
    const auto w = Polar(1, 1, TPolarTickType::Dashes, true);
    const auto& boxes = w->TickLabelBoxes();
    EXPECT_EQ(boxes.size(), 4u * 14 + 4 * 20 - 1);
    // The x axis's "1" hangs below its dash at column 534; the 315 degree
    // axis's "1", drawn later just left of it, is the one left out.
    const auto near = [](const QRect& b) { return std::abs(b.x() - 534) < 20 && std::abs(b.y() - 505) < 20; };
    ASSERT_EQ(std::count_if(boxes.begin(), boxes.end(), near), 1);
    EXPECT_EQ(std::find_if(boxes.begin(), boxes.end(), near)->topLeft(), QPoint(534, 505));
}

TEST(TickLabelOverlap, WithoutOverlapEveryTickIsLabelled)
{
    // The default 2D view: 28 ticks on the x axis and 28 on the y axis.
    const auto w = Cartesian(1, 1, true);
    EXPECT_EQ(w->TickLabelBoxes().size(), 56u);
}

// The rule itself: a box must keep one blank pixel from every box drawn,
// wherever on or off the bitmap the two lie.
TEST(TickLabelOverlap, ALabelKeepsOneBlankPixelFromTheOthers)
{
    QImage image(200, 60, QImage::Format_RGB32);
    TCanvas canvas(image);
    canvas.SetFont(CreateSystemFont());
    const int w = canvas.TextWidth("12"), h = canvas.TextHeight("12");
    const struct {
        const char* Name;
        QPoint First, Second;
        bool Drawn;
    } cases[] = {
        {"sharing a column", {10, 10}, {10 + w - 1, 10}, false},
        {"touching on the right", {10, 10}, {10 + w, 10}, false},
        {"one blank column between", {10, 10}, {10 + w + 1, 10}, true},
        {"touching below", {10, 10}, {10, 10 + h}, false},
        {"one blank row between", {10, 10}, {10, 10 + h + 1}, true},
        {"touching diagonally", {10, 10}, {10 + w, 10 + h}, false},
        {"one pixel apart diagonally", {10, 10}, {10 + w + 1, 10 + h + 1}, true},
        {"the same place", {10, 10}, {10, 10}, false},
        {"touching across 64", {64 - w, 10}, {64, 10}, false},
        {"touching left of the bitmap", {-64 - w, -h}, {-64, -h}, false},
        {"apart left of the bitmap", {-64 - w, -h}, {-63, -h}, true},
        {"from off the bitmap onto it", {-w / 2, -h / 2}, {-w / 2 + w - 2, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTickLabelSet labels;
        EXPECT_TRUE(labels.Draw(canvas, c.First.x(), c.First.y(), "12"));
        EXPECT_EQ(labels.Draw(canvas, c.Second.x(), c.Second.y(), "12"), c.Drawn);
        EXPECT_EQ(labels.Boxes().size(), c.Drawn ? 2u : 1u);
        EXPECT_EQ(labels.Boxes().front(), QRect(c.First, QSize(w, h)));
        labels.Clear();
        EXPECT_TRUE(labels.Boxes().empty());
        EXPECT_TRUE(labels.Draw(canvas, c.Second.x(), c.Second.y(), "12")); // a new redraw starts afresh
    }
}

} // namespace
} // namespace curvex
