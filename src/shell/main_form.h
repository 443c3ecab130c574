#pragma once

// The MDI frame: menus, the label tool bar, the status panels and the graph
// windows. Window kinds register a factory; the frame drives every window
// through TFuncWinAncestor and its view.

#include "shell/label_tool_bar.h"
#include "shell/recent_files.h"
#include "window/status_line.h"
#include "window/window_host.h"
#include "window/window_kind.h"
#include "platform/font.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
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

    // A new view with a new window of its kind.
    using TViewFactory = std::function<TGraphWindowView*()>;
    // Registers the kind (see window_kind.h) and its view; its New item then
    // makes windows of it.
    void RegisterWindowKind(const TWindowKindEntry& kind, TViewFactory factory);

    // The New commands: a window of kind, unless ten are open.
    TGraphWindowView* NewWindow(TWindowKind kind);
    TGraphWindowView* ActiveView() const;
    // Opens a graph file in a new window of the kind it names; false (with the
    // message shown) when it cannot.
    bool OpenGraphFile(const std::string& path);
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
    void AddNewItem(TWindowKind kind, const std::string& name, const std::string& caption);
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
    TGraphWindowView* AddView(const TViewFactory& factory);
    QRect FreeNewWindowRect(const QMdiSubWindow& added, int existing) const;
    // A view is going: its window's file joins the recent files, and the
    // window items follow the windows left.
    void ViewClosed(const std::string& fileName);
    void OpenFileCommand();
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
    std::map<TWindowKind, TViewFactory> Factories;
    std::map<TWindowKind, QAction*> NewItems;
    QAction* NewItemsEnd = nullptr;
    bool BusyCursorOn = false;
    // True while a graph window is being created or loaded.
    bool WindowCreating = false;

    QToolBar* LabelToolBarHolder = nullptr;
    TLabelToolBar* ToolBar = nullptr;
    QWidget* StatusBarPanel = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
};

} // namespace curvex
