// With CURVEX_SCREENSHOTS set to a folder, saves pictures of the main window
// for the manual and for looking at; otherwise skipped.

#include "frame/main_form.h"
#include "graph2d/func_2d_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace curvex {
namespace {

TEST(Screenshots, MainWindowWithTwoGraphs)
{
    const QString folder = qEnvironmentVariable("CURVEX_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CURVEX_SCREENSHOTS not set";
    QDir().mkpath(folder);
    TMainForm form;
    form.RegisterWindowKind(TWindowKind::Cartesian2D, [] { return new TFunc2DView; });
    form.resize(1100, 760);
    form.show();
    form.Item("ShowLabelToolBar1")->trigger();
    auto* first = static_cast<TFunc2DView*>(form.NewWindow(TWindowKind::Cartesian2D));
    auto* second = static_cast<TFunc2DView*>(form.NewWindow(TWindowKind::Cartesian2D));
    ASSERT_TRUE(first && second);
    second->Window2D().View.Zoom = 70;
    second->Window2D().Settings.LabelDecimals = 2;
    second->Window2D().Settings.TickIncr = 0.5L;
    second->Window2D().RedrawGraph();
    form.Item("Tile1")->trigger();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    second->Window().MouseMovedOverImage(0, 534, 464);
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/main-window.png"));
}

} // namespace
} // namespace curvex
