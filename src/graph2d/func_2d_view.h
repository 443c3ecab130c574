#pragma once

#include "frame/graph_window_view.h"
#include "graph2d/func_2d_win.h"

#include <functional>

namespace curvex {

// The view of a 2D Cartesian window with its "F&unction" and "&View" menus.
class TFunc2DView : public TGraphWindowView {
    Q_OBJECT
public:
    explicit TFunc2DView(QWidget* parent = nullptr);
    ~TFunc2DView() override;

    TFunc2DWin& Window2D() { return static_cast<TFunc2DWin&>(Window()); }
    QList<QMenu*> KindMenus() override { return {Function1, View1}; }

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> command);
    void EditFunctions();
    QMenu* Function1;
    QMenu* View1;
};

} // namespace curvex
