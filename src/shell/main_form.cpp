/*
 * Builds the frame's menus, sends the window commands to the active graph window, and keeps the
 * menus, recent files and status line in step as windows open, activate and close. Most commands
 * run through the handler AddItem connects, which settles the active window before it makes the
 * guarded call. The window maker reports back through hooks: ConnectView ties a new view to the
 * frame, and ViewReady and SubWindowActivated make it the current one. The menus must be built
 * before the label tools and the first refreshes, which use the actions the builders store.
 */
#include "shell/main_form.h"

#include "engine/calculator_dlg.h"
#include "engine/compiler.h"
#include "persist/graph_file.h"
#include "platform/choosers.h"
#include "platform/event_guard.h"
#include "platform/help.h"
#include "platform/menu_item_help.h"
#include "platform/prompt.h"
#include "shell/about_dlg.h"
#include "shell/edit_menu.h"
#include "shell/flood_fill_style_dlg.h"
#include "shell/frame_settings.h"
#include "shell/mdi_layout.h"
#include "shell/print_scale_dlg.h"
#include "shell/quit_check.h"
#include "shell/standard_keys.h"
#include "shell/status_line_dlg.h"
#include "shell/user_settings.h"
#include "shell/window_list_menu.h"
#include "window/document_commands.h"
#include "window/graph_window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace curvex {
namespace {

// The file name alone, for the recent files' captions: "dir/plot" gives "plot", and a path that
// ends in a slash gives an empty string. The bytes pass through the local encoding both ways, so
// the result is encoded as the path was.
std::string FileNamePart(const std::string& path)
{
    return QFileInfo(QString::fromLocal8Bit(path.c_str())).fileName().toLocal8Bit().toStdString();
}

// The menu bar never holds the keys itself. Left in its keyboard mode (after
// Esc closes a menu, or Alt alone) it would take the arrow keys from the
// active graph window, and styles such as Fusion draw no highlight for it.
class TMenuBarStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        // The other hints go on to the style beneath, so the bar keeps its usual look.
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TMainForm::TMainForm(TWindowSettings& settings, QWidget* parent)
    : QMainWindow(parent), WindowSettings(settings), MdiArea(new QMdiArea(this))
{
    setObjectName("MainForm");
    setWindowTitle("Curvex");
    MdiArea->setObjectName("MdiArea");
    setCentralWidget(MdiArea);
    // QWidget::setStyle takes no ownership; the menu bar is made the parent so that the style is
    // deleted with it.
    auto* menuBarStyle = new TMenuBarStyle;
    menuBarStyle->setParent(menuBar());
    menuBar()->setStyle(menuBarStyle);
    // The builders append to the bar, so their order here is the order on screen. BuildFileMenu
    // also makes the window maker.
    BuildFileMenu();
    new TEditMenu(*menuBar(), *MdiArea);
    BuildGraphMenu();
    BuildLabelMenu();
    BuildWindowMenu();
    BuildHelpMenu();
    SetItemHelpContexts();
    // Only the menus built above are in the bar at this point. The menus that belong to a kind of
    // window are watched in SwapKindMenus, when they are put in.
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            WatchItemHelp(menu->menu());
    // Both items are dereferenced here, so BuildGraphMenu and BuildLabelMenu must have run. The
    // two functions look the windows up at each call, so they need no update when windows come and
    // go.
    Labels = new TLabelTools(*this, *RegionItem, *EditTextItem,
                             {[this] { return Views(); }, [this] { return ActiveWindow(); }});
    Status = new TStatusBar(*this, [this] { GuardEvent([this] { EditStatusLineSettings(); }); });
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { SubWindowActivated(w); });
    // With no window yet, this disables the items that need one, and the next call hides the
    // recent files' separator and slots.
    RefreshWindowItems();
    RefreshRecentMenu();
    setAcceptDrops(true);
    setGeometry(FirstFrameRect(screen()->availableGeometry()));
}

