/*
 * Adds the Function and View menus to a 3D graph window and connects their items to that window's
 * commands. The base class takes ownership of the window, so its reference is fetched only after
 * the base is built. Most items call the window directly, while the view and hot key items open a
 * dialog first.
 */
#include "graph3d/func_3d_view.h"

#include "graph3d/change_view_3d_dlg.h"
#include "navigation/hot_key_3d_dlg.h"
#include "platform/event_guard.h"
#include "platform/menu_item_help.h"
#include "window/func_list_dlg.h"

#include <QMenu>

namespace curvex {
TFunc3DView::TFunc3DView(std::unique_ptr<TFunc3DWin> window, QWidget* parent)
    : TGraphWindowView(std::move(window), parent), FunctionMenu(new QMenu("F&unction", this)),
      ViewMenu(new QMenu("&View", this))
{
    FunctionMenu->setObjectName("Function1");
    ViewMenu->setObjectName("View1");
    // The commands below capture this reference, which names the window itself and not a local, so
    // they can run long after the constructor has returned.
    TFunc3DWin& w = Window3D();
    AddItem(FunctionMenu, "New2DRotation1", "New &2D Rotation (X,Y)...", {}, [&w] { w.NewRotation(); });
    AddItem(FunctionMenu, "NewFunctionXYZ1", "New &3D Function (X,Y,Z)...", {}, [&w] { w.NewSurface(); });
    FunctionMenu->addSeparator();
    AddItem(FunctionMenu, "EditFuctionList1", "&Edit Function List...", {}, [this] { EditFunctions(); });
    AddItem(ViewMenu, "ChangeView1", "C&hange View...", {}, [this, &w] {
        // The dialog writes to the view only on OK, so a cancelled one needs no redraw.
        if (ShowChangeView3DDlg(w.MutableView(), this))
            w.RedrawGraph();
    });
    AddItem(ViewMenu, "HotKeySettings1", "Hot &Key Settings...", {}, [this] {
        TWindowSettings& settings = Window().WindowSettings();
        ShowHotKey3DDlg(settings.RotationAmount3D, settings.ZoomIncrements3D, this);
    });
    ViewMenu->addSeparator();
    // The zoom and rotation items share the page on the window's bitmap and view.
    const auto step = [&](const char* name, const char* caption, Qt::Key key, std::function<void()> command) {
        SetItemHelpContext(AddItem(ViewMenu, name, caption, key, std::move(command)), StepHelpContext);
    };
    step("ZoomIn1", "Zoom &In", Qt::Key_F3, [&w] { w.ZoomIn(); });
    step("ZoomOut1", "Zoom &Out", Qt::Key_F4, [&w] { w.ZoomOut(); });
    ViewMenu->addSeparator();
    // The last argument is the direction: 1 for the "+" items, -1 for the "-" items.
    step("RotateUp1", "Rotate + to &X Axis", Qt::Key_F5, [&w] { w.Rotate(TAxis3D::X, 1); });
    step("RotateDown1", "Rotate - to X Axis", Qt::Key_F6, [&w] { w.Rotate(TAxis3D::X, -1); });
    step("RotateLeft1", "Rotate + to &Y Axis", Qt::Key_F7, [&w] { w.Rotate(TAxis3D::Y, 1); });
    step("RotateRight1", "Rotate - to Y Axis", Qt::Key_F8, [&w] { w.Rotate(TAxis3D::Y, -1); });
    step("SpinLeft1", "Rotate + to &Z Axis", Qt::Key_F9, [&w] { w.Rotate(TAxis3D::Z, 1); });
    step("SpinRight1", "Rotate - to Z Axis", Qt::Key_F10, [&w] { w.Rotate(TAxis3D::Z, -1); });
    ViewMenu->addSeparator();
    step("RotateAllAxistoZero1", "&Rotate All Axis to Zero", {}, [&w] { w.RotateAllAxisToZero(); });
    AddViewToolItems(ViewMenu);
}

TFunc3DView::~TFunc3DView() = default;

} // namespace curvex
