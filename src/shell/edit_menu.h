#pragma once

// The frame's Edit menu: Undo and Redo for the window the MDI area holds
// current, enabled as its undo stack allows.

#include <QObject>
#include <QPointer>
#include <QUndoGroup>

class QAction;
class QMdiArea;
class QMenuBar;

namespace curvex {

class TGraphWindowView;

class TEditMenu : public QObject {
    Q_OBJECT
public:
    // Adds "&Edit" to the end of bar, for the windows of area.
    TEditMenu(QMenuBar& bar, QMdiArea& area);

private:
    // The items follow the current window's stack.
    void FollowCurrentWindow();

    QMdiArea& Area;
    QUndoGroup Stacks;
    QAction* UndoItem;
    QAction* RedoItem;
    QPointer<TGraphWindowView> Current;
};

} // namespace curvex
