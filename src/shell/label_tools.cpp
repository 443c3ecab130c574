/*
 * Connects the label tool bar with the graph windows and the frame's menu items. Tool clicks go
 * through SetTool, which also adjusts cursors, unfinished typing and the region item; pen and font
 * changes go to the active window's labels. In the other direction, LabelPenSelected and
 * LabelPenReleased tell the bar which pen to show. The current tool and new pen live in the bar,
 * so Tools() assembles its state afresh on each call.
 */
#include "shell/label_tools.h"

#include "platform/choosers.h"
#include "window/graph_window_view.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace curvex {

TLabelTools::TLabelTools(QMainWindow& frame, QAction& regionItem, QAction& editTextItem, TFrameWindows windows)
    : QObject(&frame), ToolBar(new TLabelToolBar(&frame)), Holder(frame.addToolBar("Label Tools")),
      RegionItem(regionItem), EditTextItem(editTextItem), Windows(std::move(windows))
{
    ToolBar->SetToolClicked([this](TLabelTool tool) {
        // Selections are cleared in every view after a click, even on the tool already in use.
        // Calling SetTool from code does not clear them.
        SetTool(tool);
        for (TGraphWindowView* view : Windows.Views())
            view->Window().ClearSelections();
    });
    ToolBar->SetFontClicked([this] { FontButtonClick(); });
    ToolBar->SetSelectedPenChanged([this](const TLabelPen& pen) {
        if (TFuncWinAncestor* window = Windows.ActiveWindow())
            window->Labels().ApplyPenToSelectedLabel(pen.Style, pen.Color, pen.Width, pen.ColorIndex);
    });
    Holder->setObjectName("LabelToolBarHolder");
    Holder->setMovable(false);
    Holder->setFloatable(false);
    // A main window's context menu lists this action; disabled, it cannot show or hide the bar
    // there, which leaves that to ToggleToolBar.
    Holder->toggleViewAction()->setEnabled(false);
    Holder->addWidget(ToolBar);
    Holder->hide();
}

TToolState TLabelTools::Tools() const
{
    return {ToolBar->Tool(), RegionSelectChecked(), ToolBar->NewLabelPen(), ToolBar->NewTextFont()};
}

TLabelTool TLabelTools::Tool() const { return ToolBar->Tool(); }

void TLabelTools::SetTool(TLabelTool tool)
{
    // This has to run before the bar takes the new tool, because it asks the bar for the old one.
    // Leaving Text ends typing and resets the cursor in all views, not just the active one.
    if (tool != TLabelTool::Text && ToolBar->Tool() == TLabelTool::Text) {
        for (TGraphWindowView* view : Windows.Views()) {
            view->SetImageCursor(TCursorKind::Default);
            view->Window().Labels().FinishTyping();
        }
    }
    ToolBar->SetTool(tool);
    // Choosing a tool switches region selection off, but SetRegionSelectChecked does not switch
    // the tool off in return.
    if (tool != TLabelTool::Off)
        SetRegionSelectChecked(false);
    if (tool == TLabelTool::Text) {
        for (TGraphWindowView* view : Windows.Views())
            view->SetImageCursor(TCursorKind::IBeam);
    }
}

bool TLabelTools::RegionSelectChecked() const { return RegionItem.isChecked(); }

void TLabelTools::SetRegionSelectChecked(bool checked) { RegionItem.setChecked(checked); }

bool TLabelTools::ToggleToolBar()
{
    // Hidden, not visible: the frame may not be shown yet.
    Holder->setHidden(!Holder->isHidden());
    return !Holder->isHidden();
}

void TLabelTools::TextEditingChanged(bool editable) { EditTextItem.setEnabled(editable); }

void TLabelTools::LabelPenSelected(const TLabelPen& pen) { ToolBar->ShowSelectedLabelPen(pen); }

void TLabelTools::LabelPenReleased() { ToolBar->RestoreNewLabelPen(); }

void TLabelTools::FontButtonClick()
{
    TFuncWinAncestor* window = Windows.ActiveWindow();
    TFontSpec font;
    // A label with an editable font takes precedence. Cancelling its chooser ends here too,
    // without going on to the font for new labels.
    if (window && window->Labels().GetEditableFont(font)) {
        if (Choosers().ChooseFont(font))
            window->Labels().ApplyFontChange(font);
        return;
    }
    ToolBar->ChooseNewTextFont();
}

} // namespace curvex
