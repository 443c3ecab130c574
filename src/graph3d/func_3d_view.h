#pragma once

#include "window/graph_window_view.h"
#include "graph3d/func_3d_win.h"

#include <functional>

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
    QList<QMenu*> KindMenus() override { return {Function1, View1}; }

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> command);
    void EditFunctions();
    QMenu* Function1;
    QMenu* View1;
};

} // namespace curvex
