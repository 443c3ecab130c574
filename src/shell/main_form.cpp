#include "shell/main_form.h"

#include "engine/calculator_dlg.h"
#include "engine/compiler.h"
#include "shell/about_dlg.h"
#include "window/document_commands.h"
#include "shell/flood_fill_style_dlg.h"
#include "platform/event_guard.h"
#include "window/graph_window_view.h"
#include "shell/label_tool_bar.h"
#include "shell/mdi_layout.h"
#include "persist/graph_file.h"
#include "shell/print_scale_dlg.h"
#include "shell/status_line_dlg.h"
#include "platform/choosers.h"
#include "platform/help.h"
#include "platform/prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace curvex {
namespace {

constexpr int ZoomPanelWidth = 144;
constexpr int CenterPanelWidth = 246;

std::string FileNamePart(const std::string& path)
{
    return QFileInfo(QString::fromLocal8Bit(path.c_str())).fileName().toLocal8Bit().toStdString();
}

// A window's title as its title bar shows it: "[*]" is the modified marker,
// "[*][*]" a literal "[*]"; "&" stays a character in menus.
QString ShownTitle(const QWidget& window)
{
    const QString title = window.windowTitle();
    QString shown;
    for (qsizetype i = 0; i < title.size();) {
        if (title.mid(i, 6) == QLatin1String("[*][*]")) {
            shown += QLatin1String("[*]");
            i += 6;
        } else if (title.mid(i, 3) == QLatin1String("[*]")) {
            if (window.isWindowModified())
                shown += '*';
            i += 3;
        } else {
            shown += title.at(i++);
        }
    }
    return shown.replace('&', QLatin1String("&&"));
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), MdiArea(new QMdiArea(this))
{
    setObjectName("MainForm");
    setWindowTitle("Curvex");
    AllocateTokenList();
    MdiArea->setObjectName("MdiArea");
    setCentralWidget(MdiArea);
    BuildFileMenu();
    BuildGraphMenu();
    BuildLabelMenu();
    BuildWindowMenu();
    BuildHelpMenu();
    BuildLabelToolBar();
    BuildStatusBar();
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { SubWindowActivated(w); });
    SetStatusPanels(this);
    RefreshWindowItems();
    RefreshRecentMenu();
    resize(1000, 720);
}

