// The graph window's flood fills and bitmap region.

#include "window/func_win_ancestor.h"

#include "window/window_dialogs.h"
#include "platform/prompt.h"

#include <new>

namespace curvex {

void TFuncWinAncestor::AddFloodFill(int x, int y, TColor color)
{
    MouseMode = TMouseMode::Idle;
    try {
        if (AppendFloodFill(FloodFillList, Canvas(), x, y, color, FloodFillStyle)) {
            Modified = true;
            ImageChanged();
        }
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    }
}

void TFuncWinAncestor::DeleteLastFloodFill()
{
    ClearSelections();
    if (FloodFillList.empty())
        return;
    FloodFillList.pop_back();
    RedrawGraph();
}

void TFuncWinAncestor::DeleteAllFloodFills()
{
    ClearSelections();
    if (ConfirmAndClear(FloodFillList, "Delete All Flood Fills From This Window?"))
        RedrawGraph();
}

void TFuncWinAncestor::StartRegion(int x, int y)
{
    Host().Listener().LabelToolsReleased();
    MouseMode = TMouseMode::RegionDrag;
    RegionTopLeft = ClampToBitmap(QPoint(x, y), BmpWidth, BmpHeight);
    RegionBottomRight = RegionTopLeft;
    // Drawn now, so that every later step erases exactly what it drew.
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

void TFuncWinAncestor::MoveRegion(int x, int y)
{
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    RegionBottomRight = ClampToBitmap(QPoint(x, y), BmpWidth, BmpHeight);
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

void TFuncWinAncestor::EndRegion()
{
    MouseMode = TMouseMode::Idle;
    const std::optional<QRect> region = FinishRegionDrag(RegionTopLeft, RegionBottomRight, BmpWidth, BmpHeight);
    if (!region) {
        RegionSelected = false;
        DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
        ImageChanged();
        return;
    }
    // The frame was drawn between the corners as dragged; it stays where it is.
    RegionTopLeft = region->topLeft();
    RegionBottomRight = region->bottomRight();
    RegionSelected = true;
}

void TFuncWinAncestor::EditRegionByDialog()
{
    bool hasRegion = RegionSelected;
    QPoint topLeft = RegionTopLeft, bottomRight = RegionBottomRight;
    if (!WindowDialogs().EditRegion(hasRegion, topLeft, bottomRight, BmpWidth, BmpHeight))
        return;
    Host().Listener().LabelToolsReleased();
    ClearSelections();
    RegionSelected = true;
    RegionTopLeft = topLeft;
    RegionBottomRight = bottomRight;
    DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    ImageChanged();
}

} // namespace curvex