TMainForm::~TMainForm()
{
    // Views closed now may go after the frame's members (Qt deletes them
    // with the area): they report nothing to a frame that is going.
    for (TGraphWindowView* view : findChildren<TGraphWindowView*>()) {
        // The first call stops the report that leads to ViewClosed; the second drops the destroyed
        // handler, which reads LastActiveView and the status line.
        view->ReportClosingTo(nullptr);
        disconnect(view, nullptr, this, nullptr);
    }
    MdiArea->closeAllSubWindows();
    // Windows deleted now must not activate each other: their menus go with them.
    disconnect(MdiArea, nullptr, this, nullptr);
    // Takes the windows still in the area after closing. The list is a copy, so a window that
    // leaves the area does not disturb the loop.
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        delete window;
    ReleaseTokenList();
}

// Adds an item that Item can find by name. With needsWindow the command runs only while a graph
// view is active, so such commands use ActiveView and ActiveWindow without a null test. An empty
// command leaves the item without a handler and out of WindowItems.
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
            // Asked again after the activation above: the current sub-window may not have become
            // active, or may hold something other than a graph view.
            if (!needsWindow || ActiveView())
                GuardEvent(command);
        });
        // RefreshWindowItems enables and disables the items gathered here.
        if (needsWindow)
            WindowItems.push_back(action);
    }
    return action;
}

// Searches all the frame's descendants, since the actions are children of their menus; null when
// no action has the name.
QAction* TMainForm::Item(const char* name) const { return findChild<QAction*>(name); }

void TMainForm::BuildFileMenu()
{
    FileMenu = menuBar()->addMenu("&File");
    FileMenu->setObjectName("File1");
    // The kinds' New items go before this line as they add their views.
    QAction* newItemsEnd = FileMenu->addSeparator();
    // The hooks capture the frame, and some of them use the label tools and the status bar, which
    // do not exist yet. They must therefore not be called before the constructor has made both.
    TWindowMaker::TFrameHooks hooks;
    hooks.ViewAdded = [this](TGraphWindowView& view) { ConnectView(view); };
    hooks.ViewReady = [this](TGraphWindowView& view) { ViewReady(view); };
    hooks.WindowsChanged = [this] { RefreshWindowItems(); };
    hooks.CascadeStep = [this] { return CascadeStep(); };
    hooks.LoadReports = this;
    // A plain pointer to the run's settings, which outlive the frame.
    hooks.Settings = &WindowSettings;
    WindowMaker = std::make_unique<TWindowMaker>(*this, *MdiArea, *FileMenu, *newItemsEnd, std::move(hooks));
    // Ctrl+O, Ctrl+W, Ctrl+Q and the window keys are the desktop's usual ones, free in these menus.
    AddItem(
        FileMenu, "OpenFile1", "&Open File...", [this] { WindowMaker->OpenChosenFile(); }, false, QKeySequence::Open);
    AddItem(
        FileMenu, "SaveFile1", "&Save File", [this] { SaveDocument(*ActiveWindow()); }, true, QKeySequence("Ctrl+S"));
    AddItem(
        FileMenu, "SaveFileAs1", "Save File &As...", [this] { SaveDocumentAs(*ActiveWindow()); }, true,
        QKeySequence("Ctrl+Shift+S"));
    AddItem(
        FileMenu, "CloseFile1", "&Close File", [this] { MdiArea->closeActiveSubWindow(); }, true,
        QKeySequence("Ctrl+W"));
    FileMenu->addSeparator();
    AddItem(
        FileMenu, "SaveAsBMPFile1", "Save As &Bitmap File...", [this] { SaveDocumentBitmap(*ActiveWindow()); }, true);
    FileMenu->addSeparator();
    // Printing follows only when the dialog returns true; otherwise the command ends there.
    AddItem(
        FileMenu, "PrintScale1", "Print Sca&le...",
        [this] {
        if (EditPrintScale(WindowSettings))
            Print();
        },
        true);
    AddItem(
        FileMenu, "PrintPreview1", "Print Pre&view...",
        [this] {
        if (TFuncWinAncestor* window = ActiveWindow())
            PreviewDocument(*window);
        },
        true);
    AddItem(
        FileMenu, "Print1", "P&rint...", [this] { Print(); }, true, QKeySequence("Ctrl+P"));
    FileMenu->addSeparator();
    AddItem(
        FileMenu, "Exit1", "E&xit", [this] { close(); }, false, QKeySequence("Ctrl+Q"));
    FileSeparatorLine = FileMenu->addSeparator();
    FileSeparatorLine->setObjectName("FileSeparatorLine");
    // Names, data and click indexes count from 1, the array from 0: the first slot is "FL1",
    // carries 1 and calls FileListClick(1), but is stored in RecentItems[0]. The number is only a
    // first caption; RefreshRecentMenu replaces it.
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
    AddItem(
        menu, "GraphSettings1", "Graph &Settings...", [this] { ActiveView()->Window().EditGraphSettings(); }, true);
    AddItem(
        menu, "BitmapSize1", "&Bitmap Size...", [this] { ActiveView()->Window().ChangeBitmapSize(); }, true);
    AddItem(
        menu, "FitBitmapToWindow1", "&Fit Bitmap to Window", [this] { ActiveWindow()->FitBitmapToWindow(); }, true);
    menu->addSeparator();
    RegionItem = AddItem(
        menu, "SelectBitmapRegion1", "Select Bitmap &Region",
        [this] {
        // A checkable action flips before it emits triggered, so this reads the new state:
        // checking the item turns the label tool off, and unchecking it leaves the tool alone.
        if (LabelTools().RegionSelectChecked())
            LabelTools().SetTool(TLabelTool::Off);
        },
        true);
    RegionItem->setCheckable(true);
    AddItem(
        menu, "BitmapRegionDialog1", "Bitmap Region &Dialog...", [this] { ActiveWindow()->EditRegionByDialog(); },
        true);
    menu->addSeparator();
    AddItem(
        menu, "CopyBitmaptoClopboard1", "&Copy Bitmap to Clipboard",
        [this] { ActiveView()->Window().CopyBitmapToClipboard(); }, true, QKeySequence("Ctrl+C"));
}

