/*
 * Builds the Function and View menus of a 2D window and ties each item to a command of that
 * window. The items act on the window directly, and its commands do their own redrawing; only the
 * view dialog's item redraws from here.
 */
#include "graph2d/func_win_2d_view.h"

#include "navigation/zoom_2d_hot_key_dlg.h"
#include "platform/event_guard.h"

#include <QMenu>

namespace curvex {

TFuncWin2DView::TFuncWin2DView(std::unique_ptr<TFuncWin2DBase> window, const TKindMenuNames& names,
                               TChangeView changeView, QWidget* parent)
    : TGraphWindowView(std::move(window), parent), FunctionMenu(new QMenu("F&unction", this)),
      ViewMenu(new QMenu("&View", this))
{
    FunctionMenu->setObjectName("Function1");
    ViewMenu->setObjectName("View1");
    // The lambdas below refer to the window object itself, so it must live as long as their menu
    // items can be triggered.
    TFuncWin2DBase& w = WindowBase();
    AddItem(FunctionMenu, "New1", names.NewCaption, {}, [&w] { w.NewFunction(); });
    AddItem(FunctionMenu, names.FunctionList, "&Edit Function List...", {}, [this] { EditFunctions(); });
    // changeView is captured by copy because the parameter ends with the constructor. It edits the
    // window's view in place, so a true result needs only a redraw.
    AddItem(ViewMenu, "ChangeView1", "C&hange View...", {}, [this, &w, changeView] {
        if (changeView(w.MutableView(), this))
            w.RedrawGraph();
    });
    // Edits the same increments that ZoomIn and ZoomOut read.
    AddItem(ViewMenu, "ZoomHotKeySettings1", "Zoom Hot &Key Settings...", {},
            [this] { ShowZoom2DHotKeyDlg(Window().WindowSettings().ZoomIncrements2D, this); });
    ViewMenu->addSeparator();
    AddItem(ViewMenu, "ZoomIn1", "Zoom &In", Qt::Key_F3, [&w] { w.ZoomIn(); });
    AddItem(ViewMenu, "ZoomOut1", "Zoom &Out", Qt::Key_F4, [&w] { w.ZoomOut(); });
    ViewMenu->addSeparator();
    AddItem(ViewMenu, "PageViewUp1", "Page View &Up", Qt::Key_F5, [&w] { w.PageViewUp(); });
    AddItem(ViewMenu, "PageViewDown1", "Page View &Down", Qt::Key_F6, [&w] { w.PageViewDown(); });
    AddItem(ViewMenu, "PageViewLeft1", "Page View &Left", Qt::Key_F7, [&w] { w.PageViewLeft(); });
    AddItem(ViewMenu, "PageViewRight1", "Page View &Right", Qt::Key_F8, [&w] { w.PageViewRight(); });
    ViewMenu->addSeparator();
    AddItem(ViewMenu, "CenterFunctionView1", "&Center Function View", {}, [&w] { w.CenterFunctionView(); });
    AddViewToolItems(ViewMenu);
}

TFuncWin2DView::~TFuncWin2DView() = default;

} // namespace curvex
