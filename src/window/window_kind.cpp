#include "window/window_kind.h"

#include "window/func_win_ancestor.h"
#include "persist/graph_file.h"

#include <algorithm>

namespace curvex {
namespace {

// Global because a kind is a property of the program, not of a window or a frame.
std::vector<TWindowKindEntry>& Registry()
{
    static std::vector<TWindowKindEntry> entries;
    return entries;
}

} // namespace

void RegisterWindowKind(const TWindowKindEntry& entry)
{
    auto& entries = Registry();
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Kind >= entry.Kind; });
    if (at != entries.end() && at->Kind == entry.Kind)
        *at = entry;
    else
        entries.insert(at, entry);
}

const TWindowKindEntry* FindWindowKind(int code)
{
    for (const TWindowKindEntry& entry : Registry())
        if (static_cast<int>(entry.Kind) == code)
            return &entry;
    return nullptr;
}

std::vector<const TWindowKindEntry*> WindowKinds()
{
    std::vector<const TWindowKindEntry*> kinds;
    for (const TWindowKindEntry& entry : Registry())
        kinds.push_back(&entry);
    return kinds;
}

TFuncWinAncestor* OpenGraph(const std::string& path, const TWindowHome& home)
{
    TGraphFileReader file;
    int code = 0;
    if (!file.Open(path, code))
        return nullptr;
    const TWindowKindEntry* kind = FindWindowKind(code);
    if (!kind) {
        ReportCorruptFile();
        file.Close();
        return nullptr;
    }
    TFuncWinAncestor* window = home(*kind);
    if (!window) {
        file.Close();
        return nullptr;
    }
    if (!window->LoadGraphData(file))
        return nullptr;
    window->SetFileName(path);
    return window;
}

std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path)
{
    std::unique_ptr<TFuncWinAncestor> window;
    const TWindowHome home = [&](const TWindowKindEntry& kind) {
        window = kind.NewWindow();
        return window.get();
    };
    if (!OpenGraph(path, home))
        return nullptr;
    return window;
}

} // namespace curvex
