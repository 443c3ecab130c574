#include "window/label_editor.h"

#include "platform/prompt.h"
#include "window/func_win_ancestor.h"
#include "window/window_dialogs.h"

#include <algorithm>
#include <new>

namespace curvex {
namespace {

constexpr int MaxTypedText = 250;
constexpr int NoSelection = 32000;

QRect BoxOf(const TDrawLabel& label) { return QRect(QPoint(label.X1, label.Y1), QPoint(label.X2, label.Y2)); }

void SetBox(TDrawLabel& label, const QRect& box)
{
    label.X1 = box.left();
    label.Y1 = box.top();
    label.X2 = box.right();
    label.Y2 = box.bottom();
}

} // namespace

void TLabelEditor::ImageChanged() { Window.Host().ImageChanged(Window.GraphImage.rect()); }

bool TLabelEditor::Typing() const { return Window.MouseMode == TMouseMode::Typing; }

TDrawText* TLabelEditor::SelectedText()
{
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(Window.LabelList.size()) ||
        Window.LabelList[SelectedLabel]->LabelTypeCode() != LabelCodeText)
        return nullptr;
    return static_cast<TDrawText*>(Window.LabelList[SelectedLabel].get());
}

void TLabelEditor::RefitText(TDrawText& text)
{
    text.MeasureBox(Window.Canvas());
    text.ForceTextToStayOnBmp(Window.BmpHeight, Window.BmpWidth);
    Window.RedrawGraph();
}

void TLabelEditor::ClearLabelSelection()
{
    if (SelectedLabel == -1)
        return;
    Window.Host().Listener().TextEditingChanged(false);
    Window.Host().Listener().LabelPenReleased();
    if (SelectedLabel < static_cast<int>(Window.LabelList.size()))
        Window.LabelList[SelectedLabel]->ToggleSelectMarks(Window.Canvas());
    SelectedLabel = -1;
    ImageChanged();
}

void TLabelEditor::DrawSelectionMarks()
{
    if (SelectedLabel >= 0 && SelectedLabel < static_cast<int>(Window.LabelList.size()))
        Window.LabelList[SelectedLabel]->ToggleSelectMarks(Window.Canvas());
}

void TLabelEditor::StartShape(int x, int y)
{
    Window.MouseMode = TMouseMode::Idle;
    if (!CheckLabelLimit())
        return;
    Window.MouseMode = TMouseMode::RubberBand;
    DragStart = DragEnd = QPoint(x, y);
}

void TLabelEditor::DragShape(const TToolState& tools, int x, int y)
{
    DrawShape(tools, DragStart, DragEnd, TPenMode::NotXor);
    DragEnd = QPoint(x, y);
    DrawShape(tools, DragStart, DragEnd, TPenMode::NotXor);
}

void TLabelEditor::EndShape(const TToolState& tools)
{
    const bool created = CreateShapeLabel(tools);
    DrawShape(tools, DragStart, DragEnd, created ? TPenMode::Copy : TPenMode::NotXor);
}

void TLabelEditor::TypeKey(char key)
{
    if (!Typing())
        return;
    Window.Canvas().SetFont(TextFont);
    if (key == 8)
        EraseTypedCharacter();
    else if (key == 13 || key == 27)
        FinishTyping();
    else if (static_cast<unsigned char>(key) >= 32)
        TypeCharacter(key);
}

bool TLabelEditor::CheckLabelLimit()
{
    if (static_cast<int>(Window.LabelList.size()) < MaxLabels)
        return true;
    ShowError("This Window Can Not Accept More Than " + std::to_string(MaxLabels) + " Labels");
    return false;
}

