// The frame as a user arranges it: the Window menu's list and keys, cascade,
// arranging minimised windows, where new windows go, and Exit.

#include "shell/main_form.h"

#include "graph2d/func_2d_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "platform/choosers.h"
#include "platform/spin_edit_widget.h"
#include "scripted_prompt.h"
#include "shell/bmp_size_dlg.h"
#include "shell/qt_window_dialogs.h"
#include "ui_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;
using testing::TScriptedPrompt;

class MdiFrameTest : public ::testing::Test {
protected:
    MdiFrameTest()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.show();
        // Lets the layout settle, so that the area has its real size before the first window is
        // placed in it.
        QApplication::processEvents();
    }
    // Clears the change marks so that no window asks about saving while the form is destroyed.
    // This body runs before the members go, so Form is still whole.
    ~MdiFrameTest() override
    {
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    QMdiArea* Area() { return Form.findChild<QMdiArea*>("MdiArea"); }
    // The view sits directly in its MDI frame. The cast gives null for a view with some other
    // parent.
    QMdiSubWindow* Sub(TGraphWindowView* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()); }
    // The Window menu's list as it shows when the menu opens.
    QList<QAction*> WindowList()
    {
        auto* menu = Form.findChild<QMenu*>("Window1");
        // Opens the menu without waiting for a choice, so the test carries on while the list is
        // filled.
        menu->popup(QPoint(0, 0));
        QList<QAction*> items;
        for (QAction* action : menu->actions())
            if (action->objectName().startsWith("WindowListItem"))
                items << action;
        menu->hide();
        return items;
    }
    void ExpectInsideArea(const QList<QMdiSubWindow*>& windows)
    {
        // Sub-window geometry is measured from the viewport's corner, so the two rectangles can be
        // compared directly. A window that touches the edge still counts as inside.
        const QRect area = Area()->viewport()->rect();
        for (QMdiSubWindow* window : windows) {
            EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << ',' << window->geometry().y()
                                                           << ' ' << window->width() << 'x' << window->height();
        }
    }
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(MdiFrameTest, TheWindowMenuListsTheWindowsAndPicksOne)
{
    EXPECT_TRUE(WindowList().isEmpty());
    TGraphWindowView* first = Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    TGraphWindowView* third = Form.Maker().NewWindow(Cartesian2DKind().Code);
    third->Window().SetModified(true);
    // The mark is set without any edit, and the redraw follows before the list is read.
    third->Window().RedrawGraph();
    QList<QAction*> items = WindowList();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0)->text().toStdString(), "&1 2D Cartesian Graph Window");
    EXPECT_EQ(items.at(2)->text().toStdString(), "&3 2D Cartesian Graph Window*");
    // One check mark in all, and the next line ties it to the newest window, which is the active
    // one.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](QAction* a) { return a->isChecked(); }), 1);
    EXPECT_TRUE(items.at(2)->isChecked());
    items.at(0)->trigger();
    EXPECT_EQ(Form.ActiveView(), first);
    EXPECT_TRUE(WindowList().at(0)->isChecked());

    // Ctrl+F6 and Ctrl+Shift+F6 step through the windows, as Ctrl+Tab does.
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    // Only says that the first window was left, not which of the other two came next. The step
    // back must then return to it.
    EXPECT_NE(Form.ActiveView(), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form.ActiveView(), first);

    Form.Item("CloseFile1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(WindowList().size(), 2);
}

TEST_F(MdiFrameTest, CascadeKeepsUsableSizesInsideTheArea)
{
    QList<QMdiSubWindow*> windows;
    for (int i = 0; i < 3; ++i)
        windows << Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    Form.Item("Cascade1")->trigger();
    QApplication::processEvents();
    ExpectInsideArea(windows);
    const QSize area = Area()->viewport()->size();
    // A set drops duplicates, so it reaches three entries only if the left edges all differ.
    QSet<int> lefts;
    for (QMdiSubWindow* window : windows) {
        // Stops a cascade that stays inside the area just by shrinking the windows to nothing
        // useful.
        EXPECT_GE(window->width(), area.width() / 2);
        EXPECT_GE(window->height(), area.height() / 2);
        lefts << window->x();
    }
    EXPECT_EQ(lefts.size(), 3); // each title bar stays visible
    testing::SaveShot(Form, "cascade");
}

