#include "graph2d/func_2d_view.h"

#include "frame/func_list_dlg.h"
#include "navigation/change_2d_view_dlg.h"
#include "navigation/zoom_2d_hot_key_dlg.h"
#include "platform/event_guard.h"

#include <QMenu>

namespace curvex {

TFunc2DView::TFunc2DView(QWidget* parent)
    : TGraphWindowView(std::make_unique<TFunc2DWin>(), parent),
      Function1(new QMenu("F&unction", this)),
      View1(new QMenu("&View", this))
{
    Function1->setObjectName("Function1");
    View1->setObjectName("View1");
    AddItem(Function1, "New1", "&New 2D Function...", {}, [this] { Window2D().NewFunction(); });
    AddItem(Function1, "EditFunctionList1", "&Edit Function List...", {}, [this] { EditFunctions(); });
    AddItem(View1, "ChangeView1", "C&hange View...", {}, [this] {
        if (ShowChange2DViewDlg(Window2D().View, this))
            Window2D().RedrawGraph();
    });
    AddItem(View1, "ZoomHotKeySettings1", "Zoom &Hot Key Settings...", {}, [this] { ShowZoom2DHotKeyDlg(this); });
    View1->addSeparator();
    AddItem(View1, "ZoomIn1", "Zoom &In", Qt::Key_F3, [this] { Window2D().ZoomIn(); });
    AddItem(View1, "ZoomOut1", "Zoom &Out", Qt::Key_F4, [this] { Window2D().ZoomOut(); });
    View1->addSeparator();
    AddItem(View1, "PageViewUp1", "Page View &Up", Qt::Key_F5, [this] { Window2D().PageViewUp(); });
    AddItem(View1, "PageViewDown1", "Page View &Down", Qt::Key_F6, [this] { Window2D().PageViewDown(); });
    AddItem(View1, "PageViewLeft1", "Page View &Left", Qt::Key_F7, [this] { Window2D().PageViewLeft(); });
    AddItem(View1, "PageViewRight1", "Page View &Right", Qt::Key_F8, [this] { Window2D().PageViewRight(); });
    View1->addSeparator();
    AddItem(View1, "CenterFunctionView1", "&Center Function View", {}, [this] { Window2D().CenterFunctionView(); });
    AddViewToolItems(View1);
}

TFunc2DView::~TFunc2DView() = default;

QAction* TFunc2DView::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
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

void TFunc2DView::EditFunctions()
{
    bool modified = false, deleted = false, moved = false;
    EditFunctionList(Window2D().FuncList, modified, deleted, moved, this);
    if (modified || deleted || moved)
        Window2D().RedrawGraph();
}

} // namespace curvex
