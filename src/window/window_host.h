#pragma once

// What a graph window needs from the screen: its Qt view implements it, tests
// and the batch tool use THeadlessHost. Sizes and positions are in bitmap
// pixels, whatever the screen's device pixel ratio. Through the host's
// listener the window reports the changes of its state that the frame's
// menus and tool bar follow.

#include "window/tool_state.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <string>
#include <vector>

namespace curvex {

enum class TCursorKind { Default, IBeam, Drag, NoDrop };

// Every report is optional; the defaults ignore it.
class TWindowListener {
public:
    virtual ~TWindowListener() = default;
    // A redraw began or ended (the busy cursor).
    virtual void BusyChanged(bool) {}
    // A redraw finished: the status line may repaint now.
    virtual void Redrawn() {}
    // Typing, or a selected text label, is open to Edit Text, or no longer.
    virtual void TextEditingChanged(bool) {}
    // A label other than text was selected: the tool bar shows its pen.
    virtual void LabelPenSelected(const TLabelPen&) {}
    // No label is selected any more: the tool bar shows the new-label pen.
    virtual void LabelPenReleased() {}
    // The window started a region from the region toggle or shift-drag.
    virtual void RegionToggleUsed() {}
    // The window took the region: label tools go off.
    virtual void LabelToolsReleased() {}
    // The window's text for a status panel (StatusPanelZoom, StatusPanelCenter
    // or StatusPanelMouse of status_line.h), reported whenever it shows its
    // status, changed or not.
    virtual void StatusChanged(int /*panel*/, const std::string& /*text*/) {}
    // The window's modified flag changed; reported only on a change.
    virtual void ModifiedChanged(bool) {}
};

class TWindowHost {
public:
    virtual ~TWindowHost() = default;
    // The bitmap changed in rect (or wholly): show it now.
    virtual void ImageChanged(const QRect& rect) = 0;
    // The bitmap got a new size.
    virtual void ImageResized() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The visible part of the scroll box and its scroll position.
    virtual QSize ClientSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    virtual void SetScrollPosition(const QPoint& position) = 0;
    virtual void SetImageCursor(TCursorKind cursor) = 0;
    // The typing caret: a blinking 2-pixel bar of height pixels with its top
    // at position, or none.
    virtual void ShowCaret(const QPoint& position, int height) = 0;
    virtual void HideCaret() = 0;
    // Where the window's reports go.
    virtual TWindowListener& Listener() = 0;
    // The client area the bitmap could fill with no scroll bars shown.
    virtual QSize AvailableClientSize() const { return ClientSize(); }
    // Trace, zoom box or view history changed: menu items may follow.
    virtual void ViewToolsChanged() {}
};

class THeadlessHost : public TWindowHost, public TWindowListener {
public:
    void ImageChanged(const QRect&) override { ++Changes; }
    void ImageResized() override {}
    void SetCaption(const std::string& caption) override { ShownCaption = caption; }
    QSize ClientSize() const override { return Client; }
    QPoint ScrollPosition() const override { return Scroll; }
    void SetScrollPosition(const QPoint& position) override { Scroll = position; }
    void SetImageCursor(TCursorKind cursor) override { Cursor = cursor; }
    void ShowCaret(const QPoint& position, int height) override
    {
        Caret = QRect(position.x(), position.y(), 2, height);
    }
    void HideCaret() override { Caret = QRect(); }
    TWindowListener& Listener() override { return *this; }

    // The client area a test gives the window.
    void SetClientSize(QSize size) { Client = size; }
    const std::string& Caption() const { return ShownCaption; }
    TCursorKind ImageCursor() const { return Cursor; }
    QRect CaretRect() const { return Caret; }
    // How many times the window said its bitmap changed.
    int ChangeCount() const { return Changes; }

private:
    std::string ShownCaption;
    QSize Client{600, 400};
    QPoint Scroll;
    TCursorKind Cursor = TCursorKind::Default;
    QRect Caret;
    int Changes = 0;
};

// A headless host that also holds the tool state tests hand to the window's
// events, and records what the window reports.
class THeadlessFrame : public THeadlessHost {
public:
    void BusyChanged(bool busy) override { Busy = busy ? Busy + 1 : 0; }
    void TextEditingChanged(bool editable) override { TextEditable = editable; }
    void LabelPenSelected(const TLabelPen& pen) override
    {
        PenShown = true;
        ShownPen = pen;
    }
    void LabelPenReleased() override { PenShown = false; }
    void RegionToggleUsed() override { State.RegionSelect = false; }
    void LabelToolsReleased() override { State.Tool = TLabelTool::Off; }
    void StatusChanged(int panel, const std::string& text) override
    {
        if (panel >= 0 && panel < static_cast<int>(StatusTexts.size()))
            StatusTexts[panel] = text;
    }
    void ModifiedChanged(bool modified) override { ModifiedChanges.push_back(modified); }

    // The tool bar's state, as the frame hands it with each event.
    TToolState Tools() const { return State; }
    void SetTool(TLabelTool tool) { State.Tool = tool; }
    void SetPen(const TLabelPen& pen) { State.Pen = pen; }
    void SetPenColor(TColor color) { State.Pen.Color = color; }

    // What the window reported: redraws still open, Edit Text enabled, and
    // the selected label's pen while one is shown.
    int BusyDepth() const { return Busy; }
    bool EditTextEnabled() const { return TextEditable; }
    bool SelectedPenShown() const { return PenShown; }
    const TLabelPen& SelectedPen() const { return ShownPen; }
    // The last text the window reported for a status panel, and every
    // modified report in turn.
    const std::string& StatusText(int panel) const { return StatusTexts.at(panel); }
    const std::vector<bool>& ModifiedReports() const { return ModifiedChanges; }
    void ForgetModifiedReports() { ModifiedChanges.clear(); }

private:
    TToolState State;
    int Busy = 0;
    bool TextEditable = false;
    bool PenShown = false;
    TLabelPen ShownPen;
    std::array<std::string, 3> StatusTexts;
    std::vector<bool> ModifiedChanges;
};

} // namespace curvex
