#pragma once

// The 2D Cartesian graph window: its view, axes, tick marks and tick labels.

#include "frame/func_win_ancestor.h"
#include "frame/window_kind.h"
#include "graph2d/func_2d_obj.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"

namespace curvex {

class TFunc2DWin : public TFuncWinAncestor {
public:
    TFunc2DWin();
    ~TFunc2DWin() override;

    std::string GetGraphKindName() const override;
    std::string FormCaption() const override;
    void InitNewGraph() override;
    bool LoadGraphData(TGraphFileReader& file) override;
    bool SaveGraphToFile(const std::string& name) override;
    bool IsColorInUse(TColor color) const override;
    void RedrawGraph() override;
    void EditGraphSettings() override;
    void UpdateStatusLine() override;
    bool ZoomAtPixel(TZoomStep step, int x, int y) override;
    bool DragView(int dx, int dy) override;

    void PageViewUp();
    void PageViewDown();
    void PageViewLeft();
    void PageViewRight();
    // F3 and F4: one zoom step; no redraw at the limits.
    void ZoomIn();
    void ZoomOut();
    // Centres the view on the origin; no redraw when it already is.
    void CenterFunctionView();
    TFunc2DObj& Function(std::size_t index) const { return static_cast<TFunc2DObj&>(*FuncList.at(index)); }

    TView2D View;
    TSettings2D Settings;
    TFontSpec LabelFont = CreateSystemFont();

protected:
    std::unique_ptr<TGraphFuncObj> CreateFunction() const override;

private:
    void DrawAxes(const TViewMap2D& map);
    void DrawXTicks(const TViewMap2D& map, bool yAxisVisible);
    void DrawYTicks(const TViewMap2D& map, bool xAxisVisible);
    void DrawXTick(const TViewMap2D& map, long double k, long double position);
    void DrawYTick(const TViewMap2D& map, long double k, long double position);
    void MoveCenter(long double& center, long double by);
};

// The 2D Cartesian kind: file kind code 1.
const TWindowKindEntry& Cartesian2DKind();

} // namespace curvex
