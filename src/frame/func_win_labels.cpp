// The graph window's labels, flood fills and bitmap region.

#include "frame/func_win_ancestor.h"

#include "frame/window_dialogs.h"
#include "platform/prompt.h"

#include <algorithm>
#include <new>

namespace curvex {
namespace {

// Edits a graph window's labels, fills and region, drawing straight on the bitmap where that is
// enough and calling RedrawGraph where old pixels must disappear. MouseMode holds the gesture in
// progress: StartTyping, TryStartLabelDrag and StartRegion set it, and FinishTyping, EndLabelDrag
// and EndRegion return it to Idle. SelectedLabel is an index into LabelList, so code that reorders
// or shortens the list must keep the two in step. Drag feedback is drawn in NotXor mode, where
// repeating an identical draw removes it, so the geometry may change only between the erasing and
// the new draw.
constexpr int MaxTypedText = 250;
// The starting bound of the nearest-label search; a label farther away than this never becomes a
// candidate.
constexpr int NoSelection = 32000;

// QRect built from two points counts both corners as inside, so SetBox gets the same four numbers
// back: X1 = 10 and X2 = 30 give a width of 21, but right() is again 30.
QRect BoxOf(const TDrawLabel& label) { return QRect(QPoint(label.X1, label.Y1), QPoint(label.X2, label.Y2)); }

// Empties a non-empty list once the user confirms; true when it did.
template <class List>
bool ConfirmAndClear(List& list, const char* question)
{
    // An empty list returns before the prompt, so the user is not asked about deleting nothing.
    // Any answer other than Yes leaves the list as it was.
    if (list.empty() || Prompt().Show(TMsgKind::Confirmation, question, mbYes | mbCancel) != TMsgResult::Yes)
        return false;
    list.clear();
    return true;
}

void SetBox(TDrawLabel& label, const QRect& box)
{
    label.X1 = box.left();
    label.Y1 = box.top();
    label.X2 = box.right();
    label.Y2 = box.bottom();
}

} // namespace

// Tells the user itself when the window is full, so a caller only has to stop on false.
bool TFuncWinAncestor::CheckLabelLimit()
{
    if (static_cast<int>(LabelList.size()) < MaxLabels)
        return true;
    ShowError("This Window Can Not Accept More Than " + std::to_string(MaxLabels) + " Labels");
    return false;
}

// Finds the smallest absolute distance first and compares it with LabelSelectDistance only
// afterwards; when no label is that close, nothing is selected.
void TFuncWinAncestor::SelectNearestLabel(int x, int y)
{
    MouseMode = TMouseMode::Idle;
    int nearest = -1, best = NoSelection;
    for (int i = 0; i < static_cast<int>(LabelList.size()); ++i) {
        const int distance = std::abs(LabelList[i]->DistanceFromPix(x, y));
        // With <= a tie goes to the later label: distances 4, 2, 2 select index 2, not 1.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest >= 0 && best <= LabelSelectDistance)
        SelectLabel(nearest);
}

// The index must be valid, as it is not checked here. The marks are toggled, so a second call for
// a label that already shows them would remove them; SelectLastLabel therefore clears selections
// first.
void TFuncWinAncestor::SelectLabel(int index)
{
    SelectedLabel = index;
    const TDrawLabel& label = *LabelList[index];
    label.ToggleSelectMarks(Canvas());
    // A text label switches the listener to text editing, while any other label hands over its pen
    // so that the listener can show it.
    if (label.LabelTypeCode() == LabelCodeText)
        Host().Listener().TextEditingChanged(true);
    else
        Host().Listener().LabelPenSelected({label.PenStyle, label.ColorIndex, label.PenColor, label.PenWidth});
    ImageChanged();
}

void TFuncWinAncestor::SelectLastLabel()
{
    ClearSelections();
    if (!LabelList.empty())
        SelectLabel(static_cast<int>(LabelList.size()) - 1);
}

void TFuncWinAncestor::DeleteSelectedLabel()
{
    // Read before ClearSelections, so the deletion does not depend on what that call leaves in
    // SelectedLabel.
    const int index = SelectedLabel;
    ClearSelections();
    if (index < 0 || index >= static_cast<int>(LabelList.size()))
        return;
    LabelList.erase(LabelList.begin() + index);
    RedrawGraph();
}

void TFuncWinAncestor::DeleteAllLabels()
{
    ClearSelections();
    if (ConfirmAndClear(LabelList, "Delete All Labels From This Window?"))
        RedrawGraph();
}

// A change of colour alone covers the same pixels and can be painted over in place. A new style or
// width may leave parts of the old stroke visible, so it takes a full redraw. An identical pen
// returns early and does not mark the window modified.
void TFuncWinAncestor::ApplyPenToSelectedLabel(int style, TColor color, int width, int colorIndex)
{
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(LabelList.size()))
        return;
    TDrawLabel& label = *LabelList[SelectedLabel];
    if (label.PenStyle == style && label.PenColor == color && label.PenWidth == width && label.ColorIndex == colorIndex)
        return;
    const bool shapeChanges = label.PenStyle != style || label.PenWidth != width;
    // The marks come off before the label is painted over and go back on afterwards; toggling them
    // across changed pixels would not restore the picture.
    if (!shapeChanges)
        label.ToggleSelectMarks(Canvas());
    label.PenStyle = static_cast<std::uint8_t>(style);
    label.PenColor = color;
    label.PenWidth = width;
    label.ColorIndex = colorIndex;
    if (shapeChanges) {
        RedrawGraph();
        return;
    }
    Canvas().SetBrushStyle(TBrushStyle::Clear);
    label.Draw(Canvas(), TPenMode::Copy);
    label.ToggleSelectMarks(Canvas());
    // Needed only on this path, because the redraw cycle marks the window modified by itself.
    Modified = true;
    ImageChanged();
}

// Draws a temporary shape that never enters LabelList. Calling it again with the same points and
// pen in NotXor mode removes the shape, which lets a drag preview follow the pointer. Text and
// tools without a label class draw nothing.
void TFuncWinAncestor::DrawShape(const TToolState& tools, QPoint a, QPoint b, TPenMode mode)
{
    const auto tool = static_cast<int>(tools.Tool);
    auto shape = CreateLabel(tool);
    if (!shape || tool == LabelCodeText)
        return;
    const TLabelPen& pen = tools.Pen;
    shape->PenStyle = static_cast<std::uint8_t>(pen.Style);
    shape->PenColor = pen.Color;
    shape->PenWidth = pen.Width;
    shape->X1 = a.x();
    shape->Y1 = a.y();
    shape->X2 = b.x();
    shape->Y2 = b.y();
    shape->Normalize();
    Canvas().SetBrushStyle(TBrushStyle::Clear);
    shape->Draw(Canvas(), mode);
    // The canvas is shared, so the mode is put back for whatever draws next.
    Canvas().SetPenMode(TPenMode::Copy);
    ImageChanged();
}

// Turns the finished drag from DragStart to DragEnd into a stored label; false means that nothing
// was added.
bool TFuncWinAncestor::CreateShapeLabel(const TToolState& tools)
{
    // A press that hardly moved is not a shape: (10,10) to (11,11) is rejected, while (10,10) to
    // (12,10) is kept because one axis reaches 2.
    if (std::abs(DragStart.y() - DragEnd.y()) < 2 && std::abs(DragStart.x() - DragEnd.x()) < 2)
        return false;
    try {
        auto label = CreateLabel(static_cast<int>(tools.Tool));
        if (!label)
            return false;
        Modified = true;
        const TLabelPen& pen = tools.Pen;
        label->PenStyle = static_cast<std::uint8_t>(pen.Style);
        label->ColorIndex = pen.ColorIndex;
        label->PenColor = pen.Color;
        label->PenWidth = pen.Width;
        // The upper point comes first, and on equal heights the left one. A drag from (50,80) to
        // (20,30) stores (20,30) as the first corner, the same as the drag in the other direction.
        const bool startFirst = DragStart.y() < DragEnd.y() || (DragStart.y() == DragEnd.y() && DragStart.x() <= DragEnd.x());
        const QPoint first = startFirst ? DragStart : DragEnd, second = startFirst ? DragEnd : DragStart;
        label->X1 = first.x();
        label->Y1 = first.y();
        label->X2 = second.x();
        label->Y2 = second.y();
        label->Normalize();
        LabelList.push_back(std::move(label));
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    // With fills present the whole picture is rebuilt, so that the new label and the fills are
    // drawn together in the regular cycle.
    if (!FloodFillList.empty())
        RedrawGraph();
    return true;
}

// Starts a drag only with no tool active and the press close enough to the selected label; false
// leaves the state untouched, so the caller can treat the press as something else.
bool TFuncWinAncestor::TryStartLabelDrag(TLabelTool tool, int x, int y)
{
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(LabelList.size()) || tool != TLabelTool::Off)
        return false;
    TDrawLabel& label = *LabelList[SelectedLabel];
    if (label.DistanceFromPix(x, y) > LabelSelectDistance)
        return false;
    LabelMoved = false;
    MouseMode = TMouseMode::LabelDrag;
    label.ToggleSelectMarks(Canvas());
    // Kept so that EndLabelDrag can put the label back if it is dropped off the bitmap.
    DragOrigRect = BoxOf(label);
    DragLastPoint = QPoint(x, y);
    const TColor color = label.PenColor;
    // Paints the label out in the background colour, then draws it in NotXor so that the first
    // move can erase it. The pen colour is only borrowed and must be restored before the second
    // draw. Whatever lay under the label is damaged until a redraw.
    label.PenColor = BackgroundColor;
    label.Draw(Canvas(), TPenMode::Copy);
    label.PenColor = color;
    label.Draw(Canvas(), TPenMode::NotXor);
    Canvas().SetPenMode(TPenMode::Copy);
    Host().SetImageCursor(TCursorKind::Drag);
    DragOnBitmap = true;
    ImageChanged();
    return true;
}

// Relies on TryStartLabelDrag having checked SelectedLabel and drawn the label in NotXor. The
// first draw erases the old position and so must come before MoveBy.
void TFuncWinAncestor::MoveDraggedLabel(int x, int y)
{
    TDrawLabel& label = *LabelList[SelectedLabel];
    LabelMoved = true;
    label.Draw(Canvas(), TPenMode::NotXor);
    // Moves by the step since the last event, not since the start: from (50,50) to (53,48) is
    // MoveBy(3, -2).
    label.MoveBy(x - DragLastPoint.x(), y - DragLastPoint.y());
    DragLastPoint = QPoint(x, y);
    label.Draw(Canvas(), TPenMode::NotXor);
    Canvas().SetPenMode(TPenMode::Copy);
    // This call takes the height before the width, unlike ClampToBitmap.
    const bool onBitmap = label.IsLabelOnBmp(BmpHeight, BmpWidth);
    // The cursor is changed only when the label crosses the bitmap's edge, not on every move.
    if (onBitmap != DragOnBitmap) {
        DragOnBitmap = onBitmap;
        Host().SetImageCursor(onBitmap ? TCursorKind::Drag : TCursorKind::NoDrop);
    }
    ImageChanged();
}

void TFuncWinAncestor::EndLabelDrag(TLabelTool tool)
{
    MouseMode = TMouseMode::Idle;
    DragOnBitmap = true;
    Host().SetImageCursor(tool == TLabelTool::Text ? TCursorKind::IBeam : TCursorKind::Default);
    TDrawLabel& label = *LabelList[SelectedLabel];
    // A real move ends in a full redraw, which also repairs what the drag painted out. A press
    // without movement only restores the label and its marks in place.
    if (LabelMoved) {
        if (!label.IsLabelOnBmp(BmpHeight, BmpWidth))
            SetBox(label, DragOrigRect);
        // The moved label goes to the end of the list, where it wins distance ties in
        // SelectNearestLabel. SelectedLabel must follow it; with 5 labels, moving index 1 leaves
        // the selection at 4.
        if (SelectedLabel != static_cast<int>(LabelList.size()) - 1) {
            auto moved = std::move(LabelList[SelectedLabel]);
            LabelList.erase(LabelList.begin() + SelectedLabel);
            LabelList.push_back(std::move(moved));
            SelectedLabel = static_cast<int>(LabelList.size()) - 1;
        }
        RedrawGraph();
        return;
    }
    if (label.LabelTypeCode() == LabelCodeText)
        label.Draw(Canvas(), TPenMode::NotXor);
    else
        label.Draw(Canvas(), TPenMode::Copy);
    Canvas().SetPenMode(TPenMode::Copy);
    label.ToggleSelectMarks(Canvas());
    ImageChanged();
}

// At the label limit the window stays Idle and no typing begins. The mode must be Typing before
// ShowTypingCaret, which otherwise does nothing.
void TFuncWinAncestor::StartTyping(const TToolState& tools, int x, int y)
{
    MouseMode = TMouseMode::Idle;
    if (!CheckLabelLimit())
        return;
    MouseMode = TMouseMode::Typing;
    TypingNeedsRedraw = false;
    TextFont = tools.TextFont;
    Canvas().SetFont(TextFont);
    DragStart = QPoint(x, y);
    TypedText.clear();
    HideTypingCaret();
    ShowTypingCaret();
    Host().Listener().TextEditingChanged(true);
}

// Places the caret after the text typed so far. It returns at once while a caret is shown, so
// moving the caret takes HideTypingCaret first and then this call.
void TFuncWinAncestor::ShowTypingCaret()
{
    if (CaretShown || MouseMode != TMouseMode::Typing)
        return;
    Canvas().SetFont(TextFont);
    CaretShown = true;
    Host().ShowCaret(QPoint(DragStart.x() + Canvas().TextWidth(TypedText), DragStart.y()), Canvas().TextHeight("ABCDE"));
}

void TFuncWinAncestor::HideTypingCaret()
{
    if (!CaretShown)
        return;
    CaretShown = false;
    Host().HideCaret();
}

// Characters beyond the length limit or the right edge are dropped silently. Text starting at x =
// 180 on a bitmap 200 wide may be exactly 20 pixels wide, but not 21.
void TFuncWinAncestor::TypeCharacter(char key)
{
    if (static_cast<int>(TypedText.size()) >= MaxTypedText)
        return;
    TCanvas& canvas = Canvas();
    canvas.SetFont(TextFont);
    // Measured on the bitmap: the text may not run past its right edge.
    if (canvas.TextWidth(TypedText + key) + DragStart.x() > BmpWidth)
        return;
    TypedText += key;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    HideTypingCaret();
    ShowTypingCaret();
    ImageChanged();
}

// Overdraws the text in the background colour, then writes it one shorter.
void TFuncWinAncestor::EraseTypedCharacter()
{
    if (TypedText.empty())
        return;
    TCanvas& canvas = Canvas();
    TFontSpec erase = TextFont;
    erase.Color = BackgroundColor;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFont(erase);
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    canvas.SetFont(TextFont);
    TypedText.pop_back();
    // Painting in the background colour also wipes any graph pixels under the text, so
    // FinishTyping has to redraw.
    TypingNeedsRedraw = true;
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    HideTypingCaret();
    ShowTypingCaret();
    ImageChanged();
}

// Does nothing outside typing mode, so a repeated call is harmless. Empty text ends the mode
// without creating a label.
void TFuncWinAncestor::FinishTyping()
{
    if (MouseMode != TMouseMode::Typing)
        return;
    Host().Listener().TextEditingChanged(false);
    MouseMode = TMouseMode::Idle;
    HideTypingCaret();
    bool created = false;
    if (!TypedText.empty()) {
        try {
            Modified = true;
            auto label = std::make_unique<TDrawText>();
            label->X1 = DragStart.x();
            label->Y1 = DragStart.y();
            label->SetText(TypedText);
            label->TheTextFont = TextFont;
            // The box depends on the text and font set above, and ForceTextToStayOnBmp needs the
            // measured box, so this order matters.
            label->MeasureBox(Canvas());
            label->ForceTextToStayOnBmp(BmpHeight, BmpWidth);
            LabelList.push_back(std::move(label));
            TypedText.clear();
            created = true;
        } catch (const std::bad_alloc&) {
            ShowError("Out of Memory");
            TypingNeedsRedraw = false;
            RedrawGraph();
            return;
        }
    }
    // Otherwise the characters already on the bitmap serve as the new label's picture and no
    // redraw is needed.
    const bool redraw = TypingNeedsRedraw || (created && !FloodFillList.empty());
    TypingNeedsRedraw = false;
    if (redraw)
        RedrawGraph();
}

// On false, font is left unchanged. For a selected text label this also loads TextFont from the
// label.
bool TFuncWinAncestor::GetEditableFont(TFontSpec& font)
{
    if (MouseMode == TMouseMode::Typing) {
        font = TextFont;
        return true;
    }
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(LabelList.size()) ||
        LabelList[SelectedLabel]->LabelTypeCode() != LabelCodeText)
        return false;
    TextFont = static_cast<const TDrawText&>(*LabelList[SelectedLabel]).TheTextFont;
    font = TextFont;
    return true;
}