void TMainForm::BuildLabelMenu()
{
    LabelMenu = menuBar()->addMenu("&Label");
    LabelMenu->setObjectName("Label1");
    ShowToolBarItem = AddItem(
        LabelMenu, "ShowLabelToolBar1", "&Show Label Tool Bar",
        [this] {
        // The click has already flipped the check mark; it is set again from what ToggleToolBar
        // returns, so that it tells whether the bar is really shown. The label tool goes off
        // whichever way the bar went.
        ShowToolBarItem->setChecked(LabelTools().ToggleToolBar());
        LabelTools().SetTool(TLabelTool::Off);
        },
        false);
    ShowToolBarItem->setCheckable(true);
    AddItem(
        LabelMenu, "FloodFillStyle1", "Flood Fill St&yle...", [this] { EditFloodFillStyle(this); }, false);
    LabelMenu->addSeparator();
    // Left out of the window items on purpose: the label tools enable this item, and
    // RefreshWindowItems would otherwise turn it on whenever a window is open. That is why the
    // command tests for an active view itself.
    EditTextItem = AddItem(
        LabelMenu, "EditSelectedTextLabel1", "&Edit Selected Text Label...",
        [this] {
        if (ActiveView())
            ActiveWindow()->Labels().EditSelectedText();
        },
        false, QKeySequence("Ctrl+E"));
    EditTextItem->setEnabled(false);
    AddItem(
        LabelMenu, "SelectLastCreatedLabel1", "Select Last &Created Label",
        [this] {
        LabelTools().SetTool(TLabelTool::Off);
        ActiveWindow()->Labels().SelectLastLabel();
        },
        true);
    AddItem(
        LabelMenu, "DeleteSelected2", "&Delete Selected Label",
        [this] { ActiveWindow()->Labels().DeleteSelectedLabel(); }, true, QKeySequence(Qt::Key_Delete));
    AddItem(
        LabelMenu, "DeleteAllShapes1", "Delete All Labels", [this] { ActiveWindow()->Labels().DeleteAllLabels(); },
        true);
    LabelMenu->addSeparator();
    AddItem(
        LabelMenu, "DeleteLastFloodFill1", "Delete Last &Flood Fill", [this] { ActiveWindow()->DeleteLastFloodFill(); },
        true);
    AddItem(
        LabelMenu, "DeleteAllFloodFills1", "Delete All Flood Fills", [this] { ActiveWindow()->DeleteAllFloodFills(); },
        true);
}

