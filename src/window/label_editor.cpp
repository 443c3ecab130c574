/*
 * Creates and edits the labels on a graph: shapes drawn by dragging, typed text, and selecting,
 * moving, restyling and deleting them. It draws straight onto the window's canvas. Outlines in
 * motion use the NotXor mode, where a second identical draw removes the first, so such draws must
 * come in pairs. Finished labels live in LabelList, whose order is the drawing order, and Selected
 * is an index into it or -1. MouseMode tells which gesture is under way, and DragStart and DragEnd
 * are shared by shapes and typing.
 */
#include "window/label_editor.h"

#include "platform/prompt.h"
#include "window/window_dialogs.h"

#include <algorithm>
#include <new>

namespace curvex {
namespace {

constexpr int MaxTypedText = 250;
constexpr int NoSelection = 32000;

// QRect keeps both corners as given, so SetBox puts back exactly what BoxOf read.
QRect BoxOf(const TDrawLabel& label) { return QRect(QPoint(label.X1(), label.Y1()), QPoint(label.X2(), label.Y2())); }

void SetBox(TDrawLabel& label, const QRect& box) { label.SetPoints(box.left(), box.top(), box.right(), box.bottom()); }

// Tab, Ctrl+letter and the like: no font draws them.
bool IsControlCharacter(char key)
{
    // Without the cast, bytes above 127 are negative where char is signed and would all count as
    // below 32.
    const auto code = static_cast<unsigned char>(key);
    return code < 32 || (code >= 127 && code < 160);
}

} // namespace

void TLabelEditor::ImageChanged() { Site.Host().ImageChanged(QRect(QPoint(0, 0), Site.BitmapSize())); }

void TLabelEditor::SetMode(TMouseMode mode)
{
    // The window's own gesture is dropped before the new mode is set, so every mode change should
    // go through here.
    Site.DropWindowGesture();
    MouseMode = mode;
}

void TLabelEditor::DropLabelsBeyond(QSize size)
{
    const int width = size.width(), height = size.height();
    // A label goes when both its ends lie past the right edge or both past the bottom. At width
    // 100, ends at 100 and 120 are removed, ends at 99 and 120 stay. Selected is not adjusted, so
    // the selection should be cleared beforehand.
    std::erase_if(LabelList, [=](const auto& label) {
        return (label->X1() > width - 1 && label->X2() > width - 1) ||
               (label->Y1() > height - 1 && label->Y2() > height - 1);
    });
}

void TLabelEditor::DrawLabels(TCanvas& canvas) const
{
    for (const auto& label : LabelList)
        label->Draw(canvas, TPenMode::Copy);
}

TDrawText* TLabelEditor::SelectedText()
{
    // The type code is what makes the cast below valid; an index past the end of the list gives
    // null as well.
    if (Selected < 0 || Selected >= static_cast<int>(LabelList.size()) ||
        LabelList[Selected]->LabelTypeCode() != LabelCodeText)
        return nullptr;
    return static_cast<TDrawText*>(LabelList[Selected].get());
}

void TLabelEditor::RefitText(TDrawText& text)
{
    // New text or a new font changes the size, so the box is measured before it is pushed back
    // onto the bitmap.
    text.MeasureBox(Site.Canvas());
    text.ForceTextToStayOnBmp(Site.BitmapSize());
    Site.Redraw();
}

void TLabelEditor::ClearLabelSelection()
{
    if (Selected == -1)
        return;
    Site.Host().Listener().TextEditingChanged(false);
    Site.Host().Listener().LabelPenReleased();
    // The marks are a toggle: this second call takes them off. An index past the end has no label
    // to unmark, but the selection is still reset.
    if (Selected < static_cast<int>(LabelList.size()))
        LabelList[Selected]->ToggleSelectMarks(Site.Canvas());
    Selected = -1;
    ImageChanged();
}

void TLabelEditor::DrawSelectionMarks()
{
    // Being a toggle, this must run on a bitmap that does not show the marks, or it would remove
    // them.
    if (HasSelection())
        LabelList[Selected]->ToggleSelectMarks(Site.Canvas());
}

void TLabelEditor::StartShape(int x, int y)
{
    // Idle first, so that a refusal at the label limit leaves no half-started gesture.
    SetMode(TMouseMode::Idle);
    if (!CheckLabelLimit())
        return;
    SetMode(TMouseMode::RubberBand);
    DragStart = DragEnd = QPoint(x, y);
}

void TLabelEditor::DragShape(const TToolState& tools, int x, int y)
{
    // Takes away the outline at the old end point before the next call draws the new one. This
    // works only while the tool and pen are the same in both draws.
    DrawShape(tools, DragStart, DragEnd, TPenMode::NotXor);
    DragEnd = QPoint(x, y);
    DrawShape(tools, DragStart, DragEnd, TPenMode::NotXor);
}

void TLabelEditor::EndShape(const TToolState& tools)
{
    const bool created = CreateShapeLabel(tools);
    // A created label is painted solid over its outline; otherwise one more NotXor draw removes
    // the outline.
    DrawShape(tools, DragStart, DragEnd, created ? TPenMode::Copy : TPenMode::NotXor);
}

void TLabelEditor::TypeKey(char key)
{
    if (!Typing())
        return;
    Site.Canvas().SetFont(Font);
    if (key == 8)
        EraseTypedCharacter();
    else if (key == 13 || key == 27)
        FinishTyping();
    else if (!IsControlCharacter(key))
        TypeCharacter(key);
}

bool TLabelEditor::CheckLabelLimit()
{
    if (static_cast<int>(LabelList.size()) < MaxLabels)
        return true;
    ShowError("This Window Can Not Accept More Than " + std::to_string(MaxLabels) + " Labels");
    return false;
}

void TLabelEditor::SelectNearestLabel(int x, int y)
{
    SetMode(TMouseMode::Idle);
    int nearest = -1, best = NoSelection;
    for (int i = 0; i < static_cast<int>(LabelList.size()); ++i) {
        const int distance = std::abs(LabelList[i]->DistanceFromPix(x, y));
        // Ties go to the later label, which is drawn on top: distances 7, 3, 3 pick index 2.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest >= 0 && best <= LabelSelectDistance)
        SelectLabel(nearest);
}

void TLabelEditor::SelectLabel(int index)
{
    // The previous selection must already be cleared, or its marks stay on the bitmap.
    Selected = index;
    const TDrawLabel& label = *LabelList[index];
    label.ToggleSelectMarks(Site.Canvas());
    if (label.LabelTypeCode() == LabelCodeText)
        Site.Host().Listener().TextEditingChanged(true);
    else
        Site.Host().Listener().LabelPenSelected(label.Pen());
    ImageChanged();
}

void TLabelEditor::SelectLastLabel()
{
    Site.ClearSelections();
    if (!LabelList.empty())
        SelectLabel(static_cast<int>(LabelList.size()) - 1);
}

void TLabelEditor::DeleteSelectedLabel()
{
    // Kept because clearing the selection resets Selected; with nothing selected it is -1 and the
    // check below returns.
    const int index = Selected;
    Site.ClearSelections();
    if (index < 0 || index >= static_cast<int>(LabelList.size()))
        return;
    LabelList.erase(LabelList.begin() + index);
    Site.Redraw();
}

void TLabelEditor::DeleteAllLabels()
{
    // Done before the question, as the index would point into an emptied list. Answering no still
    // leaves nothing selected.
    Site.ClearSelections();
    if (ConfirmAndClear(LabelList, "Delete All Labels From This Window?"))
        Site.Redraw();
}

void TLabelEditor::ApplyPenToSelectedLabel(int style, TColor color, int width, int colorIndex)
{
    if (!HasSelection())
        return;
    TDrawLabel& label = *LabelList[Selected];
    if (label.PenStyle() == style && label.PenColor() == color && label.PenWidth() == width &&
        label.ColorIndex() == colorIndex)
        return;
    // A new colour covers the old pixels exactly and can be painted in place. A thinner or dashed
    // line would leave old pixels showing, so that needs a full redraw.
    const bool shapeChanges = label.PenStyle() != style || label.PenWidth() != width;
    // The marks come off before painting and go back on after it, so that the toggle stays in step
    // with the pixels.
    if (!shapeChanges)
        label.ToggleSelectMarks(Site.Canvas());
    label.SetPen({style, colorIndex, color, width});
    if (shapeChanges) {
        Site.Redraw();
        return;
    }
    Site.Canvas().SetBrushStyle(TBrushStyle::Clear);
    label.Draw(Site.Canvas(), TPenMode::Copy);
    label.ToggleSelectMarks(Site.Canvas());
    Site.MarkModified();
    ImageChanged();
}

void TLabelEditor::DrawShape(const TToolState& tools, QPoint a, QPoint b, TPenMode mode)
{
    const auto tool = static_cast<int>(tools.Tool);
    // The tool's number doubles as the label type. Tools without a label give null, and text has
    // no outline to stretch.
    auto shape = CreateLabel(tool);
    if (!shape || tool == LabelCodeText)
        return;
    const TLabelPen& pen = tools.Pen;
    shape->SetPen({pen.Style, 0, pen.Color, pen.Width});
    shape->SetPoints(a.x(), a.y(), b.x(), b.y());
    shape->Normalize();
    Site.Canvas().SetBrushStyle(TBrushStyle::Clear);
    shape->Draw(Site.Canvas(), mode);
    // The canvas is shared, so NotXor must not stay set for whatever is drawn next.
    Site.Canvas().SetPenMode(TPenMode::Copy);
    ImageChanged();
}

bool TLabelEditor::CreateShapeLabel(const TToolState& tools)
{
    // A drag of less than 2 pixels both ways counts as a click: (10, 10) to (11, 9) makes no
    // label, (10, 10) to (12, 10) does.
    if (std::abs(DragStart.y() - DragEnd.y()) < 2 && std::abs(DragStart.x() - DragEnd.x()) < 2)
        return false;
    try {
        auto label = CreateLabel(static_cast<int>(tools.Tool));
        if (!label)
            return false;
        Site.MarkModified();
        const TLabelPen& pen = tools.Pen;
        label->SetPen(pen);
        // The upper point is stored first, or the left one at equal height. A drag from (50, 80)
        // to (20, 30) stores (20, 30) first.
        const bool startFirst =
            DragStart.y() < DragEnd.y() || (DragStart.y() == DragEnd.y() && DragStart.x() <= DragEnd.x());
        const QPoint first = startFirst ? DragStart : DragEnd, second = startFirst ? DragEnd : DragStart;
        label->SetPoints(first.x(), first.y(), second.x(), second.y());
        label->Normalize();
        LabelList.push_back(std::move(label));
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    // The new outline can change where a fill stops, which takes a full redraw to show.
    if (Site.HasFloodFills())
        Site.Redraw();
    return true;
}

bool TLabelEditor::TryStartLabelDrag(TLabelTool tool, int x, int y)
{
    if (!HasSelection() || tool != TLabelTool::Off)
        return false;
    TDrawLabel& label = *LabelList[Selected];
    if (label.DistanceFromPix(x, y) > LabelSelectDistance)
        return false;
    LabelMoved = false;
    SetMode(TMouseMode::LabelDrag);
    label.ToggleSelectMarks(Site.Canvas());
    // Kept so that a label dropped outside the bitmap can go back.
    DragOrigRect = BoxOf(label);
    DragLastPoint = QPoint(x, y);
    const TColor color = label.PenColor();
    // The solid label is painted out in the background colour, then drawn in NotXor so that it can
    // be moved without a redraw. The label's own pen is borrowed for this, so its colour is put
    // back in between.
    label.SetPenColor(Site.BackgroundColor());
    label.Draw(Site.Canvas(), TPenMode::Copy);
    label.SetPenColor(color);
    label.Draw(Site.Canvas(), TPenMode::NotXor);
    Site.Canvas().SetPenMode(TPenMode::Copy);
    Site.Host().SetImageCursor(TCursorKind::Drag);
    DragOnBitmap = true;
    ImageChanged();
    return true;
}

void TLabelEditor::MoveDraggedLabel(int x, int y)
{
    TDrawLabel& label = *LabelList[Selected];
    LabelMoved = true;
    // Must come before MoveBy: the old image can be removed only from where it was drawn.
    label.Draw(Site.Canvas(), TPenMode::NotXor);
    label.MoveBy(x - DragLastPoint.x(), y - DragLastPoint.y());
    DragLastPoint = QPoint(x, y);
    label.Draw(Site.Canvas(), TPenMode::NotXor);
    Site.Canvas().SetPenMode(TPenMode::Copy);
    const bool onBitmap = label.IsLabelOnBmp(Site.BitmapSize());
    // The cursor is changed only when the label crosses on or off the bitmap, not on every move.
    if (onBitmap != DragOnBitmap) {
        DragOnBitmap = onBitmap;
        Site.Host().SetImageCursor(onBitmap ? TCursorKind::Drag : TCursorKind::NoDrop);
    }
    ImageChanged();
}

void TLabelEditor::EndLabelDrag(TLabelTool tool)
{
    SetMode(TMouseMode::Idle);
    DragOnBitmap = true;
    Site.Host().SetImageCursor(tool == TLabelTool::Text ? TCursorKind::IBeam : TCursorKind::Default);
    TDrawLabel& label = *LabelList[Selected];
    if (LabelMoved) {
        if (!label.IsLabelOnBmp(Site.BitmapSize()))
            SetBox(label, DragOrigRect);
        // A moved label goes to the end of the list and so on top, and Selected follows it. Of
        // four labels with Selected 1, the order becomes 0, 2, 3, 1 and Selected 3.
        if (Selected != static_cast<int>(LabelList.size()) - 1) {
            auto moved = std::move(LabelList[Selected]);
            LabelList.erase(LabelList.begin() + Selected);
            LabelList.push_back(std::move(moved));
            Selected = static_cast<int>(LabelList.size()) - 1;
        }
        Site.Redraw();
        return;
    }
    // A click without a move needs no full redraw: text repeats its NotXor draw to undo the first,
    // and a shape is painted solid again. The marks taken off at the start then return.
    if (label.LabelTypeCode() == LabelCodeText)
        label.Draw(Site.Canvas(), TPenMode::NotXor);
    else
        label.Draw(Site.Canvas(), TPenMode::Copy);
    Site.Canvas().SetPenMode(TPenMode::Copy);
    label.ToggleSelectMarks(Site.Canvas());
    ImageChanged();
}

void TLabelEditor::StartTyping(const TToolState& tools, int x, int y)
{
    SetMode(TMouseMode::Idle);
    if (!CheckLabelLimit())
        return;
    SetMode(TMouseMode::Typing);
    TypingNeedsRedraw = false;
    Font = tools.TextFont;
    Site.Canvas().SetFont(Font);
    // While typing, DragStart is the top left corner of the text.
    DragStart = QPoint(x, y);
    Typed.clear();
    // ShowTypingCaret does nothing while a caret is shown, so hiding it first is what makes it
    // move.
    HideTypingCaret();
    ShowTypingCaret();
    Site.Host().Listener().TextEditingChanged(true);
}

void TLabelEditor::ShowTypingCaret()
{
    if (CaretShown || !Typing())
        return;
    Site.Canvas().SetFont(Font);
    CaretShown = true;
    // The caret stands after the typed text. Its height comes from a fixed sample, so it is the
    // same for an empty text.
    Site.Host().ShowCaret(QPoint(DragStart.x() + Site.Canvas().TextWidth(Typed), DragStart.y()),
                          Site.Canvas().TextHeight("ABCDE"));
}

void TLabelEditor::HideTypingCaret()
{
    if (!CaretShown)
        return;
    CaretShown = false;
    Site.Host().HideCaret();
}

void TLabelEditor::TypeCharacter(char key)
{
    if (static_cast<int>(Typed.size()) >= MaxTypedText)
        return;
    TCanvas& canvas = Site.Canvas();
    canvas.SetFont(Font);
    // Measured on the bitmap: the text may not run past its right edge.
    if (canvas.TextWidth(Typed + key) + DragStart.x() > Site.BitmapSize().width())
        return;
    Typed += key;
    WriteTypedText();
    ImageChanged();
}

void TLabelEditor::WriteTypedText()
{
    TCanvas& canvas = Site.Canvas();
    canvas.SetFont(Font);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    // The whole text is written each time, with a clear brush that leaves the graph visible
    // between the letters.
    canvas.TextOut(DragStart.x(), DragStart.y(), Typed);
    HideTypingCaret();
    ShowTypingCaret();
}

void TLabelEditor::DrawTypedText()
{
    if (!Typing())
        return;
    // Expects a freshly drawn bitmap, which holds no traces of erased characters any more.
    TypingNeedsRedraw = false;
    WriteTypedText();
}

// Overdraws the text in the background colour, then writes it one shorter.
void TLabelEditor::EraseTypedCharacter()
{
    if (Typed.empty())
        return;
    TCanvas& canvas = Site.Canvas();
    TFontSpec erase = Font;
    erase.Color = Site.BackgroundColor();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFont(erase);
    canvas.TextOut(DragStart.x(), DragStart.y(), Typed);
    Typed.pop_back();
    // Painting in the background colour also wipes out the graph beneath the letters; the flag has
    // FinishTyping repair that with a redraw.
    TypingNeedsRedraw = true;
    WriteTypedText();
    ImageChanged();
}

void TLabelEditor::FinishTyping()
{
    if (!Typing())
        return;
    Site.Host().Listener().TextEditingChanged(false);
    // Typing mode ends before any redraw, so DrawTypedText cannot write the text a second time
    // beside its new label.
    SetMode(TMouseMode::Idle);
    HideTypingCaret();
    bool created = false;
    if (!Typed.empty()) {
        try {
            Site.MarkModified();
            auto label = std::make_unique<TDrawText>();
            label->SetOrigin(DragStart.x(), DragStart.y());
            label->SetText(Typed);
            label->SetTextFont(Font);
            label->MeasureBox(Site.Canvas());
            label->ForceTextToStayOnBmp(Site.BitmapSize());
            LabelList.push_back(std::move(label));
            Typed.clear();
            created = true;
        } catch (const std::bad_alloc&) {
            ShowError("Out of Memory");
            TypingNeedsRedraw = false;
            // The letters are on the bitmap with no label behind them, so a redraw takes them off.
            Site.Redraw();
            return;
        }
    }
    // With nothing erased and no fills, the letters already on the bitmap serve as the drawn
    // label.
    const bool redraw = TypingNeedsRedraw || (created && Site.HasFloodFills());
    TypingNeedsRedraw = false;
    if (redraw)
        Site.Redraw();
}

bool TLabelEditor::GetEditableFont(TFontSpec& font)
{
    if (Typing()) {
        font = Font;
        return true;
    }
    const TDrawText* text = SelectedText();
    if (!text)
        return false;
    // Asking also makes the selected label's font the editor's current one.
    Font = text->TextFont();
    font = Font;
    return true;
}

void TLabelEditor::ApplyFontChange(const TFontSpec& font)
{
    Font = font;
    if (Typing()) {
        // The new font changes the text's width and height, so the caret is placed again.
        HideTypingCaret();
        ShowTypingCaret();
        Site.Redraw();
        return;
    }
    if (TDrawText* text = SelectedText()) {
        text->SetTextFont(Font);
        RefitText(*text);
    }
}

void TLabelEditor::EditSelectedText()
{
    if (Typing()) {
        if (!WindowDialogs().EditLabelText(Typed, TDrawText::MaxTextLength))
            return;
        Site.Canvas().SetFont(Font);
        // The dialog does not check the width. Text that now runs past the right edge is turned
        // into a label at once, which moves it back onto the bitmap.
        if (DragStart.x() + Site.Canvas().TextWidth(Typed) > Site.BitmapSize().width())
            FinishTyping();
        else
            Site.Redraw();
        return;
    }
    TDrawText* text = SelectedText();
    if (!text)
        return;
    // The dialog works on a copy, so cancelling leaves the label as it was.
    std::string edited = text->Text();
    if (!WindowDialogs().EditLabelText(edited, TDrawText::MaxTextLength))
        return;
    text->SetText(edited);
    RefitText(*text);
}

} // namespace curvex
