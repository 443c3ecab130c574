#pragma once

#include "graph3d/func_3d_win.h"
#include "window/graph_window_view.h"

namespace curvex {

// The view of a 3D Cartesian window with its "F&unction" and "&View" menus.
class TFunc3DView : public TGraphWindowView {
    Q_OBJECT
public:
    // The help context of the zoom and rotation items (F1 while one is highlighted).
    static constexpr int StepHelpContext = 5000;
    explicit TFunc3DView(std::unique_ptr<TFunc3DWin> window, QWidget* parent = nullptr);
    ~TFunc3DView() override;

    TFunc3DWin& Window3D() { return static_cast<TFunc3DWin&>(Window()); }
    QList<QMenu*> KindMenus() override { return {FunctionMenu, ViewMenu}; }

private:
    // The wire-line store follows the list.
    void FunctionListEdited() override { Window3D().FunctionListChanged(); }
    QMenu* FunctionMenu;
    QMenu* ViewMenu;
};

} // namespace curvex
