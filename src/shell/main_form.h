#pragma once

// The MDI frame: menus, the label tool bar, the status panels and the graph
// windows. Its window maker makes the windows of the kinds that added their
// views; the frame drives every window through TFuncWinAncestor and its view.

#include "shell/label_tool_bar.h"
#include "shell/recent_files.h"
#include "shell/window_maker.h"
#include "window/status_line.h"
#include "window/window_host.h"
#include "platform/font.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace curvex {

class TFuncWinAncestor;
class TGraphWindowView;

class TMainForm : public QMainWindow, public TWindowListener, public TStatusPanels {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Makes and opens the windows; the kinds add their views to it.
    TWindowMaker& Maker() { return *WindowMaker; }
    TGraphWindowView* ActiveView() const;
    TFuncWinAncestor* ActiveWindow() const;
    QList<TGraphWindowView*> Views() const;
    int WindowCount() const;
    QAction* Item(const char* name) const;

    // Puts path at the top of the recent files.
    void AddRecentFile(const std::string& path);

    // TWindowListener: what the active window reports.
    void BusyChanged(bool busy) override;
    void Redrawn() override;
    void TextEditingChanged(bool editable) override;
    void LabelPenSelected(const TLabelPen& pen) override;
    void LabelPenReleased() override;
    void RegionToggleUsed() override { SetRegionSelectChecked(false); }
    void LabelToolsReleased() override { SetLabelTool(TLabelTool::Off); }

    // The tool bar's state that the views hand to their windows.
    TToolState Tools() const;
    TLabelTool LabelTool() const;
    bool RegionSelectChecked() const;
    void SetRegionSelectChecked(bool checked);
    TLabelToolBar& LabelBar() const { return *ToolBar; }

    // TStatusPanels
    void SetPanelCaption(int panel, const std::string& text) override;
    QString PanelCaption(int panel) const;

    void SetLabelTool(TLabelTool tool);

    TRecentFiles RecentFiles;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFileMenu();
    void BuildGraphMenu();
    void BuildLabelMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    void BuildLabelToolBar();
    void BuildStatusBar();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> command,
                     bool needsWindow, const QKeySequence& shortcut = {});
    void RefreshWindowItems();
    void RefreshRecentMenu();
    void SubWindowActivated(QMdiSubWindow* window);
    void RefreshWindowList();
    void CascadeWindows();
    void ArrangeIcons();
    int CascadeStep() const;
    void SwapKindMenus(TGraphWindowView* view);
    void UpdateCenterPanelWidth();
    void Print();
    // Ties a view the maker made to the frame.
    void ConnectView(TGraphWindowView& view);
    void ViewReady(TGraphWindowView& view);
    // A view is going: its window's file joins the recent files, and the
    // window items follow the windows left.
    void ViewClosed(const std::string& fileName);
    void FileListClick(int index);
    void FontButtonClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMdiArea* MdiArea;
    QMenu* LabelMenu = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* FileSeparatorLine = nullptr;
    std::array<QAction*, TRecentFiles::MaxCount> RecentItems{};
    std::vector<QAction*> WindowItems;
    QMenu* WindowMenu = nullptr;
    QAction* WindowListSeparator = nullptr;
    std::vector<QAction*> WindowListItems;
    QList<QMenu*> CurrentKindMenus;
    // Cleared by the view's destroyed handler, which runs before the view is
    // half destroyed (a guarded pointer would only clear after its cast).
    TGraphWindowView* LastActiveView = nullptr;
    std::unique_ptr<TWindowMaker> WindowMaker;
    bool BusyCursorOn = false;

    QToolBar* LabelToolBarHolder = nullptr;
    TLabelToolBar* ToolBar = nullptr;
    QWidget* StatusBarPanel = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
};

} // namespace curvex
