/*
 * Keeps a menu's window items in step with an MDI area. The constructor ties Refresh to
 * aboutToShow; Refresh deletes the actions it made last time, held in Items, and adds a checkable
 * one per subwindow. Triggering an action activates its window.
 */
#include "shell/window_list_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace curvex {
namespace {

// A window's title as its title bar shows it: "[*]" is the modified marker,
// "[*][*]" a literal "[*]"; "&" stays a character in menus.
QString ShownTitle(const QWidget& window)
{
    const QString title = window.windowTitle();
    QString shown;
    // The doubled marker is tried before the single one, which it starts with: a modified window
    // titled "a[*][*]b[*]" shows as "a[*]b*".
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

TWindowListMenu::TWindowListMenu(QMenu& menu, QMdiArea& area)
    : QObject(&menu), Menu(menu), Area(area), Separator(menu.addSeparator())
{
    connect(&menu, &QMenu::aboutToShow, this, [this] { Refresh(); });
}

void TWindowListMenu::Refresh()
{
    // Deleting an action also takes it out of the menu.
    for (QAction* action : Items)
        delete action;
    Items.clear();
    const QList<QMdiSubWindow*> windows = Area.subWindowList();
    Separator->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        // Only the first nine get their number as mnemonic, which is a single character.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction* action = Menu.addAction(number + ' ' + ShownTitle(*window));
        action->setObjectName(QStringLiteral("WindowListItem%1").arg(i + 1));
        action->setCheckable(true);
        action->setChecked(window == Area.activeSubWindow());
        // The window may have closed since the list was built, so its pointer is looked up in the
        // area before it is used.
        connect(action, &QAction::triggered, this, [this, window] {
            if (Area.subWindowList().contains(window))
                Area.setActiveSubWindow(window);
        });
        Items.push_back(action);
    }
}

} // namespace curvex
