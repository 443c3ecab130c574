/*
 * Routes Undo and Redo to the graph window that is current in the MDI area. Each activation signal
 * runs FollowCurrentWindow, which remembers the view and makes its stack the active one of the
 * undo group. The group's signals then switch the two items on and off, while their handlers call
 * the remembered view's window directly.
 */
#include "shell/edit_menu.h"

#include "platform/event_guard.h"
#include "shell/standard_keys.h"
#include "window/graph_window_view.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace curvex {

TEditMenu::TEditMenu(QMenuBar& bar, QMdiArea& area) : QObject(&bar), Area(area)
{
    QMenu* menu = bar.addMenu("&Edit");
    menu->setObjectName("Edit1");
    UndoItem = menu->addAction("&Undo");
    UndoItem->setObjectName("Undo1");
    UndoItem->setShortcuts(WithPlatformKeys({QKeySequence("Ctrl+Z")}, QKeySequence::Undo));
    RedoItem = menu->addAction("&Redo");
    RedoItem->setObjectName("Redo1");
    RedoItem->setShortcuts(
        WithPlatformKeys({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}, QKeySequence::Redo));
    // The group signals only changes and has no active stack yet, so the items must start disabled
    // by hand.
    UndoItem->setEnabled(false);
    RedoItem->setEnabled(false);
    connect(UndoItem, &QAction::triggered, this, [this] {
        // Current is a guarded pointer that turns null when its view is destroyed, so a late
        // trigger does nothing.
        if (Current)
            GuardEvent([this] { Current->Window().Undo(); });
    });
    connect(RedoItem, &QAction::triggered, this, [this] {
        if (Current)
            GuardEvent([this] { Current->Window().Redo(); });
    });
    connect(&Stacks, &QUndoGroup::canUndoChanged, UndoItem, &QAction::setEnabled);
    connect(&Stacks, &QUndoGroup::canRedoChanged, RedoItem, &QAction::setEnabled);
    connect(&Area, &QMdiArea::subWindowActivated, this, [this] { FollowCurrentWindow(); });
}

// The current window stays current while the frame is inactive, as the
// frame's other window commands do.
void TEditMenu::FollowCurrentWindow()
{
    QMdiSubWindow* sub = Area.currentSubWindow();
    Current = sub ? qobject_cast<TGraphWindowView*>(sub->widget()) : nullptr;
    if (!Current) {
        Stacks.setActiveStack(nullptr);
        return;
    }
    QUndoStack& stack = Current->Window().UndoStack();
    // A stack has to belong to the group before it can become active; adding one that is already a
    // member has no effect.
    Stacks.addStack(&stack);
    Stacks.setActiveStack(&stack);
}

} // namespace curvex
