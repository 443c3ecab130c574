/*
 * Keeps a short list of distinct paths, newest first.
 */
#include "shell/recent_files.h"

#include <algorithm>

namespace curvex {

void TRecentFiles::Add(const std::string& path)
{
    if (path.empty())
        return;
    const std::string cut = path.substr(0, MaxPathLength);
    std::erase(List, cut);
    List.insert(List.begin(), cut);
    if (List.size() > MaxCount)
        List.resize(MaxCount);
}

void TRecentFiles::Assign(const std::vector<std::string>& paths)
{
    List.clear();
    // Add puts each path in front, so walking backwards keeps the given order: A, B, A becomes A,
    // B.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        Add(*path);
}

void TRecentFiles::Remove(std::size_t index)
{
    if (index < List.size())
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace curvex
