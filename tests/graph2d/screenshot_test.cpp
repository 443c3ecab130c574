// With CURVEX_SCREENSHOTS set to a folder, saves pictures of the main window
// for the manual and for looking at; otherwise skipped.

#include "shell/main_form.h"
#include "graph2d/add_2d_func_dlg.h"
#include "graph2d/func_2d_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "window/flood_fill.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

// Pictures two tiled windows, the first with default settings and the second with its own zoom,
// tick spacing and label decimals.
TEST(Screenshots, MainWindowWithTwoGraphs)
{
    const QString folder = qEnvironmentVariable("CURVEX_SCREENSHOTS");
    // Covers a variable that is unset as well as one set to an empty text.
    if (folder.isEmpty())
        GTEST_SKIP() << "CURVEX_SCREENSHOTS not set";
    QDir().mkpath(folder);
    TMainForm form;
    // The kind needs its view factory before NewWindow is called; the static_casts below rely on
    // that factory making a TFunc2DView.
    form.RegisterWindowKind(Cartesian2DKind(), [] { return new TFunc2DView; });
    form.resize(1100, 760);
    form.show();
    form.Item("ShowLabelToolBar1")->trigger();
    auto* first = static_cast<TFunc2DView*>(form.NewWindow(TWindowKind::Cartesian2D));
    auto* second = static_cast<TFunc2DView*>(form.NewWindow(TWindowKind::Cartesian2D));
    ASSERT_TRUE(first && second);
    // These are plain field writes, so the graph is redrawn after the last of them.
    second->Window2D().View.Zoom = 70;
    second->Window2D().Settings.LabelDecimals = 2;
    second->Window2D().Settings.TickIncr = 0.5L;
    second->Window2D().RedrawGraph();
    form.Item("Tile1")->trigger();
    // Tiling resizes the windows, and handling those events can post further layout and paint
    // events, hence several rounds before the picture.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // A pointer move with no button held, given in image coordinates.
    second->Window().MouseMovedOverImage(form.Tools(), 0, 534, 464);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/main-window.png"));
}

// Adds one curve the way its typed fields would define it: CheckFunc2DFields works on the object
// and yields the bounds, which are then copied into the settings together with their texts. Empty
// texts are passed for curves without given bounds.
void AddCurve(TFunc2DWin& window, const char* definition, const char* lo = "", const char* hi = "", bool fixUp = true)
{
    auto object = std::make_unique<TFunc2DObj>();
    const TFunc2DCheck check = CheckFunc2DFields(*object, definition, lo, hi);
    // On a bad definition this records the failure and leaves AddCurve only; the calling test
    // continues without the curve.
    ASSERT_TRUE(check.Ok) << check.Message;
    auto settings = object->Settings();
    settings.LoBoundStr = lo;
    settings.HiBoundStr = hi;
    settings.NoLoBound = check.NoLoBound;
    settings.NoHiBound = check.NoHiBound;
    settings.LoBound = check.LoBound;
    settings.HiBound = check.HiBound;
    settings.AsymFixUp = fixUp;
    // The list size is read before the curve is added, so it is the new curve's index from zero.
    settings.Color = window.PickFunctionColor(static_cast<int>(window.FuncList.size()));
    // A size of 4 means the fifth curve, which is drawn three pixels wide: in PlottedCurves that
    // is the parabola.
    settings.LineWidth = window.FuncList.size() == 4 ? 3 : 1;
    object->SetSettings(settings);
    window.AddFunction(std::move(object));
}

TEST(Screenshots, PlottedCurves)
{
    const QString folder = qEnvironmentVariable("CURVEX_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CURVEX_SCREENSHOTS not set";
    TFunc2DWin window;
    window.InitNewGraph();
    window.View.Zoom = 70;
    AddCurve(window, "sin(x)");
    AddCurve(window, "tan(x)");
    AddCurve(window, "1/x");
    AddCurve(window, "sqrt(x)");
    AddCurve(window, "x^2/4-3", "-2", "2.5");
    window.RedrawGraph();
    // Cuts a square of 700 pixels, from 150 to 849 in both directions, out of the graph image.
    EXPECT_TRUE(window.GraphImage.copy(150, 150, 700, 700).save(folder + "/plot.png"));

    TFunc2DObj object;
    object.Calc().SetFunction(TVarSet::vsX, "sin(x)/x");
    auto settings = object.Settings();
    // Only the texts of the bounds are set for the dialog; the numeric bounds stay as they were.
    settings.LoBoundStr = "-2pi";
    settings.HiBoundStr = "2pi";
    object.SetSettings(settings);
    TAdd2DFuncDlg dialog(object, true);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(folder + "/add-2d-function.png"));
}