TMainForm::~TMainForm()
{
    // Views closed now may go after the frame's members (Qt deletes them
    // with the area): they report nothing to a frame that is going.
    for (TGraphWindowView* view : findChildren<TGraphWindowView*>()) {
        view->ReportClosingTo(nullptr);
        disconnect(view, nullptr, this, nullptr);
    }
    MdiArea->closeAllSubWindows();
    // Windows deleted now must not activate each other: their menus go with them.
    disconnect(MdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        delete window;
    SetStatusPanels(nullptr);
    ReleaseTokenList();
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> command,
                            bool needsWindow, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (command) {
        connect(action, &QAction::triggered, this, [this, command, needsWindow] {
            // The windows can all be inactive (the frame lost the focus); a
            // window's command then goes to the current one, and to none
            // without it.
            if (needsWindow && !ActiveView() && MdiArea->currentSubWindow())
                MdiArea->setActiveSubWindow(MdiArea->currentSubWindow());
            if (!needsWindow || ActiveView())
                GuardEvent(command);
            for (TGraphWindowView* view : Views())
                view->SyncModified();
        });
        if (needsWindow)
            WindowItems.push_back(action);
    } else {
        action->setEnabled(false); // no command yet
    }
    return action;
}

QAction* TMainForm::Item(const char* name) const { return findChild<QAction*>(name); }

void TMainForm::BuildFileMenu()
{
    FileMenu = menuBar()->addMenu("&File");
    FileMenu->setObjectName("File1");
    // The kinds' New items go before this line as they add their views.
    QAction* newItemsEnd = FileMenu->addSeparator();
    TWindowMaker::TFrameHooks hooks;
    hooks.ViewAdded = [this](TGraphWindowView& view) { ConnectView(view); };
    hooks.ViewReady = [this](TGraphWindowView& view) { ViewReady(view); };
    hooks.WindowsChanged = [this] { RefreshWindowItems(); };
    hooks.CascadeStep = [this] { return CascadeStep(); };
    hooks.LoadReports = this;
    WindowMaker = std::make_unique<TWindowMaker>(*this, *MdiArea, *FileMenu, *newItemsEnd, std::move(hooks));
    // Ctrl+O, Ctrl+W, Ctrl+Q and the window keys are the desktop's usual ones, free in these menus.
    AddItem(FileMenu, "OpenFile1", "&Open File...", [this] { WindowMaker->OpenChosenFile(); }, false,
            QKeySequence::Open);
    AddItem(FileMenu, "SaveFile1", "&Save File", [this] { SaveDocument(*ActiveWindow()); }, true,
            QKeySequence("Ctrl+S"));
    AddItem(FileMenu, "SaveFileAs1", "Save File &As...", [this] { SaveDocumentAs(*ActiveWindow()); }, true);
    AddItem(FileMenu, "CloseFile1", "&Close File", [this] { MdiArea->closeActiveSubWindow(); }, true,
            QKeySequence("Ctrl+W"));
    FileMenu->addSeparator();
    AddItem(FileMenu, "SaveAsBMPFile1", "Save As &Bitmap File...", [this] { SaveDocumentBitmap(*ActiveWindow()); },
            true);
    FileMenu->addSeparator();
    AddItem(FileMenu, "PrintScale1", "Print Sca&le...", [this] {
        if (EditPrintScale())
            Print();
    }, true);
    AddItem(FileMenu, "Print1", "P&rint...", [this] { Print(); }, true);
    FileMenu->addSeparator();
    AddItem(FileMenu, "Exit1", "E&xit", [this] { close(); }, false, QKeySequence("Ctrl+Q"));
    FileSeparatorLine = FileMenu->addSeparator();
    FileSeparatorLine->setObjectName("FileSeparatorLine");
    for (int i = 0; i < static_cast<int>(RecentItems.size()); ++i) {
        const std::string name = "FL" + std::to_string(i + 1);
        QAction* action = FileMenu->addAction(QString::number(i + 1));
        action->setObjectName(QString::fromStdString(name));
        action->setData(i + 1);
        connect(action, &QAction::triggered, this, [this, i] { GuardEvent([this, i] { FileListClick(i + 1); }); });
        RecentItems[i] = action;
    }
}

void TMainForm::BuildGraphMenu()
{
    QMenu* menu = menuBar()->addMenu("&Graph");
    menu->setObjectName("Graph1");
    AddItem(menu, "GraphSettings1", "Graph &Settings...", [this] { ActiveView()->Window().EditGraphSettings(); }, true);
    AddItem(menu, "BitmapSize1", "&Bitmap Size...", [this] { ActiveView()->Window().ChangeBitmapSize(); }, true);
    AddItem(menu, "FitBitmapToWindow1", "&Fit Bitmap to Window", [this] { ActiveWindow()->FitBitmapToWindow(); }, true);
    menu->addSeparator();
    QAction* region = AddItem(menu, "SelectBitmapRegion1", "Select Bitmap &Region", [this] {
        if (RegionSelectChecked())
            SetLabelTool(TLabelTool::Off);
    }, true);
    region->setCheckable(true);
    AddItem(menu, "BitmapRegionDialog1", "Bitmap Region &Dialog...", [this] { ActiveWindow()->EditRegionByDialog(); },
            true);
    menu->addSeparator();
    AddItem(menu, "CopyBitmaptoClopboard1", "&Copy Bitmap to Clipboard",
            [this] { ActiveView()->Window().CopyBitmapToClipboard(); }, true);
}

void TMainForm::BuildLabelMenu()
{
    LabelMenu = menuBar()->addMenu("&Label");
    LabelMenu->setObjectName("Label1");
    QAction* show = AddItem(LabelMenu, "ShowLabelToolBar1", "&Show Label Tool Bar", [this] {
        LabelToolBarHolder->setVisible(!LabelToolBarHolder->isVisible());
        Item("ShowLabelToolBar1")->setChecked(LabelToolBarHolder->isVisible());
        SetLabelTool(TLabelTool::Off);
    }, false);
    show->setCheckable(true);
    AddItem(LabelMenu, "FloodFillStyle1", "Flood Fill St&yle...", [this] { EditFloodFillStyle(this); }, false);
    LabelMenu->addSeparator();
    AddItem(LabelMenu, "EditSelectedTextLabel1", "&Edit Selected Text Label...", [this] {
        if (ActiveView())
            ActiveWindow()->Labels().EditSelectedText();
    }, false, QKeySequence("Ctrl+E"))->setEnabled(false);
    AddItem(LabelMenu, "SelectLastCreatedLabel1", "Select Last &Created Label", [this] {
        SetLabelTool(TLabelTool::Off);
        ActiveWindow()->Labels().SelectLastLabel();
    }, true);
    AddItem(LabelMenu, "DeleteSelected2", "&Delete Selected Label",
            [this] { ActiveWindow()->Labels().DeleteSelectedLabel(); }, true, QKeySequence(Qt::Key_Delete));
    AddItem(LabelMenu, "DeleteAllShapes1", "Delete All Labels", [this] { ActiveWindow()->Labels().DeleteAllLabels(); },
            true);
    LabelMenu->addSeparator();
    AddItem(LabelMenu, "DeleteLastFloodFill1", "Delete Last &Flood Fill",
            [this] { ActiveWindow()->DeleteLastFloodFill(); }, true);
    AddItem(LabelMenu, "DeleteAllFloodFills1", "Delete All Flood Fills",
            [this] { ActiveWindow()->DeleteAllFloodFills(); }, true);
}

void TMainForm::BuildWindowMenu()
{
    QMenu* menu = menuBar()->addMenu("&Window");
    menu->setObjectName("Window1");
    AddItem(menu, "Tile1", "&Tile", [this] { MdiArea->tileSubWindows(); }, false);
    AddItem(menu, "Cascade1", "Casca&de", [this] { CascadeWindows(); }, false);
    AddItem(menu, "ArrangeAll1", "&Arrange Icons", [this] { ArrangeIcons(); }, false);
    menu->addSeparator();
    // Ctrl+Tab and Ctrl+F6 step through the windows, with Shift backwards,
    // beside whatever else the platform uses.
    const auto keys = [](QKeySequence::StandardKey standard, QList<QKeySequence> list) {
        for (const QKeySequence& key : QKeySequence::keyBindings(standard))
            if (!list.contains(key))
                list << key;
        return list;
    };
    AddItem(menu, "NextWindow1", "&Next Window", [this] { MdiArea->activateNextSubWindow(); }, true)
        ->setShortcuts(keys(QKeySequence::NextChild, {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                                      QKeySequence(Qt::CTRL | Qt::Key_F6)}));
    AddItem(menu, "PreviousWindow1", "&Previous Window", [this] { MdiArea->activatePreviousSubWindow(); }, true)
        ->setShortcuts(keys(QKeySequence::PreviousChild,
                            {QKeySequence("Ctrl+Shift+Tab"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)}));
    menu->addSeparator();
    AddItem(menu, "CenterBitmap1", "&Center Bitmap", [this] { ActiveView()->Window().CenterBitmap(); }, true,
            QKeySequence(Qt::Key_F12));
    WindowMenu = menu;
    WindowListSeparator = menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshWindowList(); });
}

