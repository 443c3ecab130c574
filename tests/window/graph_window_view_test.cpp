// The view of a graph window on a scaled screen: the bitmap is shown at its
// logical size, each bitmap pixel a sharp block of device pixels, or with
// Actual Pixels at one bitmap pixel per device pixel; the pointer lands on the
// bitmap pixel under it either way. ctest runs these again at
// QT_SCALE_FACTOR=2 (graph_window_view_at_scale_2).

#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/func_3d_win.h"
#include "window/graph_window_view.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace curvex {
namespace {

struct TKindCase {
    const char* Name;
    std::function<std::unique_ptr<TFuncWinAncestor>()> Make;
};

const TKindCase KindCases[] = {
    {"Cartesian", [] { return std::make_unique<TFunc2DWin>(); }},
    {"Polar", [] { return std::make_unique<TFuncPolarWin>(); }},
    {"Cartesian3D", [] { return std::make_unique<TFunc3DWin>(); }},
};

class ViewAtScale : public ::testing::TestWithParam<std::tuple<TKindCase, bool>> {
protected:
    ViewAtScale() : View(std::get<0>(GetParam()).Make())
    {
        View.ConnectFrame(nullptr, [this] { return Tools; });
        View.AddViewToolItems(&Menu);
        View.resize(600, 400);
        View.show();
        View.Window().ApplyBitmapSize(600, 450);
        View.Window().RedrawGraph();
        if (std::get<1>(GetParam()))
            Item()->trigger();
        Image = View.findChild<QWidget*>("Image1");
    }
    ~ViewAtScale() override { View.Window().SetModified(false); }

    QAction* Item() { return Menu.findChild<QAction*>("ActualPixels1"); }
    bool Actual() const { return std::get<1>(GetParam()); }
    qreal DeviceRatio() const { return View.devicePixelRatioF(); }
    // The bitmap pixel under a logical position: the ratio maps it with Actual
    // Pixels, and it is the position itself without.
    QPoint Expected(QPointF at) const
    {
        const QPointF p = Actual() ? at * DeviceRatio() : at;
        return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, Image->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Image, &event);
    }
    void Drag(QPointF from, QPointF to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    TToolState Tools;
    QMenu Menu;
    TGraphWindowView View;
    QWidget* Image = nullptr;
};

// Without this the scale 2 run would pass at scale 1.
TEST_P(ViewAtScale, TheScreenHasTheScaleOfTheEnvironment)
{
    EXPECT_EQ(DeviceRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    EXPECT_EQ(View.ActualPixels(), Actual());
    EXPECT_EQ(Item()->isChecked(), Actual());
    EXPECT_EQ(View.BitmapPixelsPerLogical(), Actual() ? DeviceRatio() : 1.0);
}

// Device pixel (x, y) of the screen shows bitmap pixel (x, y) / ratio, with
// hard edges: exactly the bitmap enlarged by repeating its pixels.
TEST_P(ViewAtScale, TheBitmapIsShownSharpAtItsSize)
{
    const QImage& bitmap = View.Window().Image();
    const qreal perBitmap = Actual() ? 1.0 : DeviceRatio();
    const QSize shownSize(static_cast<int>(std::lround(bitmap.width() * perBitmap)),
                          static_cast<int>(std::lround(bitmap.height() * perBitmap)));
    EXPECT_EQ(Image->size(), (QSizeF(bitmap.size()) / View.BitmapPixelsPerLogical()).toSize());
    const QImage shown = Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shown.width(), shownSize.width());
    ASSERT_GE(shown.height(), shownSize.height());
    const QImage expected = bitmap.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), shownSize)), expected);
}

TEST_P(ViewAtScale, ThePointerLandsOnTheBitmapPixelUnderIt)
{
    for (const QPointF at : {QPointF(0.25, 0.25), QPointF(10.5, 20.75), QPointF(123.0, 45.5), QPointF(299.9, 7.0)}) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(View.Window().LastMousePosition(), Expected(at)) << at.x() << "," << at.y();
    }
}

// A line label and a flood fill go where the pointer was, in bitmap pixels.
TEST_P(ViewAtScale, LabelsAndFillsLandUnderThePointer)
{
    Tools.Tool = TLabelTool::Line;
    Drag(QPointF(40.5, 30.25), QPointF(150.75, 90.5));
    const TLabelList& labels = View.Window().Labels().List();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(QPoint(labels[0]->X1(), labels[0]->Y1()), Expected(QPointF(40.5, 30.25)));
    EXPECT_EQ(QPoint(labels[0]->X2(), labels[0]->Y2()), Expected(QPointF(150.75, 90.5)));
    Tools.Tool = TLabelTool::FloodFill;
    Mouse(QEvent::MouseButtonPress, QPointF(7.5, 200.25), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPointF(7.5, 200.25), Qt::LeftButton, Qt::NoButton);
    const TFloodFillList& fills = View.Window().FloodFills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(QPoint(fills[0].X, fills[0].Y), Expected(QPointF(7.5, 200.25)));
}

// What the window takes as its client area (Fit Bitmap to Window) is the
// scroll box in bitmap pixels.
TEST_P(ViewAtScale, TheClientAreaIsInBitmapPixels)
{
    const QSize viewport = View.findChild<QScrollArea*>("ScrollBox1")->maximumViewportSize();
    EXPECT_EQ(View.AvailableClientSize(), Actual() ? (QSizeF(viewport) * DeviceRatio()).toSize() : viewport);
}

// Switching keeps the bitmap pixel in the middle of the view where it was.
TEST_P(ViewAtScale, SwitchingKeepsTheMiddleOfTheView)
{
    View.Window().ApplyBitmapSize(2400, 1800);
    QApplication::processEvents();
    View.SetScrollPosition(QPoint(700, 500));
    QApplication::processEvents();
    const auto middle = [this] {
        const QSize client = View.ClientSize();
        return View.ScrollPosition() + QPoint(client.width() / 2, client.height() / 2);
    };
    const QPoint before = middle();
    Item()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(View.ActualPixels(), !Actual());
    EXPECT_LE((middle() - before).manhattanLength(), 2 * static_cast<int>(std::ceil(DeviceRatio())));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ViewAtScale, ::testing::Combine(::testing::ValuesIn(KindCases), ::testing::Bool()),
                         [](const auto& test) {
    return std::string(std::get<0>(test.param).Name) + (std::get<1>(test.param) ? "_ActualPixels" : "_LogicalPixels");
});

} // namespace
} // namespace curvex
