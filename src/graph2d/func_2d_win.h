#pragma once

// The 2D Cartesian graph window: its view, axes, tick marks and tick labels.

#include "frame/func_win_ancestor.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"

namespace curvex {

class TFunc2DWin : public TFuncWinAncestor {
public:
    TFunc2DWin();
    ~TFunc2DWin() override;

    std::string GetGraphKindName() const override { return "2D Cartesian"; }
    std::string FormCaption() const override { return "2D Cartesian Graph Window"; }
    void InitNewGraph() override;
    bool LoadGraphData() override;
    bool SaveGraphToFile(const std::string& name) override;
    bool IsColorInUse(TColor color) const override;
    void RedrawGraph() override;
    void EditGraphSettings() override;
    void UpdateStatusLine() override;

    void PageViewUp();
    void PageViewDown();
    void PageViewLeft();
    void PageViewRight();
    // Centres the view on the origin; no redraw when it already is.
    void CenterFunctionView();
    // Resizes the bitmap, shows its middle, redraws and leaves it unmodified.
    void ApplyBitmapSize(int width, int height);

    TView2D View;
    TSettings2D Settings;
    TFontSpec LabelFont = CreateSystemFont();

private:
    void DrawAxes(const TViewMap2D& map);
    void DrawXTicks(const TViewMap2D& map, bool yAxisVisible);
    void DrawYTicks(const TViewMap2D& map, bool xAxisVisible);
    void DrawXTick(const TViewMap2D& map, long double k, long double position);
    void DrawYTick(const TViewMap2D& map, long double k, long double position);
    void MoveCenter(long double& center, long double by);
};

} // namespace curvex
