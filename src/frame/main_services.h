#pragma once

// What the graph windows ask of the main window. The GUI's main window
// implements it; tests and the batch tool use the headless frame.

#include "platform/color.h"

#include <string>
#include <vector>

namespace curvex {

enum class TLabelTool : int { Off = 0, Line = 1, FloodFill = 2, Rectangle = 3, Ellipse = 4, RoundRect = 5, Text = 6 };

class TMainFormServices {
public:
    virtual ~TMainFormServices() = default;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual void WindowOpened() = 0;
    virtual void WindowClosed() = 0;
    virtual void AddRecentFile(const std::string& path) = 0;
    // The colour chooser behind every colour button; initial when cancelled.
    virtual TColor ChooseColor(TColor initial) = 0;
    virtual TLabelTool LabelTool() const = 0;
    virtual bool RegionSelectChecked() const = 0;
    virtual void SetRegionSelectChecked(bool checked) = 0;
    virtual void RestoreNewLabelPen() = 0;
    virtual void SetEditTextEnabled(bool enabled) = 0;
    // Lets the status bar repaint now, after a redraw.
    virtual void RepaintStatusBar() = 0;
};

// A main window without a screen: counts windows and remembers recent files.
class THeadlessFrame : public TMainFormServices {
public:
    void BeginBusy() override { ++BusyDepth; }
    void EndBusy() override { BusyDepth = 0; }
    void WindowOpened() override { ++OpenWindowCount; }
    void WindowClosed() override;
    void AddRecentFile(const std::string& path) override;
    TColor ChooseColor(TColor initial) override { return initial; }
    TLabelTool LabelTool() const override { return Tool; }
    bool RegionSelectChecked() const override { return RegionChecked; }
    void SetRegionSelectChecked(bool checked) override { RegionChecked = checked; }
    void RestoreNewLabelPen() override {}
    void SetEditTextEnabled(bool enabled) override { EditTextEnabled = enabled; }
    void RepaintStatusBar() override {}

    int OpenWindowCount = 0;
    int BusyDepth = 0;
    std::vector<std::string> RecentFiles; // most recent first, at most 5
    TLabelTool Tool = TLabelTool::Off;
    bool RegionChecked = false;
    bool EditTextEnabled = false;
};

// The main window of the process, reached by every graph window; a headless
// frame until the GUI installs its own.
TMainFormServices& MainForm();
TMainFormServices* SetMainForm(TMainFormServices* frame);

// True while a graph window is being created or loaded.
extern bool WindowCreating;

} // namespace curvex