// The open windows under the Window menu's items, numbered, the active one checked.
void TMainForm::RefreshWindowList()
{
    for (QAction* action : WindowListItems)
        delete action;
    WindowListItems.clear();
    const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
    WindowListSeparator->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction* action = WindowMenu->addAction(number + ' ' + ShownTitle(*window));
        action->setObjectName(QStringLiteral("WindowListItem%1").arg(i + 1));
        action->setCheckable(true);
        action->setChecked(window == MdiArea->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, window] {
            if (MdiArea->subWindowList().contains(window))
                MdiArea->setActiveSubWindow(window);
        });
        WindowListItems.push_back(action);
    }
}

void TMainForm::CascadeWindows()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : MdiArea->subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized())
            windows << window;
    const QList<QRect> rects = CascadeRects(MdiArea->viewport()->rect(), static_cast<int>(windows.size()),
                                            CascadeStep());
    for (int i = 0; i < windows.size(); ++i) {
        windows.at(i)->showNormal();
        windows.at(i)->setGeometry(rects.at(i));
        windows.at(i)->raise();
    }
    if (QMdiSubWindow* active = MdiArea->activeSubWindow(); active && !active->isMinimized())
        active->raise();
}

// Lines up the minimised windows; the others stay where they are.
void TMainForm::ArrangeIcons()
{
    QList<QMdiSubWindow*> icons;
    QList<QSize> sizes;
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        if (window->isMinimized()) {
            icons << window;
            sizes << window->size();
        }
    const QList<QPoint> positions = IconRowPositions(MdiArea->viewport()->rect(), sizes);
    for (int i = 0; i < icons.size(); ++i)
        icons.at(i)->move(positions.at(i));
}

