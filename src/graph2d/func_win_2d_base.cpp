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
    return std::any_of(FuncList.begin(), FuncList.end(),
                       [this, color](const auto& f) { return FunctionColor(*f) == color; });
}

void TFuncWin2DBase::TakeLoadedContent(TView2DContent& content)
{
    View = content.View;
    LabelFont = content.LabelFont;
    FuncList = std::move(content.Functions);
    AdoptLoadedOverlay(std::move(content.Labels), std::move(content.Fills), content.BmpWidth, content.BmpHeight);
}

void TFuncWin2DBase::MoveCenter(long double& center, long double by)
{
    center = std::clamp(center + by, -MaxCenterPix, MaxCenterPix);
    RedrawGraph();
}

void TFuncWin2DBase::PageViewUp() { MoveCenter(View.CenterPixY, BmpHeight / 2); }

void TFuncWin2DBase::PageViewDown() { MoveCenter(View.CenterPixY, -(BmpHeight / 2)); }

void TFuncWin2DBase::PageViewLeft() { MoveCenter(View.CenterPixX, -(BmpWidth / 2)); }

void TFuncWin2DBase::PageViewRight() { MoveCenter(View.CenterPixX, BmpWidth / 2); }

void TFuncWin2DBase::ZoomIn()
{
    if (ZoomIn2D(View.Zoom, WindowSettings().ZoomIncrements2D))
        RedrawGraph();
}

void TFuncWin2DBase::ZoomOut()
{
    if (ZoomOut2D(View.Zoom, WindowSettings().ZoomIncrements2D))
        RedrawGraph();
}

bool TFuncWin2DBase::ZoomAtPixel(TZoomStep step, int x, int y)
{
    const long double oldZoom = View.Zoom;
    if (!(step == TZoomStep::In ? ZoomIn2D(View.Zoom, WindowSettings().ZoomIncrements2D) : ZoomOut2D(View.Zoom, WindowSettings().ZoomIncrements2D)))
        return false;
    KeepPixelOnZoom(View, oldZoom, x, y, BmpWidth, BmpHeight);
    RedrawGraph();
    return true;
}

bool TFuncWin2DBase::DragView(int dx, int dy)
{
    if (!DragView2D(View, dx, dy))
        return false;
    RedrawGraph();
    return true;
}

void TFuncWin2DBase::CenterFunctionView()
{
    if (View.CenterPixX == 0 && View.CenterPixY == 0)
        return;
    View.CenterPixX = 0;
    View.CenterPixY = 0;
    RedrawGraph();
}

bool TFuncWin2DBase::ZoomToBox(QPoint a, QPoint b)
{
    if (!ZoomView2DToBox(View, a, b, BmpWidth, BmpHeight))
        return false;
    RedrawGraph();
    return true;
}

std::optional<TViewState> TFuncWin2DBase::CurrentViewState() const { return ViewState2D(View); }

void TFuncWin2DBase::ShowViewState(const TViewState& state)
{
    View = View2DFromState(state);
    RedrawGraph();
}

} // namespace curvex
