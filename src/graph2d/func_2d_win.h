#pragma once

// The 2D Cartesian graph window: its view, axes, tick marks and tick labels.

#include "graph2d/func_2d_obj.h"
#include "graph2d/func_win_2d_base.h"
#include "graph2d/settings_2d.h"
#include "window/window_kind.h"

namespace curvex {

class TFunc2DWin : public TFuncWin2DBase {
public:
    std::string GetGraphKindName() const override;
    std::string FormCaption() const override;
    const TWindowKindEntry& KindEntry() const override;
    bool LoadGraphData(TGraphFileReader& file) override;
    void RedrawGraph() override;
    void EditGraphSettings() override;
    void UpdateStatusLine() override;
    bool CanTrace() const override { return true; }
    TTraceSample TraceCurve(std::size_t index, QPoint pointer, int steps) const override;
    int ClampTraceSteps(QPoint pointer, int steps) const override;

    TFunc2DObj& Function(std::size_t index) const { return static_cast<TFunc2DObj&>(*Functions().at(index)); }

    const TSettings2D& Settings() const { return GraphSettings; }
    // For a test or a tool that changes the settings before a redraw.
    TSettings2D& MutableSettings() { return GraphSettings; }

protected:
    void WriteGraphBody(TGraphFileWriter& file) const override;
    std::unique_ptr<TGraphFuncObj> CreateFunction() const override;
    TColor FunctionColor(const TGraphFuncObj& object) const override
    {
        return static_cast<const TFunc2DObj&>(object).Settings().Color;
    }

private:
    void DrawAxes(const TViewMap2D& map);
    void DrawXTicks(const TViewMap2D& map, bool yAxisVisible);
    void DrawYTicks(const TViewMap2D& map, bool xAxisVisible);
    // The tick index k gives the label, position the place in pixels from the origin.
    void DrawXTick(const TViewMap2D& map, long double k, long double position);
    void DrawYTick(const TViewMap2D& map, long double k, long double position);

    TSettings2D GraphSettings;
};

// The 2D Cartesian kind: file kind code 1.
const TWindowKindEntry& Cartesian2DKind();

} // namespace curvex
