#pragma once

// The GUI's message boxes: a QMessageBox titled "Curvex" over the active window.

#include "platform/prompt.h"

namespace curvex {

class TQtPrompt final : public TPrompt {
public:
    // Esc or closing the box answers Cancel when offered, else No, else Abort, else OK.
    TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) override;
};

} // namespace curvex
