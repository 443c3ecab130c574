// Mouse navigation of 2D and polar windows: Ctrl+wheel zooms about the pointer through
// the zoom steps, the middle button drags the view, the plain wheel scrolls;
// the label tools keep the left button.

#include "kinds_2d.h"
#include "navigation/zoom_2d.h"
#include "shell/main_form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <cmath>

namespace curvex {
namespace {

using testing::TKindNames;
using testing::TKinds2D;

// The graph point under bitmap pixel (column, row).
QPointF GraphPointAt(const TFuncWin2DBase& window, int column, int row)
{
    // Inverts the view mapping: the offset from the middle pixel plus the centre, divided by the
    // zoom. Rows count downwards while y grows upwards, so the row is subtracted. At zoom 35 with
    // centre 0 on a 1000-pixel bitmap the middle column is 499, so column 534 gives (534 - 499) /
    // 35 = 1.
    const TViewMap2D map(window.View(), window.BitmapSize().width(), window.BitmapSize().height());
    const long double x = (column - map.MidColumn + window.View().CenterPixX) / window.View().Zoom;
    const long double y = (map.MidRow - row + window.View().CenterPixY) / window.View().Zoom;
    return QPointF(static_cast<double>(x), static_cast<double>(y));
}

// The fixture is empty because each case builds a fresh window; it exists so that the suite runs
// once for every kind in TKinds2D, with the window type taken from TypeParam.
template <class Kind> class MouseZoom : public ::testing::Test {
};
TYPED_TEST_SUITE(MouseZoom, TKinds2D, TKindNames);

TYPED_TEST(MouseZoom, KeepsTheGraphPointUnderThePixel)
{
    const struct {
        const char* Why;
        long double Zoom, CenterX, CenterY;
        TZoomStep Step;
        int Column, Row;
    } cases[] = {
        {"in, right of and above the middle", 35, 0, 0, TZoomStep::In, 700, 200},
        {"out, left of and below the middle", 35, 0, 0, TZoomStep::Out, 100, 900},
        {"in, about the middle pixel itself", 35, 3500, -700, TZoomStep::In, 499, 499},
        {"out, at a far corner of a moved view", 0.5L, 12000, 80000, TZoomStep::Out, 0, 999},
        {"in, across a band edge", 100, -250, 40, TZoomStep::In, 10, 10},
    };
    for (const auto& c : cases) {
        typename TypeParam::Window window;
        window.InitNewGraph();
        window.MutableView() = {c.Zoom, c.CenterX, c.CenterY};
        const QPointF before = GraphPointAt(window, c.Column, c.Row);
        // The expected zoom comes from the same step functions applied to a copy, which ties
        // ZoomAtPixel to their steps without writing the numbers down here.
        long double expectedZoom = c.Zoom;
        c.Step == TZoomStep::In ? ZoomIn2D(expectedZoom, DefaultZoomIncrements2D)
                                : ZoomOut2D(expectedZoom, DefaultZoomIncrements2D);
        // Cleared last, after the setup, so that a true flag further down can only come from
        // ZoomAtPixel.
        window.SetModified(false);
        ASSERT_TRUE(window.ZoomAtPixel(c.Step, c.Column, c.Row)) << c.Why;
        EXPECT_EQ(window.View().Zoom, expectedZoom) << c.Why;
        EXPECT_TRUE(window.Modified()) << c.Why;
        // The centre stays on a whole pixel, so the point moves by under half of one.
        EXPECT_EQ(window.View().CenterPixX, std::nearbyint(window.View().CenterPixX)) << c.Why;
        const QPointF after = GraphPointAt(window, c.Column, c.Row);
        // Half a pixel in graph units at the new zoom, plus a little for rounding to double.
        // Column 700 at zoom 35 is x = 201 / 35 = 5.7429; at zoom 40 the centre would have to be
        // 28.71 and is rounded to 29, so the point becomes 230 / 40 = 5.75, a shift of 0.007
        // against the 0.0125 allowed.
        const double halfPixel = 0.5 / static_cast<double>(window.View().Zoom) + 1e-12;
        EXPECT_LE(std::abs(after.x() - before.x()), halfPixel) << c.Why;
        EXPECT_LE(std::abs(after.y() - before.y()), halfPixel) << c.Why;
    }
}

TEST(MouseZoom2D, LimitsOfZoomAndCentre)
{
    TFunc2DWin window;
    window.InitNewGraph();
    window.MutableView().Zoom = MaxZoom2D;
    window.SetModified(false);
    // The pixel is well off the middle, so a centre recomputed in spite of the refused step would
    // show up as a non-zero value.
    EXPECT_FALSE(window.ZoomAtPixel(TZoomStep::In, 900, 900));
    EXPECT_EQ(window.View().CenterPixX, 0.0L);
    EXPECT_FALSE(window.Modified());

    // Near the centre's limit the point cannot stay: the centre is clamped.
    window.MutableView() = {100, 999000, -999000};
    // The pixel lies 500 columns right of the middle, at x = (500 + 999000) / 100 = 9995. Holding
    // it there at a larger zoom Z needs a centre of 9995 * Z - 500, beyond the limit. The zoom
    // itself still changes, so the result is true.
    EXPECT_TRUE(window.ZoomAtPixel(TZoomStep::In, 999, 999));
    EXPECT_EQ(window.View().CenterPixX, MaxCenterPix);
    EXPECT_EQ(window.View().CenterPixY, -MaxCenterPix);
}

template <class Kind> class MouseDrag : public ::testing::Test {
};
TYPED_TEST_SUITE(MouseDrag, TKinds2D, TKindNames);

TYPED_TEST(MouseDrag, MovesTheViewWithThePicture)
{
    // The horizontal centre moves against the drag and the vertical one with it, since rows count
    // downwards: from (100, 100) a drag of (-5, -7) gives 105 and 93. Changes is judged after
    // clamping, so a drag wholly absorbed by the limit counts as none.
    const struct {
        const char* Why;
        long double CenterX, CenterY;
        int Dx, Dy;
        bool Changes;
        long double ExpectedX, ExpectedY;
    } cases[] = {
        {"dragged right and down: the view goes left and up", 0, 0, 30, 20, true, -30, 20},
        {"dragged left and up", 100, 100, -5, -7, true, 105, 93},
        {"no movement", 10, 10, 0, 0, false, 10, 10},
        {"clamped at the centre's limit", MaxCenterPix, 0, -10, 0, false, MaxCenterPix, 0},
        {"one axis clamped, the other moves", -MaxCenterPix + 3, 0, 10, 1, true, -MaxCenterPix, 1},
    };
    for (const auto& c : cases) {
        typename TypeParam::Window window;
        window.InitNewGraph();
        window.MutableView().CenterPixX = c.CenterX;
        window.MutableView().CenterPixY = c.CenterY;
        window.SetModified(false);
        EXPECT_EQ(window.DragView(c.Dx, c.Dy), c.Changes) << c.Why;
        EXPECT_EQ(window.Modified(), c.Changes) << c.Why;
        EXPECT_EQ(window.View().CenterPixX, c.ExpectedX) << c.Why;
        EXPECT_EQ(window.View().CenterPixY, c.ExpectedY) << c.Why;
    }
}

// The view of either kind in a main form, driven by mouse events.
template <class Kind> class MouseNavigation : public ::testing::Test {
protected:
    using TView = typename Kind::View;
    MouseNavigation()
    {
        RegisterGraph2DKind();
        // The view kind has to be known to the form's maker before NewWindow is asked for its
        // code.
        Form.Maker().AddViewKind(Kind::ViewEntry());
        Form.resize(900, 700);
        Form.show();
        View = static_cast<TView*>(Form.Maker().NewWindow(Kind::Entry().Code));
        // Found by object name; every event helper below sends to this widget, so the name must
        // match the one in the view.
        Image = View->template findChild<QWidget*>("Image1");
    }
    typename Kind::Window& Window() { return Kind::WindowOf(*View); }
    // The delta is in Qt's eighths of a degree: 120 is one notch, and positive turns away from the
    // user.
    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(at, Image->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // As from the window system (the way QTest sends mouse events), so
        // that an ignored wheel goes on to the scroll box.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Calls notify directly because sendEvent would clear the spontaneous flag just set.
        qApp->notify(Image, &event);
    }
    // As Qt defines them, button is the one that caused the event (none for a move) and buttons
    // are those still held after it, so a release leaves out its own button.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, Image->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Image, &event);
    }
    // Mouse positions are logical, the view's centre is in bitmap pixels. Fractions are cut off:
    // at a ratio of 1.25, 130 becomes 162.
    QPoint Pixel(QPoint at) const
    {
        const qreal ratio = View->BitmapPixelsPerLogical();
        return QPoint(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
    }
    QScrollBar* VerticalScrollBar() const
    {
        return View->template findChild<QScrollArea*>("ScrollBox1")->verticalScrollBar();
    }
    // Declared before Form, which takes it on construction; it is therefore built first and
    // destroyed last.
    TWindowSettings Settings;
    TMainForm Form{Settings};
    TView* View;
    QWidget* Image;
};
TYPED_TEST_SUITE(MouseNavigation, TKinds2D, TKindNames);

TYPED_TEST(MouseNavigation, ThePlainWheelScrollsTheBitmap)
{
    QScrollBar* scroll = this->VerticalScrollBar();
    const int before = scroll->value();
    this->Wheel(QPoint(50, 50), -120, Qt::NoModifier);
    EXPECT_GT(scroll->value(), before);
    EXPECT_EQ(this->Window().View().Zoom, 35.0L);
}

TYPED_TEST(MouseNavigation, CtrlWheelStepsLikeTheZoomKeysAboutThePointer)
{
    auto& window = this->Window();
    const QPoint at(60, 40);
    const QPoint pixel = this->Pixel(at);
    const int scrollBefore = this->VerticalScrollBar()->value();
    const QPointF before = GraphPointAt(window, pixel.x(), pixel.y());
    this->Wheel(at, 120, Qt::ControlModifier);
    EXPECT_EQ(window.View().Zoom, 40.0L); // the F3 step
    EXPECT_EQ(this->Form.StatusLine().Caption(0), "Zoom: 40");
    // An unmoved bar shows that the zooming wheel was not passed on to the scroll box.
    EXPECT_EQ(this->VerticalScrollBar()->value(), scrollBefore);
    const QPointF after = GraphPointAt(window, pixel.x(), pixel.y());
    EXPECT_NEAR(after.x(), before.x(), 0.5 / 40);
    EXPECT_NEAR(after.y(), before.y(), 0.5 / 40);
    // Half notches, as touchpads send, add up to one step.
    this->Wheel(at, -60, Qt::ControlModifier);
    // The first -60 is only remembered; the second completes -120 and takes the step back to 35.
    EXPECT_EQ(window.View().Zoom, 40.0L);
    this->Wheel(at, -60, Qt::ControlModifier);
    EXPECT_EQ(window.View().Zoom, 35.0L);
    // Two notches in one event are two steps.
    this->Wheel(at, 240, Qt::ControlModifier);
    EXPECT_EQ(window.View().Zoom, 45.0L);
}

TYPED_TEST(MouseNavigation, MiddleDragMovesTheViewAndLeavesTheLabelToolsAlone)
{
    // With the line tool active, a middle drag mistaken for a drawing one would leave a label
    // behind.
    this->Form.LabelTools().SetTool(TLabelTool::Line);
    auto& window = this->Window();
    this->Mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(this->Image->cursor().shape(), Qt::ClosedHandCursor);
    this->Mouse(QEvent::MouseMove, QPoint(130, 80), Qt::NoButton, Qt::MiddleButton);
    this->Mouse(QEvent::MouseButtonRelease, QPoint(130, 80), Qt::MiddleButton, Qt::NoButton);
    // Each end is converted before subtracting, as truncation can make a converted difference one
    // pixel off. At a ratio of 1 this is (30, -20), so the centre goes to (-30, -20).
    const QPoint moved = this->Pixel(QPoint(130, 80)) - this->Pixel(QPoint(100, 100));
    EXPECT_EQ(window.View().CenterPixX, -moved.x());
    EXPECT_EQ(window.View().CenterPixY, moved.y());
    EXPECT_TRUE(window.Labels().List().empty());
    EXPECT_EQ(window.MouseMode(), TMouseMode::Idle);
    EXPECT_NE(this->Image->cursor().shape(), Qt::ClosedHandCursor);

    // The left button still draws a line, and a middle press during it does not pan.
    this->Mouse(QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    this->Mouse(QEvent::MouseButtonPress, QPoint(20, 20), Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton);
    this->Mouse(QEvent::MouseMove, QPoint(60, 50), Qt::NoButton, Qt::LeftButton | Qt::MiddleButton);
    // Releasing the middle button must not finish the line; the left release after it does, giving
    // exactly one label.
    this->Mouse(QEvent::MouseButtonRelease, QPoint(60, 50), Qt::MiddleButton, Qt::LeftButton);
    this->Mouse(QEvent::MouseButtonRelease, QPoint(60, 50), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(window.Labels().List().size(), 1u);
    EXPECT_EQ(window.View().CenterPixX, -moved.x());
}

} // namespace
} // namespace curvex
