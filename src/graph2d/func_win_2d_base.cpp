/*
 * Keeps the view that the 2D windows share and carries out paging, zooming, dragging and centring
 * on it. Each command changes CurrentView in place and then redraws. The zoom, drag and box
 * commands leave the arithmetic to helpers and skip the redraw when those return false, while
 * paging redraws each time.
 */
#include "graph2d/func_win_2d_base.h"

#include "graph2d/graph_2d_file.h"
#include "graph2d/view_2d_tools.h"
#include "navigation/zoom_2d.h"

#include <algorithm>

namespace curvex {

TFuncWin2DBase::~TFuncWin2DBase() = default;

void TFuncWin2DBase::InitNewGraph() { ApplyBitmapSize(1000, 1000); }

bool TFuncWin2DBase::IsColorInUse(TColor color) const
{
    if (TFuncWinAncestor::IsColorInUse(color))
        return true;
    return std::any_of(Functions().begin(), Functions().end(),
                       [this, color](const auto& f) { return FunctionColor(*f) == color; });
}

void TFuncWin2DBase::TakeLoadedContent(TView2DContent& content)
{
    CurrentView = content.View;
    AxisLabelFont = content.LabelFont;
    MutableFunctions() = std::move(content.Functions);
    // View, font and functions are already in place when the overlay and bitmap size are handed
    // over. The lists are moved, so the caller must not use content's lists afterwards.
    AdoptLoadedOverlay(std::move(content.Labels), std::move(content.Fills), content.BitmapSize);
}

void TFuncWin2DBase::MoveCenter(long double& center, long double by)
{
    // center refers to a field of CurrentView, so the redraw sees the new value. At the limit the
    // clamp holds the centre where it is.
    center = std::clamp(center + by, -MaxCenterPix, MaxCenterPix);
    RedrawGraph();
}

void TFuncWin2DBase::PageViewUp() { MoveCenter(CurrentView.CenterPixY, BitmapSize().height() / 2); }

// The halving is in whole pixels: a height of 501 moves by 250 both ways, so Up and Down cancel
// unless the clamp cut one short.
void TFuncWin2DBase::PageViewDown() { MoveCenter(CurrentView.CenterPixY, -(BitmapSize().height() / 2)); }

void TFuncWin2DBase::PageViewLeft() { MoveCenter(CurrentView.CenterPixX, -(BitmapSize().width() / 2)); }

void TFuncWin2DBase::PageViewRight() { MoveCenter(CurrentView.CenterPixX, BitmapSize().width() / 2); }

void TFuncWin2DBase::ZoomIn()
{
    if (ZoomIn2D(CurrentView.Zoom, WindowSettings().ZoomIncrements2D))
        RedrawGraph();
}

void TFuncWin2DBase::ZoomOut()
{
    if (ZoomOut2D(CurrentView.Zoom, WindowSettings().ZoomIncrements2D))
        RedrawGraph();
}

bool TFuncWin2DBase::ZoomAtPixel(TZoomStep step, int x, int y)
{
    // Saved first, because the zoom step overwrites CurrentView.Zoom and KeepPixelOnZoom needs the
    // zoom from before it.
    const long double oldZoom = CurrentView.Zoom;
    const TZoomIncrements2D& increments = WindowSettings().ZoomIncrements2D;
    if (!(step == TZoomStep::In ? ZoomIn2D(CurrentView.Zoom, increments) : ZoomOut2D(CurrentView.Zoom, increments)))
        return false;
    KeepPixelOnZoom(CurrentView, oldZoom, x, y, BitmapSize().width(), BitmapSize().height());
    RedrawGraph();
    return true;
}

bool TFuncWin2DBase::DragView(int dx, int dy)
{
    if (!DragView2D(CurrentView, dx, dy))
        return false;
    RedrawGraph();
    return true;
}

void TFuncWin2DBase::CenterFunctionView()
{
    if (CurrentView.CenterPixX == 0 && CurrentView.CenterPixY == 0)
        return;
    CurrentView.CenterPixX = 0;
    CurrentView.CenterPixY = 0;
    RedrawGraph();
}

bool TFuncWin2DBase::ZoomToBox(QPoint a, QPoint b)
{
    if (!ZoomView2DToBox(CurrentView, a, b, BitmapSize().width(), BitmapSize().height()))
        return false;
    RedrawGraph();
    return true;
}

std::optional<TViewState> TFuncWin2DBase::CurrentViewState() const { return ViewState2D(CurrentView); }

void TFuncWin2DBase::ShowViewState(const TViewState& state)
{
    CurrentView = View2DFromState(state);
    RedrawGraph();
}

} // namespace curvex
