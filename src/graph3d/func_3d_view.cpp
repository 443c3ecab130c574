#include "graph3d/func_3d_view.h"

#include "frame/func_list_dlg.h"
#include "graph3d/change_view_3d_dlg.h"
#include "navigation/hot_key_3d_dlg.h"
#include "platform/event_guard.h"

#include <QMenu>

namespace curvex {

TFunc3DView::TFunc3DView(QWidget* parent)
    : TGraphWindowView(std::make_unique<TFunc3DWin>(), parent), Function1(new QMenu("F&unction", this)),
      View1(new QMenu("&View", this))
{
    Function1->setObjectName("Function1");
    View1->setObjectName("View1");
    TFunc3DWin& w = Window3D();
    AddItem(Function1, "New2DRotation1", "New &2D Rotation (X,Y)...", {}, [&w] { w.NewRotation(); });
    AddItem(Function1, "NewFunctionXYZ1", "New &3D Function (X,Y,Z)...", {}, [&w] { w.NewSurface(); });
    Function1->addSeparator();
    AddItem(Function1, "EditFuctionList1", "&Edit Fuction List...", {}, [this] { EditFunctions(); });
    AddItem(View1, "ChangeView1", "C&hange View...", {}, [this, &w] {
        if (ShowChangeView3DDlg(w.View, this))
            w.RedrawGraph();
    });
    AddItem(View1, "HotKeySettings1", "&Hot Key Settings...", {}, [this] { ShowHotKey3DDlg(this); });
    View1->addSeparator();
    const auto step = [&](const char* name, const char* caption, Qt::Key key, std::function<void()> command) {
        AddItem(View1, name, caption, key, std::move(command));
    };
    step("ZoomIn1", "Zoom &In", Qt::Key_F3, [&w] { w.ZoomIn(); });
    step("ZoomOut1", "Zoom &Out", Qt::Key_F4, [&w] { w.ZoomOut(); });
    View1->addSeparator();
    step("RotateUp1", "Rotate + to &X Axis", Qt::Key_F5, [&w] { w.Rotate(TAxis3D::X, 1); });
    step("RotateDown1", "Rotate - to X Axis", Qt::Key_F6, [&w] { w.Rotate(TAxis3D::X, -1); });
    step("RotateLeft1", "Rotate + to &Y Axis", Qt::Key_F7, [&w] { w.Rotate(TAxis3D::Y, 1); });
    step("RotateRight1", "Rotate - to Y Axis", Qt::Key_F8, [&w] { w.Rotate(TAxis3D::Y, -1); });
    step("SpinLeft1", "Rotate + to &Z Axis", Qt::Key_F9, [&w] { w.Rotate(TAxis3D::Z, 1); });
    step("SpinRight1", "Rotate - to Z Axis", Qt::Key_F10, [&w] { w.Rotate(TAxis3D::Z, -1); });
    View1->addSeparator();
    step("RotateAllAxistoZero1", "&Rotate All Axis to Zero", {}, [&w] { w.RotateAllAxisToZero(); });
}

TFunc3DView::~TFunc3DView() = default;

QAction* TFunc3DView::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                              std::function<void()> command)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [command] { GuardEvent(command); });
    return action;
}

void TFunc3DView::EditFunctions()
{
    bool modified = false, deleted = false, moved = false;
    EditFunctionList(Window3D().FuncList, modified, deleted, moved, this);
    if (modified || deleted || moved)
        Window3D().FunctionListChanged();
}

} // namespace curvex
