#pragma once

// Help for menu items: F1 while an item with a help context is highlighted
// closes the menu and opens that item's page.

class QAction;
class QMenu;

namespace curvex {

void SetItemHelpContext(QAction* item, int context);
// 0 for an item without one.
int ItemHelpContext(const QAction* item);
// Watches menu and its submenus for F1 (once, however often it is called).
void WatchItemHelp(QMenu* menu);

} // namespace curvex
