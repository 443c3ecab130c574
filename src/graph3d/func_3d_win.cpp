/*
 * Owns one window's function list, view angles and zoom, settings and the wire store generated
 * from the list. A change to the functions goes through the store first, by appending one
 * function's segments or rebuilding them all, and then redraws. A change to the view leaves the
 * store's segments alone and only redraws, which projects the same points under new angles or
 * zoom. Segments are tagged with the position of their function in the list, so list and store
 * have to change together. The kind entry at the top describes this window to the registry.
 */
#include "graph3d/func_3d_win.h"

#include "graph3d/c3d_func_obj.h"
#include "graph3d/dialogs_3d.h"
#include "graph3d/graph_3d_file.h"
#include "graph3d/render_3d.h"
#include "graph3d/rot_func_obj.h"
#include "graph3d/status_3d.h"
#include "navigation/zoom_2d.h"
#include "window/status_line.h"

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

constexpr long double DegreesToRadians = 0.017453292519943295769L;

// The axis buffers are shared by every 3D window: drawing never runs in two at once.
TRenderer3D& Renderer()
{
    static TRenderer3D renderer;
    return renderer;
}

// Converts to fixed point with 16 fraction bits, the form the store's integer products expect: cos
// 60 = 0.5 becomes 32768 and cos 0 becomes 65536. Truncation also turns the tiny remainder that
// cos 90 leaves into an exact 0.
std::int32_t Scaled(long double v) { return static_cast<std::int32_t>(std::trunc(v * 65536.0L)); }

} // namespace

TViewTrig ViewTrig3D(const TView3D& view)
{
    const long double x = view.AngleX * DegreesToRadians;
    const long double y = view.AngleY * DegreesToRadians;
    const long double z = view.AngleZ * DegreesToRadians;
    TViewTrig trig;
    trig.CosX = Scaled(std::cos(x));
    trig.CosY = Scaled(std::cos(y));
    trig.CosZ = Scaled(std::cos(z));
    trig.SinX = Scaled(std::sin(x));
    trig.SinY = Scaled(std::sin(y));
    trig.SinZ = Scaled(std::sin(z));
    return trig;
}

void StepAngle3D(long double& angle, long double amount, int sign)
{
    // One correction of a full turn is enough only while angle starts within (-360, 360) and
    // amount is no larger than 360. For example 350 + 15 = 365 becomes 5, and -350 - 15 = -365
    // becomes -5; exactly 360 becomes 0.
    angle += sign * amount;
    if (angle >= 360)
        angle -= 360;
    if (angle <= -360)
        angle += 360;
}

const TWindowKindEntry& Cartesian3DKind()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const TWindowKindEntry entry{
        .Code = 3,
        .KindName = "3D Cartesian",
        .Caption = "3D Cartesian Graph Window",
        .NewItemName = "New3DCartisian1",
        .NewItemCaption = "New &3D Cartesian",
        .NewWindow = [] { return std::make_unique<TFunc3DWin>(); },
        .Key = "3d",
        .NewCurve = {},
        .StatusForms = StatusForms3D(),
        .NewItemHelpContext = 6010,
    };
    return entry;
}

TFunc3DWin::TFunc3DWin() = default;

TFunc3DWin::~TFunc3DWin() = default;

std::string TFunc3DWin::GetGraphKindName() const { return Cartesian3DKind().KindName; }

std::string TFunc3DWin::FormCaption() const { return Cartesian3DKind().Caption; }

const TWindowKindEntry& TFunc3DWin::KindEntry() const { return Cartesian3DKind(); }

void TFunc3DWin::InitNewGraph() { ApplyBitmapSize(1000, 1000); }

bool TFunc3DWin::LoadGraphData(TGraphFileReader& file)
{
    // Everything is read into a local first, so a failed load leaves the window's view, settings
    // and functions as they were.
    TGraph3DData data;
    if (!Load3DGraphData(file, data))
        return false;
    CurrentView = data.View;
    GraphSettings = data.Settings;
    AxisLabelFont = data.LabelFont;
    // The list must be in place before RebuildWireframe, which generates from Functions().
    MutableFunctions() = std::move(data.Functions);
    Host().Listener().BusyChanged(true);
    RebuildWireframe();
    AdoptLoadedOverlay(std::move(data.Labels), std::move(data.Fills), data.BitmapSize);
    return true;
}

