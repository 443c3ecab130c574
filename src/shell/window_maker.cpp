/*
 * Turns view kinds and graph files into MDI child windows. AddViewKind fills Kinds and NewItems,
 * both keyed by kind code; NewWindow and OpenGraphFile look the kind up there, and both go through
 * AddView, then Place, CenterBitmap and the ViewReady hook. The child is given a place twice,
 * since its final size is known only once the window is filled. Running out of memory while a view
 * is made is reported here, while other exceptions pass to the caller.
 */
#include "shell/window_maker.h"

#include "persist/graph_file.h"
#include "platform/event_guard.h"
#include "platform/menu_item_help.h"
#include "platform/prompt.h"
#include "shell/mdi_layout.h"
#include "window/document_commands.h"
#include "window/graph_window_view.h"
#include "window/window_kind.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <algorithm>
#include <stdexcept>

namespace curvex {
namespace {

// RoomForAnother spells this number out in its message, so the two must change together.
constexpr int MaxWindows = 10;

// While it is installed, every message names the file it is about.
class TNamingPrompt final : public TPrompt {
public:
    // Members start in their declared order: Inner must take the current prompt before
    // SetPrompt(this) replaces it, or Show would call itself.
    explicit TNamingPrompt(const std::string& path) : Inner(Prompt()), Path(path), Previous(SetPrompt(this)) {}
    ~TNamingPrompt() override { SetPrompt(Previous); }
    TNamingPrompt(const TNamingPrompt&) = delete;
    TNamingPrompt& operator=(const TNamingPrompt&) = delete;
    TMsgResult Show(TMsgKind kind, const std::string& text, unsigned buttons) override
    {
        return Inner.Show(kind, Path + ":\n" + text, buttons);
    }

private:
    TPrompt& Inner;
    std::string Path;
    TPrompt* Previous;
};

} // namespace

TWindowMaker::TWindowMaker(QWidget& frame, QMdiArea& area, QMenu& fileMenu, QAction& newItemsEnd, TFrameHooks hooks)
    : Frame(frame), Area(area), FileMenu(fileMenu), NewItemsEnd(newItemsEnd), Hooks(std::move(hooks))
{
}

// Both checks throw before anything is stored, so a refused kind leaves no trace. A kind must be
// registered before its view is added.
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
    SetItemHelpContext(item, kind->NewItemHelpContext);
    // The first item with a higher code is the one to insert before: with items for 1 and 3, kind
    // 2 goes in front of 3, and kind 4 in front of NewItemsEnd.
    const auto next = NewItems.upper_bound(entry.Code);
    FileMenu.insertAction(next == NewItems.end() ? &NewItemsEnd : next->second, item);
    NewItems.emplace(entry.Code, item);
    QObject::connect(item, &QAction::triggered, item,
                     [this, kindCode = entry.Code] { GuardEvent([&] { NewWindow(kindCode); }); });
    // The new item may be the one NewKeyKind was waiting for, or the new first one.
    PutNewKeyOn(NewKeyKind);
}

void TWindowMaker::PutNewKeyOn(int kindCode)
{
    NewKeyKind = kindCode;
    const auto kind = NewItems.find(kindCode);
    const QAction* keyed = kind != NewItems.end() ? kind->second
                           : NewItems.empty()     ? nullptr
                                                  : NewItems.begin()->second;
    // The other items lose Ctrl+N, as a shortcut held by two enabled actions is ambiguous in Qt
    // and triggers neither.
    for (const auto& [code, item] : NewItems)
        item->setShortcut(item == keyed ? QKeySequence(Qt::CTRL | Qt::Key_N) : QKeySequence());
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
        // AddViewKind found this kind registered, so the pointer is used without a test.
        view = AddView(kind->second, FindWindowKind(kindCode)->NewWindow());
        view->Window().InitNewGraph();
        // Placed after InitNewGraph, since the child takes its size from the filled window.
        Place(*qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        view->Window().CenterBitmap();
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

// Does not check the window limit itself; OpenChosenFile and OpenGraphFiles ask RoomForAnother
// first.
bool TWindowMaker::OpenGraphFile(const std::string& path)
{
    static TWindowListener ignoring;
    int kindCode = 0;
    std::unique_ptr<TFuncWinAncestor> window =
        OpenGraph(path, Hooks.LoadReports ? *Hooks.LoadReports : ignoring, Hooks.Settings, kindCode);
    if (!window)
        return false;
    const auto kind = Kinds.find(kindCode);
    // A kind that has no view here is reported as a corrupt file; the loaded window is freed on
    // return.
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
    Place(*qobject_cast<QMdiSubWindow*>(view->parentWidget()));
    view->Window().CenterBitmap();
    Hooks.ViewReady(*view);
    return true;
}

void TWindowMaker::OpenGraphFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // Asked anew for each file, and before the prompt is replaced, so the limit message names
        // no file. With eight windows open and four good files, two open and the third stops the
        // loop; a file that fails to open does not.
        if (!RoomForAnother())
            return;
        const TNamingPrompt naming(path);
        OpenGraphFile(path);
    }
}

std::vector<std::string> TWindowMaker::GraphFilesIn(const QList<QUrl>& urls)
{
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString file = url.toLocalFile();
        const std::string path = QFile::encodeName(file).toStdString();
        // A .cxf name is accepted without a look at the file, even a missing one;
        // StartsAsGraphFile is asked about other names only.
        if (file.endsWith(QLatin1String(".cxf"), Qt::CaseInsensitive) || StartsAsGraphFile(path))
            paths.push_back(path);
    }
    return paths;
}

TGraphWindowView* TWindowMaker::AddView(const TViewKindEntry& kind, std::unique_ptr<TFuncWinAncestor> window)
{
    TGraphWindowView* view = kind.NewView(std::move(window));
    Hooks.ViewAdded(*view);
    QMdiSubWindow* sub = Area.addSubWindow(view);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Hooks.WindowsChanged();
    // Ctrl+W belongs to "&Close File"; the window's own menu keeps Ctrl+F4.
    for (QAction* action : sub->systemMenu()->actions())
        if (action->shortcuts().contains(QKeySequence("Ctrl+W")))
            action->setShortcut(QKeySequence("Ctrl+F4"));
    // A provisional place; Place sets it again once the window is filled.
    sub->setGeometry(FreeNewWindowRect(*sub, sub->size()));
    view->show();
    return view;
}

void TWindowMaker::Place(QMdiSubWindow& added)
{
    const int scrollBar = added.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, added.widget());
    added.setGeometry(FreeNewWindowRect(added, added.sizeHint(), scrollBar));
}

// The first place of the cascade that no other open window has taken, so that a
// new window never hides one exactly; with every place taken, the next in turn.
QRect TWindowMaker::FreeNewWindowRect(const QMdiSubWindow& added, const QSize& preferred, int scrollBar) const
{
    const QRect area = Area.viewport()->rect();
    // The added window is already in the area's list, hence the minus one; the first window gets
    // place 0.
    const int existing = static_cast<int>(Area.subWindowList().size()) - 1;
    const auto place = [&](int index) { return NewWindowRect(area, preferred, index, Hooks.CascadeStep(), scrollBar); };
    // Places are compared by their top left corner, and minimized windows take none. With three
    // others open at places 0, 2 and 3, the new one gets place 1.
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