void TMainForm::BuildWindowMenu()
{
    QMenu* menu = menuBar()->addMenu("&Window");
    menu->setObjectName("Window1");
    AddItem(
        menu, "Tile1", "&Tile", [this] { MdiArea->tileSubWindows(); }, false);
    AddItem(
        menu, "Cascade1", "Casca&de", [this] { CascadeWindows(); }, false);
    AddItem(
        menu, "ArrangeAll1", "&Arrange Icons", [this] { ArrangeIcons(); }, false);
    menu->addSeparator();
    // Ctrl+Tab and Ctrl+F6 step through the windows, with Shift backwards,
    // beside whatever else the platform uses.
    AddItem(
        menu, "NextWindow1", "&Next Window", [this] { MdiArea->activateNextSubWindow(); }, true)
        ->setShortcuts(WithPlatformKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)},
                                        QKeySequence::NextChild));
    // Qt can report Shift+Tab as Key_Backtab, so both forms are listed. setShortcuts replaces the
    // empty shortcut that AddItem has set.
    AddItem(
        menu, "PreviousWindow1", "&Previous Window", [this] { MdiArea->activatePreviousSubWindow(); }, true)
        ->setShortcuts(
            WithPlatformKeys({QKeySequence("Ctrl+Shift+Tab"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)},
                             QKeySequence::PreviousChild));
    menu->addSeparator();
    AddItem(
        menu, "CenterBitmap1", "&Center Bitmap", [this] { ActiveView()->Window().CenterBitmap(); }, true,
        QKeySequence(Qt::Key_F12));
    FullScreenItem = AddItem(
        menu, "FullScreen1", "Full &Screen", [this] { ToggleFullScreen(); }, false, QKeySequence(Qt::Key_F11));
    FullScreenItem->setCheckable(true);
    WindowList = new TWindowListMenu(*menu, *MdiArea);
}

