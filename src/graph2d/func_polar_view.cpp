/*
 * Sets up a polar window's view through the shared base; the analysis callback can cast to
 * TFuncPolarWin because the constructor accepts no other window type.
 */
#include "graph2d/func_polar_view.h"

#include "navigation/change_polar_view_dlg.h"

namespace curvex {

TFuncPolarView::TFuncPolarView(std::unique_ptr<TFuncPolarWin> window, QWidget* parent)
    : TFuncWin2DView(
          std::move(window), {"&New Polar Function...", "EditFuncList1"},
          [](TView2D& view, QWidget* p) { return ShowChangePolarViewDlg(view, p); },
          [](const TFuncWin2DBase& w) { return AnalysisSubjectOf(static_cast<const TFuncPolarWin&>(w)); }, parent)
{
}

} // namespace curvex