// While typing, the font applies to the unfinished text; otherwise it goes to the selected text
// label, which is measured again because its box changes with the font.
void TFuncWinAncestor::ApplyFontChange(const TFontSpec& font)
{
    TextFont = font;
    if (MouseMode == TMouseMode::Typing) {
        HideTypingCaret();
        ShowTypingCaret();
        RedrawGraph();
        return;
    }
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(LabelList.size()) ||
        LabelList[SelectedLabel]->LabelTypeCode() != LabelCodeText)
        return;
    auto& text = static_cast<TDrawText&>(*LabelList[SelectedLabel]);
    text.TheTextFont = TextFont;
    text.MeasureBox(Canvas());
    text.ForceTextToStayOnBmp(BmpHeight, BmpWidth);
    RedrawGraph();
}

void TFuncWinAncestor::EditSelectedText()
{
    if (MouseMode == TMouseMode::Typing) {
        if (!WindowDialogs().EditLabelText(TypedText, TDrawText::MaxTextLength))
            return;
        Canvas().SetFont(TextFont);
        // Text made too wide by the dialog ends typing, so that FinishTyping turns it into a label
        // held on the bitmap: a start at 150 plus 60 pixels exceeds a width of 200.
        if (DragStart.x() + Canvas().TextWidth(TypedText) > BmpWidth)
            FinishTyping();
        else
            RedrawGraph();
        return;
    }
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(LabelList.size()) ||
        LabelList[SelectedLabel]->LabelTypeCode() != LabelCodeText)
        return;
    auto& text = static_cast<TDrawText&>(*LabelList[SelectedLabel]);
    // The dialog edits a copy, so Cancel leaves the label as it was.
    std::string edited = text.Text;
    if (!WindowDialogs().EditLabelText(edited, TDrawText::MaxTextLength))
        return;
    text.SetText(edited);
    text.MeasureBox(Canvas());
    text.ForceTextToStayOnBmp(BmpHeight, BmpWidth);
    RedrawGraph();
}

