/*
 * Runs the tools laid over a drawn graph: tracing a curve, the zoom box, turning by a drag,
 * stepping through earlier views and fitting the bitmap. Their state is kept in Tools. The trace
 * marker and the zoom box are not drawn into Bitmap; ShownImage paints them onto a copy, and each
 * change reports the old and new areas through OverlayChanged. A gesture in progress holds
 * GestureDepth above zero, and the view is recorded when the outermost one ends.
 */
#include "window/func_win_ancestor.h"

#include "window/status_line.h"

#include <algorithm>

namespace curvex {
namespace {

constexpr int MinFitSide = 20;
constexpr int MaxFitSide = 2000;

} // namespace

void TFuncWinAncestor::ShowStatus()
{
    // Comes first so that, while a curve is traced, the sample text is the last one sent to the
    // mouse panel.
    UpdateStatusLine();
    if (TracedCurve())
        Host().Listener().StatusChanged(StatusPanelMouse, Tools.Sample.Text);
}

void TFuncWinAncestor::OverlayChanged(const QRect& rect) { Host().ImageChanged(rect & Bitmap.rect()); }

bool TFuncWinAncestor::HasOverlay() const
{
    return MouseMode() == TMouseMode::ZoomBox || (TracedCurve() && Tools.Sample.Defined);
}

QImage TFuncWinAncestor::ShownImage(const QRect& area) const
{
    const QRect part = area & Bitmap.rect();
    // With nothing to overlay, the QImage returned shares its pixels with Bitmap, so a full
    // repaint copies none.
    if (part == Bitmap.rect() && !HasOverlay())
        return Bitmap;
    QImage shown = Bitmap.copy(part);
    if (!HasOverlay() || shown.isNull())
        return shown;
    TCanvas canvas(shown);
    // Marker and box are kept in bitmap pixels while the canvas starts at the copied part: a
    // marker at (150, 90) in a part starting at (100, 50) is drawn at (50, 40).
    const QPoint origin = part.topLeft();
    if (TracedCurve() && Tools.Sample.Defined)
        DrawTraceMarker(canvas, Tools.Sample.Marker - origin);
    if (MouseMode() == TMouseMode::ZoomBox)
        DrawZoomBoxFrame(canvas, Tools.BoxStart - origin, Tools.BoxEnd - origin);
    return shown;
}

// Trace

void TFuncWinAncestor::SetTrace(bool on)
{
    // Turning off is accepted even when CanTrace() is false; turning on is not.
    if (on == Tools.TraceOn || (on && !CanTrace()))
        return;
    Tools.TraceOn = on;
    // A negative LastMouse means there is no pointer position yet. The trace is then on without a
    // curve until TraceAtPointer supplies one.
    if (on && LastMouse.x() >= 0 && LastMouse.y() >= 0 && MouseMode() == TMouseMode::Idle) {
        Tools.TracePointer = LastMouse;
        Tools.TraceSteps = 0;
        Tools.TraceHasPointer = true;
        UpdateTrace(true);
    } else if (!on) {
        HideTrace();
    }
    ShowStatus();
    Host().ViewToolsChanged();
}

std::optional<std::size_t> TFuncWinAncestor::TracedCurve() const
{
    if (!Tools.TraceOn || !Tools.TraceHasPointer)
        return std::nullopt;
    // Can still be empty with a pointer present, when no curve is in range there.
    return Tools.TraceIndex;
}

void TFuncWinAncestor::HideTrace()
{
    // Both values are read before the reset below, which loses the marker's place. TraceOn stays
    // as it is, so the next idle mouse move brings the marker back.
    const bool shown = TracedCurve().has_value();
    const QRect old = TraceMarkerRect(Tools.Sample.Marker);
    Tools.TraceHasPointer = false;
    Tools.TraceIndex.reset();
    Tools.Sample = {};
    if (shown)
        OverlayChanged(old);
}

void TFuncWinAncestor::TraceAtPointer(const TToolState& tools, int x, int y)
{
    if (!Tools.TraceOn)
        return;
    if (tools.Tool != TLabelTool::Off || tools.RegionSelect || MouseMode() != TMouseMode::Idle) {
        HideTrace();
        return;
    }
    Tools.TracePointer = QPoint(x, y);
    // Steps made with the arrow keys count from the pointer, so a new pointer position starts
    // again at zero.
    Tools.TraceSteps = 0;
    Tools.TraceHasPointer = true;
    UpdateTrace(true);
}

// The curve nearest the pointer among those defined there; where none is, the
// traced one if it is still drawn there, else the first that is.
void TFuncWinAncestor::UpdateTrace(bool pick)
{
    if (!Tools.TraceOn || !Tools.TraceHasPointer)
        return;
    const QRect old = TracedCurve() && Tools.Sample.Defined ? TraceMarkerRect(Tools.Sample.Marker) : QRect();
    Tools.TraceSteps = ClampTraceSteps(Tools.TracePointer, Tools.TraceSteps);
    const std::size_t count = FunctionList.size();
    // The index may come from a longer function list, so it is checked against the present count
    // before use.
    std::optional<std::size_t> chosen = Tools.TraceIndex;
    if (chosen && *chosen >= count)
        chosen.reset();
    TTraceSample sample;
    if (chosen)
        sample = TraceCurve(*chosen, Tools.TracePointer, Tools.TraceSteps);
    // Without pick, a traced curve that is still in range is kept even if another is nearer or it
    // is undefined here; this lets the arrow keys cross a gap without changing curves.
    if (pick || !chosen || !sample.InRange) {
        std::optional<std::size_t> nearest, firstInRange;
        TTraceSample nearestSample, firstSample;
        for (std::size_t i = 0; i < count; ++i) {
            const TTraceSample s = TraceCurve(i, Tools.TracePointer, Tools.TraceSteps);
            if (!s.InRange)
                continue;
            if (!firstInRange) {
                firstInRange = i;
                firstSample = s;
            }
            // The strict comparison gives ties to the earlier curve. If curve 1 is in range but
            // undefined and curves 2 and 3 are both at distance 5, nearest is 2 and firstInRange
            // is 1.
            if (s.Defined && (!nearest || s.Distance < nearestSample.Distance)) {
                nearest = i;
                nearestSample = s;
            }
        }
        if (nearest) {
            chosen = nearest;
            sample = nearestSample;
        } else if (!chosen || !sample.InRange) {
            // Both are blank when no curve is in range, which ends the tracing of a curve but
            // leaves the pointer set.
            chosen = firstInRange;
            sample = firstSample;
        }
    }
    Tools.TraceIndex = chosen;
    Tools.Sample = chosen ? sample : TTraceSample{};
    OverlayChanged(old);
    if (TracedCurve() && Tools.Sample.Defined)
        OverlayChanged(TraceMarkerRect(Tools.Sample.Marker));
}

bool TFuncWinAncestor::TraceKey(TTraceKey key)
{
    // False tells the view that the key was not used, so it goes on to its ordinary handling.
    if (!TracedCurve())
        return false;
    if (key == TTraceKey::Left || key == TTraceKey::Right) {
        // The count may run past the end here; UpdateTrace clamps it.
        Tools.TraceSteps += key == TTraceKey::Left ? -1 : 1;
        UpdateTrace(false);
        ShowStatus();
        return true;
    }
    // Up and Down step through the curves drawn here, in list order.
    const std::size_t count = FunctionList.size();
    std::size_t index = *Tools.TraceIndex;
    for (std::size_t n = 1; n < count; ++n) {
        // Adding count keeps the unsigned sum from going below zero. With 4 curves and index 1,
        // Down tries 2, 3, 0 and Up tries 0, 3, 2.
        const std::size_t next = key == TTraceKey::Down ? (index + n) % count : (index + count - n) % count;
        if (TraceCurve(next, Tools.TracePointer, Tools.TraceSteps).InRange) {
            Tools.TraceIndex = next;
            break;
        }
    }
    UpdateTrace(false);
    ShowStatus();
    return true;
}

// Zoom box

void TFuncWinAncestor::ArmZoomBox(bool armed)
{
    // A request to arm where no box zoom is possible acts as a request to disarm.
    armed = armed && CanZoomToBox();
    if (armed == Tools.BoxArmed)
        return;
    Tools.BoxArmed = armed;
    Host().ViewToolsChanged();
}

// Ctrl+left, or any press while the zoom box is armed.
bool TFuncWinAncestor::StartZoomBox(unsigned shift, int x, int y)
{
    // The comparison is exact: Ctrl+Shift+left does not start a box unless it is armed.
    if (!CanZoomToBox() || !(Tools.BoxArmed || shift == (ssCtrl | ssLeft)))
        return false;
    ClearSelections();
    HideTrace();
    SetMouseMode(TMouseMode::ZoomBox);
    Tools.BoxStart = Tools.BoxEnd = QPoint(x, y);
    OverlayChanged(ZoomBoxRect(Tools.BoxStart, Tools.BoxEnd));
    return true;
}

void TFuncWinAncestor::MoveZoomBox(int x, int y)
{
    // Taken before BoxEnd moves, so that the union also covers the frame to be wiped.
    const QRect old = ZoomBoxRect(Tools.BoxStart, Tools.BoxEnd);
    Tools.BoxEnd = QPoint(x, y);
    OverlayChanged(old | ZoomBoxRect(Tools.BoxStart, Tools.BoxEnd));
}

void TFuncWinAncestor::EndZoomBox(int x, int y)
{
    Tools.BoxEnd = QPoint(x, y);
    const QRect box = ZoomBoxRect(Tools.BoxStart, Tools.BoxEnd);
    SetMouseMode(TMouseMode::Idle);
    Tools.BoxArmed = false;
    // The mode is already Idle, so the frame is no longer painted; if no zoom follows, its area
    // must still be repainted.
    if (!ZoomToBox(Tools.BoxStart, Tools.BoxEnd))
        OverlayChanged(box);
    Host().ViewToolsChanged();
}

void TFuncWinAncestor::CancelZoomBox()
{
    SetMouseMode(TMouseMode::Idle);
    Tools.BoxArmed = false;
    OverlayChanged(ZoomBoxRect(Tools.BoxStart, Tools.BoxEnd));
    Host().ViewToolsChanged();
}

// Turning by a drag

void TFuncWinAncestor::RotateDrag(int x, int y)
{
    constexpr int PixelsPerStep = 10;
    // Division drops the remainder and RotateFrom advances by whole steps, so slow drags add up. A
    // move of 27 pixels gives 2 steps and leaves 7 towards the next.
    const int aboutVertical = (x - Tools.RotateFrom.x()) / PixelsPerStep;
    const int aboutHorizontal = (y - Tools.RotateFrom.y()) / PixelsPerStep;
    if (aboutVertical == 0 && aboutHorizontal == 0)
        return;
    Tools.RotateFrom += QPoint(aboutVertical, aboutHorizontal) * PixelsPerStep;
    RotateBySteps(aboutVertical, aboutHorizontal);
}

void TFuncWinAncestor::EndRotateDrag()
{
    // Without this check a stray call would close a gesture that something else had opened.
    if (!Tools.RotateDragging)
        return;
    Tools.RotateDragging = false;
    EndViewGesture();
}

// View history

void TFuncWinAncestor::RecordView()
{
    if (Tools.GestureDepth > 0)
        return;
    if (const std::optional<TViewState> state = CurrentViewState())
        Tools.History.Record(*state);
}

void TFuncWinAncestor::EndViewGesture()
{
    // The depth must reach zero before RecordView, which ignores calls made during a gesture. A
    // drag of many small moves thus leaves one entry.
    if (Tools.GestureDepth > 0 && --Tools.GestureDepth == 0) {
        RecordView();
        Host().ViewToolsChanged();
        History.Resume();
    }
}

bool TFuncWinAncestor::PreviousView()
{
    const std::optional<TViewState> state = Tools.History.Back();
    if (state)
        ShowViewState(*state);
    Host().ViewToolsChanged();
    return state.has_value();
}

bool TFuncWinAncestor::NextView()
{
    const std::optional<TViewState> state = Tools.History.Forward();
    if (state)
        ShowViewState(*state);
    Host().ViewToolsChanged();
    return state.has_value();
}

// Fitting the bitmap

void TFuncWinAncestor::FitBitmapToWindow()
{
    const QSize client = Host().AvailableClientSize();
    // A client area of 2600 by 15 gives a bitmap of 2000 by 20.
    const int width = std::clamp(client.width(), MinFitSide, MaxFitSide);
    const int height = std::clamp(client.height(), MinFitSide, MaxFitSide);
    if (width == Bitmap.width() && height == Bitmap.height())
        return;
    ClearSelections();
    ResizeBitmap(width, height);
}

} // namespace curvex
