/*
 * Builds the view of a 2D Cartesian window: the shared base gets the menu entry, the change-view
 * dialog and a cast back to TFunc2DWin for analysis.
 */
#include "graph2d/func_2d_view.h"

#include "navigation/change_2d_view_dlg.h"

namespace curvex {

TFunc2DView::TFunc2DView(std::unique_ptr<TFunc2DWin> window, QWidget* parent)
    : TFuncWin2DView(
          std::move(window), {"&New 2D Function...", "EditFunctionList1"},
          [](TView2D& view, QWidget* p) { return ShowChange2DViewDlg(view, p); },
          [](const TFuncWin2DBase& w) { return AnalysisSubjectOf(static_cast<const TFunc2DWin&>(w)); }, parent)
{
}

} // namespace curvex
