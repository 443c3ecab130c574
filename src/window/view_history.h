#pragma once

// The views a window has shown, for Previous View and Next View. Kept for the
// window's life only: never saved in its file.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace curvex {

// A kind's view as plain numbers: for a 2D view its zoom and centre, for a 3D
// view its three angles and zoom.
struct TViewState {
    std::array<long double, 4> Values{};
    bool operator==(const TViewState&) const = default;
};

// The oldest views go beyond this many.
inline constexpr std::size_t MaxViewHistory = 100;

class TViewHistory {
public:
    // The view now shown. A view other than the current one drops those after
    // the current one and becomes the newest.
    void Record(const TViewState& state);
    // Steps to the view before or after the current one and returns it;
    // nothing at either end.
    std::optional<TViewState> Back();
    std::optional<TViewState> Forward();
    bool CanGoBack() const { return Current > 0; }
    bool CanGoForward() const { return Current + 1 < States.size(); }
    std::size_t Size() const { return States.size(); }

private:
    std::vector<TViewState> States;
    std::size_t Current = 0;
};

} // namespace curvex
