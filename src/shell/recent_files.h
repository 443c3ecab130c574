#pragma once

// The graph files the File menu offers to reopen: the files of the windows
// closed last, most recent first, each once.

#include <cstddef>
#include <string>
#include <vector>

namespace curvex {

class TRecentFiles {
public:
    static constexpr std::size_t MaxCount = 5;
    static constexpr std::size_t MaxPathLength = 255;

    // Puts path first, cut to MaxPathLength characters, and drops it from
    // further down; the oldest beyond MaxCount drops out. An empty path (a
    // window never saved) adds nothing.
    void Add(const std::string& path);
    // The list as given, oldest last, through Add's rules.
    void Assign(const std::vector<std::string>& paths);
    // Drops the entry at index, if there is one.
    void Remove(std::size_t index);
    const std::vector<std::string>& Paths() const { return List; }

private:
    std::vector<std::string> List;
};

} // namespace curvex
