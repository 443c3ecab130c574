#pragma once

// The dialogs a graph window runs, behind an interface so that the windows
// stay free of widgets: the GUI installs the real dialogs, tests script them.

namespace curvex {

class TWindowDialogs {
public:
    virtual ~TWindowDialogs() = default;
    // True only for OK with a changed value; then both values are set.
    virtual bool EditBitmapSize(int& height, int& width) = 0;
};

// The installed dialogs; without any, every dialog is cancelled.
TWindowDialogs& WindowDialogs();
TWindowDialogs* SetWindowDialogs(TWindowDialogs* dialogs);

} // namespace curvex
