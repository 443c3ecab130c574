#include "shell/recent_files.h"

namespace curvex {

void TRecentFiles::Add(const std::string& path)
{
    if (path.empty())
        return;
    List.insert(List.begin(), path.substr(0, 255));
    if (List.size() > MaxCount)
        List.resize(MaxCount);
}

void TRecentFiles::Remove(std::size_t index)
{
    if (index < List.size())
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace curvex
