#pragma once

// The MDI frame: the menus and the graph windows. Its window maker makes the
// windows of the kinds that added their views; the frame drives every window
// through TFuncWinAncestor and its view. The status bar, the label tools, the
// Window menu's list and the quit check are classes of their own; the frame
// passes the windows' reports on to them.

#include "platform/font.h"
#include "shell/label_tools.h"
#include "shell/recent_files.h"
#include "shell/status_bar.h"
#include "shell/window_maker.h"
#include "window/window_host.h"
#include "window/window_settings.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace curvex {

class TFuncWinAncestor;
class TGraphWindowView;

class TWindowListMenu;
class TUserSettings;

class TMainForm : public QMainWindow, public TWindowListener {
    Q_OBJECT
public:
    // settings are the run's, handed to every window and to the dialogs that
    // edit them; they must outlive the frame.
    explicit TMainForm(TWindowSettings& settings, QWidget* parent = nullptr);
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
    const std::vector<std::string>& RecentFilePaths() const { return RecentFiles.Paths(); }
    void SetRecentFiles(const std::vector<std::string>& paths);

    // The settings the frame restores now and saves when it closes; none when null.
    void KeepSettingsIn(TUserSettings* store);
    // The geometry to restore the frame with: the one it had before full screen while it is.
    QByteArray FrameGeometry() const;
    bool LabelToolBarShown() const;
    void SetLabelToolBarShown(bool shown);

    // TWindowListener: what the windows report, passed on to the parts.
    void BusyChanged(bool busy) override;
    void Redrawn() override { StatusLine().Repaint(); }
    void TextEditingChanged(bool editable) override { LabelTools().TextEditingChanged(editable); }
    void LabelPenSelected(const TLabelPen& pen) override { LabelTools().LabelPenSelected(pen); }
    void LabelPenReleased() override { LabelTools().LabelPenReleased(); }
    void RegionToggleUsed() override { LabelTools().SetRegionSelectChecked(false); }
    void LabelToolsReleased() override { LabelTools().SetTool(TLabelTool::Off); }
    void StatusChanged(int panel, const std::string& text) override { StatusLine().SetText(panel, text); }

    // The tool state that the views hand to their windows.
    TToolState Tools() const { return LabelTools().Tools(); }
    TLabelTools& LabelTools() const { return *Labels; }
    TStatusBar& StatusLine() const { return *Status; }
    TWindowSettings& Settings() const { return WindowSettings; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Graph files dropped on the frame open, each in a window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildFileMenu();
    void BuildGraphMenu();
    void BuildLabelMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    void SetItemHelpContexts();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> command,
                     bool needsWindow, const QKeySequence& shortcut = {});
    void RefreshWindowItems();
    void RefreshRecentMenu();
    void SubWindowActivated(QMdiSubWindow* window);
    void CascadeWindows();
    void ArrangeIcons();
    int CascadeStep() const;
    void SwapKindMenus(TGraphWindowView* view);
    void EditStatusLineSettings();
    void Print();
    void ToggleFullScreen();
    void SaveSettings();
    // Ties a view the maker made to the frame.
    void ConnectView(TGraphWindowView& view);
    void ViewReady(TGraphWindowView& view);
    // A view is going: its window's file joins the recent files, and the
    // window items follow the windows left.
    void ViewClosed(const std::string& fileName);
    void FileListClick(int index);

    TWindowSettings& WindowSettings;
    TRecentFiles RecentFiles;
    QMdiArea* MdiArea;
    QMenu* LabelMenu = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* FileSeparatorLine = nullptr;
    std::array<QAction*, TRecentFiles::MaxCount> RecentItems{};
    std::vector<QAction*> WindowItems;
    TWindowListMenu* WindowList = nullptr;
    QAction* RegionItem = nullptr;
    QAction* EditTextItem = nullptr;
    QAction* ShowToolBarItem = nullptr;
    QAction* FullScreenItem = nullptr;
    QByteArray GeometryBeforeFullScreen;
    TUserSettings* UserSettings = nullptr;
    bool DropOffered = false;
    QList<QMenu*> CurrentKindMenus;
    // Cleared by the view's destroyed handler, which runs before the view is
    // half destroyed (a guarded pointer would only clear after its cast).
    TGraphWindowView* LastActiveView = nullptr;
    std::unique_ptr<TWindowMaker> WindowMaker;
    bool BusyCursorOn = false;

    TLabelTools* Labels = nullptr;
    TStatusBar* Status = nullptr;
};

} // namespace curvex
