#pragma once

// What each status panel shows, so that a text the panel shows already is not
// written again.

#include "window/status_line.h"

#include <array>
#include <string>

namespace curvex {

// The longest text a panel cache holds.
inline constexpr int MaxStatusCacheLen = 75;

class TStatusLineCache {
public:
    TStatusLineCache() { Reset(); }
    // True when text must be written to the panel: it differs from the
    // panel's cache, which takes it. A text longer than MaxStatusCacheLen is
    // always written and leaves the cache at a marker no text equals. A panel
    // out of range takes nothing.
    bool Take(int panel, const std::string& text);
    // Every cache back to the marker: the panels' texts are unknown.
    void Reset();

private:
    std::array<std::string, StatusPanelCount> Caches;
};

} // namespace curvex