TEST_F(MdiFrameTest, NewWindowsStayInsideTheArea)
{
    QList<QMdiSubWindow*> windows;
    // Ten is the most the form allows, so this is the hardest case for the placing.
    for (int i = 0; i < 10; ++i)
        windows << Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    QApplication::processEvents();
    ExpectInsideArea(windows);
    // Each shows its whole bitmap where the area lets it, else reaches the area's edge.
    const QRect area = Area()->viewport()->rect();
    for (QMdiSubWindow* window : windows) {
        // The inner viewport is measured because the frame and the scroll bars take room from the
        // bitmap. A size of 1000 means the whole bitmap shows in that direction.
        const QSize shown = window->findChild<QScrollArea*>("ScrollBox1")->viewport()->size();
        EXPECT_TRUE(shown.width() == 1000 || window->geometry().right() == area.right()) << window->x();
        EXPECT_TRUE(shown.height() == 1000 || window->geometry().bottom() == area.bottom()) << window->y();
    }
    // A frame too small for the usual size shrinks the new window to fit.
    Form.Item("CloseFile1")->trigger();
    // Closing one of the ten makes room under the limit for the window made below.
    QApplication::processEvents();
    Form.resize(500, 400);
    QApplication::processEvents();
    // Drops the older windows, one of which is already closed. The check is for a window made
    // after the frame shrank.
    windows.clear();
    windows << Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    ExpectInsideArea(windows);
}

