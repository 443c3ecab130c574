#pragma once

// What the 2D Cartesian and the polar window share: the TView2D with paging,
// zooming and centring, the label font, and the reading of their common body.

#include "graph2d/tick_label.h"
#include "graph2d/view_2d.h"
#include "window/func_win_ancestor.h"
#include "window/graph_func_obj.h"

#include <memory>

namespace curvex {

struct TView2DContent;

class TFuncWin2DBase : public TFuncWinAncestor {
public:
    ~TFuncWin2DBase() override;

    void InitNewGraph() override;
    bool IsColorInUse(TColor color) const override;

    void PageViewUp();
    void PageViewDown();
    void PageViewLeft();
    void PageViewRight();
    // F3 and F4: one zoom step; no redraw at the limits.
    void ZoomIn();
    void ZoomOut();
    // Centres the view on the origin; no redraw when it already is.
    void CenterFunctionView();
    bool ZoomAtPixel(TZoomStep step, int x, int y) override;
    bool DragView(int dx, int dy) override;
    bool CanZoomToBox() const override { return true; }
    bool ZoomToBox(QPoint a, QPoint b) override;
    std::optional<TViewState> CurrentViewState() const override;
    void ShowViewState(const TViewState& state) override;

    const TView2D& View() const { return CurrentView; }
    // For the view dialog, a test or a tool that moves the view before a redraw.
    TView2D& MutableView() { return CurrentView; }
    // The font of the tick labels.
    const TFontSpec& LabelFont() const { return AxisLabelFont; }
    TFontSpec& MutableLabelFont() { return AxisLabelFont; }
    // The boxes of the tick labels the last redraw drew, in drawing order.
    const std::vector<QRect>& TickLabelBoxes() const { return TickLabels.Boxes(); }

protected:
    virtual TColor FunctionColor(const TGraphFuncObj& object) const = 0;
    // Takes a loaded body (all but the kind's settings) and shows it unmodified.
    void TakeLoadedContent(TView2DContent& content);
    // Every redraw starts a new set; a tick label that would overlap one
    // already drawn on any axis is left out (its tick mark stays).
    void ClearTickLabels() { TickLabels.Clear(); }
    void DrawTickLabel(int x, int y, const std::string& text) { TickLabels.Draw(Canvas(), x, y, text); }

private:
    void MoveCenter(long double& center, long double by);

    TView2D CurrentView;
    TFontSpec AxisLabelFont = CreateSystemFont();
    TTickLabelSet TickLabels;
};

} // namespace curvex