void TLabelEditor::SelectNearestLabel(int x, int y)
{
    Window.MouseMode = TMouseMode::Idle;
    int nearest = -1, best = NoSelection;
    for (int i = 0; i < static_cast<int>(Window.LabelList.size()); ++i) {
        const int distance = std::abs(Window.LabelList[i]->DistanceFromPix(x, y));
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
    SelectedLabel = index;
    const TDrawLabel& label = *Window.LabelList[index];
    label.ToggleSelectMarks(Window.Canvas());
    if (label.LabelTypeCode() == LabelCodeText)
        Window.Host().Listener().TextEditingChanged(true);
    else
        Window.Host().Listener().LabelPenSelected({label.PenStyle, label.ColorIndex, label.PenColor, label.PenWidth});
    ImageChanged();
}

void TLabelEditor::SelectLastLabel()
{
    Window.ClearSelections();
    if (!Window.LabelList.empty())
        SelectLabel(static_cast<int>(Window.LabelList.size()) - 1);
}

void TLabelEditor::DeleteSelectedLabel()
{
    const int index = SelectedLabel;
    Window.ClearSelections();
    if (index < 0 || index >= static_cast<int>(Window.LabelList.size()))
        return;
    Window.LabelList.erase(Window.LabelList.begin() + index);
    Window.RedrawGraph();
}

void TLabelEditor::DeleteAllLabels()
{
    Window.ClearSelections();
    if (ConfirmAndClear(Window.LabelList, "Delete All Labels From This Window?"))
        Window.RedrawGraph();
}

void TLabelEditor::ApplyPenToSelectedLabel(int style, TColor color, int width, int colorIndex)
{
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(Window.LabelList.size()))
        return;
    TDrawLabel& label = *Window.LabelList[SelectedLabel];
    if (label.PenStyle == style && label.PenColor == color && label.PenWidth == width && label.ColorIndex == colorIndex)
        return;
    const bool shapeChanges = label.PenStyle != style || label.PenWidth != width;
    if (!shapeChanges)
        label.ToggleSelectMarks(Window.Canvas());
    label.PenStyle = static_cast<std::uint8_t>(style);
    label.PenColor = color;
    label.PenWidth = width;
    label.ColorIndex = colorIndex;
    if (shapeChanges) {
        Window.RedrawGraph();
        return;
    }
    Window.Canvas().SetBrushStyle(TBrushStyle::Clear);
    label.Draw(Window.Canvas(), TPenMode::Copy);
    label.ToggleSelectMarks(Window.Canvas());
    Window.Modified = true;
    ImageChanged();
}

void TLabelEditor::DrawShape(const TToolState& tools, QPoint a, QPoint b, TPenMode mode)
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
    Window.Canvas().SetBrushStyle(TBrushStyle::Clear);
    shape->Draw(Window.Canvas(), mode);
    Window.Canvas().SetPenMode(TPenMode::Copy);
    ImageChanged();
}

