// The view tools in the frame, driven by synthetic Qt events: the View menu's
// Trace, Zoom Box, Previous View and Next View, Graph > Fit Bitmap to Window,
// and the label tools and the region as they were with all of these in use.

#include "engine/calc_machine.h"
#include "graph2d/func_2d_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace curvex {
namespace {

// Shows a real frame with one Cartesian window that plots SIN(X). The pixel numbers in the tests
// follow from the starting view: the origin lies at bitmap pixel (499, 499) with 35 pixels to a
// unit, so graph (1, 1) is pixel (534, 464).
class ViewToolsGui : public ::testing::Test {
protected:
    // The kind and its view are registered before Open runs, because Open asks the frame's maker
    // for a window by that kind's code.
    ViewToolsGui()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.resize(900, 700);
        Form.show();
        View = Open();
    }
    // The loop also ends when windows remain but none is active, since its body dereferences
    // ActiveView.
    ~ViewToolsGui() override
    {
        // One by one, as the user closes them, with nothing to save.
        while (Form.WindowCount() > 0 && Form.ActiveView()) {
            Form.ActiveView()->Window().SetModified(false);
            Form.Item("CloseFile1")->trigger();
            // Deletions put off with deleteLater wait for the event loop, so they are carried out
            // here, before the next pass looks at the windows again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Makes a further window with its own SIN(X) curve and returns it. The cast holds because the
    // window is requested by the Cartesian kind's code.
    TFunc2DView* Open()
    {
        auto* view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
        auto object = std::make_unique<TFunc2DObj>();
        EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsX, "SIN(X)"));
        view->Window2D().AddFunction(std::move(object));
        view->Window2D().RedrawGraph();
        return view;
    }
    // Looks the item up by object name in the second of the window's kind menus, the View menu.
    // The result is null when no action has that name.
    QAction* ViewItem(TFunc2DView* view, const char* name) const
    {
        return view->KindMenus().at(1)->findChild<QAction*>(name);
    }
    static QWidget* Image(TFunc2DView* view) { return view->findChild<QWidget*>("Image1"); }
    // Logical widget position of a bitmap pixel, which the widget maps back.
    static QPointF At(TFunc2DView* view, QPoint pixel) { return QPointF(pixel) / view->DevicePixelRatio(); }
    // Sends the event straight to the image widget and returns once it is handled, so a test can
    // check the outcome on the next line.
    void Mouse(TFunc2DView* view, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* image = Image(view);
        // The quarter pixel puts the point inside the pixel rather than on its edge, where a small
        // error in dividing by the device ratio could tip it into the pixel before.
        const QPointF at = At(view, pixel) + QPointF(0.25, 0.25);
        QMouseEvent event(type, at, image->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(image, &event);
    }
    // As in real Qt events, the moves name no button of their own but report the left one as held,
    // and the release reports none held.
    void Drag(TFunc2DView* view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        Mouse(view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
        Mouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Declared before Form, which is built from it, so that it also outlives the frame.
    TWindowSettings Settings;
    TMainForm Form{Settings};
    // Valid only while its window is open; the fixture closes windows through the frame and never
    // deletes this pointer.
    TFunc2DView* View;
};

TEST_F(ViewToolsGui, MenuItemsAndTheirKeysClashWithNothing)
{
    QAction* trace = ViewItem(View, "Trace1");
    QAction* box = ViewItem(View, "ZoomBox1");
    // Stops the test on a missing item, since the checks below dereference both pointers.
    ASSERT_TRUE(trace && box);
    EXPECT_EQ(trace->text(), "&Trace");
    EXPECT_TRUE(trace->isCheckable());
    EXPECT_FALSE(trace->isChecked());
    EXPECT_EQ(box->text(), "Zoom &Box");
    EXPECT_EQ(ViewItem(View, "PreviousView1")->text(), "&Previous View");
    EXPECT_EQ(ViewItem(View, "PreviousView1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(ViewItem(View, "NextView1")->text(), "&Next View");
    EXPECT_EQ(ViewItem(View, "NextView1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    ASSERT_NE(Form.Item("FitBitmapToWindow1"), nullptr);
    EXPECT_EQ(Form.Item("FitBitmapToWindow1")->text(), "&Fit Bitmap to Window");

    // Every key of the frame and of the active window's menus leads to one item.
    std::map<QString, QString> owners;
    QList<QAction*> actions = Form.findChildren<QAction*>();
    for (QMenu* menu : View->KindMenus())
        actions += menu->findChildren<QAction*>();
    for (QAction* action : actions)
        for (const QKeySequence& key : action->shortcuts()) {
            // The first action to use a key becomes its owner. A repeat passes only under the same
            // object name, which lets one action turn up in both searches without counting as a
            // clash.
            const auto [it, fresh] = owners.emplace(key.toString(), action->objectName());
            EXPECT_TRUE(fresh || it->second == action->objectName())
                << key.toString().toStdString() << ": " << it->second.toStdString() << " and "
                << action->objectName().toStdString();
        }
    // The Edit menu's keys are among those checked.
    for (const char* key : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"})
        EXPECT_TRUE(owners.contains(QKeySequence(key).toString())) << key;
    // The new items' letters are theirs alone in the View menu.
    const auto letter = [](const QString& text) {
        // Gives the letter after the ampersand in lower case: "&Trace" gives t and "Zoom &Box"
        // gives b. Text without one gives a null character, which equals none of the four letters.
        const qsizetype amp = text.indexOf('&');
        return amp < 0 || amp + 1 >= text.size() ? QChar() : text.at(amp + 1).toLower();
    };
    for (const char* name : {"Trace1", "ZoomBox1", "PreviousView1", "NextView1"}) {
        const QChar mine = letter(ViewItem(View, name)->text());
        for (QAction* action : View->KindMenus().at(1)->actions())
            EXPECT_TRUE(action->objectName() == name || letter(action->text()) != mine)
                << name << " and " << action->text().toStdString();
    }
}

TEST_F(ViewToolsGui, TraceFollowsThePointerAndTheArrowKeys)
{
    TFunc2DWin& window = View->Window2D();
    ViewItem(View, "Trace1")->trigger();
    ASSERT_TRUE(window.TraceOn());
    // Pixel 534 is 35 pixels right of the origin, hence x = 1. The pointer's row differs from the
    // curve's, yet the panel shows the function's value at that x.
    Mouse(View, QEvent::MouseMove, QPoint(534, 480), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Form.StatusLine().Caption(2), "x=1   f(x)=0.841470984807896507   Y=f(x)=SIN(X)");

    // The screen shows the marker; the bitmap does not.
    const QPoint marker = window.TraceSample().Marker;
    // Grabbed in device pixels, which are bitmap pixels.
    const QImage shown = Image(View)->grab().toImage();
    // The marker inverts the pixel beneath it, so white 0xFFFFFF would show as 0x000000. The mask
    // drops the alpha byte, which the inversion would otherwise upset.
    EXPECT_EQ(shown.pixel(marker) & 0xFFFFFF, ~window.Image().pixel(marker) & 0xFFFFFF);

    View->setFocus();
    QTest::keyClick(View, Qt::Key_Right);
    std::int32_t error = 0;
    // Right moves one pixel, from 35 / 35 to 36 / 35. The expected y comes from running the
    // curve's own compiled program, so the text can be compared to the last digit.
    const long double x = 36 / 35.0L;
    const long double y =
        RunProgram(window.Function(0).Calc().Code(), window.Function(0).Calc().CodeLen(), x, 0, error);
    EXPECT_EQ(Form.StatusLine().Caption(2).toStdString(),
              "x=" + TraceValueText(x) + "   f(x)=" + TraceValueText(y) + "   Y=f(x)=SIN(X)");

    // The item is a toggle: a second trigger ends the trace, gives the panel back to the mouse
    // position and removes the marker from the screen.
    ViewItem(View, "Trace1")->trigger();
    EXPECT_FALSE(window.TraceOn());
    EXPECT_TRUE(Form.StatusLine().Caption(2).startsWith("Mouse X:"));
    const QImage plain = Image(View)->grab().toImage();
    EXPECT_EQ(plain.pixel(marker), window.Image().pixel(marker));
}

TEST_F(ViewToolsGui, ZoomBoxDragAndTheHistoryKeys)
{
    Form.activateWindow();
    // Without an active window QApplication::focusWidget() is null and the Alt+arrow shortcuts do
    // not fire, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    TFunc2DWin& window = View->Window2D();
    // Graph (1, 1) to (2, 2) with Ctrl held.
    Drag(View, QPoint(534, 464), QPoint(569, 429), Qt::ControlModifier);
    // The box is 35 pixels wide, one unit at the old zoom, and is enlarged to 998 pixels per unit.
    // Its middle, graph (1.5, 1.5), then lies 1.5 * 998 = 1497 pixels from the origin.
    EXPECT_EQ(window.View().Zoom, 998.0L);
    EXPECT_EQ(window.View().CenterPixX, 1497.0L);
    EXPECT_EQ(window.View().CenterPixY, 1497.0L);
    EXPECT_TRUE(window.Labels().List().empty());
    EXPECT_TRUE(ViewItem(View, "PreviousView1")->isEnabled());
    EXPECT_FALSE(ViewItem(View, "NextView1")->isEnabled());

    // From the menu item, any drag makes the box; the item unchecks itself.
    ViewItem(View, "ZoomBox1")->trigger();
    EXPECT_TRUE(window.ZoomBoxArmed());
    // At 998 pixels per unit this box is 1 by 0.5 units. The width decides, so the zoom stays; the
    // middle moves from row 499 to row 249.5, which raises the centre by 249.5.
    Drag(View, QPoint(0, 0), QPoint(998, 499));
    EXPECT_EQ(window.View().Zoom, 998.0L);
    EXPECT_EQ(window.View().CenterPixY, 1497.0L + 249.5L);
    EXPECT_FALSE(ViewItem(View, "ZoomBox1")->isChecked());

    View->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.View().CenterPixY, 1497.0L);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.View().Zoom, 35.0L);
    EXPECT_EQ(window.View().CenterPixX, 0.0L);
    EXPECT_FALSE(ViewItem(View, "PreviousView1")->isEnabled());
    // One step forward from the starting view reaches the first box, not the second, so Next View
    // still has a step left for the check at the end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.View().Zoom, 998.0L);
    EXPECT_EQ(window.View().CenterPixY, 1497.0L);

    // Each window keeps its own history.
    TFunc2DView* other = Open();
    EXPECT_FALSE(ViewItem(other, "PreviousView1")->isEnabled());
    EXPECT_TRUE(ViewItem(View, "NextView1")->isEnabled());
}

TEST_F(ViewToolsGui, FitBitmapToWindowTakesTheClientArea)
{
    TFunc2DWin& window = View->Window2D();
    // An off-centre value, so that a fit which reset the centre to 0 would be noticed.
    window.MutableView().CenterPixX = 70;
    auto* scrollBox = View->findChild<QScrollArea*>("ScrollBox1");
    Form.Item("FitBitmapToWindow1")->trigger();
    const qreal ratio = View->DevicePixelRatio();
    // maximumViewportSize is the room without scroll bars, in logical units; the ratio turns it
    // into bitmap pixels.
    const QSize client = scrollBox->maximumViewportSize() * ratio;
    EXPECT_EQ(window.BitmapSize(), client);
    EXPECT_EQ(window.View().CenterPixX, 70.0L);
    // Lets pending layout work finish before the scroll bars are examined.
    QApplication::processEvents();
    EXPECT_FALSE(scrollBox->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollBox->verticalScrollBar()->isVisible());
}

// The same label and region work, once plainly and once with the trace on
// and the zoom box armed, leaves the same bitmap and the same labels.
TEST_F(ViewToolsGui, LabelToolsAndTheRegionAreUnchanged)
{
    // What one run leaves behind. Selected is the label index read straight after the click,
    // before the region is dragged.
    struct TOutcome {
        QImage Bitmap;
        std::size_t Labels;
        QPoint RegionA, RegionB;
        int Selected;
    };
    // Each run gets a window of its own, so that labels and region from the first cannot leak into
    // the second.
    const auto work = [this](TFunc2DView* view, bool tools) {
        TFunc2DWin& window = view->Window2D();
        if (tools) {
            ViewItem(view, "Trace1")->trigger();
            Mouse(view, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
            ViewItem(view, "ZoomBox1")->trigger();
        }
        // With a label tool chosen, the drag must draw a label even though the zoom box is armed.
        Form.LabelTools().SetTool(TLabelTool::Line);
        Drag(view, QPoint(100, 100), QPoint(300, 200));
        Form.LabelTools().SetTool(TLabelTool::Rectangle);
        Drag(view, QPoint(400, 100), QPoint(500, 180));
        Form.LabelTools().SetTool(TLabelTool::Off);
        // The zoom box waits for a press with no tool: this one.
        if (tools)
            ViewItem(view, "ZoomBox1")->trigger();
        // The line from (100, 100) to (300, 200) falls one row every two columns, so (102, 101)
        // lies on it. It was drawn first, which makes index 0 the expected selection.
        Mouse(view, QEvent::MouseButtonPress, QPoint(102, 101), Qt::LeftButton, Qt::LeftButton);
        Mouse(view, QEvent::MouseButtonRelease, QPoint(102, 101), Qt::LeftButton, Qt::NoButton);
        const int selected = window.Labels().SelectedLabel();
        // With Shift held the drag marks the region, while in the second run the trace is still
        // on.
        Drag(view, QPoint(50, 60), QPoint(250, 260), Qt::ShiftModifier);
        return TOutcome{window.Image().copy(), window.Labels().List().size(), window.RegionTopLeft(),
                        window.RegionBottomRight(), selected};
    };
    const TOutcome plain = work(View, false);
    const TOutcome withTools = work(Open(), true);
    EXPECT_EQ(plain.Labels, 2u);
    EXPECT_EQ(withTools.Labels, plain.Labels);
    EXPECT_EQ(plain.Selected, 0);
    EXPECT_EQ(withTools.Selected, plain.Selected);
    EXPECT_EQ(withTools.RegionA, plain.RegionA);
    EXPECT_EQ(withTools.RegionB, plain.RegionB);
    // A size mismatch ends the test here, before memcmp reads as many bytes from both bitmaps as
    // the plain one holds.
    ASSERT_EQ(withTools.Bitmap.size(), plain.Bitmap.size());
    EXPECT_EQ(std::memcmp(withTools.Bitmap.constBits(), plain.Bitmap.constBits(),
                          static_cast<std::size_t>(plain.Bitmap.sizeInBytes())),
              0);
}

} // namespace
} // namespace curvex
