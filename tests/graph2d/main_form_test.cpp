/*
 * Drives a real main form through its menu items, keys and mouse events, and checks the windows,
 * titles, menus and files that result. The fixture gives each test its own form with the Cartesian
 * kind added; tests then make windows from the New item or through the form's maker and work on
 * the view or on the window behind it. Questions and file choosers are answered by objects on the
 * test's stack, which must be set up before the action that needs them. After a close, the tests
 * let the event loop run before they count windows.
 */
#include "shell/main_form.h"

#include "graph2d/func_2d_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "persist/graph_file.h"
#include "platform/choosers.h"
#include "platform/help.h"
#include "platform/help_topics.h"
#include "scripted_prompt.h"
#include "window/window_kind.h"

#include <QFile>
#include <QTemporaryDir>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

#include <QTest>
#include <cmath>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::TScriptedPrompt;

class MainFormTest : public ::testing::Test {
protected:
    // The Cartesian view kind is the only one added here. The first test below depends on that
    // when it expects the items of other kinds to be missing or disabled.
    MainFormTest()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.show();
    }
    // Texts keep their & mnemonic marks and come in menu bar order, so a comparison also catches a
    // menu in the wrong place.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* action : Form.menuBar()->actions())
            titles << action->text();
        return titles;
    }
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(MainFormTest, WindowItemsFollowTheOpenWindows)
{
    // These are lookup keys, so the spelling has to match the names of the items exactly.
    const char* windowItems[] = {"CloseFile1",  "SaveAsBMPFile1",         "PrintScale1",  "Print1", "PrintPreview1",
                                 "BitmapSize1", "CopyBitmaptoClopboard1", "CenterBitmap1"};
    for (const char* name : windowItems)
        EXPECT_FALSE(Form.Item(name)->isEnabled()) << name;
    Form.Item("New2DCartisian1")->trigger();
    ASSERT_EQ(Form.WindowCount(), 1);
    for (const char* name : windowItems)
        EXPECT_TRUE(Form.Item(name)->isEnabled()) << name;
    // What arrives later stays off: kinds not added have no item.
    for (const char* name : {"New2DPolar1", "New3DCartisian1", "EditSelectedTextLabel1"}) {
        const QAction* item = Form.Item(name);
        // Passes both for an item that does not exist and for one that exists but is disabled.
        EXPECT_FALSE(item && item->isEnabled()) << name;
    }
    Form.Item("CloseFile1")->trigger();
    // Gives the close a turn of the event loop before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 0);
    EXPECT_FALSE(Form.Item("CloseFile1")->isEnabled());
}

// With every window inactive, a window's command goes to the current one.
TEST_F(MainFormTest, WindowCommandsWithNoActiveWindowGoToTheCurrentOne)
{
    // Two windows are needed: with one, the test could not tell the current window from just any
    // window.
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    auto* area = Form.findChild<QMdiArea*>();
    // Remembered before the deactivation. QMdiArea still has a current window when none is active,
    // and that is the one the commands should reach.
    QMdiSubWindow* current = area->currentSubWindow();
    area->setActiveSubWindow(nullptr);
    ASSERT_EQ(Form.ActiveView(), nullptr);
    // Nothing is checked for this command beyond its running with no active view; the close below
    // shows which window is reached.
    Form.Item("CenterBitmap1")->trigger();
    Form.Item("CloseFile1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 1);
    // The pointer is only compared, not followed, because the window may already be deleted.
    EXPECT_FALSE(area->subWindowList().contains(current));
}

// The entry the test windows name; they are made by hand, never registered.
const TWindowKindEntry TestKind{};

// A kind whose new windows cannot get their bitmap.
class TNoMemoryWindow : public TFuncWinAncestor {
public:
    std::string GetGraphKindName() const override { return "No Memory"; }
    std::string FormCaption() const override { return "No Memory Graph Window"; }
    const TWindowKindEntry& KindEntry() const override { return TestKind; }
    // Fails at the point where a new graph is set up, after the window object itself has been
    // made.
    void InitNewGraph() override { throw std::bad_alloc(); }
    bool LoadGraphData(TGraphFileReader&) override { return false; }
    bool SaveGraphToFile(const std::string&) override { return false; }
    void RedrawGraph() override {}
    void EditGraphSettings() override {}
    void UpdateStatusLine() override {}

protected:
    void WriteGraphBody(TGraphFileWriter&) const override {}

public:
};

TEST_F(MainFormTest, AWindowOutOfMemoryLeavesNoEmptyFrame)
{
    TScriptedPrompt prompt;
    // The same code goes into the window kind and the view kind, which is how the maker can pair
    // them.
    const int kind = 9;
    RegisterWindowKind({kind,
                        "No Memory",
                        "No Memory Graph Window",
                        "NewNoMemory1",
                        "New No Memory",
                        [] { return std::make_unique<TNoMemoryWindow>(); },
                        "",
                        {},
                        {}});
    // A plain TGraphWindowView is enough here, as the window fails before there is a graph to
    // show.
    Form.Maker().AddViewKind({kind, [](auto window) { return new TGraphWindowView(std::move(window)); }, {}});
    prompt.Expect("Out of Memory");
    // The exception must not leave NewWindow: the caller gets null and the user gets the message.
    EXPECT_EQ(Form.Maker().NewWindow(kind), nullptr);
    prompt.VerifyAllShown();
    EXPECT_EQ(Form.WindowCount(), 0);
    // A disabled Save item shows that the form does not treat the failed window as an open one.
    EXPECT_FALSE(Form.Item("SaveFile1")->isEnabled());
    EXPECT_EQ(Form.ActiveView(), nullptr);
}

TEST_F(MainFormTest, KindMenusMergeIntoTheMenuBar)
{
    // The whole list is compared, so an extra menu fails the test as much as a missing one.
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&Graph", "&Label", "&Window", "&Help"}));
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    // The kind's three menus go between Graph and Label and are not added at the end.
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&Graph", "F&unction", "&View", "&Analyse", "&Label",
                                         "&Window", "&Help"}));
}

