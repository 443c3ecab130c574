/*
 * Tests the cache that decides whether a status text needs writing, and the status bar with its
 * three panels. The cache tests go through TWrites, which records each panel and text that was let
 * through, so a skipped write shows as an unchanged count. The bar tests read the captions back
 * from real windows.
 */
#include "shell/status_bar.h"

#include <QMainWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvex {
namespace {

// The panels a cache lets through, in turn.
struct TWrites {
    TStatusLineCache Cache;
    std::vector<std::pair<int, std::string>> Written;
    void Take(int panel, const std::string& text)
    {
        // Take answers true when the text must be written.
        if (Cache.Take(panel, text))
            Written.emplace_back(panel, text);
    }
};

TEST(StatusLineCache, UnchangedTextIsNotWrittenAgain)
{
    TWrites writes;
    // Six calls over three panels; the second round repeats the first, so three writes remain.
    for (int round = 0; round < 2; ++round)
        for (int panel = 0; panel < StatusPanelCount; ++panel)
            writes.Take(panel, "Zoom: 35");
    EXPECT_EQ(writes.Written.size(), 3u);
    writes.Take(StatusPanelZoom, "Zoom: 70");
    ASSERT_EQ(writes.Written.size(), 4u);
    EXPECT_EQ(writes.Written.back(), std::pair(0, std::string("Zoom: 70")));
}

TEST(StatusLineCache, CacheLimit)
{
    TWrites writes;
    // The longest text that can still be remembered: its repeat is skipped. One character more is
    // written each time, which brings the count from 1 to 3.
    const std::string longest(MaxStatusCacheLen, 'a');
    const std::string tooLong(MaxStatusCacheLen + 1, 'a');
    writes.Take(StatusPanelCenter, longest);
    writes.Take(StatusPanelCenter, longest);
    EXPECT_EQ(writes.Written.size(), 1u);
    writes.Take(StatusPanelCenter, tooLong);
    writes.Take(StatusPanelCenter, tooLong);
    EXPECT_EQ(writes.Written.size(), 3u);
    // The long text left the marker, so the earlier text is written again.
    writes.Take(StatusPanelCenter, longest);
    EXPECT_EQ(writes.Written.size(), 4u);
}

TEST(StatusLineCache, FirstEmptyTextIsWrittenAndPanelsOutOfRangeTakeNothing)
{
    TWrites writes;
    // A new cache must not treat a panel as already showing an empty text, or this first write
    // would be lost.
    writes.Take(StatusPanelMouse, "");
    ASSERT_EQ(writes.Written.size(), 1u);
    // Panels run from 0 to 2, so 3 and -1 are the nearest values outside.
    writes.Take(3, "x");
    writes.Take(-1, "x");
    EXPECT_EQ(writes.Written.size(), 1u);
}

TEST(StatusLineCache, ResetWritesEveryTextAgain)
{
    TWrites writes;
    writes.Take(StatusPanelZoom, "Zoom: 35");
    // Forgets what was written, so the same text goes through a second time.
    writes.Cache.Reset();
    writes.Take(StatusPanelZoom, "Zoom: 35");
    EXPECT_EQ(writes.Written.size(), 2u);
}

TEST(StatusBar, ShowsTheTextsAndClearsThem)
{
    // Declared before the bar, which refers to it, and so destroyed after it.
    QMainWindow frame;
    TStatusBar bar(frame, {});
    bar.SetText(StatusPanelZoom, "Zoom: 35");
    bar.SetText(StatusPanelCenter, "Center X:0 Y:0");
    // No such panel; the call must leave the three captions alone.
    bar.SetText(7, "ignored");
    EXPECT_EQ(bar.Caption(StatusPanelZoom), "Zoom: 35");
    EXPECT_EQ(bar.Caption(StatusPanelCenter), "Center X:0 Y:0");
    EXPECT_EQ(bar.Caption(StatusPanelMouse), "");
    bar.Clear();
    for (int panel = 0; panel < StatusPanelCount; ++panel)
        EXPECT_EQ(bar.Caption(panel), "") << panel;
}

// A text one frame's panel shows is still written to another frame's panel.
TEST(StatusBar, EachFrameKeepsItsOwnCache)
{
    // With one cache shared by both bars, the second identical text would be skipped and that
    // panel would stay empty.
    QMainWindow first, second;
    TStatusBar firstBar(first, {});
    TStatusBar secondBar(second, {});
    firstBar.SetText(StatusPanelMouse, "Mouse X:1 Y:1");
    secondBar.SetText(StatusPanelMouse, "Mouse X:1 Y:1");
    EXPECT_EQ(firstBar.Caption(StatusPanelMouse), "Mouse X:1 Y:1");
    EXPECT_EQ(secondBar.Caption(StatusPanelMouse), "Mouse X:1 Y:1");
}

} // namespace
} // namespace curvex