bool TLabelEditor::CreateShapeLabel(const TToolState& tools)
{
    if (std::abs(DragStart.y() - DragEnd.y()) < 2 && std::abs(DragStart.x() - DragEnd.x()) < 2)
        return false;
    try {
        auto label = CreateLabel(static_cast<int>(tools.Tool));
        if (!label)
            return false;
        Window.Modified = true;
        const TLabelPen& pen = tools.Pen;
        label->PenStyle = static_cast<std::uint8_t>(pen.Style);
        label->ColorIndex = pen.ColorIndex;
        label->PenColor = pen.Color;
        label->PenWidth = pen.Width;
        const bool startFirst =
            DragStart.y() < DragEnd.y() || (DragStart.y() == DragEnd.y() && DragStart.x() <= DragEnd.x());
        const QPoint first = startFirst ? DragStart : DragEnd, second = startFirst ? DragEnd : DragStart;
        label->X1 = first.x();
        label->Y1 = first.y();
        label->X2 = second.x();
        label->Y2 = second.y();
        label->Normalize();
        Window.LabelList.push_back(std::move(label));
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    if (!Window.FloodFillList.empty())
        Window.RedrawGraph();
    return true;
}

bool TLabelEditor::TryStartLabelDrag(TLabelTool tool, int x, int y)
{
    if (SelectedLabel < 0 || SelectedLabel >= static_cast<int>(Window.LabelList.size()) || tool != TLabelTool::Off)
        return false;
    TDrawLabel& label = *Window.LabelList[SelectedLabel];
    if (label.DistanceFromPix(x, y) > LabelSelectDistance)
        return false;
    LabelMoved = false;
    Window.MouseMode = TMouseMode::LabelDrag;
    label.ToggleSelectMarks(Window.Canvas());
    DragOrigRect = BoxOf(label);
    DragLastPoint = QPoint(x, y);
    const TColor color = label.PenColor;
    label.PenColor = Window.BackgroundColor;
    label.Draw(Window.Canvas(), TPenMode::Copy);
    label.PenColor = color;
    label.Draw(Window.Canvas(), TPenMode::NotXor);
    Window.Canvas().SetPenMode(TPenMode::Copy);
    Window.Host().SetImageCursor(TCursorKind::Drag);
    DragOnBitmap = true;
    ImageChanged();
    return true;
}

void TLabelEditor::MoveDraggedLabel(int x, int y)
{
    TDrawLabel& label = *Window.LabelList[SelectedLabel];
    LabelMoved = true;
    label.Draw(Window.Canvas(), TPenMode::NotXor);
    label.MoveBy(x - DragLastPoint.x(), y - DragLastPoint.y());
    DragLastPoint = QPoint(x, y);
    label.Draw(Window.Canvas(), TPenMode::NotXor);
    Window.Canvas().SetPenMode(TPenMode::Copy);
    const bool onBitmap = label.IsLabelOnBmp(Window.BmpHeight, Window.BmpWidth);
    if (onBitmap != DragOnBitmap) {
        DragOnBitmap = onBitmap;
        Window.Host().SetImageCursor(onBitmap ? TCursorKind::Drag : TCursorKind::NoDrop);
    }
    ImageChanged();
}

void TLabelEditor::EndLabelDrag(TLabelTool tool)
{
    Window.MouseMode = TMouseMode::Idle;
    DragOnBitmap = true;
    Window.Host().SetImageCursor(tool == TLabelTool::Text ? TCursorKind::IBeam : TCursorKind::Default);
    TDrawLabel& label = *Window.LabelList[SelectedLabel];
    if (LabelMoved) {
        if (!label.IsLabelOnBmp(Window.BmpHeight, Window.BmpWidth))
            SetBox(label, DragOrigRect);
        if (SelectedLabel != static_cast<int>(Window.LabelList.size()) - 1) {
            auto moved = std::move(Window.LabelList[SelectedLabel]);
            Window.LabelList.erase(Window.LabelList.begin() + SelectedLabel);
            Window.LabelList.push_back(std::move(moved));
            SelectedLabel = static_cast<int>(Window.LabelList.size()) - 1;
        }
        Window.RedrawGraph();
        return;
    }
    if (label.LabelTypeCode() == LabelCodeText)
        label.Draw(Window.Canvas(), TPenMode::NotXor);
    else
        label.Draw(Window.Canvas(), TPenMode::Copy);
    Window.Canvas().SetPenMode(TPenMode::Copy);
    label.ToggleSelectMarks(Window.Canvas());
    ImageChanged();
}

void TLabelEditor::StartTyping(const TToolState& tools, int x, int y)
{
    Window.MouseMode = TMouseMode::Idle;
    if (!CheckLabelLimit())
        return;
    Window.MouseMode = TMouseMode::Typing;
    TypingNeedsRedraw = false;
    TextFont = tools.TextFont;
    Window.Canvas().SetFont(TextFont);
    DragStart = QPoint(x, y);
    TypedText.clear();
    HideTypingCaret();
    ShowTypingCaret();
    Window.Host().Listener().TextEditingChanged(true);
}

void TLabelEditor::ShowTypingCaret()
{
    if (CaretShown || !Typing())
        return;
    Window.Canvas().SetFont(TextFont);
    CaretShown = true;
    Window.Host().ShowCaret(QPoint(DragStart.x() + Window.Canvas().TextWidth(TypedText), DragStart.y()),
                            Window.Canvas().TextHeight("ABCDE"));
}

void TLabelEditor::HideTypingCaret()
{
    if (!CaretShown)
        return;
    CaretShown = false;
    Window.Host().HideCaret();
}

void TLabelEditor::TypeCharacter(char key)
{
    if (static_cast<int>(TypedText.size()) >= MaxTypedText)
        return;
    TCanvas& canvas = Window.Canvas();
    canvas.SetFont(TextFont);
    // Measured on the bitmap: the text may not run past its right edge.
    if (canvas.TextWidth(TypedText + key) + DragStart.x() > Window.BmpWidth)
        return;
    TypedText += key;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    HideTypingCaret();
    ShowTypingCaret();
    ImageChanged();
}

// Overdraws the text in the background colour, then writes it one shorter.
void TLabelEditor::EraseTypedCharacter()
{
    if (TypedText.empty())
        return;
    TCanvas& canvas = Window.Canvas();
    TFontSpec erase = TextFont;
    erase.Color = Window.BackgroundColor;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFont(erase);
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    canvas.SetFont(TextFont);
    TypedText.pop_back();
    TypingNeedsRedraw = true;
    canvas.TextOut(DragStart.x(), DragStart.y(), TypedText);
    HideTypingCaret();
    ShowTypingCaret();
    ImageChanged();
}

void TLabelEditor::FinishTyping()
{
    if (!Typing())
        return;
    Window.Host().Listener().TextEditingChanged(false);
    Window.MouseMode = TMouseMode::Idle;
    HideTypingCaret();
    bool created = false;
    if (!TypedText.empty()) {
        try {
            Window.Modified = true;
            auto label = std::make_unique<TDrawText>();
            label->X1 = DragStart.x();
            label->Y1 = DragStart.y();
            label->SetText(TypedText);
            label->TheTextFont = TextFont;
            label->MeasureBox(Window.Canvas());
            label->ForceTextToStayOnBmp(Window.BmpHeight, Window.BmpWidth);
            Window.LabelList.push_back(std::move(label));
            TypedText.clear();
            created = true;
        } catch (const std::bad_alloc&) {
            ShowError("Out of Memory");
            TypingNeedsRedraw = false;
            Window.RedrawGraph();
            return;
        }
    }
    const bool redraw = TypingNeedsRedraw || (created && !Window.FloodFillList.empty());
    TypingNeedsRedraw = false;
    if (redraw)
        Window.RedrawGraph();
}

bool TLabelEditor::GetEditableFont(TFontSpec& font)
{
    if (Typing()) {
        font = TextFont;
        return true;
    }
    const TDrawText* text = SelectedText();
    if (!text)
        return false;
    TextFont = text->TheTextFont;
    font = TextFont;
    return true;
}

void TLabelEditor::ApplyFontChange(const TFontSpec& font)
{
    TextFont = font;
    if (Typing()) {
        HideTypingCaret();
        ShowTypingCaret();
        Window.RedrawGraph();
        return;
    }
    if (TDrawText* text = SelectedText()) {
        text->TheTextFont = TextFont;
        RefitText(*text);
    }
}

void TLabelEditor::EditSelectedText()
{
    if (Typing()) {
        if (!WindowDialogs().EditLabelText(TypedText, TDrawText::MaxTextLength))
            return;
        Window.Canvas().SetFont(TextFont);
        if (DragStart.x() + Window.Canvas().TextWidth(TypedText) > Window.BmpWidth)
            FinishTyping();
        else
            Window.RedrawGraph();
        return;
    }
    TDrawText* text = SelectedText();
    if (!text)
        return;
    std::string edited = text->Text;
    if (!WindowDialogs().EditLabelText(edited, TDrawText::MaxTextLength))
        return;
    text->SetText(edited);
    RefitText(*text);
}

} // namespace curvex
