#pragma once

// Makes the frame's graph windows: a new one of a kind from its New item, or
// one opened from a graph file, each shown in the view its kind registered, as
// an MDI child of the frame's area.

#include "window/view_kind.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QRect;
class QWidget;

namespace curvex {

class TFuncWinAncestor;
class TGraphWindowView;
class TWindowListener;
struct TWindowSettings;

class TWindowMaker : public TViewKinds {
public:
    // What the frame does with the views made for it.
    struct TFrameHooks {
        // Ties a new view to the frame, before it is added and shown.
        std::function<void(TGraphWindowView& view)> ViewAdded;
        // A new view holds its filled window: cursor, marker, activation.
        std::function<void(TGraphWindowView& view)> ViewReady;
        // A view joined the area, or one went after a failure.
        std::function<void()> WindowsChanged;
        // The step of the cascade, in pixels.
        std::function<int()> CascadeStep;
        // Takes what windows report while they load; none when null.
        TWindowListener* LoadReports = nullptr;
        // The run's settings, which an opened window takes before it loads;
        // its own defaults when null.
        TWindowSettings* Settings = nullptr;
    };

    // The New items go into fileMenu before newItemsEnd, children of frame.
    TWindowMaker(QWidget& frame, QMdiArea& area, QMenu& fileMenu, QAction& newItemsEnd, TFrameHooks hooks);

    // Adds the kind's New item, in kind code order.
    void AddViewKind(const TViewKindEntry& entry) override;
    // Every added kind's dialogs.
    void InstallDialogs() const;

    // False, with the message, when the area holds the most windows it may.
    bool RoomForAnother() const;
    // The New command: a window of the kind, unless ten are open.
    TGraphWindowView* NewWindow(int kindCode);
    // Opens a graph file in a new window of the kind it names; false (with the
    // message shown) when it cannot.
    bool OpenGraphFile(const std::string& path);
    // The Open command: a file the user picks.
    void OpenChosenFile();
    // Opens each file in turn, as far as the window limit allows; every
    // message while one opens names it.
    void OpenGraphFiles(const std::vector<std::string>& paths);
    // The local files among urls that are graph files by their extension or,
    // for a regular file, by their first bytes.
    static std::vector<std::string> GraphFilesIn(const QList<QUrl>& urls);
    // Ctrl+N goes on the New item of kindCode, or of the first kind when it
    // has none.
    void PutNewKeyOn(int kindCode);

private:
    // A view of kind for window as an MDI child, shown; the child frees itself on close.
    TGraphWindowView* AddView(const TViewKindEntry& kind, std::unique_ptr<TFuncWinAncestor> window);
    // Gives a filled window the size that shows its whole bitmap, as far as
    // the area allows, at the first free place of the cascade.
    void Place(QMdiSubWindow& added);
    QRect FreeNewWindowRect(const QMdiSubWindow& added, const QSize& preferred, int scrollBar = 0) const;

    QWidget& Frame;
    QMdiArea& Area;
    QMenu& FileMenu;
    QAction& NewItemsEnd;
    TFrameHooks Hooks;
    std::map<int, TViewKindEntry> Kinds;
    std::map<int, QAction*> NewItems;
    int NewKeyKind = 0;
};

} // namespace curvex
