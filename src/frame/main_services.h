#pragma once

// What a graph window tells the main window of the process about its life:
// the GUI's main window implements it; tests and the batch tool use the
// headless frame.

#include "frame/recent_files.h"
#include "frame/window_host.h"

#include <string>
#include <vector>

namespace curvex {

class TMainFormServices {
public:
    virtual ~TMainFormServices() = default;
    virtual void WindowOpened() = 0;
    virtual void WindowClosed() = 0;
    virtual void AddRecentFile(const std::string& path) = 0;
};

// A main window without a screen: counts windows and remembers recent files.
// Attached as a window's host it also holds the tool state that tests hand to
// the window's events, and records what the window reports.
class THeadlessFrame : public TMainFormServices, public THeadlessHost {
public:
    void WindowOpened() override { ++OpenWindowCount; }
    void WindowClosed() override;
    void AddRecentFile(const std::string& path) override { RecentFiles.Add(path); }
    void BusyChanged(bool busy) override { BusyDepth = busy ? BusyDepth + 1 : 0; }
    void TextEditingChanged(bool editable) override { EditTextEnabled = editable; }
    void LabelPenSelected(const TLabelPen& pen) override
    {
        SelectedPenShown = true;
        SelectedPen = pen;
    }
    void LabelPenReleased() override { SelectedPenShown = false; }
    void RegionToggleUsed() override { RegionChecked = false; }
    void LabelToolsReleased() override { Tool = TLabelTool::Off; }
    TToolState Tools() const { return {Tool, RegionChecked, Pen, TextFont}; }

    int OpenWindowCount = 0;
    int BusyDepth = 0;
    TRecentFiles RecentFiles;
    TLabelTool Tool = TLabelTool::Off;
    bool RegionChecked = false;
    bool EditTextEnabled = false;
    TLabelPen Pen;
    TFontSpec TextFont = CreateSystemFont();
    bool SelectedPenShown = false;
    TLabelPen SelectedPen;
};

// The main window of the process, reached by every graph window; a headless
// frame until the GUI installs its own.
TMainFormServices& MainForm();
TMainFormServices* SetMainForm(TMainFormServices* frame);

// True while a graph window is being created or loaded.
extern bool WindowCreating;

} // namespace curvex
