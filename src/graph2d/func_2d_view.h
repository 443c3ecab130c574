#pragma once

#include "graph2d/func_2d_win.h"
#include "graph2d/func_win_2d_view.h"

namespace curvex {

// The view of a 2D Cartesian window with its "F&unction" and "&View" menus.
class TFunc2DView : public TFuncWin2DView {
    Q_OBJECT
public:
    explicit TFunc2DView(std::unique_ptr<TFunc2DWin> window, QWidget* parent = nullptr);

    TFunc2DWin& Window2D() { return static_cast<TFunc2DWin&>(Window()); }
};

} // namespace curvex
