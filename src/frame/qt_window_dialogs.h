#pragma once

#include "frame/window_dialogs.h"

namespace curvex {

// The graph windows' dialogs as the GUI shows them.
class TQtWindowDialogs final : public TWindowDialogs {
public:
    bool EditBitmapSize(int& height, int& width) override;
};

} // namespace curvex