TEST_F(MainFormTest, ClosingAChangedUnsavedWindowAsksByItsCaption)
{
    TScriptedPrompt prompt;
    // The static cast holds because the view kind added for this code makes a TFunc2DView.
    TFunc2DView* view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
    Form.Item("CloseFile1")->trigger(); // unchanged: no question
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 0);
    view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
    // Moving the centre counts as a change to the graph, which is what makes the next close ask.
    view->Window2D().PageViewUp();
    // The question uses the window's caption because there is no file name yet. Cancel has to
    // leave the window open.
    prompt.Expect("Save Changes To Graph 2D Cartesian Graph Window?", TMsgResult::Cancel);
    Form.Item("CloseFile1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 1);
    // After a Cancel the window is still changed, so the next close asks again. No closes it
    // without saving.
    prompt.Expect("Save Changes To Graph 2D Cartesian Graph Window?", TMsgResult::No);
    Form.Item("CloseFile1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form.WindowCount(), 0);
}

TEST_F(MainFormTest, MouseOverTheImageIsInBitmapPixels)
{
    auto* view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
    QWidget* image = view->findChild<QWidget*>("Image1");
    ASSERT_NE(image, nullptr);
    // Bitmap pixels for one logical pixel. At a ratio of 1.5 the point (10, 20) becomes (15, 30),
    // and the 1000 pixel bitmap is 667 logical pixels wide.
    const qreal ratio = view->BitmapPixelsPerLogical();
    // Built by hand and sent straight to the image, so the result does not depend on where the
    // real cursor is.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), image->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    EXPECT_EQ(view->Window().LastMousePosition().x(), static_cast<int>(10 * ratio));
    EXPECT_EQ(view->Window().LastMousePosition().y(), static_cast<int>(20 * ratio));
    // Rounded up, so that the last bitmap column still has room when the division leaves a
    // remainder.
    EXPECT_EQ(image->width(), static_cast<int>(std::ceil(1000 / ratio)));
    // Just the start is compared, since the coordinates after it depend on the ratio.
    EXPECT_TRUE(Form.StatusLine().Caption(2).startsWith("Mouse X:"));
}

TEST_F(MainFormTest, LabelToolBarToggles)
{
    QWidget* bar = Form.findChild<QWidget*>("LabelToolBarHolder");
    ASSERT_NE(bar, nullptr);
    // isVisible also needs the parents to be shown, so the checks in this test rely on the fixture
    // having shown the form.
    EXPECT_FALSE(bar->isVisible());
    Form.Item("ShowLabelToolBar1")->trigger();
    EXPECT_TRUE(bar->isVisible());
    // The check mark has to follow the bar, not just the click.
    EXPECT_TRUE(Form.Item("ShowLabelToolBar1")->isChecked());
    Form.Item("ShowLabelToolBar1")->trigger();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(MainFormTest, ShortcutsAndCaptions)
{
    const struct {
        const char* Name;
        const char* Caption;
        // An entry with {} expects no shortcut at all, because an empty key sequence is equal only
        // to another empty one.
        QKeySequence Shortcut;
    } items[] = {
        {"SaveFile1", "&Save File", QKeySequence("Ctrl+S")},
        {"SaveFileAs1", "Save File &As...", QKeySequence("Ctrl+Shift+S")},
        {"Print1", "P&rint...", QKeySequence("Ctrl+P")},
        {"CopyBitmaptoClopboard1", "&Copy Bitmap to Clipboard", QKeySequence("Ctrl+C")},
        {"FullScreen1", "Full &Screen", QKeySequence(Qt::Key_F11)},
        {"OpenFile1", "&Open File...", QKeySequence("Ctrl+O")},
        {"CloseFile1", "&Close File", QKeySequence("Ctrl+W")},
        {"Exit1", "E&xit", QKeySequence("Ctrl+Q")},
        {"NextWindow1", "&Next Window", QKeySequence("Ctrl+Tab")},
        {"PreviousWindow1", "&Previous Window", QKeySequence("Ctrl+Shift+Tab")},
        {"EditSelectedTextLabel1", "&Edit Selected Text Label...", QKeySequence("Ctrl+E")},
        {"DeleteSelected2", "&Delete Selected Label", QKeySequence(Qt::Key_Delete)},
        {"CenterBitmap1", "&Center Bitmap", QKeySequence(Qt::Key_F12)},
        {"hlp1", "Help &Contents...", QKeySequence(Qt::Key_F1)},
        {"GettingStarted1", "&Getting Started", {}},
        {"New2DCartisian1", "New &2D Cartesian", QKeySequence("Ctrl+N")}, // no window is active
        {"FunctionCalculator1", "&Function Calculator...", {}},
    };
    for (const auto& item : items) {
        QAction* action = Form.Item(item.Name);
        // Stops at a missing item, which the lines below would otherwise dereference.
        ASSERT_NE(action, nullptr) << item.Name;
        EXPECT_EQ(action->text(), item.Caption);
        EXPECT_EQ(action->shortcut(), item.Shortcut) << item.Name;
    }
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Help > Getting Started opens the tour, the first page of the contents.
TEST_F(MainFormTest, GettingStartedOpensTheTour)
{
    // Has to exist before the item is triggered, because the request is recorded in its Topics.
    testing::TRecordingHelp help;
    Form.Item("GettingStarted1")->trigger();
    ASSERT_EQ(help.Topics.size(), 1u);
    EXPECT_EQ(help.Topics.front(), HelpGettingStarted);
    // Compares the characters, as Page is a C string and equal texts may have different addresses.
    EXPECT_STREQ(HelpTopicFor(HelpGettingStarted).Page, "getting-started.md");
}

TEST_F(MainFormTest, WindowKeysSwitchAndClose)
{
    auto* first = Form.Maker().NewWindow(Cartesian2DKind().Code);
    auto* second = Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.activateWindow();
    // Until the form is the active window there may be no focus widget, and the key events below
    // need one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    ASSERT_EQ(Form.ActiveView(), second);
    // The focus widget is looked up for each key, since the focus moves along with the active
    // window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // QMdiArea can hold a Ctrl+Tab switch open until Control goes up, so the release is sent
    // before the active view is read.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    EXPECT_EQ(Form.ActiveView(), first);
    // Qt reports Tab with Shift held as Key_Backtab, so that is the key to send.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    EXPECT_EQ(Form.ActiveView(), second);
    // Turns null once the view is destroyed, which a plain pointer could not show.
    QPointer<QWidget> closing = second;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    // Objects given to deleteLater wait for their own kind of event. Sending those events here
    // makes the deletion happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(Form.findChild<QMdiArea*>()->subWindowList().size(), 1);
}

TEST_F(MainFormTest, TheCaretBlinksOverTheImage)
{
    auto* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    ASSERT_NE(view, nullptr);
    view->ShowCaret(QPoint(10, 20), 16);
    // The caret is 2 pixels wide and as high as asked, so it covers x 10 to 11 and y 20 to 35 in
    // bitmap pixels.
    EXPECT_EQ(view->CaretRect(), QRect(10, 20, 2, 16));
    QWidget* image = view->findChild<QWidget*>("Image1");
    // Grabs the widget as painted, caret included.
    const QImage shown = image->grab().toImage();
    // Leads from bitmap pixels to pixels of the grabbed picture. With a device ratio of 2 and one
    // bitmap pixel to the logical pixel, the factor is 2 and (11, 30) is read at (22, 60).
    const qreal devicePerBitmap = shown.devicePixelRatio() / view->BitmapPixelsPerLogical();
    EXPECT_EQ(shown.pixelColor((QPointF(11, 30) * devicePerBitmap).toPoint()), QColor(Qt::black));
    view->HideCaret();
    EXPECT_TRUE(view->CaretRect().isEmpty());
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

} // namespace
} // namespace curvex

namespace curvex {
namespace {

TEST_F(MainFormTest, CentrePanelWidthFollowsTheStatusBar)
{
    QWidget* bar = Form.findChild<QWidget*>("StatusBar");
    QLabel* centre = Form.findChild<QLabel*>("CenterStatusPanel");
    ASSERT_TRUE(bar && centre);
    Form.resize(620, 500);
    QApplication::processEvents();
    // The layout depends on the width of the bar, not of the form, so the test first makes sure it
    // is on the intended side of 639.
    ASSERT_LT(bar->width(), 639);
    // Below 639 the panel keeps this width however narrow the bar gets.
    EXPECT_EQ(centre->width(), 246);
    Form.resize(1200, 500);
    QApplication::processEvents();
    ASSERT_GE(bar->width(), 639);
    // From 639 up the panel takes half of what is left after 144 pixels. At 639 that is 495 / 2 =
    // 247, one more than the fixed width, so the panel hardly jumps at the limit.
    EXPECT_EQ(centre->width(), (bar->width() - 144) / 2);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

TEST_F(MainFormTest, LeavingTheTextToolFinishesTypingEverywhere)
{
    auto* first = Form.Maker().NewWindow(Cartesian2DKind().Code);
    // Only one of the two windows can be active, so the other shows whether the tool change
    // reaches inactive windows as well.
    auto* second = Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.findChild<QAbstractButton*>("TextButton")->click();
    EXPECT_EQ(Form.LabelTools().Tool(), TLabelTool::Text);
    for (auto* view : {first, second}) {
        // Typing is started directly in each window, without a click, which leaves both in the
        // middle of a text at once.
        view->Window().Labels().StartTyping(Form.Tools(), 20, 20);
        view->Window().GraphKeyPress('A');
    }
    Form.LabelTools().SetTool(TLabelTool::Line);
    for (auto* view : {first, second}) {
        EXPECT_EQ(view->Window().MouseMode(), TMouseMode::Idle);
        // The typed letter is kept: leaving the tool turns the unfinished text into a label and
        // does not drop it.
        ASSERT_EQ(view->Window().Labels().List().size(), 1u);
        EXPECT_EQ(view->Window().Labels().List()[0]->LabelTypeCode(), LabelCodeText);
    }
}

TEST_F(MainFormTest, RegionCheckAndToolsExcludeEachOther)
{
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    // A tool is chosen first, so that finding it off afterwards is the work of the region item.
    Form.LabelTools().SetTool(TLabelTool::Rectangle);
    Form.Item("SelectBitmapRegion1")->trigger();
    EXPECT_TRUE(Form.LabelTools().RegionSelectChecked());
    EXPECT_EQ(Form.LabelTools().Tool(), TLabelTool::Off);
    // The reverse direction: picking a tool clears the region check.
    Form.findChild<QAbstractButton*>("EllipseButton")->click();
    EXPECT_FALSE(Form.LabelTools().RegionSelectChecked());
}

TEST_F(MainFormTest, TheToolBarRestylesTheSelectedLabel)
{
    auto* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    TFuncWinAncestor& window = view->Window();
    Form.LabelTools().SetTool(TLabelTool::Rectangle);
    // Press, move and release draw a rectangle from (100, 100) to (200, 150). The calls go to the
    // window itself, so the coordinates are bitmap pixels with no scaling.
    window.GraphMouseDown(Form.Tools(), ssLeft, 100, 100);
    window.GraphMouseMove(Form.Tools(), ssLeft, 200, 150);
    window.GraphMouseUp(Form.Tools(), ssLeft, 200, 150);
    ASSERT_EQ(window.Labels().List().size(), 1u);
    // With a drawing tool still on, the next press would start another label and select nothing.
    Form.LabelTools().SetTool(TLabelTool::Off);
    // This point is on the rectangle's left edge: x is 100, and y 120 is between 100 and 150.
    window.GraphMouseDown(Form.Tools(), ssLeft, 100, 120);
    window.GraphMouseUp(Form.Tools(), ssLeft, 100, 120);
    // An index into the label list, so 0 is the rectangle just drawn.
    ASSERT_EQ(window.Labels().SelectedLabel(), 0);
    EXPECT_TRUE(Form.LabelTools().Bar().SelectedLabelPenShown());
    // With a label selected, the pen buttons act on that label.
    Form.findChild<QAbstractButton*>("DashPen")->click();
    EXPECT_EQ(window.Labels().List()[0]->PenStyle(), 1);
    EXPECT_EQ(Form.LabelTools().Bar().NewLabelPen().Style, 0); // the pen for new labels is untouched
    // Without a selection the bar goes back to showing the pen for new labels.
    window.ClearSelections();
    EXPECT_FALSE(Form.LabelTools().Bar().SelectedLabelPenShown());
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

TEST_F(MainFormTest, KeysTypedIntoTheViewReachTheText)
{
    auto* view = Form.Maker().NewWindow(Cartesian2DKind().Code);
    Form.LabelTools().SetTool(TLabelTool::Text);
    QWidget* image = view->findChild<QWidget*>("Image1");
    // With the text tool on, a click on the image starts typing there and shows the caret.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(view->Window().MouseMode(), TMouseMode::Typing);
    EXPECT_FALSE(view->CaretRect().isEmpty());
    // The keys are sent to the view, while the click went to the image inside it. Backspace then
    // takes the y away and leaves x.
    QTest::keyClicks(view, "xy");
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->Window().Labels().TypedText(), "x");
    // Return ends the text: it becomes a label and the caret goes.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->Window().Labels().List().size(), 1u);
    EXPECT_TRUE(view->CaretRect().isEmpty());
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// File choosers that answer with a fixed path.
class TFixedPathChoosers : public TChoosers {
public:
    // Installs itself and remembers the chooser set before, which the destructor puts back. Such
    // objects must therefore go in the reverse order of their making, as locals do.
    explicit TFixedPathChoosers(std::string path) : Path(std::move(path)), Previous(SetChoosers(this)) {}
    ~TFixedPathChoosers() override { SetChoosers(Previous); }
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec&) override { return false; }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string& path) override { return Answer(path); }
    bool ChooseSaveFile(const TFileDialogInfo&, std::string& path) override { return Answer(path); }
    bool ChoosePrint(TPrintRequest&) override { return false; }
    // Public so that a test can change the answer between two saves.
    std::string Path;

private:
    bool Answer(std::string& path)
    {
        // Answers as a user who accepts the dialog: the path is filled in and the result is true.
        path = Path;
        return true;
    }
    TChoosers* Previous;
};

TEST_F(MainFormTest, SaveOpenAndReopenFromTheRecentList)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("sine.cxf").toStdString();
    TFixedPathChoosers choosers(path);
    auto* view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
    auto object = std::make_unique<TFunc2DObj>();
    ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsX, "sin(x)"));
    view->Window2D().AddFunction(std::move(object));
    // A value other than the starting zoom of 35, so that finding it after the reload proves it
    // came from the file.
    view->Window2D().MutableView().Zoom = 70;
    view->Window2D().RedrawGraph();
    Form.Item("SaveFile1")->trigger(); // never saved: Save As
    // The title now has the file's name without its folder. The [*] is where Qt shows the mark of
    // a changed window.
    EXPECT_EQ(view->windowTitle(), "2D Cartesian - [sine.cxf][*]");
    EXPECT_FALSE(view->isWindowModified());
    EXPECT_FALSE(view->Window().Modified());
    Form.Item("CloseFile1")->trigger();
    QApplication::processEvents();
    // The path enters the recent list when the window closes, not when it is saved.
    ASSERT_EQ(Form.RecentFilePaths(), std::vector<std::string>{path});
    EXPECT_TRUE(Form.findChild<QAction*>("FL1")->isVisible());

    Form.findChild<QAction*>("FL1")->trigger();
    ASSERT_EQ(Form.WindowCount(), 1);
    // Opening a listed file takes it off the list again until its window closes.
    EXPECT_TRUE(Form.RecentFilePaths().empty());
    auto* reopened = static_cast<TFunc2DView*>(Form.ActiveView());
    EXPECT_EQ(reopened->Window2D().View().Zoom, 70.0L);
    ASSERT_EQ(reopened->Window2D().Functions().size(), 1u);
    EXPECT_EQ(reopened->Window2D().Function(0).Calc().FuncStr(), "sin(x)");
    EXPECT_FALSE(reopened->Window().Modified());

    // A file that is already open is not refused; it gets a second window.
    Form.Item("OpenFile1")->trigger(); // the same file twice
    EXPECT_EQ(Form.WindowCount(), 2);
}

TEST_F(MainFormTest, TheEleventhWindowIsRefusedWhateverMakesIt)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("one.cxf").toStdString();
    TFixedPathChoosers choosers(path);
    ASSERT_NE(Form.Maker().NewWindow(Cartesian2DKind().Code), nullptr);
    ASSERT_TRUE(Form.ActiveWindow()->SaveGraphToFile(path));
    // Counts from 1 because one window is already open, which makes ten in all.
    for (int i = 1; i < 10; ++i)
        ASSERT_NE(Form.Maker().NewWindow(Cartesian2DKind().Code), nullptr);
    // Gives FL1 a file to open, so that the recent list is tried against the limit too.
    Form.AddRecentFile(path);
    for (const char* item : {"New2DCartisian1", "OpenFile1", "FL1"}) {
        // A new prompt for each item, so that the first message shown belongs to that item.
        TScriptedPrompt prompt;
        prompt.Expect("A Maximum of 10 Graph Windows May be Open At Once.");
        Form.findChild<QAction*>(item)->trigger();
        EXPECT_EQ(Form.WindowCount(), 10) << item;
        EXPECT_EQ(prompt.Shown.at(0).Kind, TMsgKind::Information) << item;
    }
    // A refused open must not cost the user the entry in the list.
    EXPECT_EQ(Form.RecentFilePaths(), std::vector<std::string>{path});
}

