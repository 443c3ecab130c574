// The pictures of 2D Cartesian windows: the main window, plotted curves, the
// add dialog, labels, the view tools and the mouse.

#include "graph2d/func_2d_view.h"
#include "shot_tools.h"
#include "window/flood_fill.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace curvex::shots {
namespace {

// One field of the tool bar's pen for new labels.
template <class T> void SetNewPen(TMainForm& form, T TLabelPen::*field, T value)
{
    TLabelPen pen = form.LabelTools().Bar().NewLabelPen();
    pen.*field = value;
    form.LabelTools().Bar().SetNewLabelPen(pen);
}

TFunc2DWin& Window2D(TGraphWindowView& view) { return static_cast<TFunc2DView&>(view).Window2D(); }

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

// examples/sinc.cxf maximised in a frame of the size of the trace pictures,
// its bitmap fitted to the window.
TGraphWindowView* FittedSinc(TShotFrame& frame)
{
    TGraphWindowView* view = frame.Open("sinc.cxf");
    if (!view)
        return nullptr;
    frame.Maximize(*view);
    if (!frame.Run("FitBitmapToWindow1"))
        return nullptr;
    return view;
}

// The zoom box of zoom-box.png: from just left of the peak of sin(3x)/x to
// past its first trough, held before the button goes up.
void DragBoxAroundPeak(TGraphWindowView& view)
{
    Drag(view, Qt::LeftButton, GraphPixel(view, -0.3L, 3.3L), GraphPixel(view, 3.3L, -1), Qt::ControlModifier);
    Settle();
}

} // namespace

QImage MainWindowWithTwoGraphs()
{
    TShotFrame frame({1100, 760});
    frame.Run("ShowLabelToolBar1");
    TGraphWindowView* first = frame.New(Cartesian2DKind().Code);
    TGraphWindowView* second = frame.New(Cartesian2DKind().Code);
    if (!first || !second)
        return Failed("no new windows");
    TFunc2DWin& window = Window2D(*second);
    window.MutableView().Zoom = 70;
    window.MutableSettings().LabelDecimals = 2;
    window.MutableSettings().TickIncr = 0.5L;
    window.RedrawGraph();
    frame.Run("Tile1");
    MoveTo(*second, Qt::NoButton, GraphPixel(*second, 0.5L, 0.5L));
    return frame.Grab();
}

QImage PlottedCurves()
{
    TFunc2DWin window;
    window.InitNewGraph();
    window.MutableView().Zoom = 70;
    for (const char* definition : {"sin(x)", "tan(x)", "1/x", "sqrt(x)"})
        if (!AddCurve(window, definition))
            return {};
    if (!AddCurve(window, "x^2/4-3", "-2", "2.5"))
        return {};
    window.RedrawGraph();
    const QSize size = window.BitmapSize();
    return window.Image().copy(
        QRect(QPoint(0, 0), QSize(700, 700)).translated((size.width() - 700) / 2, (size.height() - 700) / 2));
}

QImage AddFunctionDialog()
{
    TShotFrame frame({1000, 720});
    if (!frame.New(Cartesian2DKind().Code))
        return Failed("no new window");
    return GrabModal([&] { frame.Run("New1"); },
                     [](QWidget& dialog) {
        TypeInto(dialog, "EUserFuncStr", "sin(x)/x");
        TypeInto(dialog, "ELoBoundStr", "-2pi");
        TypeInto(dialog, "EHiBoundStr", "2pi");
    });
}

QImage RootsDialog()
{
    TShotFrame frame({1000, 720});
    TGraphWindowView* view = frame.New(Cartesian2DKind().Code);
    if (!view || !AddCurve(Window2D(*view), "sin(x)"))
        return Failed("no window with sin(x)");
    Window2D(*view).RedrawGraph();
    return GrabModalOverFrame(
        frame, [&] { frame.Run("Roots1"); },
        [&](QWidget& dialog) {
        TypeInto(dialog, "EFrom", "-7");
        TypeInto(dialog, "ETo", "7");
        QTest::mouseClick(dialog.findChild<QPushButton*>("CalculateBtn"), Qt::LeftButton);
        // Beside the window's middle, so that the marks on the x axis show.
        dialog.move(frame.Form().pos() + QPoint(frame.Form().width() - dialog.width() - 20, 380));
        });
}

