// The pictures of polar windows: a plot, the grid settings, their dialogs and
// the trace.

#include "graph2d/func_polar_view.h"
#include "shot_tools.h"

#include <QAbstractButton>

#include <cmath>

namespace curvex::shots {
namespace {

// Clicks the button of that object name in dialog.
bool Click(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        Failed(name);
        return false;
    }
    // click() runs the button's slots before it returns, so a slot that runs a modal dialog holds
    // control here until that dialog closes. StandardAxisListsDialog counts on this.
    button->click();
    Settle();
    return true;
}

} // namespace

QImage PolarPlot()
{
    return BatchPicture({"plot", "--polar", "--size=700x700", "8sin(3theta)", "4(1+cos(theta))", "1.4theta"});
}

// Set up through the window's own dialogs, as a user would.
QImage PolarCircles()
{
    TShotFrame frame({1000, 720});
    TGraphWindowView* view = frame.New(PolarKind().Code);
    if (!view)
        return Failed("no new window");
    // The dialogs run in turn, and && drops the rest once one fails, so no curve is added to a
    // window that is only half set up.
    const bool done = FillModal([&] { frame.Run("BitmapSize1"); },
                                [](QWidget& dialog) {
        TypeInto(dialog, "TheBmpWidth", "420");
        TypeInto(dialog, "TheBmpHeight", "320");
                      }) &&
        FillModal([&] { frame.Run("GraphSettings1"); },
                  [](QWidget& dialog) {
        Click(dialog, "ECircles");
        Click(dialog, "ERestrict");
        TypeInto(dialog, "ERestrictAmt", "4");
        }) &&
        FillModal([&] { frame.Run("New1"); },
                  [](QWidget& dialog) { TypeInto(dialog, "EUserFuncStr", "2+cos(5theta)"); });
    if (!done)
        return {};
    return view->Window().Image();
}

QImage PolarSettingsDialog()
{
    TShotFrame frame({1000, 720});
    if (!frame.New(PolarKind().Code))
        return Failed("no new window");
    return GrabModal([&] { frame.Run("GraphSettings1"); });
}

QImage StandardAxisListsDialog()
{
    TShotFrame frame({1000, 720});
    if (!frame.New(PolarKind().Code))
        return Failed("no new window");
    QImage inner;
    // Two grabs nest: while the settings dialog stands open, the outer fill clicks its button, and
    // the inner call grabs and cancels the dialog that this opens. Then the outer call cancels the
    // settings. Its own picture is dropped, and inner stays null if either dialog fails to show.
    GrabModal([&] { frame.Run("GraphSettings1"); },
              [&](QWidget& settings) { inner = GrabModal([&] { Click(settings, "Button1"); }); });
    return inner;
}

QImage AddPolarFunctionDialog()
{
    TShotFrame frame({1000, 720});
    if (!frame.Open("polar.cxf"))
        return {};
    return GrabModal([&] { frame.Run("New1"); },
                     [](QWidget& dialog) { TypeInto(dialog, "EUserFuncStr", "3sin(2theta)"); });
}

QImage ChangePolarViewDialog()
{
    TShotFrame frame({1000, 720});
    if (!frame.New(PolarKind().Code))
        return Failed("no new window");
    return GrabModal([&] { frame.Run("ChangeView1"); });
}

QImage TraceOnPolarCurve()
{
    TShotFrame frame({1200, 760});
    TGraphWindowView* view = frame.Open("polar.cxf");
    if (!view)
        return {};
    frame.Maximize(*view);
    // The window is maximised before the bitmap is fitted to it, and GraphPixel is asked only
    // afterwards, since fitting changes which pixel a graph point falls on.
    if (!frame.Run("FitBitmapToWindow1") || !frame.Run("Trace1"))
        return {};
    // On the cardioid r = 4(1+cos(theta)), a little above the x axis.
    const long double theta = 0.3L;
    // GraphPixel takes x and y, so the polar point is converted: theta = 0.3 gives r of about
    // 7.82, hence x of about 7.47 and y of about 2.31.
    const long double r = 4 * (1 + std::cos(theta));
    MoveTo(*view, Qt::NoButton, GraphPixel(*view, r * std::cos(theta), r * std::sin(theta)));
    return frame.Grab();
}

} // namespace curvex::shots
