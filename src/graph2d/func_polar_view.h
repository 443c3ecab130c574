#pragma once

#include "graph2d/func_polar_win.h"
#include "graph2d/func_win_2d_view.h"

namespace curvex {

// The view of a polar window with its "F&unction" and "&View" menus.
class TFuncPolarView : public TFuncWin2DView {
    Q_OBJECT
public:
    explicit TFuncPolarView(std::unique_ptr<TFuncPolarWin> window, QWidget* parent = nullptr);

    TFuncPolarWin& WindowPolar() { return static_cast<TFuncPolarWin&>(Window()); }
};

} // namespace curvex
