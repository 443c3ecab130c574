#pragma once

// The GUI's side of a window kind: how a window of it is shown and which
// dialogs it shows. Each kind registers one entry per kind code with the
// shell's TViewKinds, beside the core entry of window_kind.h.

#include "window/graph_window_view.h"
#include "window/window_kind.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace curvex {

class TFuncWinAncestor;

struct TViewKindEntry {
    // The code of the kind's core entry, registered before.
    int Code = 0;
    // The view of a window of the kind made by the core entry's factory or
    // opened by OpenGraph; the view owns it.
    std::function<TGraphWindowView*(std::unique_ptr<TFuncWinAncestor> window)> NewView;
    // Installs the kind's dialogs as the GUI shows them, for the rest of the
    // process; empty for none.
    std::function<void()> InstallDialogs;
};

// Where a kind adds its view entries.
class TViewKinds {
public:
    virtual ~TViewKinds() = default;
    // Throws std::logic_error for a code added already or without a core entry.
    virtual void AddViewKind(const TViewKindEntry& entry) = 0;
};

} // namespace curvex