int TMainForm::CascadeStep() const
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
}

void TMainForm::BuildHelpMenu()
{
    QMenu* menu = menuBar()->addMenu("&Help");
    menu->setObjectName("Help1");
    AddItem(menu, "hlp1", "Help &Contents...", [] { Help().ShowTopic(HelpContents); }, false,
            QKeySequence(Qt::Key_F1));
    AddItem(menu, "About1", "&About...", [this] { ShowAboutBox(this); }, false);
    menu->addSeparator();
    AddItem(menu, "FunctionCalculator1", "&Function Calculator...", [this] { ShowFunctionCalculator(this); }, false);
    AddItem(menu, "StatusLineSettings1", "Status &Line Settings...", [this] {
        if (RunStatusLineDialog(this) && ActiveView())
            ActiveView()->Window().ShowStatus();
    }, false);
}

void TMainForm::BuildLabelToolBar()
{
    ToolBar = new TLabelToolBar(this);
    ToolBar->ToolClicked = [this](TLabelTool tool) {
        SetLabelTool(tool);
        for (TGraphWindowView* view : Views())
            view->Window().ClearSelections();
    };
    ToolBar->FontClicked = [this] { FontButtonClick(); };
    ToolBar->SelectedPenChanged = [this](const TLabelPen& pen) {
        if (TFuncWinAncestor* window = ActiveWindow())
            window->Labels().ApplyPenToSelectedLabel(pen.Style, pen.Color, pen.Width, pen.ColorIndex);
    };
    LabelToolBarHolder = addToolBar("Label Tools");
    LabelToolBarHolder->setObjectName("LabelToolBarHolder");
    LabelToolBarHolder->setMovable(false);
    LabelToolBarHolder->setFloatable(false);
    LabelToolBarHolder->toggleViewAction()->setEnabled(false);
    LabelToolBarHolder->addWidget(ToolBar);
    LabelToolBarHolder->hide();
}

