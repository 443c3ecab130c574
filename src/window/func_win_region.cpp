// The graph window's flood fills and bitmap region.

#include "window/func_win_ancestor.h"

#include "platform/prompt.h"
#include "window/window_dialogs.h"

#include <new>

namespace curvex {

void TFuncWinAncestor::AddFloodFill(int x, int y, TColor color)
{
    SetMouseMode(TMouseMode::Idle);
    try {
        // A fill that AppendFloodFill turns down leaves the modified flag and the host untouched.
        if (AppendFloodFill(FillList, Canvas(), x, y, color, FloodFillStyle)) {
            SetModified(true);
            ImageChanged();
        }
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    }
}

// The selections are cleared even when no fill is left to delete. The bitmap keeps no pixels from
// before a fill, so removing one takes a full redraw that replays the rest.
void TFuncWinAncestor::DeleteLastFloodFill()
{
    ClearSelections();
    if (FillList.empty())
        return;
    FillList.pop_back();
    RedrawGraph();
}

void TFuncWinAncestor::DeleteAllFloodFills()
{
    ClearSelections();
    if (ConfirmAndClear(FillList, "Delete All Flood Fills From This Window?"))
        RedrawGraph();
}

// Both corners start at the clamped press point, and TopLeft stays the anchor during the drag, so
// it may lie below or right of BottomRight until EndRegion stores the finished rectangle.
void TFuncWinAncestor::StartRegion(int x, int y)
{
    Host().Listener().LabelToolsReleased();
    SetMouseMode(TMouseMode::RegionDrag);
    Region.TopLeft = ClampToBitmap(QPoint(x, y), Bitmap.width(), Bitmap.height());
    Region.BottomRight = Region.TopLeft;
    // Drawn now, so that every later step erases exactly what it drew.
    DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
    ImageChanged();
}

void TFuncWinAncestor::MoveRegion(int x, int y)
{
    // NotXor drawn twice restores the pixels: with pen bits 0, a channel of 255 becomes 0 and then
    // 255 again. The old frame must therefore be erased before BottomRight changes.
    DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
    Region.BottomRight = ClampToBitmap(QPoint(x, y), Bitmap.width(), Bitmap.height());
    DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
    ImageChanged();
}

void TFuncWinAncestor::EndRegion()
{
    SetMouseMode(TMouseMode::Idle);
    const std::optional<QRect> region =
        FinishRegionDrag(Region.TopLeft, Region.BottomRight, Bitmap.width(), Bitmap.height());
    // The region is the user's to undo, though no file holds it.
    History.NoteChange();
    if (!region) {
        Region.Selected = false;
        // No region came of the drag, so the frame is erased with the corners it was last drawn
        // with, which is why they are not overwritten earlier.
        DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
        ImageChanged();
        return;
    }
    // The frame was drawn between the corners as dragged; it stays where it is.
    Region.TopLeft = region->topLeft();
    Region.BottomRight = region->bottomRight();
    Region.Selected = true;
}

void TFuncWinAncestor::EditRegionByDialog()
{
    // The dialog edits copies, so cancelling it leaves the current region as it was.
    bool hasRegion = Region.Selected;
    QPoint topLeft = Region.TopLeft, bottomRight = Region.BottomRight;
    if (!WindowDialogs().EditRegion(hasRegion, topLeft, bottomRight, Bitmap.width(), Bitmap.height()))
        return;
    SelectRegion(topLeft, bottomRight);
}

// The corners are stored as given, neither ordered nor clamped here, so the caller must pass them
// top left first and within the bitmap.
void TFuncWinAncestor::SelectRegion(QPoint topLeft, QPoint bottomRight)
{
    Host().Listener().LabelToolsReleased();
    ClearSelections();
    Region.Selected = true;
    Region.TopLeft = topLeft;
    Region.BottomRight = bottomRight;
    DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
    ImageChanged();
    History.NoteChange();
}

} // namespace curvex
