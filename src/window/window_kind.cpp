/*
 * Keeps the process's window kinds in one registry sorted by code, and opens graph files through
 * it. Both OpenGraph forms go through Open, which reads the kind code from the file, finds its
 * entry, has the entry's factory make the window and lets that window load the rest from the same
 * reader. A kind must therefore be registered before a file of it is opened.
 */
#include "window/window_kind.h"

#include "persist/graph_file.h"
#include "window/func_win_ancestor.h"
#include "window/window_host.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace curvex {
namespace {

// Global because a kind is a property of the program, not of a window or a frame.
// Each entry stays where it is while others join.
std::vector<std::unique_ptr<const TWindowKindEntry>>& Registry()
{
    // Built on the first call, so a kind can register from any static initializer, whatever the
    // order of the source files.
    static std::vector<std::unique_ptr<const TWindowKindEntry>> entries;
    return entries;
}

// A window's host while it loads without a view: its reports go on to the
// caller's listener.
class TLoadingHost : public THeadlessHost {
public:
    explicit TLoadingHost(TWindowListener& reports) : Reports(reports) {}
    TWindowListener& Listener() override { return Reports; }

private:
    TWindowListener& Reports;
};

std::unique_ptr<TFuncWinAncestor> Open(const std::string& path, TWindowListener* reports, TWindowSettings* settings,
                                       int& kindCode)
{
    TGraphFileReader file;
    kindCode = 0;
    if (!file.Open(path, kindCode))
        return nullptr;
    const TWindowKindEntry* kind = FindWindowKind(kindCode);
    if (!kind) {
        // A code without a registered kind is reported like a damaged file.
        ReportCorruptFile();
        file.Close();
        return nullptr;
    }
    // Before the window, so that the window goes first when the load throws.
    std::optional<TLoadingHost> host;
    if (reports)
        host.emplace(*reports);
    std::unique_ptr<TFuncWinAncestor> window = kind->NewWindow();
    if (settings)
        window->UseWindowSettings(*settings);
    if (host)
        window->AttachHost(&*host);
    const bool loaded = window->LoadGraphData(file);
    // The host is local to this function, so the window must let go of it before returning, after
    // a failed load too.
    if (host)
        window->AttachHost(nullptr);
    if (!loaded)
        return nullptr;
    window->SetFileName(path);
    return window;
}

} // namespace

void RegisterWindowKind(const TWindowKindEntry& entry)
{
    auto& entries = Registry();
    if (FindWindowKind(entry.Code))
        throw std::logic_error("window kind code " + std::to_string(entry.Code) + " registered twice");
    // Kinds without a key may be many, so only a non-empty key has to be unique. Both checks come
    // before the insertion, so a throw leaves the registry as it was.
    if (!entry.Key.empty() && FindWindowKindByKey(entry.Key))
        throw std::logic_error("window kind key " + entry.Key + " registered twice");
    // Inserting before the first higher code keeps the order: with 1, 3 and 5 present, 4 goes in
    // front of 5.
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->Code > entry.Code; });
    entries.insert(at, std::make_unique<const TWindowKindEntry>(entry));
}

void EnsureWindowKind(const TWindowKindEntry& entry)
{
    const TWindowKindEntry* present = FindWindowKind(entry.Code);
    // Only code, key and name are compared; the entry already present stays, whatever the other
    // fields of the new one hold.
    if (present && present->Key == entry.Key && present->KindName == entry.KindName)
        return;
    RegisterWindowKind(entry);
}

const TWindowKindEntry* FindWindowKind(int code)
{
    for (const auto& entry : Registry())
        if (entry->Code == code)
            return entry.get();
    return nullptr;
}

const TWindowKindEntry* FindWindowKindByKey(const std::string& key)
{
    for (const auto& entry : Registry())
        if (!key.empty() && entry->Key == key)
            return entry.get();
    return nullptr;
}

std::vector<const TWindowKindEntry*> WindowKinds()
{
    std::vector<const TWindowKindEntry*> kinds;
    for (const auto& entry : Registry())
        kinds.push_back(entry.get());
    return kinds;
}

std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path)
{
    int kindCode = 0;
    return Open(path, nullptr, nullptr, kindCode);
}

std::unique_ptr<TFuncWinAncestor> OpenGraph(const std::string& path, TWindowListener& reports,
                                            TWindowSettings* settings, int& kindCode)
{
    return Open(path, &reports, settings, kindCode);
}

} // namespace curvex