void TMainForm::BuildStatusBar()
{
    StatusBarPanel = new QWidget(this);
    StatusBarPanel->setObjectName("StatusBar");
    StatusBarPanel->setFixedHeight(22);
    auto* layout = new QHBoxLayout(StatusBarPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const char* names[] = {"ZoomStatusPanel", "CenterStatusPanel", "MouseStatusPanel"};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(StatusBarPanel);
        panel->setObjectName(names[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        panel->installEventFilter(this);
        StatusPanels[i] = panel;
        layout->addWidget(panel, i == 2 ? 1 : 0);
    }
    StatusPanels[0]->setFixedWidth(ZoomPanelWidth);
    StatusPanels[1]->setFixedWidth(CenterPanelWidth);
    StatusBarPanel->installEventFilter(this);
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(StatusBarPanel, 1);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StatusBarPanel && event->type() == QEvent::Resize)
        UpdateCenterPanelWidth();
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == StatusBarPanel || std::find(StatusPanels.begin(), StatusPanels.end(), watched) != StatusPanels.end())) {
        Item("StatusLineSettings1")->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::UpdateCenterPanelWidth()
{
    const int width = StatusBarPanel->width();
    StatusPanels[1]->setFixedWidth(width < 639 ? CenterPanelWidth : (width - ZoomPanelWidth) / 2);
}

// A view the window maker made: its window reports to the frame, takes the
// tool state from it, and the frame follows the view as it goes.
void TMainForm::ConnectView(TGraphWindowView& view)
{
    view.ConnectFrame(this, [this] { return Tools(); });
    view.ReportClosingTo([this](const std::string& fileName) { ViewClosed(fileName); });
    connect(&view, &QObject::destroyed, this, [this, gone = &view] {
        if (LastActiveView == gone)
            LastActiveView = nullptr;
        // The closed window cleared the status line: the active one shows its own again.
        if (TGraphWindowView* active = ActiveView(); active && active != gone)
            GuardEvent([active] { active->Window().UpdateStatusLine(); });
    });
}

void TMainForm::ViewReady(TGraphWindowView& view)
{
    view.SetImageCursor(ToolBar->Tool() == TLabelTool::Text ? TCursorKind::IBeam : TCursorKind::Default);
    view.SyncModified();
    SubWindowActivated(MdiArea->activeSubWindow());
}

TGraphWindowView* TMainForm::ActiveView() const
{
    QMdiSubWindow* sub = MdiArea->activeSubWindow();
    return sub ? qobject_cast<TGraphWindowView*>(sub->widget()) : nullptr;
}

int TMainForm::WindowCount() const { return static_cast<int>(MdiArea->subWindowList().size()); }

void TMainForm::SubWindowActivated(QMdiSubWindow* window)
{
    TGraphWindowView* view = window ? qobject_cast<TGraphWindowView*>(window->widget()) : nullptr;
    if (view == LastActiveView && view)
        return;
    if (LastActiveView && MdiArea->subWindowList().contains(qobject_cast<QMdiSubWindow*>(LastActiveView->parentWidget())))
        GuardEvent([&] { LastActiveView->Window().Deactivated(); });
    LastActiveView = view;
    SwapKindMenus(view);
    if (view) {
        GuardEvent([&] {
            view->Window().Activated();
            view->Window().Labels().HideTypingCaret();
            view->Window().Labels().ShowTypingCaret();
        });
    }
}

// The active window's own menus sit between Graph and Label.
void TMainForm::SwapKindMenus(TGraphWindowView* view)
{
    for (QMenu* menu : CurrentKindMenus)
        menuBar()->removeAction(menu->menuAction());
    CurrentKindMenus = view ? view->KindMenus() : QList<QMenu*>{};
    for (QMenu* menu : CurrentKindMenus)
        menuBar()->insertMenu(LabelMenu->menuAction(), menu);
}

void TMainForm::BusyChanged(bool busy)
{
    if (busy == BusyCursorOn)
        return;
    BusyCursorOn = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The windows are counted in the MDI area alone: a new one is there once
// AddView has added it, a closed one has left it by the time its view goes.
void TMainForm::ViewClosed(const std::string& fileName)
{
    RefreshWindowItems();
    AddRecentFile(fileName);
}

void TMainForm::RefreshWindowItems()
{
    for (QAction* action : WindowItems)
        action->setEnabled(WindowCount() > 0);
}

void TMainForm::AddRecentFile(const std::string& path)
{
    RecentFiles.Add(path);
    RefreshRecentMenu();
}

void TMainForm::RefreshRecentMenu()
{
    const std::vector<std::string>& paths = RecentFiles.Paths();
    FileSeparatorLine->setVisible(!paths.empty());
    for (std::size_t i = 0; i < RecentItems.size(); ++i) {
        const bool shown = i < paths.size();
        RecentItems[i]->setText(shown ? QString::fromLocal8Bit(FileNamePart(paths[i]).c_str()) : QString());
        RecentItems[i]->setVisible(shown);
    }
}

bool TMainForm::RegionSelectChecked() const { return Item("SelectBitmapRegion1")->isChecked(); }

void TMainForm::SetRegionSelectChecked(bool checked) { Item("SelectBitmapRegion1")->setChecked(checked); }

void TMainForm::TextEditingChanged(bool editable) { Item("EditSelectedTextLabel1")->setEnabled(editable); }

void TMainForm::Redrawn() { StatusBarPanel->repaint(); }

TToolState TMainForm::Tools() const
{
    return {ToolBar->Tool(), RegionSelectChecked(), ToolBar->NewLabelPen(), ToolBar->NewTextFont};
}

void TMainForm::LabelPenSelected(const TLabelPen& pen) { ToolBar->ShowSelectedLabelPen(pen); }

void TMainForm::LabelPenReleased() { ToolBar->RestoreNewLabelPen(); }

TLabelTool TMainForm::LabelTool() const { return ToolBar->Tool(); }

void TMainForm::SetPanelCaption(int panel, const std::string& text)
{
    if (panel >= 0 && panel < 3)
        StatusPanels[panel]->setText(QString::fromLatin1(text.c_str()));
}

QString TMainForm::PanelCaption(int panel) const { return StatusPanels.at(panel)->text(); }

void TMainForm::SetLabelTool(TLabelTool tool)
{
    if (tool != TLabelTool::Text && ToolBar->Tool() == TLabelTool::Text) {
        for (TGraphWindowView* view : Views()) {
            view->SetImageCursor(TCursorKind::Default);
            view->Window().Labels().FinishTyping();
        }
    }
    ToolBar->SetTool(tool);
    if (tool != TLabelTool::Off)
        SetRegionSelectChecked(false);
    if (tool == TLabelTool::Text) {
        for (TGraphWindowView* view : Views())
            view->SetImageCursor(TCursorKind::IBeam);
    }
}

QList<TGraphWindowView*> TMainForm::Views() const
{
    QList<TGraphWindowView*> views;
    for (QMdiSubWindow* sub : MdiArea->subWindowList())
        if (auto* view = qobject_cast<TGraphWindowView*>(sub->widget()))
            views << view;
    return views;
}

TFuncWinAncestor* TMainForm::ActiveWindow() const
{
    TGraphWindowView* view = ActiveView();
    return view ? &view->Window() : nullptr;
}

void TMainForm::FontButtonClick()
{
    TFuncWinAncestor* window = ActiveWindow();
    TFontSpec font;
    if (window && window->Labels().GetEditableFont(font)) {
        if (Choosers().ChooseFont(font))
            window->Labels().ApplyFontChange(font);
        return;
    }
    ToolBar->ChooseNewTextFont();
}

void TMainForm::Print()
{
    if (TFuncWinAncestor* window = ActiveWindow())
        PrintDocument(*window);
}

void TMainForm::FileListClick(int index)
{
    if (index < 1 || index > static_cast<int>(RecentFiles.Paths().size()))
        return;
    if (!WindowMaker->RoomForAnother())
        return;
    // A copy: the list may change while the file opens.
    const std::string path = RecentFiles.Paths()[index - 1];
    if (!WindowMaker->OpenGraphFile(path))
        return;
    RecentFiles.Remove(static_cast<std::size_t>(index - 1));
    RefreshRecentMenu();
}

// Every window is asked first; nothing closes unless all agree.
void TMainForm::closeEvent(QCloseEvent* event)
{
    const QList<TGraphWindowView*> views = Views();
    for (TGraphWindowView* view : views) {
        MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        if (!view->AskToClose()) {
            for (TGraphWindowView* asked : views)
                asked->ForgetCloseAnswer();
            GuardEvent([view] { view->Window().ShowStatus(); });
            event->ignore();
            return;
        }
    }
    MdiArea->closeAllSubWindows();
    if (!MdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace curvex
