// Saves the pictures of the main window, a plot, the add dialog and the
// label tools that the manual and the README show, into the folder given.
// Run by scripts/make-screenshots.

#include "graph2d/add_2d_func_dlg.h"
#include "graph2d/func_2d_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "shell/main_form.h"
#include "window/flood_fill.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdio>

namespace curvex {
namespace {

// One field of the tool bar's pen for new labels.
template <class T> void SetNewPen(TMainForm& form, T TLabelPen::*field, T value)
{
    TLabelPen pen = form.LabelTools().Bar().NewLabelPen();
    pen.*field = value;
    form.LabelTools().Bar().SetNewLabelPen(pen);
}

bool MainWindowWithTwoGraphs(const QString& folder)
{
    TWindowSettings settings;
    TMainForm form(settings);
    RegisterGraph2DKind();
    form.Maker().AddViewKind(Cartesian2DViewKind());
    form.resize(1100, 760);
    form.show();
    form.Item("ShowLabelToolBar1")->trigger();
    auto* first = static_cast<TFunc2DView*>(form.Maker().NewWindow(Cartesian2DKind().Code));
    auto* second = static_cast<TFunc2DView*>(form.Maker().NewWindow(Cartesian2DKind().Code));
    if (!first || !second)
        return false;
    second->Window2D().MutableView().Zoom = 70;
    second->Window2D().MutableSettings().LabelDecimals = 2;
    second->Window2D().MutableSettings().TickIncr = 0.5L;
    second->Window2D().RedrawGraph();
    form.Item("Tile1")->trigger();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    second->Window().MouseMovedOverImage(form.Tools(), 0, 534, 464);
    QApplication::processEvents();
    return form.grab().save(folder + "/main-window.png");
}

bool AddCurve(TFunc2DWin& window, const char* definition, const char* lo = "", const char* hi = "", bool fixUp = true)
{
    auto object = std::make_unique<TFunc2DObj>();
    const TFunc2DCheck check = CheckFunc2DFields(*object, definition, lo, hi);
    if (!check.Ok) {
        std::fprintf(stderr, "%s: %s\n", definition, check.Message.c_str());
        return false;
    }
    auto settings = object->Settings();
    settings.LoBoundStr = lo;
    settings.HiBoundStr = hi;
    settings.NoLoBound = check.NoLoBound;
    settings.NoHiBound = check.NoHiBound;
    settings.LoBound = check.LoBound;
    settings.HiBound = check.HiBound;
    settings.AsymFixUp = fixUp;
    settings.Color = window.PickFunctionColor(static_cast<int>(window.Functions().size()));
    settings.LineWidth = window.Functions().size() == 4 ? 3 : 1;
    object->SetSettings(settings);
    return window.AddFunction(std::move(object));
}

bool PlottedCurves(const QString& folder)
{
    TFunc2DWin window;
    window.InitNewGraph();
    window.MutableView().Zoom = 70;
    if (!AddCurve(window, "sin(x)"))
        return false;
    if (!AddCurve(window, "tan(x)"))
        return false;
    if (!AddCurve(window, "1/x"))
        return false;
    if (!AddCurve(window, "sqrt(x)"))
        return false;
    if (!AddCurve(window, "x^2/4-3", "-2", "2.5"))
        return false;
    window.RedrawGraph();
    bool saved = window.Image().copy(150, 150, 700, 700).save(folder + "/plot.png");

    TFunc2DObj object;
    object.Calc().SetFunction(TVarSet::vsX, "sin(x)/x");
    auto settings = object.Settings();
    settings.LoBoundStr = "-2pi";
    settings.HiBoundStr = "2pi";
    object.SetSettings(settings);
    TAdd2DFuncDlg dialog(object, true);
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(folder + "/add-2d-function.png") && saved;
}

bool LabelsFillsAndRegion(const QString& folder)
{
    TWindowSettings settings;
    TMainForm form(settings);
    RegisterGraph2DKind();
    form.Maker().AddViewKind(Cartesian2DViewKind());
    form.resize(900, 700);
    form.show();
    form.Item("ShowLabelToolBar1")->trigger();
    auto* view = static_cast<TFunc2DView*>(form.Maker().NewWindow(Cartesian2DKind().Code));
    TFunc2DWin& window = view->Window2D();
    if (!AddCurve(window, "sin(x)*2"))
        return false;
    window.RedrawGraph();
    form.findChild<QMdiArea*>()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    window.CenterBitmap();
    const auto drag = [&](TLabelTool tool, QPoint a, QPoint b, unsigned shift = ssLeft) {
        form.LabelTools().SetTool(tool);
        window.GraphMouseDown(form.Tools(), shift, a.x(), a.y());
        window.GraphMouseMove(form.Tools(), shift, b.x(), b.y());
        window.GraphMouseUp(form.Tools(), shift, b.x(), b.y());
    };
    SetNewPen(form, &TLabelPen::Color, clRed);
    SetNewPen(form, &TLabelPen::Width, 2);
    drag(TLabelTool::Line, {330, 330}, {460, 420});
    SetNewPen(form, &TLabelPen::Color, clBlue);
    SetNewPen(form, &TLabelPen::Style, 1);
    drag(TLabelTool::Rectangle, {520, 320}, {640, 400});
    SetNewPen(form, &TLabelPen::Color, clGreen);
    SetNewPen(form, &TLabelPen::Style, 0);
    drag(TLabelTool::Ellipse, {330, 560}, {470, 650});
    SetNewPen(form, &TLabelPen::Color, clPurple);
    drag(TLabelTool::RoundRect, {520, 560}, {650, 650});
    SetNewPen(form, &TLabelPen::Color, clOlive);
    FloodFillStyle = 5;
    drag(TLabelTool::FloodFill, {580, 360}, {580, 360});
    FloodFillStyle = 6;
    SetNewPen(form, &TLabelPen::Color, clTeal);
    drag(TLabelTool::FloodFill, {400, 600}, {400, 600});
    drag(TLabelTool::Text, {330, 450}, {330, 450});
    for (const char c : std::string("y = 2 sin(x)"))
        window.GraphKeyPress(c);
    form.LabelTools().SetTool(TLabelTool::Off);
    drag(TLabelTool::Text, {520, 450}, {520, 450});
    for (const char c : std::string("typing here"))
        window.GraphKeyPress(c);
    QApplication::processEvents();
    bool saved = form.grab().save(folder + "/labels-typing.png");
    window.Labels().FinishTyping();
    form.LabelTools().SetTool(TLabelTool::Off);
    window.GraphMouseDown(form.Tools(), ssLeft, 520, 340);
    window.GraphMouseUp(form.Tools(), ssLeft, 520, 340);
    drag(TLabelTool::Off, {300, 300}, {700, 680}, ssShift | ssLeft);
    window.Labels().SelectLabel(1);
    QApplication::processEvents();
    return form.grab().save(folder + "/labels-selected.png") && saved;
}

} // namespace
} // namespace curvex

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: curvex-screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = curvex::MainWindowWithTwoGraphs(folder);
    ok = curvex::PlottedCurves(folder) && ok;
    ok = curvex::LabelsFillsAndRegion(folder) && ok;
    if (!ok)
        std::fprintf(stderr, "not every picture was saved\n");
    return ok ? 0 : 1;
}