namespace {

// Draws the labels and fills of labels.png with the window's own mouse
// handlers, with the second text still being typed.
TFunc2DWin* DrawLabels(TShotFrame& frame)
{
    TMainForm& form = frame.Form();
    frame.Run("ShowLabelToolBar1");
    TGraphWindowView* view = frame.New(Cartesian2DKind().Code);
    if (!view) {
        Failed("no new window");
        return nullptr;
    }
    TFunc2DWin& window = Window2D(*view);
    if (!AddCurve(window, "sin(x)*2"))
        return nullptr;
    window.RedrawGraph();
    frame.Maximize(*view);
    window.CenterBitmap();
    const auto drag = [&](TLabelTool tool, QPoint a, QPoint b) {
        form.LabelTools().SetTool(tool);
        window.GraphMouseDown(form.Tools(), ssLeft, a.x(), a.y());
        window.GraphMouseMove(form.Tools(), ssLeft, b.x(), b.y());
        window.GraphMouseUp(form.Tools(), ssLeft, b.x(), b.y());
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
    return &window;
}

} // namespace

QImage LabelsBeingTyped()
{
    TShotFrame frame({900, 700});
    if (!DrawLabels(frame))
        return {};
    return frame.Grab();
}

QImage LabelsSelected()
{
    TShotFrame frame({900, 700});
    TFunc2DWin* window = DrawLabels(frame);
    if (!window)
        return {};
    TMainForm& form = frame.Form();
    window->Labels().FinishTyping();
    form.LabelTools().SetTool(TLabelTool::Off);
    window->GraphMouseDown(form.Tools(), ssLeft, 520, 340);
    window->GraphMouseUp(form.Tools(), ssLeft, 520, 340);
    window->GraphMouseDown(form.Tools(), ssShift | ssLeft, 300, 300);
    window->GraphMouseMove(form.Tools(), ssShift | ssLeft, 700, 680);
    window->GraphMouseUp(form.Tools(), ssShift | ssLeft, 700, 680);
    window->Labels().SelectLabel(1);
    return frame.Grab();
}

QImage FileMenu()
{
    TShotFrame frame({1000, 720});
    if (!frame.Open("curves.cxf"))
        return {};
    return frame.GrabMenu("File1", 10, {560, 0});
}

QImage PrintPreview()
{
    TShotFrame frame({1000, 720});
    if (!frame.Open("curves.cxf"))
        return {};
    return GrabModal([&] { frame.Run("PrintPreview1"); },
                     [](QWidget& preview) {
        preview.resize(760, 620);
        Settle();
    });
}

QImage WindowMenu()
{
    TShotFrame frame({1000, 720});
    if (!frame.Open("curves.cxf") || !frame.New(Cartesian2DKind().Code) || !frame.New(Cartesian2DKind().Code))
        return Failed("no three windows");
    // The third window changes: its title and its entry get the marker.
    frame.Run("ZoomIn1");
    frame.Run("Cascade1");
    return frame.GrabMenu("Window1", 10, {560, 0});
}

QImage EditMenuAfterAChange()
{
    TShotFrame frame({1000, 720});
    if (!frame.Open("curves.cxf"))
        return {};
    // One change: Undo is on, Redo waits for an undo.
    frame.Run("ZoomIn1");
    return frame.GrabMenu("Edit1", 10, {560, 0});
}

QImage ViewMenuWithHistory()
{
    TShotFrame frame({1200, 760});
    TGraphWindowView* view = frame.Open("sinc.cxf");
    if (!view)
        return {};
    frame.Maximize(*view);
    // Two views back and one forward to go: both history items are on.
    frame.Run("ZoomIn1");
    frame.Run("ZoomIn1");
    frame.Run("PreviousView1");
    return frame.GrabMenu("View1", 10, {720, 0});
}

QImage FloodFillStyleDialog()
{
    TShotFrame frame({1000, 720});
    // The style as a first run has it, whichever pictures were made before.
    FloodFillStyle = 0;
    return GrabModal([&] { frame.Run("FloodFillStyle1"); });
}

QImage FittedBitmap()
{
    TShotFrame frame({1200, 760});
    if (!FittedSinc(frame))
        return {};
    return frame.Grab();
}

QImage ZoomBoxDragged()
{
    TShotFrame frame({1200, 760});
    TGraphWindowView* view = FittedSinc(frame);
    if (!view)
        return {};
    DragBoxAroundPeak(*view);
    return frame.Grab();
}

QImage TraceOnCurve()
{
    TShotFrame frame({1200, 760});
    TGraphWindowView* view = FittedSinc(frame);
    if (!view)
        return {};
    DragBoxAroundPeak(*view);
    Release(*view, Qt::LeftButton, GraphPixel(*view, 3.3L, -1), Qt::ControlModifier);
    Settle();
    if (!frame.Run("Trace1"))
        return {};
    // Over the first trough of sin(3x)/x, where the status line shows its value.
    MoveTo(*view, Qt::NoButton, GraphPixel(*view, 1.385L, -0.5L));
    return frame.Grab();
}

QImage ZoomedWithMouse()
{
    TShotFrame frame({1000, 720});
    TGraphWindowView* view = frame.Open("curves.cxf");
    if (!view)
        return {};
    // Zoomed from 35 to 95 about x = 4 on the x axis, which stays put.
    const QPoint from = GraphPixel(*view, 4, 0);
    Wheel(*view, 12, from, Qt::ControlModifier);
    // The graph dragged to the left and down with the middle button.
    const QPoint to = from + QPoint(-80, 30);
    Drag(*view, Qt::MiddleButton, from, to);
    Release(*view, Qt::MiddleButton, to);
    Settle();
    return UpToWindow(frame, *view, 2);
}

} // namespace curvex::shots