TEST_F(MainFormTest, AFailedOpenLeavesNoWindowAndKeepsTheRecentEntry)
{
    TScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString path = dir.filePath("junk.cxf");
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Content that cannot pass as a graph file, though the file itself exists and can be read.
    junk.write(QByteArray(300, 'x'));
    // Closing writes out the buffered bytes before the form opens the same file.
    junk.close();
    Form.AddRecentFile(path.toStdString());
    prompt.Expect("File is not a Curvex data file, and can not be opened.");
    Form.findChild<QAction*>("FL1")->trigger();
    EXPECT_EQ(Form.WindowCount(), 0);
    EXPECT_EQ(Form.RecentFilePaths().size(), 1u);
}

// The frame lists a closed window's file as the window had it when it went:
// a file saved before, one saved while closing, none for a window never saved.
TEST_F(MainFormTest, ClosedWindowsListTheFilesTheyHadAsTheyWent)
{
    QTemporaryDir dir;
    const std::string before = dir.filePath("before.cxf").toStdString();
    const std::string closing = dir.filePath("closing.cxf").toStdString();
    TFixedPathChoosers choosers(before);
    TGraphWindowView* saved = Form.Maker().NewWindow(Cartesian2DKind().Code);
    ASSERT_TRUE(saved->Window().SaveGraphToFile(before));
    // The name is set as well as the file written, so that this window has a file to list when it
    // goes.
    saved->Window().SetFileName(before);
    // Neither saved nor changed: it should close without a question and add nothing to the list.
    Form.Maker().NewWindow(Cartesian2DKind().Code);
    auto* changed = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
    changed->Window2D().PageViewUp();
    ASSERT_EQ(Form.WindowCount(), 3);

    // The changed window has no name, so answering Yes asks for one and gets this path.
    choosers.Path = closing;
    TScriptedPrompt prompt;
    // One question is expected for three closes, because just one window has changes.
    prompt.Expect("Save Changes To Graph 2D Cartesian Graph Window?", TMsgResult::Yes);
    for (int left = 2; left >= 0; --left) { // the newest is active and closes first
        Form.Item("CloseFile1")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(Form.WindowCount(), left);
        // The item stays enabled until the last window is gone.
        EXPECT_EQ(Form.Item("CloseFile1")->isEnabled(), left > 0);
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(closing)));
    // The newest entry comes first. The changed window closed first and listed its file, the
    // unsaved one added none, and the saved one came last and so stands in front.
    EXPECT_EQ(Form.RecentFilePaths(), (std::vector<std::string>{before, closing}));
}

} // namespace
} // namespace curvex