void TMainForm::CascadeWindows()
{
    // The stacking order runs from the bottom window to the top one. Raising the windows in that
    // order keeps their order on screen, with the top window on the last rectangle. Minimised
    // windows stay as they are.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : MdiArea->subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized())
            windows << window;
    const QList<QRect> rects =
        CascadeRects(MdiArea->viewport()->rect(), static_cast<int>(windows.size()), CascadeStep());
    for (int i = 0; i < windows.size(); ++i) {
        // A maximised window has to leave that state before it can take its place in the cascade.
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
    // The two lists grow together, so position i below belongs to window i.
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

// The title bar's height and 4 pixels more: a bar of 24 pixels gives a step of 28. The window
// maker's hook and CascadeWindows both use it, so new windows and a cascade share one step.
int TMainForm::CascadeStep() const { return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4; }

void TMainForm::BuildHelpMenu()
{
    QMenu* menu = menuBar()->addMenu("&Help");
    menu->setObjectName("Help1");
    AddItem(
        menu, "hlp1", "Help &Contents...", [] { Help().ShowTopic(HelpContents); }, false, QKeySequence(Qt::Key_F1));
    AddItem(
        menu, "GettingStarted1", "&Getting Started", [] { Help().ShowTopic(HelpGettingStarted); }, false);
    AddItem(
        menu, "About1", "&About...", [this] { ShowAboutBox(this); }, false);
    menu->addSeparator();
    AddItem(
        menu, "FunctionCalculator1", "&Function Calculator...", [this] { ShowFunctionCalculator(this); }, false);
    AddItem(
        menu, "StatusLineSettings1", "Status &Line Settings...", [this] { EditStatusLineSettings(); }, false);
}

// The pages F1 opens over the frame's items; the New items take theirs from their kinds.
void TMainForm::SetItemHelpContexts()
{
    static constexpr std::pair<const char*, int> contexts[] = {
        {"OpenFile1", 5020},
        {"SaveFile1", 5020},
        {"SaveFileAs1", 5020},
        {"SaveAsBMPFile1", 5020},
        {"SelectBitmapRegion1", 5015},
        {"ShowLabelToolBar1", 5010},
        {"SelectLastCreatedLabel1", 5010},
        {"DeleteSelected2", 5010},
        {"DeleteAllShapes1", 5010},
        {"DeleteLastFloodFill1", 5010},
        {"DeleteAllFloodFills1", 5010},
        {"CenterBitmap1", 5000},
        {"FunctionCalculator1", 4050},
    };
    // The names must match those given to AddItem, and the menus must be built first, because the
    // items are found by object name.
    for (const auto& [name, context] : contexts)
        SetItemHelpContext(Item(name), context);
}

// The dialog offers the forms of the kinds registered, in kind code order.
void TMainForm::EditStatusLineSettings()
{
    // A kind without any form groups adds no section to the dialog.
    std::vector<TStatusFormSection> sections;
    for (const TWindowKindEntry* kind : WindowKinds())
        if (!kind->StatusForms.Groups.empty())
            sections.push_back(kind->StatusForms);
    // The windows share the settings, but the status line shows one window at a time, so only the
    // active window is asked to show its status again.
    if (RunStatusLineDialog(WindowSettings, sections, this) && ActiveView())
        ActiveView()->Window().ShowStatus();
}

// A view the window maker made: its window reports to the frame, takes the
// tool state from it, and the frame follows the view as it goes.
void TMainForm::ConnectView(TGraphWindowView& view)
{
    view.Window().UseWindowSettings(WindowSettings);
    // The windows get a function and not a state, so they read the tools as they are at the time
    // of the event.
    view.ConnectFrame(this, [this] { return Tools(); });
    view.ReportClosingTo([this](const std::string& fileName) { ViewClosed(fileName); });
    // The view is being destroyed when this runs, so gone is only compared and never dereferenced.
    // Without the reset of LastActiveView, the next SubWindowActivated would use a deleted view.
    connect(&view, &QObject::destroyed, this, [this, gone = &view] {
        if (LastActiveView == gone)
            LastActiveView = nullptr;
        // The status line leaves the closed window: the active one shows its own.
        StatusLine().Clear();
        // The area may still give the view that is going as the active one; it must not be asked
        // for its status line.
        if (TGraphWindowView* active = ActiveView(); active && active != gone)
            GuardEvent([active] { active->Window().UpdateStatusLine(); });
    });
}

void TMainForm::ViewReady(TGraphWindowView& view)
{
    // A window made while the text tool is on was not there when the tool was picked, so it gets
    // the I-beam here.
    view.SetImageCursor(LabelTools().Tool() == TLabelTool::Text ? TCursorKind::IBeam : TCursorKind::Default);
    // Called directly, so that the new view becomes current even if the area's signal came too
    // early for it. If the view is current already, the call returns at once.
    SubWindowActivated(MdiArea->activeSubWindow());
}

// Null when no sub-window is active, which can happen with windows open, and when the active one
// holds something other than a graph view.
TGraphWindowView* TMainForm::ActiveView() const
{
    QMdiSubWindow* sub = MdiArea->activeSubWindow();
    return sub ? qobject_cast<TGraphWindowView*>(sub->widget()) : nullptr;
}

int TMainForm::WindowCount() const { return static_cast<int>(MdiArea->subWindowList().size()); }

void TMainForm::SubWindowActivated(QMdiSubWindow* window)
{
    TGraphWindowView* view = window ? qobject_cast<TGraphWindowView*>(window->widget()) : nullptr;
    // A repeated signal for the current view changes nothing. A null view does go on, so that the
    // kind's menus leave the bar.
    if (view == LastActiveView && view)
        return;
    // The last view hears that it was deactivated only while its sub-window is still in the area.
    // One that is closing may have left it, or may have no parent, and then the cast gives null,
    // which the list does not contain.
    if (LastActiveView &&
        MdiArea->subWindowList().contains(qobject_cast<QMdiSubWindow*>(LastActiveView->parentWidget())))
        GuardEvent([&] { LastActiveView->Window().Deactivated(); });
    LastActiveView = view;
    SwapKindMenus(view);
    WindowMaker->PutNewKeyOn(view ? view->Window().KindEntry().Code : 0);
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
    // removeAction takes a menu out of the bar without deleting it, so it can be put back when its
    // window is active again.
    for (QMenu* menu : CurrentKindMenus)
        menuBar()->removeAction(menu->menuAction());
    CurrentKindMenus = view ? view->KindMenus() : QList<QMenu*>{};
    for (QMenu* menu : CurrentKindMenus) {
        WatchItemHelp(menu);
        // Each menu goes directly before Label, which keeps the list's order: A and B give Graph,
        // A, B, Label.
        menuBar()->insertMenu(LabelMenu->menuAction(), menu);
    }
}

void TMainForm::BusyChanged(bool busy)
{
    // Qt stacks override cursors, and each one set needs one restore. Repeated reports are dropped
    // to keep the pairs even: true, true, false sets the cursor once and restores it once.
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
    // Counts open windows and not the active one, so the items stay enabled while all windows are
    // inactive. AddItem's handler then activates the current window.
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
    // Slots beyond the list are emptied and hidden: with two paths, the first two show and the
    // rest do not.
    for (std::size_t i = 0; i < RecentItems.size(); ++i) {
        const bool shown = i < paths.size();
        // An ampersand in a file name is a character, not an accelerator.
        RecentItems[i]->setText(
            shown ? QString::fromLocal8Bit(FileNamePart(paths[i]).c_str()).replace('&', QLatin1String("&&"))
                  : QString());
        RecentItems[i]->setVisible(shown);
    }
}

QList<TGraphWindowView*> TMainForm::Views() const
{
    QList<TGraphWindowView*> views;
    // Sub-windows that hold no graph view are passed over, while WindowCount counts them too.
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

void TMainForm::Print()
{
    // The window is looked up here, since Print also runs after the print scale dialog has been
    // open.
    if (TFuncWinAncestor* window = ActiveWindow())
        PrintDocument(*window);
}

// index counts from 1, so 1 opens Paths()[0]; an index outside the list is ignored.
void TMainForm::FileListClick(int index)
{
    if (index < 1 || index > static_cast<int>(RecentFiles.Paths().size()))
        return;
    // A copy: the list may change while the file opens.
    const std::string path = RecentFiles.Paths()[index - 1];
    if (!QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(path)))) {
        // The entry goes and the menu is refreshed before the message, so the menu is already
        // right while the message is up.
        RecentFiles.Remove(static_cast<std::size_t>(index - 1));
        RefreshRecentMenu();
        ShowInformation("File Not Found:\n" + path + "\nIt Is Removed From The Recent Files.");
        return;
    }
    // Without room for a window, or when the file does not open, the list is left as it is and the
    // entry can be tried again.
    if (!WindowMaker->RoomForAnother())
        return;
    if (!WindowMaker->OpenGraphFile(path))
        return;
    RecentFiles.Remove(static_cast<std::size_t>(index - 1));
    RefreshRecentMenu();
}

void TMainForm::SetRecentFiles(const std::vector<std::string>& paths)
{
    RecentFiles.Assign(paths);
    RefreshRecentMenu();
}

// The check mark is the record of the bar's state; the places that toggle the bar set it from the
// result.
bool TMainForm::LabelToolBarShown() const { return ShowToolBarItem->isChecked(); }

void TMainForm::SetLabelToolBarShown(bool shown)
{
    // ToggleToolBar can only flip the state, so it is called only when the wanted state differs.
    // Unlike the menu command, this leaves the label tool alone.
    if (shown != LabelToolBarShown())
        ShowToolBarItem->setChecked(LabelTools().ToggleToolBar());
}

QByteArray TMainForm::FrameGeometry() const { return isFullScreen() ? GeometryBeforeFullScreen : saveGeometry(); }

void TMainForm::ToggleFullScreen()
{
    // Taken before the state changes, because a geometry saved in full screen would describe the
    // full screen. FrameGeometry returns this copy for as long as full screen lasts.
    if (!isFullScreen())
        GeometryBeforeFullScreen = saveGeometry();
    // Flips the full screen bit alone, so a maximised frame keeps that state and returns to it.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    FullScreenItem->setChecked(isFullScreen());
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Follows changes made outside the menu item too, such as by the window manager. The item is
    // null until BuildWindowMenu has made it, and an event may arrive before that.
    if (event->type() == QEvent::WindowStateChange && FullScreenItem)
        FullScreenItem->setChecked(isFullScreen());
}

void TMainForm::KeepSettingsIn(TUserSettings* store)
{
    // Kept as a pointer and used again when the frame closes, so the store must live until then.
    // With null nothing is restored, and SaveSettings does nothing.
    UserSettings = store;
    if (store)
        RestoreDesktop(*this, store->Read());
}

void TMainForm::SaveSettings()
{
    // A failed write is reported on stderr only and does not keep the frame from closing.
    if (UserSettings && !UserSettings->Write(DesktopOf(*this))) {
        const QByteArray name = QFile::encodeName(UserSettings->FileName());
        std::fprintf(stderr, "curvex: the settings could not be saved to %s\n", name.constData());
    }
}

// Every window is asked first; nothing closes unless all agree. The files
// still open then join the recent files, the one opened last first.
void TMainForm::closeEvent(QCloseEvent* event)
{
    // Guarded pointers, since closing the windows can delete views; the loop below skips those
    // that are gone.
    QList<QPointer<TGraphWindowView>> open;
    for (TGraphWindowView* view : Views())
        open << view;
    event->setAccepted(TQuitCheck(*MdiArea).CloseAllWindows());
    if (!event->isAccepted())
        return;
    for (const QPointer<TGraphWindowView>& view : open) {
        if (!view)
            continue;
        // Cut off first, so that a view that goes later does not add its file a second time
        // through ViewClosed.
        view->ReportClosingTo(nullptr);
        AddRecentFile(view->Window().FileName());
    }
    // Comes after the loop, so that the frame already holds the final recent files when its state
    // is written.
    SaveSettings();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // The answer is kept for dragMoveEvent, which comes many times during a drag and so need not
    // go through the files again.
    DropOffered = !TWindowMaker::GraphFilesIn(event->mimeData()->urls()).empty();
    if (DropOffered)
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (DropOffered)
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // Reset before the early return, so that the answer does not outlast this drag.
    DropOffered = false;
    const std::vector<std::string> files = TWindowMaker::GraphFilesIn(event->mimeData()->urls());
    if (files.empty())
        return;
    // The timer's function holds its own copy of the files, since the event is gone by the time it
    // runs. With the frame as the timer's context, the call is dropped if the frame is destroyed
    // first.
    event->acceptProposedAction();
    // Opened once the drop is over, so that no message keeps the program the
    // files came from waiting.
    QTimer::singleShot(0, this, [this, files] { GuardEvent([&] { WindowMaker->OpenGraphFiles(files); }); });
}

} // namespace curvex
