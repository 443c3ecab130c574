#pragma once

#include "window/window_dialogs.h"

namespace curvex {

// The graph windows' dialogs as the GUI shows them.
class TQtWindowDialogs final : public TWindowDialogs {
public:
    bool EditBitmapSize(int& width, int& height) override;
    bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight) override;
    bool UseRegionQuery(bool forClipboard, bool& useSelected) override;
    bool EditLabelText(std::string& text, int maxLength) override;
};

} // namespace curvex
