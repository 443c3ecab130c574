#include "graph2d/func_win_2d_base.h"

#include "window/status_line.h"
#include "graph2d/graph_2d_file.h"
#include "graph2d/view_2d_tools.h"
#include "navigation/zoom_2d.h"

#include <algorithm>

namespace curvex {

TFuncWin2DBase::~TFuncWin2DBase() { ClearStatusPanels(); }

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
    View = content.View;
    LabelFont = content.LabelFont;
    MutableFunctions() = std::move(content.Functions);
    AdoptLoadedOverlay(std::move(content.Labels), std::move(content.Fills), QSize(content.BmpWidth, content.BmpHeight));
}

void TFuncWin2DBase::MoveCenter(long double& center, long double by)
{
    center = std::clamp(center + by, -MaxCenterPix, MaxCenterPix);
    RedrawGraph();
}

void TFuncWin2DBase::PageViewUp() { MoveCenter(View.CenterPixY, BitmapSize().height() / 2); }

void TFuncWin2DBase::PageViewDown() { MoveCenter(View.CenterPixY, -(BitmapSize().height() / 2)); }

void TFuncWin2DBase::PageViewLeft() { MoveCenter(View.CenterPixX, -(BitmapSize().width() / 2)); }

void TFuncWin2DBase::PageViewRight() { MoveCenter(View.CenterPixX, BitmapSize().width() / 2); }

void TFuncWin2DBase::ZoomIn()
{
    if (ZoomIn2D(View.Zoom))
        RedrawGraph();
}

void TFuncWin2DBase::ZoomOut()
{
    if (ZoomOut2D(View.Zoom))
        RedrawGraph();
}

bool TFuncWin2DBase::ZoomAtPixel(TZoomStep step, int x, int y)
{
    const long double oldZoom = View.Zoom;
    if (!(step == TZoomStep::In ? ZoomIn2D(View.Zoom) : ZoomOut2D(View.Zoom)))
        return false;
    KeepPixelOnZoom(View, oldZoom, x, y, BitmapSize().width(), BitmapSize().height());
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
    if (!ZoomView2DToBox(View, a, b, BitmapSize().width(), BitmapSize().height()))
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