void TFunc3DWin::WriteGraphBody(TGraphFileWriter& file) const
{
    Write3DGraphBody(file, {CurrentView, GraphSettings, AxisLabelFont, Functions(), Labels().List(), FloodFills()});
}

bool TFunc3DWin::IsColorInUse(TColor color) const
{
    if (TFuncWinAncestor::IsColorInUse(color))
        return true;
    // Only the slots that belong to existing functions are compared. The later slots hold the 0
    // that Clear writes, and searching them would report colour 0 as used when no function has it.
    const auto& colors = Wireframe.FuncColors();
    const std::size_t n = std::min(Functions().size(), colors.size());
    return std::find(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(n), color) !=
           colors.begin() + static_cast<std::ptrdiff_t>(n);
}

void TFunc3DWin::EditGraphSettings()
{
    if (Dialogs3D().EditSettings(GraphSettings, AxisLabelFont))
        RedrawGraph();
}

void TFunc3DWin::UpdateStatusLine()
{
    ShowStatus3D(Host().Listener(), WindowSettings(), CurrentView, BitmapSize(), LastMousePosition());
}

void TFunc3DWin::NewRotation() { AddNew(std::make_unique<TRotFuncObj>()); }

void TFunc3DWin::NewSurface() { AddNew(std::make_unique<TC3DFuncObj>()); }

void TFunc3DWin::AddNew(std::unique_ptr<TGraph3DFuncObj> object)
{
    // The limit is checked before the dialog opens, so nobody fills in a function that cannot be
    // added. On cancel the object is simply destroyed with this call.
    if (CheckFunctionLimit() && object->RunAddDialog(PickFunctionColor(static_cast<int>(Functions().size()))))
        AppendFunction(std::move(object));
}

bool TFunc3DWin::AppendFunction(std::unique_ptr<TGraph3DFuncObj> object)
{
    if (Functions().size() >= MaxFunctions)
        return false;
    Host().Listener().BusyChanged(true);
    // Taken before push_back, so it is the new function's position and the tag of its segments.
    // The segments already in the store stay valid, and only the new function is generated.
    const int index = static_cast<int>(Functions().size());
    MutableFunctions().push_back(std::move(object));
    Function(static_cast<std::size_t>(index)).GenerateWireframe(index, Wireframe);
    RedrawGraph();
    return true;
}

void TFunc3DWin::FunctionListChanged()
{
    // Deleting or moving a function shifts the positions of others, so the old tags no longer
    // match and the whole store is generated again.
    Host().Listener().BusyChanged(true);
    RebuildWireframe();
    RedrawGraph();
}

void TFunc3DWin::RebuildWireframe()
{
    // Has to live across the whole loop, because each function that meets a full store raises the
    // message itself.
    const TStoreFullOnce fullOnce;
    Wireframe.Clear();
    for (std::size_t i = 0; i < Functions().size(); ++i)
        Function(i).GenerateWireframe(static_cast<int>(i), Wireframe);
}

void TFunc3DWin::ZoomIn()
{
    if (ZoomIn3D(CurrentView.Zoom, WindowSettings().ZoomIncrements3D))
        RedrawGraph();
}

void TFunc3DWin::ZoomOut()
{
    if (ZoomOut3D(CurrentView.Zoom, WindowSettings().ZoomIncrements3D))
        RedrawGraph();
}

bool TFunc3DWin::ZoomAtPixel(TZoomStep step, int, int)
{
    const TZoomIncrements3D& increments = WindowSettings().ZoomIncrements3D;
    if (!(step == TZoomStep::In ? ZoomIn3D(CurrentView.Zoom, increments) : ZoomOut3D(CurrentView.Zoom, increments)))
        return false;
    RedrawGraph();
    return true;
}

bool TFunc3DWin::DragView(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return false;
    // fmod keeps the sign and takes off as many full turns as needed, so a long drag needs no
    // loop: 350 plus 20 pixels * 0.5 gives 360 and becomes 0, while -355 less 10 gives -365 and
    // becomes -5.
    CurrentView.AngleY = std::fmod(CurrentView.AngleY + dx * DragDegreesPerPixel3D, 360.0L);
    CurrentView.AngleX = std::fmod(CurrentView.AngleX + dy * DragDegreesPerPixel3D, 360.0L);
    RedrawGraph();
    return true;
}

void TFunc3DWin::Rotate(TAxis3D axis, int sign)
{
    // A reference into CurrentView, so the step below changes the view itself.
    long double& angle = axis == TAxis3D::X   ? CurrentView.AngleX
                         : axis == TAxis3D::Y ? CurrentView.AngleY
                                              : CurrentView.AngleZ;
    StepAngle3D(angle, WindowSettings().RotationAmount3D, sign);
    RedrawGraph();
}

