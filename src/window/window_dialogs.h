#pragma once

// The dialogs a graph window runs, behind an interface so that the windows
// stay free of widgets: the GUI installs the real dialogs, tests script them.

#include <QPoint>

#include <string>

namespace curvex {

class TWindowDialogs {
public:
    virtual ~TWindowDialogs() = default;
    // True only for OK with a changed value; then both values are set.
    virtual bool EditBitmapSize(int& width, int& height) = 0;
    // True for OK; the corners are then set and ordered.
    virtual bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight) = 0;
    // True for OK; useSelected tells whether "Selected Rectangle" was chosen.
    virtual bool UseRegionQuery(bool forClipboard, bool& useSelected) = 0;
    // True for OK with a changed text, which is then returned cut to maxLength.
    virtual bool EditLabelText(std::string& text, int maxLength) = 0;
};

// The installed dialogs; without any, every dialog is cancelled.
TWindowDialogs& WindowDialogs();
TWindowDialogs* SetWindowDialogs(TWindowDialogs* dialogs);

} // namespace curvex