TEST(Screenshots, LabelsFillsAndRegion)
{
    const QString folder = qEnvironmentVariable("CURVEX_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CURVEX_SCREENSHOTS not set";
    TMainForm form;
    form.RegisterWindowKind(Cartesian2DKind(), [] { return new TFunc2DView; });
    form.resize(900, 700);
    form.show();
    form.Item("ShowLabelToolBar1")->trigger();
    auto* view = static_cast<TFunc2DView*>(form.NewWindow(TWindowKind::Cartesian2D));
    TFunc2DWin& window = view->Window2D();
    AddCurve(window, "sin(x)*2");
    window.RedrawGraph();
    form.findChild<QMdiArea*>()->activeSubWindow()->showMaximized();
    // Lets the maximized size take effect before the bitmap is centred in it.
    QApplication::processEvents();
    window.CenterBitmap();
    // Plays a press at a, a move to b and a release at b with the given tool. Equal points make a
    // plain click, as used for fills and text.
    const auto drag = [&](TLabelTool tool, QPoint a, QPoint b, unsigned shift = ssLeft) {
        form.SetLabelTool(tool);
        window.GraphMouseDown(form.Tools(), shift, a.x(), a.y());
        window.GraphMouseMove(form.Tools(), shift, b.x(), b.y());
        window.GraphMouseUp(form.Tools(), shift, b.x(), b.y());
    };
    // Colour and pen are set before the drag that draws with them and stay until changed: width 2
    // serves all four shapes, while the rectangle's pen style 1 is reset for the ellipse.
    form.LabelBar().NewColor = clRed;
    form.LabelBar().NewPenWidth = 2;
    drag(TLabelTool::Line, {330, 330}, {460, 420});
    form.LabelBar().NewColor = clBlue;
    form.LabelBar().NewPenStyle = 1;
    drag(TLabelTool::Rectangle, {520, 320}, {640, 400});
    form.LabelBar().NewColor = clGreen;
    form.LabelBar().NewPenStyle = 0;
    drag(TLabelTool::Ellipse, {330, 560}, {470, 650});
    form.LabelBar().NewColor = clPurple;
    drag(TLabelTool::RoundRect, {520, 560}, {650, 650});
    form.LabelBar().NewColor = clOlive;
    // This is set directly and not through the form, and it is still 6 when the test ends.
    FloodFillStyle = 5;
    // The click lands in the middle of the rectangle, which spans 520 to 640 by 320 to 400. The
    // next fill starts inside the ellipse in the same way.
    drag(TLabelTool::FloodFill, {580, 360}, {580, 360});
    FloodFillStyle = 6;
    form.LabelBar().NewColor = clTeal;
    drag(TLabelTool::FloodFill, {400, 600}, {400, 600});
    drag(TLabelTool::Text, {330, 450}, {330, 450});
    for (const char c : std::string("y = 2 sin(x)"))
        window.GraphKeyPress(c);
    form.SetLabelTool(TLabelTool::Off);
    // Starts a second text and leaves it unfinished, so that the first picture shows typing in
    // progress.
    drag(TLabelTool::Text, {520, 450}, {520, 450});
    for (const char c : std::string("typing here"))
        window.GraphKeyPress(c);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/labels-typing.png"));
    window.Labels().FinishTyping();
    form.SetLabelTool(TLabelTool::Off);
    // With the tool off, this clicks on the rectangle's left edge at x = 520.
    window.GraphMouseDown(form.Tools(), ssLeft, 520, 340);
    window.GraphMouseUp(form.Tools(), ssLeft, 520, 340);
    // The shifted drag spans all four shapes, which lie within 330 to 650 by 320 to 650.
    drag(TLabelTool::Off, {300, 300}, {700, 680}, ssShift | ssLeft);
    window.Labels().SelectLabel(1);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/labels-selected.png"));
}

} // namespace
} // namespace curvex
