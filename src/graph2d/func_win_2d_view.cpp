#include "graph2d/func_win_2d_view.h"

#include "window/func_list_dlg.h"
#include "navigation/zoom_2d_hot_key_dlg.h"
#include "platform/event_guard.h"

#include <QMenu>

namespace curvex {

TFuncWin2DView::TFuncWin2DView(std::unique_ptr<TFuncWin2DBase> window, const TKindMenuNames& names,
                               TChangeView changeView, QWidget* parent)
    : TGraphWindowView(std::move(window), parent), Function1(new QMenu("F&unction", this)),
      View1(new QMenu("&View", this))
{
    Function1->setObjectName("Function1");
    View1->setObjectName("View1");
    TFuncWin2DBase& w = WindowBase();
    AddItem(Function1, "New1", names.NewCaption, {}, [&w] { w.NewFunction(); });
    AddItem(Function1, names.FunctionList, "&Edit Function List...", {}, [this] { EditFunctions(); });
    AddItem(View1, "ChangeView1", "C&hange View...", {}, [this, &w, changeView] {
        if (changeView(w.MutableView(), this))
            w.RedrawGraph();
    });
    AddItem(View1, "ZoomHotKeySettings1", "Zoom &Hot Key Settings...", {},
            [this] { ShowZoom2DHotKeyDlg(Window().WindowSettings().ZoomIncrements2D, this); });
    View1->addSeparator();
    AddItem(View1, "ZoomIn1", "Zoom &In", Qt::Key_F3, [&w] { w.ZoomIn(); });
    AddItem(View1, "ZoomOut1", "Zoom &Out", Qt::Key_F4, [&w] { w.ZoomOut(); });
    View1->addSeparator();
    AddItem(View1, "PageViewUp1", "Page View &Up", Qt::Key_F5, [&w] { w.PageViewUp(); });
    AddItem(View1, "PageViewDown1", "Page View &Down", Qt::Key_F6, [&w] { w.PageViewDown(); });
    AddItem(View1, "PageViewLeft1", "Page View &Left", Qt::Key_F7, [&w] { w.PageViewLeft(); });
    AddItem(View1, "PageViewRight1", "Page View &Right", Qt::Key_F8, [&w] { w.PageViewRight(); });
    View1->addSeparator();
    AddItem(View1, "CenterFunctionView1", "&Center Function View", {}, [&w] { w.CenterFunctionView(); });
    AddViewToolItems(View1);
}

TFuncWin2DView::~TFuncWin2DView() = default;

QAction* TFuncWin2DView::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                 std::function<void()> command)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setEnabled(command != nullptr);
    if (command)
        connect(action, &QAction::triggered, this, [command] { GuardEvent(command); });
    return action;
}

void TFuncWin2DView::EditFunctions()
{
    bool modified = false, deleted = false, moved = false;
    EditFunctionList(WindowBase().MutableFunctions(), modified, deleted, moved, this);
    if (modified || deleted || moved)
        WindowBase().RedrawGraph();
}

} // namespace curvex