TEST_F(MdiFrameTest, ArrangeIconsMovesOnlyTheMinimisedWindows)
{
    QMdiSubWindow* normal = Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    QMdiSubWindow* iconA = Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    QMdiSubWindow* iconB = Sub(Form.Maker().NewWindow(Cartesian2DKind().Code));
    // An odd place and size that no arranging would pick, so an unwanted move shows up.
    normal->setGeometry(40, 30, 300, 200);
    iconA->showMinimized();
    iconB->showMinimized();
    // Both icons are moved out of line first, otherwise they might already stand where they are
    // expected.
    iconA->move(200, 10);
    iconB->move(210, 50);
    Form.Item("ArrangeAll1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(normal->geometry(), QRect(40, 30, 300, 200));
    const QRect area = Area()->viewport()->rect();
    // The row starts in the bottom left corner of the area with the window made first.
    EXPECT_EQ(iconA->geometry().bottomLeft(), area.bottomLeft());
    // The right edge of a QRect is its last pixel, so the neighbour starts one further on. An icon
    // 200 wide from x 0 ends at 199, and the next begins at 200.
    EXPECT_EQ(iconB->geometry().topLeft(), iconA->geometry().topRight() + QPoint(1, 0));
    EXPECT_TRUE(iconA->isMinimized() && iconB->isMinimized());
}

TEST_F(MdiFrameTest, ExitAsksEveryWindowBeforeClosingAny)
{
    TScriptedPrompt prompt;
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    auto* changed = Form.Maker().NewWindow(Cartesian2DKind().Code);
    // Zooming changes the graph, so this is the one window with something to save. It also sets
    // the zoom of 40 that the status line must show later.
    changed->findChild<QAction*>("ZoomIn1")->trigger();
    // Makes another window active, so that the exit has to bring the changed one forward itself.
    Form.findChild<QMdiArea*>("MdiArea")->activatePreviousSubWindow();
    ASSERT_NE(Form.ActiveView(), changed);
    prompt.Expect("Save Changes To Graph 2D Cartesian Graph Window?", TMsgResult::Cancel);
    Form.Item("Exit1")->trigger();
    QApplication::processEvents();
    // The unchanged windows are still open too: the Cancel came before anything was closed.
    EXPECT_EQ(Form.WindowCount(), 3);
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.ActiveView(), changed);
    EXPECT_EQ(Form.StatusLine().Caption(0), "Zoom: 40");

    // Asked again, the answer No lets everything close, each window asked once.
    prompt.Expect("Save Changes To Graph 2D Cartesian Graph Window?", TMsgResult::No);
    Form.Item("Exit1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 0);
    EXPECT_FALSE(Form.isVisible());
    // One question for the cancelled exit and one for the second. The two unchanged windows asked
    // nothing.
    EXPECT_EQ(prompt.Shown.size(), 2u);
}

TEST_F(MdiFrameTest, AFillClickBesideASmallBitmapFillsFromTheNearestEdge)
{
    TQtWindowDialogs dialogs;
    // The dialogs object is local, so the earlier one is kept and put back before the test ends.
    TWindowDialogs* previous = SetWindowDialogs(&dialogs);
    TGraphWindowView* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    // Maximised, the view is larger than the bitmap will be, which leaves the grey area to click
    // on.
    Sub(view)->showMaximized();
    // Set up before the item is triggered, because a modal dialog holds up the test until it
    // closes.
    testing::OnModal<TBmpSizeDlg>([](TBmpSizeDlg* dialog) {
        testing::TypeInto(Child<TSpinEdit>(dialog, "TheBmpWidth"), "200");
        testing::TypeInto(Child<TSpinEdit>(dialog, "TheBmpHeight"), "150");
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    Form.Item("BitmapSize1")->trigger();
    SetWindowDialogs(previous);
    ASSERT_EQ(view->Window().BitmapSize().width(), 200);
    ASSERT_EQ(view->Window().BitmapSize().height(), 150);
    QWidget* viewport = view->findChild<QScrollArea*>("ScrollBox1")->viewport();
    QWidget* image = view->findChild<QWidget*>("Image1");
    // 40 pixels to the right of the image and 30 below it.
    const QPoint beside = image->geometry().bottomRight() + QPoint(40, 30);
    // Guards the test itself: a point outside the viewport would not be a click on the grey area.
    ASSERT_TRUE(viewport->rect().contains(beside));

    // Other tools ignore the grey area.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beside);
    // Shows that the click made no label, so what follows comes from the fill tool.
    EXPECT_TRUE(view->Window().Labels().List().empty());
    Form.findChild<QAbstractButton*>("FloodFillButton")->click();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beside);
    ASSERT_EQ(view->Window().FloodFills().size(), 1u);
    // The click is pulled to the nearest bitmap pixel. A width of 200 has columns 0 to 199 and a
    // height of 150 has rows 0 to 149, so it lands in the bottom right corner.
    EXPECT_EQ(view->Window().FloodFills()[0].X, 199);
    EXPECT_EQ(view->Window().FloodFills()[0].Y, 149);
    EXPECT_TRUE(view->isWindowModified());
}

// A save chooser that answers with a fixed name and filter entry.
class TSaveAnswer : public TChoosers {
public:
    TSaveAnswer(std::string path, int filter) : Path(std::move(path)), Filter(filter), Previous(SetChoosers(this)) {}
    ~TSaveAnswer() override { SetChoosers(Previous); }
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec&) override { return false; }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string&) override { return false; }
    // The form without a filter goes through the other one and drops the filter, so both record
    // the question and give the same path.
    bool ChooseSaveFile(const TFileDialogInfo& info, std::string& path) override
    {
        int filter = 0;
        return ChooseSaveFile(info, path, filter);
    }
    bool ChooseSaveFile(const TFileDialogInfo& info, std::string& path, int& filter) override
    {
        // Keeps what the form asked for, so that the test can check the filter text and default
        // extension.
        Asked = info;
        path = Path;
        filter = Filter;
        return true;
    }
    bool ChoosePrint(TPrintRequest&) override { return false; }
    TFileDialogInfo Asked;

private:
    std::string Path;
    int Filter;
    TChoosers* Previous;
};

