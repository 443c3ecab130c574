#include "shell/window_maker.h"

#include "persist/graph_file.h"
#include "platform/event_guard.h"
#include "platform/prompt.h"
#include "shell/mdi_layout.h"
#include "window/document_commands.h"
#include "window/graph_window_view.h"
#include "window/window_kind.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <stdexcept>

namespace curvex {
namespace {

constexpr int MaxWindows = 10;

} // namespace

TWindowMaker::TWindowMaker(QWidget& frame, QMdiArea& area, QMenu& fileMenu, QAction& newItemsEnd, TFrameHooks hooks)
    : Frame(frame), Area(area), FileMenu(fileMenu), NewItemsEnd(newItemsEnd), Hooks(std::move(hooks))
{
}

void TWindowMaker::AddViewKind(const TViewKindEntry& entry)
{
    const std::string code = std::to_string(entry.Code);
    if (Kinds.count(entry.Code) != 0)
        throw std::logic_error("the view of window kind " + code + " added twice");
    const TWindowKindEntry* kind = FindWindowKind(entry.Code);
    if (!kind)
        throw std::logic_error("a view for window kind " + code + ", which is not registered");
    Kinds.emplace(entry.Code, entry);
    auto* item = new QAction(QString::fromStdString(kind->NewItemCaption), &Frame);
    item->setObjectName(QString::fromStdString(kind->NewItemName));
    const auto next = NewItems.upper_bound(entry.Code);
    FileMenu.insertAction(next == NewItems.end() ? &NewItemsEnd : next->second, item);
    NewItems.emplace(entry.Code, item);
    QObject::connect(item, &QAction::triggered, item,
                     [this, kindCode = entry.Code] { GuardEvent([&] { NewWindow(kindCode); }); });
}

void TWindowMaker::InstallDialogs() const
{
    for (const auto& [code, kind] : Kinds)
        if (kind.InstallDialogs)
            kind.InstallDialogs();
}

bool TWindowMaker::RoomForAnother() const
{
    if (Area.subWindowList().size() < MaxWindows)
        return true;
    ShowInformation("A Maximum of 10 Graph Windows May be Open At Once.");
    return false;
}

TGraphWindowView* TWindowMaker::NewWindow(int kindCode)
{
    if (!RoomForAnother())
        return nullptr;
    const auto kind = Kinds.find(kindCode);
    if (kind == Kinds.end())
        return nullptr;
    TGraphWindowView* view = nullptr;
    try {
        view = AddView(kind->second, FindWindowKind(kindCode)->NewWindow());
        view->Window().InitNewGraph();
    } catch (const std::bad_alloc&) {
        // The view's MDI child goes with it: no empty frame stays behind.
        if (view)
            delete view->parentWidget();
        view = nullptr;
        ShowError("Out of Memory");
        Hooks.WindowsChanged();
    }
    if (view)
        Hooks.ViewReady(*view);
    return view;
}

void TWindowMaker::OpenChosenFile()
{
    if (!RoomForAnother())
        return;
    std::string path;
    if (ChooseGraphToOpen(path))
        OpenGraphFile(path);
}

bool TWindowMaker::OpenGraphFile(const std::string& path)
{
    static TWindowListener ignoring;
    int kindCode = 0;
    std::unique_ptr<TFuncWinAncestor> window =
        OpenGraph(path, Hooks.LoadReports ? *Hooks.LoadReports : ignoring, Hooks.Settings, kindCode);
    if (!window)
        return false;
    const auto kind = Kinds.find(kindCode);
    if (kind == Kinds.end()) {
        ReportCorruptFile();
        return false;
    }
    TGraphWindowView* view = nullptr;
    try {
        view = AddView(kind->second, std::move(window));
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    // The window was drawn before it had a view: the view takes its size,
    // tools and centred bitmap now.
    view->ImageResized();
    view->ViewToolsChanged();
    view->Window().CenterBitmap();
    Hooks.ViewReady(*view);
    return true;
}

TGraphWindowView* TWindowMaker::AddView(const TViewKindEntry& kind, std::unique_ptr<TFuncWinAncestor> window)
{
    TGraphWindowView* view = kind.NewView(std::move(window));
    Hooks.ViewAdded(*view);
    const int existing = static_cast<int>(Area.subWindowList().size());
    QMdiSubWindow* sub = Area.addSubWindow(view);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Hooks.WindowsChanged();
    // Ctrl+W belongs to "&Close File"; the window's own menu keeps Ctrl+F4.
    for (QAction* action : sub->systemMenu()->actions())
        if (action->shortcuts().contains(QKeySequence("Ctrl+W")))
            action->setShortcut(QKeySequence("Ctrl+F4"));
    sub->setGeometry(FreeNewWindowRect(*sub, existing));
    view->show();
    return view;
}

// The first place of the cascade that no other open window has taken, so that a
// new window never hides one exactly; with every place taken, the next in turn.
QRect TWindowMaker::FreeNewWindowRect(const QMdiSubWindow& added, int existing) const
{
    const QRect area = Area.viewport()->rect();
    const auto place = [&](int index) { return NewWindowRect(area, QSize(560, 420), index, Hooks.CascadeStep()); };
    for (int index = 0; index < existing; ++index) {
        const QRect rect = place(index);
        const QList<QMdiSubWindow*> windows = Area.subWindowList();
        if (std::none_of(windows.begin(), windows.end(), [&](const QMdiSubWindow* window) {
                return window != &added && !window->isMinimized() && window->pos() == rect.topLeft();
            }))
            return rect;
    }
    return place(existing);
}

} // namespace curvex
