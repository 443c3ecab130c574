/*
 * Goes over the graph windows twice: the first round only asks and stops at the first refusal, the
 * second closes everything.
 */
#include "shell/quit_check.h"

#include "platform/event_guard.h"
#include "window/graph_window_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace curvex {

bool TQuitCheck::CloseAllWindows()
{
    QList<TGraphWindowView*> views;
    for (QMdiSubWindow* sub : Area.subWindowList())
        if (auto* view = qobject_cast<TGraphWindowView*>(sub->widget()))
            views << view;
    for (TGraphWindowView* view : views) {
        Area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        if (!view->AskToClose()) {
            for (TGraphWindowView* asked : views)
                asked->ForgetCloseAnswer();
            GuardEvent([view] { view->Window().ShowStatus(); });
            return false;
        }
    }
    // Sub-windows that hold some other widget were not asked but are closed here too; one that
    // stays open makes the result false.
    Area.closeAllSubWindows();
    return Area.subWindowList().isEmpty();
}

} // namespace curvex
