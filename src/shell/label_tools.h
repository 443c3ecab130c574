#pragma once

// The frame's label tools: the label tool bar in its holder, the region item
// of the Graph menu and the Edit Text item of the Label menu. It hands the
// tool state to the views' windows and follows what the active window
// reports about its labels.

#include "shell/label_tool_bar.h"
#include "window/tool_state.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QToolBar;

namespace curvex {

class TFuncWinAncestor;
class TGraphWindowView;

class TLabelTools : public QObject {
    Q_OBJECT
public:
    // The frame's open views and its active window (nullptr for none).
    struct TFrameWindows {
        std::function<QList<TGraphWindowView*>()> Views;
        std::function<TFuncWinAncestor*()> ActiveWindow;
    };

    // Adds the tool bar, hidden, to frame; regionItem and editTextItem are the
    // frame's items the tools check and enable.
    TLabelTools(QMainWindow& frame, QAction& regionItem, QAction& editTextItem, TFrameWindows windows);

    // The state the views hand to their windows' mouse events.
    TToolState Tools() const;
    TLabelTool Tool() const;
    // Picks tool: typing ends in every window when the text tool goes, the
    // I-beam shows over every window while it is on, and any tool unchecks
    // the region item.
    void SetTool(TLabelTool tool);
    bool RegionSelectChecked() const;
    void SetRegionSelectChecked(bool checked);
    // Shows or hides the tool bar; true when it is shown now.
    bool ToggleToolBar();
    TLabelToolBar& Bar() const { return *ToolBar; }

    // What the active window reports.
    void TextEditingChanged(bool editable);
    void LabelPenSelected(const TLabelPen& pen);
    void LabelPenReleased();

private:
    void FontButtonClick();

    TLabelToolBar* ToolBar;
    QToolBar* Holder;
    QAction& RegionItem;
    QAction& EditTextItem;
    TFrameWindows Windows;
};

} // namespace curvex
