#include "graph2d/func_win_2d_base.h"

#include "frame/status_line.h"
#include "navigation/zoom_2d.h"
#include "persist/graph_2d_file.h"
#include "platform/prompt.h"

#include <algorithm>

namespace curvex {

TFuncWin2DBase::~TFuncWin2DBase() { ClearStatusPanels(); }

void TFuncWin2DBase::InitNewGraph() { ApplyBitmapSize(1000, 1000); }

bool TFuncWin2DBase::IsColorInUse(TColor color) const
{
    if (TFuncWinAncestor::IsColorInUse(color))
        return true;
    return std::any_of(FuncList.begin(), FuncList.end(),
                       [this, color](const auto& f) { return FunctionColor(*f) == color; });
}

void TFuncWin2DBase::NewFunction()
{
    if (FuncList.size() >= MaxFunctions) {
        ShowError("This Window Can Not Accept More Than 50 Functions");
        return;
    }
    std::unique_ptr<TGraphFuncObj> object = CreateFunction();
    if (!object->RunAddDialog(PickFunctionColor(static_cast<int>(FuncList.size()))))
        return;
    FuncList.push_back(std::move(object));
    RedrawGraph();
}

bool TFuncWin2DBase::AddFunction(std::unique_ptr<TGraphFuncObj> object)
{
    if (FuncList.size() >= MaxFunctions)
        return false;
    FuncList.push_back(std::move(object));
    return true;
}

void TFuncWin2DBase::ApplyBitmapSize(int width, int height)
{
    SetBitmapSize(width, height);
    CenterBitmap();
    RedrawGraph();
    Modified = false;
}

void TFuncWin2DBase::TakeLoadedContent(TView2DContent& content)
{
    View = content.View;
    LabelFont = content.LabelFont;
    FuncList = std::move(content.Functions);
    LabelList = std::move(content.Labels);
    FloodFillList = std::move(content.Fills);
    // Text boxes follow the fonts of this machine and stay on the bitmap.
    for (auto& label : LabelList) {
        if (label->LabelTypeCode() != LabelCodeText)
            continue;
        auto& text = static_cast<TDrawText&>(*label);
        text.MeasureBox(Canvas());
        text.ForceTextToStayOnBmp(content.BmpHeight, content.BmpWidth);
    }
    ApplyBitmapSize(content.BmpWidth, content.BmpHeight);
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
    if (ZoomIn2D(View.Zoom))
        RedrawGraph();
}

void TFuncWin2DBase::ZoomOut()
{
    if (ZoomOut2D(View.Zoom))
        RedrawGraph();
}

void TFuncWin2DBase::CenterFunctionView()
{
    if (View.CenterPixX == 0 && View.CenterPixY == 0)
        return;
    View.CenterPixX = 0;
    View.CenterPixY = 0;
    RedrawGraph();
}

} // namespace curvex
