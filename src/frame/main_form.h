#pragma once

// The MDI frame: menus, the label tool bar, the status panels and the graph
// windows. Window kinds register a factory; the frame drives every window
// through TFuncWinAncestor and its view.

#include "frame/main_services.h"
#include "frame/status_line.h"
#include "frame/window_kind.h"
#include "platform/font.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QScrollBar;
class QToolBar;
class QWidget;

namespace curvex {

class TColorGrid;
class TFuncWinAncestor;
class TGraphWindowView;

class TMainForm : public QMainWindow, public TMainFormServices, public TStatusPanels {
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

    // TMainFormServices
    void BeginBusy() override;
    void EndBusy() override;
    void WindowOpened() override;
    void WindowClosed() override;
    void AddRecentFile(const std::string& path) override;
    TColor ChooseColor(TColor initial) override;
    TLabelTool LabelTool() const override { return CurrentTool; }
    bool RegionSelectChecked() const override;
    void SetRegionSelectChecked(bool checked) override;
    void RestoreNewLabelPen() override;
    void SetEditTextEnabled(bool enabled) override;
    void RepaintStatusBar() override;

    // TStatusPanels
    void SetPanelCaption(int panel, const std::string& text) override;
    QString PanelCaption(int panel) const;

    void SetLabelTool(TLabelTool tool) override;
    void ShowSelectedLabelPen(int style, TColor color, int width, int colorIndex) override;
    TLabelPen NewLabelPen() const override { return {NewPenStyle, NewColorIndex, NewColor, NewPenWidth}; }
    TFontSpec NewLabelTextFont() const override { return NewTextFont; }

    int OpenWindowCount = 0;
    std::vector<std::string> RecentFiles; // most recent first, at most 5
    int NewPenStyle = 0;
    int NewColorIndex = 0;
    TColor NewColor = clBlack;
    int NewPenWidth = 1;
    TFontSpec NewTextFont = CreateSystemFont();
    bool SelLabelShown = false;
    int SelPenStyle = 0;
    int SelColorIndex = 0;
    TColor SelColor = clBlack;
    int SelPenWidth = 1;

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
    void SwapKindMenus(TGraphWindowView* view);
    void ShowPen(int style, int colorIndex, int width);
    void UpdateCenterPanelWidth();
    void Print();
    TGraphWindowView* AddView(const TViewFactory& factory);
    void OpenFileCommand();
    void SaveFileAs();
    void FileListClick(int index);
    void ApplySelectedPen();
    void FontButtonClick();
    void SaveAsBitmap();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMdiArea* MdiArea;
    QMenu* LabelMenu = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* FileSeparatorLine = nullptr;
    std::array<QAction*, 5> RecentItems{};
    std::vector<QAction*> WindowItems;
    QList<QMenu*> CurrentKindMenus;
    TGraphWindowView* LastActiveView = nullptr;
    std::map<TWindowKind, TViewFactory> Factories;
    std::map<TWindowKind, QAction*> NewItems;
    QAction* NewItemsEnd = nullptr;
    TLabelTool CurrentTool = TLabelTool::Off;
    bool BusyCursorOn = false;

    QToolBar* LabelToolBarHolder = nullptr;
    QWidget* LabelToolBar = nullptr;
    QButtonGroup* ToolButtons = nullptr;
    QButtonGroup* PenButtons = nullptr;
    TColorGrid* LabelColorGrid = nullptr;
    QScrollBar* LabelPenWidth = nullptr;
    QLabel* LabelPenSize = nullptr;
    QWidget* StatusBarPanel = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
};

} // namespace curvex