void TFuncWinAncestor::AddFloodFill(int x, int y, TColor color)
{
    MouseMode = TMouseMode::Idle;
    try {
        // The window counts as modified only when a fill was really appended.
        if (AppendFloodFill(FloodFillList, Canvas(), x, y, color, FloodFillStyle)) {
            Modified = true;
            ImageChanged();
        }
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    }
}

void TFuncWinAncestor::DeleteLastFloodFill()
{
    ClearSelections();
    if (FloodFillList.empty())
        return;
    // A fill's pixels cannot be taken back singly, so the picture is redrawn without it.
    FloodFillList.pop_back();
    RedrawGraph();
}

void TFuncWinAncestor::DeleteAllFloodFills()
{
    ClearSelections();
    if (ConfirmAndClear(FloodFillList, "Delete All Flood Fills From This Window?"))
        RedrawGraph();
}

void TFuncWinAncestor::StartRegion(int x, int y)
{
    Host().Listener().LabelToolsReleased();
    MouseMode = TMouseMode::RegionDrag;
    // Until the drag ends this is the fixed starting corner, whatever its name says; dragging up
    // and left puts RegionBottomRight above it.
    RegionTopLeft = ClampToBitmap(QPoint(x, y), BmpWidth, BmpHeight);
    RegionBottomRight = RegionTopLeft;
    // Drawn now, so that every later step erases exactly what it drew.
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

// The old frame has to be erased with the old corner before RegionBottomRight changes, or a stray
// frame would stay on the bitmap.
void TFuncWinAncestor::MoveRegion(int x, int y)
{
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    RegionBottomRight = ClampToBitmap(QPoint(x, y), BmpWidth, BmpHeight);
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

void TFuncWinAncestor::EndRegion()
{
    MouseMode = TMouseMode::Idle;
    const std::optional<QRect> region = FinishRegionDrag(RegionTopLeft, RegionBottomRight, BmpWidth, BmpHeight);
    // No usable region: drawing the frame once more at the same corners removes it.
    if (!region) {
        RegionSelected = false;
        DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
        ImageChanged();
        return;
    }
    // The frame was drawn between the corners as dragged; it stays where it is.
    RegionTopLeft = region->topLeft();
    RegionBottomRight = region->bottomRight();
    RegionSelected = true;
}

void TFuncWinAncestor::EditRegionByDialog()
{
    bool hasRegion = RegionSelected;
    // Local copies, so Cancel leaves the current region alone.
    QPoint topLeft = RegionTopLeft, bottomRight = RegionBottomRight;
    if (!WindowDialogs().EditRegion(hasRegion, topLeft, bottomRight, BmpHeight, BmpWidth))
        return;
    Host().Listener().LabelToolsReleased();
    // Runs while the fields still hold the previous corners, because a NotXor frame can only be
    // removed at the corners where it was drawn.
    ClearSelections();
    RegionSelected = true;
    RegionTopLeft = topLeft;
    RegionBottomRight = bottomRight;
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

} // namespace curvex
