#pragma once

// The label editing of a graph window: selecting, dragging, restyling and
// deleting labels, drawing new shapes and typing new text. The window owns
// one and hands it the mouse and keys while a label is being made or moved;
// the labels themselves stay in the window's LabelList.

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/prompt.h"
#include "window/tool_state.h"

#include <QPoint>
#include <QRect>

#include <string>

namespace curvex {

class TDrawText;
class TFuncWinAncestor;

// Empties a non-empty list of labels or fills once the user confirms; true when it did.
template <class List> bool ConfirmAndClear(List& list, const char* question)
{
    if (list.empty() || Prompt().Show(TMsgKind::Confirmation, question, mbYes | mbCancel) != TMsgResult::Yes)
        return false;
    list.clear();
    return true;
}

class TLabelEditor {
public:
    explicit TLabelEditor(TFuncWinAncestor& window) : Window(window) {}
    TLabelEditor(const TLabelEditor&) = delete;
    TLabelEditor& operator=(const TLabelEditor&) = delete;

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

    int SelectedLabel = -1;
    std::string TypedText;
    TFontSpec TextFont = CreateSystemFont();

private:
    // False, after saying so, when the window holds the most labels it may.
    bool CheckLabelLimit();
    // The rubber band of the tool between a and b, in the new-label pen.
    void DrawShape(const TToolState& tools, QPoint a, QPoint b, TPenMode mode);
    bool CreateShapeLabel(const TToolState& tools);
    bool Typing() const;
    // The selected label when it is a text label, else nullptr.
    TDrawText* SelectedText();
    // Fits a changed text label's box to its font and the bitmap, and redraws.
    void RefitText(TDrawText& text);
    void TypeCharacter(char key);
    void EraseTypedCharacter();
    void ImageChanged();

    TFuncWinAncestor& Window;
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
