#pragma once

// The 3D Cartesian graph window: surfaces and rotated curves drawn as
// wireframes under three rotation angles, with axis lines and their labels.

#include "graph3d/graph_3d_func_obj.h"
#include "graph3d/line_obj.h"
#include "graph3d/settings_3d.h"
#include "graph3d/view_3d.h"
#include "window/func_win_ancestor.h"
#include "window/graph_func_obj.h"
#include "window/window_kind.h"

#include <memory>

namespace curvex {

enum class TAxis3D { X = 0, Y = 1, Z = 2 };

class TFunc3DWin : public TFuncWinAncestor {
public:
    TFunc3DWin();
    ~TFunc3DWin() override;

    std::string GetGraphKindName() const override;
    std::string FormCaption() const override;
    const TWindowKindEntry& KindEntry() const override;
    void InitNewGraph() override;
    // Rebuilds the store from the functions read; the window is left unmodified.
    bool LoadGraphData(TGraphFileReader& file) override;
    bool IsColorInUse(TColor color) const override;
    void RedrawGraph() override;
    void EditGraphSettings() override;
    void UpdateStatusLine() override;

    // "New 2D Rotation" and "New 3D Function": the add dialog for a new object.
    void NewRotation();
    void NewSurface();
    // Appends an object that holds its definition, generates its wireframe
    // and redraws, as the add dialog's OK does; false at the limit.
    bool AppendFunction(std::unique_ptr<TGraph3DFuncObj> object);
    // After the function list editor changed, deleted or moved anything.
    void FunctionListChanged();
    // F3 and F4: one zoom step; no redraw at the limits.
    void ZoomIn();
    void ZoomOut();
    // Ctrl+wheel: one zoom step about the bitmap centre, where the 3D picture
    // always sits; false at the limits.
    bool ZoomAtPixel(TZoomStep step, int x, int y) override;
    // Middle-drag: turns the view so that the +Z end follows the pointer,
    // DragDegreesPerPixel3D about the Y axis per pixel across and about the X
    // axis per pixel down; false for no move.
    bool DragView(int dx, int dy) override;
    // A left drag with no tool: the settings' rotation amount per 10 pixels, about the Y
    // axis across and about the X axis down, turning as the middle drag does.
    bool CanRotateByDrag() const override { return true; }
    void RotateBySteps(int aboutVertical, int aboutHorizontal) override;
    std::optional<TViewState> CurrentViewState() const override;
    void ShowViewState(const TViewState& state) override;
    // F5 to F10: the settings' rotation amount more (sign 1) or less (-1) about axis.
    void Rotate(TAxis3D axis, int sign);
    // All angles to 0; nothing at all when they already are.
    void RotateAllAxisToZero();
    TGraph3DFuncObj& Function(std::size_t index) const { return static_cast<TGraph3DFuncObj&>(*Functions().at(index)); }

    const TView3D& View() const { return CurrentView; }
    // For the view dialog, a test or a tool that turns the view before a redraw.
    TView3D& MutableView() { return CurrentView; }
    const TSettings3D& Settings() const { return GraphSettings; }
    TSettings3D& MutableSettings() { return GraphSettings; }
    // The font of the axis labels.
    const TFontSpec& LabelFont() const { return AxisLabelFont; }
    TFontSpec& MutableLabelFont() { return AxisLabelFont; }
    // The wireframe of every function; Functions() holds TGraph3DFuncObj,
    // the position is the store's function index.
    const TLineObj& WireStore() const { return Wireframe; }
    TLineObj& MutableWireStore() { return Wireframe; }

protected:
    void WriteGraphBody(TGraphFileWriter& file) const override;

private:
    void AddNew(std::unique_ptr<TGraph3DFuncObj> object);
    void RebuildWireframe();
    void Draw3DGraph();

    TView3D CurrentView;
    TSettings3D GraphSettings;
    TFontSpec AxisLabelFont = CreateSystemFont();
    TLineObj Wireframe;
};

// The kind's entry in the window-kind registry.
const TWindowKindEntry& Cartesian3DKind();

// The rotation of view: each angle's cosine and sine times 65536, truncated.
TViewTrig ViewTrig3D(const TView3D& view);

// One rotate step: angle +- amount, then back within (-360, 360).
void StepAngle3D(long double& angle, long double amount, int sign);

inline constexpr long double DragDegreesPerPixel3D = 0.5L;

} // namespace curvex
