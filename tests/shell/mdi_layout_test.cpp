#include "shell/mdi_layout.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

// A side cut short shows a scroll bar; the other side grows by it, so as not
// to need one of its own where the bitmap would fit.
TEST(MdiLayout, NewWindowsTakeTheirSizeAsFarAsTheirCascadePlaceAllows)
{
    const QRect area(0, 0, 1200, 900);
    const struct {
        const char* Name;
        QSize Preferred;
        int Existing;
        int ScrollBar;
        QRect Expected;
    } cases[] = {
        {"small, first", {400, 300}, 0, 0, {0, 0, 400, 300}},
        {"small, third", {400, 300}, 2, 0, {60, 60, 400, 300}},
        {"too tall, first", {1006, 1030}, 0, 0, {0, 0, 1006, 900}},
        {"too tall, second", {1006, 1030}, 1, 0, {30, 30, 1006, 870}},
        {"too wide and tall", {2000, 2000}, 1, 0, {30, 30, 1170, 870}},
        // 900 / 3 / 30 + 1 = 11 places, then the top left again
        {"after the last place", {400, 300}, 11, 0, {0, 0, 400, 300}},
        {"fits beside a bar", {400, 300}, 0, 16, {0, 0, 400, 300}},
        {"too tall: wider by the bar", {1006, 1030}, 0, 16, {0, 0, 1022, 900}},
        {"too tall, second: wider by the bar", {1006, 1030}, 1, 16, {30, 30, 1022, 870}},
        {"too wide: taller by the bar", {1300, 500}, 0, 16, {0, 0, 1200, 516}},
        {"too tall, then too wide for the bar", {1190, 1030}, 0, 16, {0, 0, 1200, 900}},
        {"too wide, then too tall for the bar", {1300, 890}, 0, 16, {0, 0, 1200, 900}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewWindowRect(area, c.Preferred, c.Existing, 30, c.ScrollBar), c.Expected) << c.Name;
    EXPECT_EQ(NewWindowRect(QRect(10, 20, 100, 80), {400, 300}, 0, 30), QRect(10, 20, 100, 80));
}

TEST(MdiLayout, TheFrameTakesMostOfTheScreenAndStaysOnIt)
{
    // A 1600x1100 screen at scale 2 with a panel along the top.
    const QRect available(0, 16, 800, 534);
    const QRect first = FirstFrameRect(available);
    EXPECT_EQ(first, QRect(50, 49, 700, 467));
    EXPECT_TRUE(available.contains(first));
    const struct {
        const char* Name;
        QRect Stored;
        QRect Expected;
    } cases[] = {
        {"inside", {40, 60, 640, 400}, {40, 60, 640, 400}},
        {"larger than the screen", {0, 0, 1000, 720}, {0, 16, 800, 534}},
        {"off to the right", {600, 100, 400, 300}, {400, 100, 400, 300}},
        {"above and left", {-300, -50, 400, 300}, {0, 16, 400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoundedRect(c.Stored, available), c.Expected) << c.Name;
}

} // namespace
} // namespace curvex
