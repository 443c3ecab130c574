#pragma once

#include "graph2d/func_win_2d_base.h"
#include "window/graph_window_view.h"

#include <functional>

namespace curvex {

// The view of a window with a TView2D (2D Cartesian, polar) and its
// "F&unction" and "&View" menus; the kinds differ only in a few names and
// in the view dialog.
class TFuncWin2DView : public TGraphWindowView {
    Q_OBJECT
public:
    struct TKindMenuNames {
        const char* NewCaption;   // "&New 2D Function..."
        const char* FunctionList; // the list item's object name
    };
    // changeView runs the kind's view dialog; true when the view changed.
    using TChangeView = std::function<bool(TView2D& view, QWidget* parent)>;
    TFuncWin2DView(std::unique_ptr<TFuncWin2DBase> window, const TKindMenuNames& names, TChangeView changeView,
                   QWidget* parent = nullptr);
    ~TFuncWin2DView() override;

    TFuncWin2DBase& WindowBase() { return static_cast<TFuncWin2DBase&>(Window()); }
    QList<QMenu*> KindMenus() override { return {FunctionMenu, ViewMenu}; }

private:
    QMenu* FunctionMenu;
    QMenu* ViewMenu;
};

} // namespace curvex
