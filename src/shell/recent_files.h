#pragma once

// The graph files the File menu offers to reopen: the files of the windows
// closed last, most recent first.

#include <cstddef>
#include <string>
#include <vector>

namespace curvex {

class TRecentFiles {
public:
    static constexpr std::size_t MaxCount = 5;

    // Puts path first, cut to 255 characters; the oldest beyond MaxCount
    // drops out. An empty path (a window never saved) adds nothing.
    void Add(const std::string& path);
    // Drops the entry at index, if there is one.
    void Remove(std::size_t index);
    const std::vector<std::string>& Paths() const { return List; }

private:
    std::vector<std::string> List;
};

} // namespace curvex
