#pragma once

// What the graph windows ask of the main window. The GUI's main window
// implements it; tests and the batch tool use the headless frame.

#include "platform/color.h"
#include "platform/font.h"

#include <string>
#include <vector>

namespace curvex {

enum class TLabelTool : int { Off = 0, Line = 1, FloodFill = 2, Rectangle = 3, Ellipse = 4, RoundRect = 5, Text = 6 };

// The tool bar's pen for new labels and fills.
struct TLabelPen {
    int Style = 0; // TPenStyle
    int ColorIndex = 0;
    TColor Color = clBlack;
    int Width = 1;
};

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
    virtual TLabelPen NewLabelPen() const = 0;
    virtual TFontSpec NewLabelTextFont() const = 0;
    virtual void SetLabelTool(TLabelTool tool) = 0;
    virtual void ShowSelectedLabelPen(int style, TColor color, int width, int colorIndex) = 0;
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
    void RestoreNewLabelPen() override { SelectedPenShown = false; }
    void SetEditTextEnabled(bool enabled) override { EditTextEnabled = enabled; }
    TLabelPen NewLabelPen() const override { return Pen; }
    TFontSpec NewLabelTextFont() const override { return TextFont; }
    void SetLabelTool(TLabelTool tool) override { Tool = tool; }
    void ShowSelectedLabelPen(int style, TColor color, int width, int colorIndex) override
    {
        SelectedPenShown = true;
        SelectedPen = {style, colorIndex, color, width};
    }
    void RepaintStatusBar() override {}

    int OpenWindowCount = 0;
    int BusyDepth = 0;
    std::vector<std::string> RecentFiles; // most recent first, at most 5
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
