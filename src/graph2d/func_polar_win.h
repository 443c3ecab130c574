#pragma once

// The polar graph window: axis lines from the origin at listed angles, tick
// dashes or circles with their labels, and the curves r = f(theta).

#include "graph2d/func_win_2d_base.h"
#include "graph2d/polar_func_obj.h"
#include "graph2d/settings_polar.h"
#include "window/window_kind.h"

#include <array>

namespace curvex {

// Direction of (x, y) from the origin in degrees, 0 <= angle < 360; the origin gives 0.
long double PointAngle(long double x, long double y);
// Distance of (x, y) from the origin.
long double Dist(long double x, long double y);

// The part of one axis ray inside the view, in scaled units.
struct TAxisSegment {
    bool Visible = false;
    long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    long double Theta = 0; // radians
};

class TFuncPolarWin : public TFuncWin2DBase {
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

    TPolarFuncObj& Function(std::size_t index) const { return static_cast<TPolarFuncObj&>(*Functions().at(index)); }
    // The axis segments of the last redraw, one per listed angle.
    const TAxisSegment& AxisSegment(int index) const { return Segments.at(static_cast<std::size_t>(index)); }

    const TSettingsPolar& Settings() const { return GraphSettings; }
    // For a test or a tool that changes the settings before a redraw.
    TSettingsPolar& MutableSettings() { return GraphSettings; }

protected:
    void WriteGraphBody(TGraphFileWriter& file) const override;
    std::unique_ptr<TGraphFuncObj> CreateFunction() const override;
    TColor FunctionColor(const TGraphFuncObj& object) const override
    {
        return static_cast<const TPolarFuncObj&>(object).Settings().Color;
    }

private:
    struct TGrid;
    void ComputeAxisSegments(const TGrid& grid);
    void DrawAxisLines(const TGrid& grid);
    void DrawCircleTicks(const TGrid& grid);
    void DrawCircle(const TGrid& grid, long double r, bool arcOnly);
    void DrawArc(const TGrid& grid, long double r);
    void DrawCircleLabels(const TGrid& grid, long double k, long double r);
    void DrawDashTicks(const TGrid& grid);
    void DrawDash(const TGrid& grid, const TAxisSegment& segment, long double k, long double r);

    TSettingsPolar GraphSettings;
    std::array<TAxisSegment, MaxPolarAxes> Segments;
};

// The polar kind: file kind code 2.
const TWindowKindEntry& PolarKind();

} // namespace curvex
