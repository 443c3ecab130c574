/*
 * Keeps a help context number as a dynamic property on the item itself and gives a watched menu
 * one event filter, which turns F1 into a call of the installed help. The filter is a child of its
 * menu and goes with it.
 */
#include "platform/menu_item_help.h"

#include "platform/event_guard.h"
#include "platform/help.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace curvex {
namespace {

constexpr const char* HelpContextProperty = "helpContext";
constexpr const char* WatchedProperty = "itemHelpWatched";

// Other keys, and F1 over an item without a page, go on to the menu.
class TMenuItemHelp final : public QObject {
public:
    explicit TMenuItemHelp(QMenu* menu) : QObject(menu), Menu(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        const int context = ItemHelpContext(Menu->activeAction());
        if (context == 0)
            return false;
        // The number is read before the menu closes, so it doesn't matter what closing does to the
        // active action.
        Menu->close();
        GuardEvent([context] { Help().ShowTopic(context); });
        return true;
    }

private:
    QMenu* Menu;
};

} // namespace

void SetItemHelpContext(QAction* item, int context) { item->setProperty(HelpContextProperty, context); }

// An unset property converts to 0, so 0 can't serve as a page number.
int ItemHelpContext(const QAction* item) { return item ? item->property(HelpContextProperty).toInt() : 0; }

void WatchItemHelp(QMenu* menu)
{
    // Submenus are walked even when this menu is already watched, so a repeated call reaches those
    // added since.
    if (!menu->property(WatchedProperty).toBool()) {
        menu->setProperty(WatchedProperty, true);
        new TMenuItemHelp(menu);
    }
    for (QAction* item : menu->actions())
        if (QMenu* submenu = item->menu())
            WatchItemHelp(submenu);
}

} // namespace curvex
