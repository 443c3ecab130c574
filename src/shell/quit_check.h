#pragma once

// Quitting the frame: every graph window is asked first (each made active
// while it asks), and nothing closes unless all agree.

class QMdiArea;

namespace curvex {

class TQuitCheck {
public:
    explicit TQuitCheck(QMdiArea& area) : Area(area) {}

    // True when every window agreed and all have closed. A window that says
    // no stays active with its status shown, and the answers given so far
    // are forgotten.
    bool CloseAllWindows();

private:
    QMdiArea& Area;
};

} // namespace curvex