TEST_F(MdiFrameTest, SaveAsBitmapWritesTheFormatTheNameOrFilterAsksFor)
{
    const struct {
        const char* Name;
        // Counts from 0 in the order of the filter text: PNG, BMP, SVG, PDF. So export.img with 1
        // is written as a bitmap file, while export.PDF with 1 is still a PDF because its
        // extension is known, whatever its case.
        int Filter;
        // The bytes the written file must begin with, which show its real format whatever its name
        // says.
        const char* Magic;
    } cases[] = {
        {"export.png", 1, "\x89PNG"}, {"export.PNG", 1, "\x89PNG"},
        {"export.bmp", 0, "BM"},      // the extension wins over the filter
        {"export.img", 0, "\x89PNG"}, // an unknown one leaves it to the filter
        {"export.img", 1, "BM"},      {"export.svg", 0, "<?xml"},
        {"export.img", 2, "<?xml"},   {"export.PDF", 1, "%PDF"},
        {"export.img", 3, "%PDF"},
    };
    QTemporaryDir dir;
    TGraphWindowView* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.Name);
        // Made anew for each case and gone at the end of the pass, when the chooser before it is
        // put back.
        TSaveAnswer chooser(path.toStdString(), c.Filter);
        Form.Item("SaveAsBMPFile1")->trigger();
        EXPECT_EQ(chooser.Asked.Filter,
                  "PNG File (*.png)|*.png|Bitmap File (*.bmp)|*.bmp|SVG File (*.svg)|*.svg|PDF File (*.pdf)|*.pdf");
        EXPECT_EQ(chooser.Asked.DefaultExtension, "png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
        EXPECT_TRUE(file.readAll().startsWith(c.Magic)) << c.Name << ' ' << c.Filter;
        file.close();
        // Either bitmap format holds the bitmap pixel for pixel.
        if (c.Magic[0] == 'B' || c.Magic[0] == '\x89') {
            // Both sides are brought to one pixel format first, since a loaded file may use
            // another than the window's image. The format is not named when loading, because
            // export.img says nothing about it.
            EXPECT_EQ(QImage(path, nullptr).convertToFormat(QImage::Format_RGB32),
                      view->Window().Image().convertToFormat(QImage::Format_RGB32))
                << c.Name;
        }
        // Several cases share a name, so the file is removed lest a later one pass on an old
        // result.
        file.remove();
    }
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// The title bar text as a window manager shows it.
QString ShownTitle(const QWidget& widget)
{
    // Qt keeps [*] in the title as a place for the change mark. It becomes a star for a changed
    // window and vanishes otherwise.
    QString title = widget.windowTitle();
    title.replace(QLatin1String("[*]"), widget.isWindowModified() ? QLatin1String("*") : QString());
    return title;
}

TEST_F(MdiFrameTest, TheFrameTitleNamesAMaximisedGraphOnceWithItsMarker)
{
    TGraphWindowView* changed = Form.Maker().NewWindow(Cartesian2DKind().Code);
    changed->Window().SetModified(true);
    TGraphWindowView* saved = Form.Maker().NewWindow(Cartesian2DKind().Code);
    // Only the name is set and no file is written; the title needs nothing more, and it leaves the
    // folder out.
    saved->Window().SetFileName("/tmp/curves.cxf");
    Sub(saved)->showMaximized();
    QApplication::processEvents();
    // A maximised window has no title bar of its own, so the frame's title carries its caption in
    // brackets. The graph is unchanged, so there is no star.
    EXPECT_EQ(ShownTitle(Form).toStdString(), "Curvex - [2D Cartesian - [curves.cxf]]");
    Form.findChild<QMdiArea*>("MdiArea")->setActiveSubWindow(Sub(changed));
    QApplication::processEvents();
    // The window made active takes over the maximised state, and the frame's title has to follow
    // it.
    EXPECT_TRUE(Sub(changed)->isMaximized());
    EXPECT_EQ(ShownTitle(Form).toStdString(), "Curvex - [2D Cartesian Graph Window*]");
    Sub(changed)->showNormal();
    QApplication::processEvents();
    // Once the window has its own title bar again, the frame drops the caption.
    EXPECT_EQ(ShownTitle(Form).toStdString(), "Curvex");
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Bitmap Size, Print Scale and the function list open in the middle of the
// frame's screen, wherever the frame stands on it.
TEST_F(MdiFrameTest, SmallDialogsOpenCentredOnTheScreen)
{
    TQtWindowDialogs dialogs;
    TWindowDialogs* previous = SetWindowDialogs(&dialogs);
    const QRect screen = Form.screen()->availableGeometry();
    // The form fills the top left quarter of the screen, so its middle is far from the screen's.
    // On 1920 by 1080 that is about (480, 270) against (960, 540), and a dialog centred on the
    // form would fail.
    Form.setGeometry(QRect(screen.topLeft(), screen.size() / 2));
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    const char* const items[] = {"BitmapSize1", "PrintScale1", "EditFunctionList1"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        Form.activateWindow(); // the dialog's parent
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        QPoint centre;
        // Runs while the dialog is open: it notes the middle of the dialog with its frame, then
        // cancels it so that the trigger below can return.
        testing::OnModal<QDialog>([&centre](QDialog* dialog) {
            centre = dialog->frameGeometry().center();
            dialog->reject();
        });
        Form.Item(item)->trigger();
        // The distance is the sum of both offsets, so 3 across and 5 down still passes.
        EXPECT_LE((centre - screen.center()).manhattanLength(), 8) << "off by more than the window frame";
    }
    SetWindowDialogs(previous);
}

} // namespace
} // namespace curvex
