/*
 * Keeps a bounded list of views with a cursor, Current, that Back and Forward move and Record sets
 * to the end.
 */
#include "window/view_history.h"

namespace curvex {

void TViewHistory::Record(const TViewState& state)
{
    if (!States.empty()) {
        if (States[Current] == state)
            return;
        // Views ahead of the cursor go first, so the new one directly follows the current.
        States.resize(Current + 1);
    }
    States.push_back(state);
    if (States.size() > MaxViewHistory)
        States.erase(States.begin());
    Current = States.size() - 1;
}

std::optional<TViewState> TViewHistory::Back()
{
    if (!CanGoBack())
        return std::nullopt;
    return States[--Current];
}

std::optional<TViewState> TViewHistory::Forward()
{
    if (!CanGoForward())
        return std::nullopt;
    return States[++Current];
}

} // namespace curvex
