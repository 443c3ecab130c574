#pragma once

// The list of open windows at the foot of the frame's Window menu: numbered,
// with each window's title as its title bar shows it, the active one checked.
// It is built afresh each time the menu opens.

#include <QObject>

#include <vector>

class QAction;
class QMdiArea;
class QMenu;

namespace curvex {

class TWindowListMenu : public QObject {
    Q_OBJECT
public:
    // Adds a separator and the list to menu, for the windows of area.
    TWindowListMenu(QMenu& menu, QMdiArea& area);

    // The items for the windows open now.
    void Refresh();

private:
    QMenu& Menu;
    QMdiArea& Area;
    QAction* Separator;
    std::vector<QAction*> Items;
};

} // namespace curvex
