#pragma once

// The labels of a graph window and their editing: selecting, dragging,
// restyling and deleting labels, drawing new shapes and typing new text. The
// window owns one editor, hands it the mouse and keys while a label is being
// made or moved, and lets it see the window only through TLabelSite.

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/prompt.h"
#include "window/draw_label.h"
#include "window/tool_state.h"
#include "window/window_host.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <string>

namespace curvex {

// What the mouse is doing over a window's image. Shape, LabelDrag and Typing
// belong to the label editor, RegionDrag and ZoomBox to the window.
enum class TMouseMode : std::uint8_t {
    Idle = 0,
    RubberBand = 1,
    Typing = 2,
    RegionDrag = 3,
    LabelDrag = 4,
    ZoomBox = 5, // dragging out a zoom box
};

// Empties a non-empty list of labels or fills once the user confirms; true when it did.
template <class List> bool ConfirmAndClear(List& list, const char* question)
{
    if (list.empty() || Prompt().Show(TMsgKind::Confirmation, question, mbYes | mbCancel) != TMsgResult::Yes)
        return false;
    list.clear();
    return true;
}

// What the label editor sees of its window.
class TLabelSite {
public:
    virtual TCanvas& Canvas() = 0;
    virtual QSize BitmapSize() const = 0;
    virtual TColor BackgroundColor() const = 0;
    virtual TWindowHost& Host() = 0;
    // Redraws the whole graph, the labels included.
    virtual void Redraw() = 0;
    virtual void MarkModified() = 0;
    virtual bool HasFloodFills() const = 0;
    // Drops the region and label selections and ends typing.
    virtual void ClearSelections() = 0;
    // The editor took the mouse, or gave it back: a drag of the window's own ends.
    virtual void DropWindowGesture() = 0;

protected:
    ~TLabelSite() = default;
};

class TLabelEditor {
public:
    explicit TLabelEditor(TLabelSite& site) : Site(site) {}
    TLabelEditor(const TLabelEditor&) = delete;
    TLabelEditor& operator=(const TLabelEditor&) = delete;

    // The labels in drawing order.
    const TLabelList& List() const { return LabelList; }
    // Appends a label as it is, with no limit check (loading, tests).
    void Append(std::unique_ptr<TDrawLabel> label) { LabelList.push_back(std::move(label)); }
    // Takes the labels of a loaded file in place of the present ones.
    void Replace(TLabelList labels) { LabelList = std::move(labels); }
    // Drops the labels that lie wholly beyond a bitmap of size.
    void DropLabelsBeyond(QSize size);
    // Draws every label in copy mode.
    void DrawLabels(TCanvas& canvas) const;

    // The editor's own mouse mode; Idle while it has none.
    TMouseMode Mode() const { return MouseMode; }
    // The window took the mouse: the editor's mode ends where it stands.
    void DropGesture() { MouseMode = TMouseMode::Idle; }

    // The selected label's index, or -1.
    int SelectedLabel() const { return Selected; }
    const std::string& TypedText() const { return Typed; }
    const TFontSpec& TextFont() const { return Font; }

    void SelectNearestLabel(int x, int y);
    // Only with the label tools off.
    bool TryStartLabelDrag(TLabelTool tool, int x, int y);
    void SelectLabel(int index);
    void SelectLastLabel();
    void DeleteSelectedLabel();
    void DeleteAllLabels();
    void ApplyPenToSelectedLabel(int style, TColor color, int width, int colorIndex);
    // Drops the selection marks of the selected label, if there is one.
    void ClearLabelSelection();
    // Redraws the selection marks after a redraw of the bitmap.
    void DrawSelectionMarks();
    // While typing: the typed text over a redrawn bitmap, the caret after it.
    void DrawTypedText();

    // A new shape: the rubber band from a press to the release.
    void StartShape(int x, int y);
    void DragShape(const TToolState& tools, int x, int y);
    void EndShape(const TToolState& tools);

    // The drag that TryStartLabelDrag began.
    void MoveDraggedLabel(int x, int y);
    void EndLabelDrag(TLabelTool tool);

    // New text, typed at a point on the bitmap.
    void StartTyping(const TToolState& tools, int x, int y);
    void TypeKey(char key);
    void FinishTyping();
    void ShowTypingCaret();
    void HideTypingCaret();
    // The font the font button edits: the typing font, or the selected text label's.
    bool GetEditableFont(TFontSpec& font);
    // Takes font (from the font button) for the typing or the selected text label.
    void ApplyFontChange(const TFontSpec& font);
    void EditSelectedText();

private:
    // False, after saying so, when the window holds the most labels it may.
    bool CheckLabelLimit();
    // The rubber band of the tool between a and b, in the new-label pen.
    void DrawShape(const TToolState& tools, QPoint a, QPoint b, TPenMode mode);
    bool CreateShapeLabel(const TToolState& tools);
    bool Typing() const { return MouseMode == TMouseMode::Typing; }
    bool HasSelection() const { return Selected >= 0 && Selected < static_cast<int>(LabelList.size()); }
    // The selected label when it is a text label, else nullptr.
    TDrawText* SelectedText();
    // Fits a changed text label's box to its font and the bitmap, and redraws.
    void RefitText(TDrawText& text);
    void TypeCharacter(char key);
    // Writes the typed text at its origin and puts the caret after it.
    void WriteTypedText();
    void EraseTypedCharacter();
    void ImageChanged();
    // Takes the mouse for mode (or gives it back with Idle).
    void SetMode(TMouseMode mode);

    TLabelSite& Site;
    TLabelList LabelList;
    TMouseMode MouseMode = TMouseMode::Idle;
    int Selected = -1;
    std::string Typed;
    TFontSpec Font = CreateSystemFont();
    QPoint DragStart;
    QPoint DragEnd;
    QRect DragOrigRect;
    QPoint DragLastPoint;
    bool LabelMoved = false;
    bool TypingNeedsRedraw = false;
    bool CaretShown = false;
    bool DragOnBitmap = true;
};

} // namespace curvex