void TFunc3DWin::RotateBySteps(int aboutVertical, int aboutHorizontal)
{
    // Single steps rather than one multiplied amount, because StepAngle3D takes off at most one
    // turn per call. A count of -3 makes three steps with sign -1, and the redraw happens once,
    // after both axes.
    for (int i = 0; i < std::abs(aboutVertical); ++i)
        StepAngle3D(CurrentView.AngleY, WindowSettings().RotationAmount3D, aboutVertical > 0 ? 1 : -1);
    for (int i = 0; i < std::abs(aboutHorizontal); ++i)
        StepAngle3D(CurrentView.AngleX, WindowSettings().RotationAmount3D, aboutHorizontal > 0 ? 1 : -1);
    RedrawGraph();
}

std::optional<TViewState> TFunc3DWin::CurrentViewState() const
{
    // The order AngleX, AngleY, AngleZ, Zoom is shared with ShowViewState, which reads the values
    // back by position.
    return TViewState{
        {CurrentView.AngleX, CurrentView.AngleY, CurrentView.AngleZ, static_cast<long double>(CurrentView.Zoom)}};
}

void TFunc3DWin::ShowViewState(const TViewState& state)
{
    CurrentView.AngleX = state.Values[0];
    CurrentView.AngleY = state.Values[1];
    CurrentView.AngleZ = state.Values[2];
    // The cast drops any fraction, so 12.9 shows as zoom 12.
    CurrentView.Zoom = static_cast<int>(state.Values[3]);
    RedrawGraph();
}

void TFunc3DWin::RotateAllAxisToZero()
{
    if (CurrentView.AngleX == 0 && CurrentView.AngleY == 0 && CurrentView.AngleZ == 0)
        return;
    CurrentView.AngleX = CurrentView.AngleY = CurrentView.AngleZ = 0;
    RedrawGraph();
}

void TFunc3DWin::RedrawGraph()
{
    RedrawWith(GraphSettings.BackColor, [this] { Draw3DGraph(); });
}

void TFunc3DWin::Draw3DGraph()
{
    const TViewTrig trig = ViewTrig3D(CurrentView);
    // With no segments there is no box to take axis lengths from, so neither axes nor labels are
    // drawn.
    if (Wireframe.SegmentCount() == 0)
        return;
    const int centerX = BitmapSize().width() / 2, centerY = BitmapSize().height() / 2;
    const bool shown[3] = {GraphSettings.ShowXLine, GraphSettings.ShowYLine, GraphSettings.ShowZLine};
    const std::int32_t lo[3] = {Wireframe.MinX(), Wireframe.MinY(), Wireframe.MinZ()};
    const std::int32_t hi[3] = {Wireframe.MaxX(), Wireframe.MaxY(), Wireframe.MaxZ()};
    std::array<TAxisEnds3D, 3> axes{};
    for (int k = 0; k < 3; ++k) {
        axes[k].Shown = shown[k];
        axes[k].BoundsZero = lo[k] == 0 && hi[k] == 0;
        // The two ends of axis k: only coordinate k is set, to the box's low and high value. The
        // pointer arrays let one loop body pick X, Y or Z by number. The box starts at 0 and only
        // widens, so lo <= 0 <= hi and each axis line contains the origin.
        TWirePoint a, b;
        std::int32_t* ca[3] = {&a.X, &a.Y, &a.Z};
        std::int32_t* cb[3] = {&b.X, &b.Y, &b.Z};
        *ca[k] = lo[k];
        *cb[k] = hi[k];
        ProjectPoint(trig, CurrentView.Zoom, centerY, centerX, a, axes[k].A.X, axes[k].A.Y, axes[k].A.Depth);
        ProjectPoint(trig, CurrentView.Zoom, centerY, centerX, b, axes[k].B.X, axes[k].B.Y, axes[k].B.Depth);
    }
    TRenderer3D& renderer = Renderer();
    renderer.Begin(MutableImage(), Canvas(), GraphSettings, AxisLabelFont, axes);
    // Must come before DrawWire, since it brings the screen positions, depths and segment order up
    // to date for this view.
    Wireframe.Project(trig, CurrentView.Zoom, centerY, centerX);
    renderer.DrawWire(Wireframe);
    renderer.Finish();
}

} // namespace curvex
