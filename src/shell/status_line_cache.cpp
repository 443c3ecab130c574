/*
 * Decides whether a panel's text needs writing by comparing it with the last one remembered.
 */
#include "shell/status_line_cache.h"

namespace curvex {
namespace {

// No status text is three control characters.
const std::string CacheMarker = "\x01\x02\x03";

} // namespace

bool TStatusLineCache::Take(int panel, const std::string& text)
{
    if (panel < 0 || panel >= static_cast<int>(Caches.size()))
        return false;
    std::string& cache = Caches[panel];
    if (static_cast<int>(text.size()) > MaxStatusCacheLen) {
        // If the old short text stayed here, a return to it would look unchanged while the panel
        // still showed the long one.
        cache = CacheMarker;
        return true;
    }
    if (text == cache)
        return false;
    cache = text;
    return true;
}

void TStatusLineCache::Reset() { Caches.fill(CacheMarker); }

} // namespace curvex
