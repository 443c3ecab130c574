#pragma once

// The label tool bar: the tool buttons, the font button, the colour grid, the
// pen style buttons and the pen width. It owns the pen for new labels and
// fills, and shows a selected label's pen in its place while one is selected.

#include "window/tool_state.h"

#include <QWidget>

#include <functional>
#include <utility>

class QButtonGroup;
class QLabel;
class QScrollBar;

namespace curvex {

class TColorGrid;

class TLabelToolBar : public QWidget {
    Q_OBJECT
public:
    explicit TLabelToolBar(QWidget* parent = nullptr);

    // What the frame does on a click: a tool button, the font button, and a
    // change of the shown selected label's pen.
    void SetToolClicked(std::function<void(TLabelTool)> clicked) { ToolClicked = std::move(clicked); }
    void SetFontClicked(std::function<void()> clicked) { FontClicked = std::move(clicked); }
    void SetSelectedPenChanged(std::function<void(const TLabelPen&)> changed)
    {
        SelectedPenChanged = std::move(changed);
    }

    TLabelTool Tool() const { return CurrentTool; }
    // Checks the tool's button; no callback.
    void SetTool(TLabelTool tool);
    TLabelPen NewLabelPen() const { return {NewPenStyle, NewColorIndex, NewColor, NewPenWidth}; }
    // The pen for new labels and fills; shown unless a selected label's pen is.
    void SetNewLabelPen(const TLabelPen& pen);
    TFontSpec NewTextFont() const { return NewFont; }
    // In the face "System", whatever font names.
    void SetNewTextFont(const TFontSpec& font);
    // True while the bar shows a selected label's pen in place of the new one.
    bool SelectedLabelPenShown() const { return SelLabelShown; }
    void ShowSelectedLabelPen(const TLabelPen& pen);
    void RestoreNewLabelPen();
    // The font chooser on the font of new text labels.
    void ChooseNewTextFont();

private:
    void ShowPen(int style, int colorIndex, int width);
    void ApplySelectedPen();

    std::function<void(TLabelTool)> ToolClicked;
    std::function<void()> FontClicked;
    std::function<void(const TLabelPen&)> SelectedPenChanged;
    int NewPenStyle = 0;
    int NewColorIndex = 0;
    TColor NewColor = clBlack;
    int NewPenWidth = 1;
    TFontSpec NewFont = CreateSystemFont();
    bool SelLabelShown = false;
    int SelPenStyle = 0;
    int SelColorIndex = 0;
    TColor SelColor = clBlack;
    int SelPenWidth = 1;
    TLabelTool CurrentTool = TLabelTool::Off;
    QButtonGroup* ToolButtons = nullptr;
    QButtonGroup* PenButtons = nullptr;
    TColorGrid* LabelColorGrid = nullptr;
    QScrollBar* LabelPenWidth = nullptr;
    QLabel* LabelPenSize = nullptr;
};

} // namespace curvex
