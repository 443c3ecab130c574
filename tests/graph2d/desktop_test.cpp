// The frame as a desktop program: settings kept from one run to the next,
// files named on the command line or dropped on the frame, and the sizes it
// takes on the screen.

#include "shell/main_form.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "platform/choosers.h"
#include "platform/color_grid_widget.h"
#include "scripted_prompt.h"
#include "shell/flood_fill_style_dlg.h"
#include "shell/mdi_layout.h"
#include "shell/user_settings.h"
#include "ui_driver.h"
#include "window/flood_fill.h"
#include "window/graph_window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace curvex {
namespace {

using testing::Child;
using testing::TScriptedPrompt;

// Choosers that save under one name and pick one font.
class TDesktopChoosers final : public TChoosers {
public:
    // Takes the place of the current choosers and remembers them, so that objects of this class
    // can be nested if they are destroyed in reverse order.
    TDesktopChoosers() : Previous(SetChoosers(this)) {}
    ~TDesktopChoosers() override { SetChoosers(Previous); }
    // The choosers that these tests do not use report that nothing was chosen.
    bool ChooseColor(TColor, TColor&) override { return false; }
    bool ChooseFont(TFontSpec& font) override
    {
        font = Font;
        return true;
    }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string&) override { return false; }
    bool ChooseSaveFile(const TFileDialogInfo&, std::string& path) override
    {
        // Set SavePath before each save; the same name is returned until it is changed.
        path = SavePath;
        return true;
    }
    bool ChoosePrint(TPrintRequest&) override { return false; }
    std::string SavePath;
    TFontSpec Font;

private:
    TChoosers* Previous;
};

// One run of the program against a settings file, with the 2D kinds.
struct TRun {
    // The view kinds are added and the store is attached before the frame is shown, so stored
    // settings can take effect on it. Handling the waiting events lets the frame reach its real
    // geometry before a test reads it.
    explicit TRun(const QString& file) : Store(file)
    {
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.Maker().AddViewKind(PolarViewKind());
        Form.KeepSettingsIn(&Store);
        Form.show();
        QApplication::processEvents();
    }
    QAction* Item(const char* name) const { return Form.Item(name); }
    QRect Available() const { return Form.screen()->availableGeometry(); }

    // Declared before Form, which holds a pointer to it and so must be destroyed first. The same
    // holds for Settings, from which Form is constructed.
    TUserSettings Store;
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

// Gives each test a folder of its own and one settings file in it; a restart is a second TRun on
// that file after the first has been destroyed.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() { RegisterGraph2DKind(); }
    // The fill style is global to the program, so it is put back for the tests that follow.
    ~DesktopTest() override { FloodFillStyle = 0; }
    // Encoded as file names are on this system, because the program takes its paths as bytes and
    // not as QString.
    std::string PathOf(const char* name) const { return QFile::encodeName(Dir.filePath(name)).toStdString(); }
    // A graph file written by a window of the 2D kind.
    std::string GraphFile(const char* name) const
    {
        // Made without a view or a frame, so writing the file does not touch the windows or the
        // recent files of a run.
        std::unique_ptr<TFuncWinAncestor> window = Cartesian2DKind().NewWindow();
        window->InitNewGraph();
        EXPECT_TRUE(window->SaveGraphToFile(PathOf(name)));
        return PathOf(name);
    }
    // Replaces a file that exists, but does not create folders: the folder must be there already.
    void WriteFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(Dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir Dir;
    // Uses Dir and so is declared after it. The config folder does not exist at first, so a run
    // that stores settings has to be able to create it.
    QString File = Dir.filePath("config/Curvex.conf");
};

TEST_F(DesktopTest, GeometryRecentFilesAndStylesSurviveARestart)
{
    const std::string closed = PathOf("closed.cxf"), open = PathOf("open.cxf");
    TFontSpec font;
    font.Size = 14;
    font.Style = fsBold;
    font.Color = clRed;
    {
        // The choosers and the first run end with this block, so the second run can learn of the
        // changes only through the settings file, apart from the global fill style.
        TDesktopChoosers choosers;
        TRun first(File);
        first.Item("ShowLabelToolBar1")->trigger();
        // After the tool bar, which may widen the frame.
        first.Form.setGeometry(60, 50, 720, 480);
        QWidget* bar = first.Form.findChild<QWidget*>("LabelToolBar");
        Child<QAbstractButton>(bar, "DashDotPen")->click();
        auto* grid = Child<TColorGrid>(bar, "LabelColorGrid");
        // A left click in the middle of cell 9 picks the foreground colour, whose index and colour
        // the second run must show again.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(9).center());
        Child<QScrollBar>(bar, "LabelPenWidth")->setValue(4);
        // Set before the button is clicked, as the chooser hands out whatever Font holds at that
        // moment.
        choosers.Font = font;
        Child<QAbstractButton>(bar, "FontButton")->click();
        // Armed before the menu item is triggered, since the item does not return until the dialog
        // has closed.
        testing::OnModal<TFloodFillStyleDlg>([](TFloodFillStyleDlg* dialog) {
            Child<QRadioButton>(dialog, "ECross")->click();
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        first.Item("FloodFillStyle1")->trigger();
        first.Settings.PrintScalePercent = 150;
        choosers.SetLastFolder("Graph", Dir.path().toStdString());
        // One file closed during the run, one still open when it ends.
        for (const std::string& path : {closed, open}) {
            // The save item acts on the window just made, so each window gets the name set here.
            choosers.SavePath = path;
            first.Form.Maker().NewWindow(Cartesian2DKind().Code);
            first.Item("SaveFile1")->trigger();
        }
        first.Form.Maker().NewWindow(Cartesian2DKind().Code); // never saved: not listed
        // The list is in order of creation, so the first window is the one saved as closed.cxf;
        // made active, it is the one that the close item acts on.
        first.Form.findChild<QMdiArea*>()->setActiveSubWindow(
            first.Form.findChild<QMdiArea*>()->subWindowList().first());
        first.Item("CloseFile1")->trigger();
        QApplication::processEvents();
        // A file enters the list when its window closes: open.cxf is still open and is not listed
        // yet.
        ASSERT_EQ(first.Form.RecentFilePaths(), std::vector<std::string>{closed});
        first.Form.close();
        // Checks that the close was not held up, for instance by the window that was never saved;
        // otherwise the rest would test nothing.
        ASSERT_FALSE(first.Form.isVisible());
    }
    // Reset by hand, as a global would outlive the first run and hide a style that was never
    // stored.
    FloodFillStyle = 0;
    TDesktopChoosers choosers;
    TRun second(File);
    EXPECT_EQ(second.Form.geometry(), QRect(60, 50, 720, 480));
    EXPECT_TRUE(second.Form.findChild<QWidget*>("LabelToolBarHolder")->isVisible());
    EXPECT_TRUE(second.Item("ShowLabelToolBar1")->isChecked());
    const TLabelPen pen = second.Form.Tools().Pen;
    // The style that the DashDotPen button sets.
    EXPECT_EQ(pen.Style, 3);
    EXPECT_EQ(pen.ColorIndex, 9);
    EXPECT_EQ(pen.Color, TColorGrid::CellColor(9));
    EXPECT_EQ(pen.Width, 4);
    QWidget* bar = second.Form.findChild<QWidget*>("LabelToolBar");
    EXPECT_TRUE(Child<QAbstractButton>(bar, "DashDotPen")->isChecked());
    EXPECT_EQ(Child<TColorGrid>(bar, "LabelColorGrid")->ForegroundIndex(), 9);
    EXPECT_EQ(Child<QScrollBar>(bar, "LabelPenWidth")->value(), 4);
    EXPECT_EQ(second.Form.Tools().TextFont, font);
    EXPECT_EQ(FloodFillStyle, static_cast<std::uint8_t>(TBrushStyle::Cross));
    EXPECT_EQ(second.Settings.PrintScalePercent, 150);
    // The latest comes first: open.cxf was closed by the end of the run, after closed.cxf.
    EXPECT_EQ(second.Form.RecentFilePaths(), (std::vector<std::string>{open, closed}));
    EXPECT_EQ(second.Item("FL1")->text(), "open.cxf");
    EXPECT_TRUE(second.Item("FL2")->isVisible());
    EXPECT_EQ(choosers.LastFolders().at("Graph"), Dir.path().toStdString());
}

TEST_F(DesktopTest, ACorruptSettingsFileIsSurvived)
{
    // The file is written before any run, so its folder has to be made here.
    ASSERT_TRUE(QDir().mkpath(Dir.filePath("config")));
    // Damages each entry in its own way: a geometry that is plain text, a switch that is neither 0
    // nor 1, a negative width, control characters as a style, an empty file name and a group
    // heading that is cut off.
    QByteArray garbage = "[Frame]\nGeometry=@ByteArray(not a geometry)\nLabelToolBar=2\n"
                         "[LabelPen]\nWidth=-4\nStyle=\x01\x02\n[RecentFiles]\nFile1=\n[";
    // As 31 is odd, i * 31 % 256 goes through all 256 byte values before it repeats: 0, 31, 62 and
    // so on, with 23 at i = 9. The file thus also holds zero bytes and line ends.
    for (int i = 0; i < 2000; ++i)
        garbage.append(static_cast<char>(i * 31 % 256));
    WriteFile("config/Curvex.conf", garbage);
    {
        TRun first(File);
        // An unreadable geometry counts as none, so the frame takes the place of a first run.
        EXPECT_EQ(first.Form.geometry(), FirstFrameRect(first.Available()));
        EXPECT_FALSE(first.Item("ShowLabelToolBar1")->isChecked());
        // The stored width of -4 is not taken over; the pen has a width of 1.
        EXPECT_EQ(first.Form.Tools().Pen.Width, 1);
        EXPECT_TRUE(first.Form.RecentFilePaths().empty());
        // The damaged file must not stop a run from storing: the second run has to find this
        // geometry.
        first.Form.setGeometry(30, 40, 500, 400);
        first.Form.close();
    }
    TRun second(File);
    EXPECT_EQ(second.Form.geometry(), QRect(30, 40, 500, 400));
}

TEST_F(DesktopTest, TheFirstRunTakesMostOfTheScreenAndARestoredFrameStaysOnIt)
{
    {
        TRun first(File);
        const QRect available = first.Available();
        // The frame geometry includes the title bar and borders, which must fit on the screen as
        // well.
        EXPECT_TRUE(available.contains(first.Form.frameGeometry()));
        EXPECT_GE(first.Form.width(), available.width() * 4 / 5);
        EXPECT_GE(first.Form.height(), available.height() * 4 / 5);
        // Three screens wide, two high and starting off the upper left corner, so the next run has
        // to both move and shrink the frame.
        first.Form.setGeometry(-400, -300, available.width() * 3, available.height() * 2);
        first.Form.close();
    }
    TRun second(File);
    const QRect frame = second.Form.frameGeometry();
    EXPECT_TRUE(second.Available().contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height() << " on "
        << second.Available().width() << 'x' << second.Available().height();
}

TEST_F(DesktopTest, FullScreenIsForOneRun)
{
    {
        TRun first(File);
        // The geometry to return to is set before the full screen, whose own size must not be
        // stored in its place.
        first.Form.setGeometry(70, 60, 600, 400);
        first.Item("FullScreen1")->trigger();
        EXPECT_TRUE(first.Form.isFullScreen());
        EXPECT_TRUE(first.Item("FullScreen1")->isChecked());
        first.Form.close();
    }
    TRun second(File);
    EXPECT_FALSE(second.Form.isFullScreen());
    EXPECT_FALSE(second.Item("FullScreen1")->isChecked());
    EXPECT_EQ(second.Form.geometry(), QRect(70, 60, 600, 400));
}

TEST_F(DesktopTest, AMaximisedFrameComesBackMaximisedAndItsSizeBeforeWithIt)
{
    {
        TRun first(File);
        first.Form.setGeometry(70, 60, 600, 400);
        first.Form.showMaximized();
        // Lets the maximised state take effect before the frame is closed and its state is stored.
        QApplication::processEvents();
        first.Form.close();
    }
    TRun second(File);
    EXPECT_TRUE(second.Form.isMaximized());
    // Leaving the maximised state reveals the normal geometry, which has to be stored besides the
    // state.
    second.Form.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(second.Form.geometry(), QRect(70, 60, 600, 400));
}

TEST_F(DesktopTest, ARecentFileThatIsGoneLeavesTheListWithANote)
{
    const std::string kept = GraphFile("kept.cxf"), gone = PathOf("gone.cxf");
    TRun run(File);
    // The file added last heads the list, so the missing one becomes FL1 and the existing one FL2.
    run.Form.AddRecentFile(kept);
    run.Form.AddRecentFile(gone);
    TScriptedPrompt prompt;
    prompt.Expect("File Not Found:\n" + gone + "\nIt Is Removed From The Recent Files.");
    run.Item("FL1")->trigger();
    prompt.VerifyAllShown();
    EXPECT_EQ(prompt.Shown.at(0).Kind, TMsgKind::Information);
    EXPECT_EQ(run.Form.WindowCount(), 0);
    EXPECT_EQ(run.Form.RecentFilePaths(), std::vector<std::string>{kept});
    // One file is left and moves up to FL1, so the second item has to disappear.
    EXPECT_FALSE(run.Item("FL2")->isVisible());
}

TEST_F(DesktopTest, EveryFileNamedOpensAndOneThatCannotNamesItself)
{
    // The missing file stands between two good ones, to show that the opening goes on after it.
    const std::string a = GraphFile("a.cxf"), b = GraphFile("b.cxf"), missing = PathOf("missing.cxf");
    TRun run(File);
    TScriptedPrompt prompt;
    // The message begins with the path, as with several files the error alone would not tell which
    // one it means. Although it is answered with Abort, the file after it is still opened.
    prompt.Expect(missing + ":\nError Opening File\nNo such file or directory", TMsgResult::Abort);
    run.Form.Maker().OpenGraphFiles({a, missing, b});
    prompt.VerifyAllShown();
    ASSERT_EQ(run.Form.WindowCount(), 2);
    EXPECT_EQ(run.Form.Views().at(0)->Window().FileName(), a);
    EXPECT_EQ(run.Form.Views().at(1)->Window().FileName(), b);

    // As far as the window limit, which is said once.
    prompt.Expect("A Maximum of 10 Graph Windows May be Open At Once.");
    // Two windows are open, so 8 of the 12 files fit and 4 do not. The limit is reported once and
    // not four times; the same file may be open in several windows.
    run.Form.Maker().OpenGraphFiles(std::vector<std::string>(12, a));
    prompt.VerifyAllShown();
    EXPECT_EQ(run.Form.WindowCount(), 10);
    // The total for the whole test: the missing file and the window limit.
    EXPECT_EQ(prompt.Shown.size(), 2u);
}

TEST_F(DesktopTest, GraphFilesDroppedOnTheFrameOpen)
{
    const std::string named = GraphFile("named.cxf");
    // The same graph under a name without an extension, which must be recognised by what it
    // contains.
    QFile::copy(Dir.filePath("named.cxf"), Dir.filePath("no-extension"));
    WriteFile("notes.txt", "not a graph\n");
    // Opening a pipe to read it waits until something writes to it, so a frame that tried to look
    // inside would hang here.
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    TRun run(File);
    // The area covers the inside of the frame, so the drop is sent to its viewport, where a user's
    // drop would land.
    QWidget* area = run.Form.findChild<QMdiArea*>()->viewport();
    // Plays a drag as Qt delivers it: the drop is sent only if the enter event was accepted. The
    // result is true when both were accepted. The data is a local that both events point to, so it
    // has to outlive them.
    const auto drag = [&](const QStringList& names) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(Dir.filePath(name));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        QApplication::processEvents();
        return drop.isAccepted();
    };
    EXPECT_FALSE(drag({"notes.txt", "pipe"})); // a pipe is never read
    EXPECT_EQ(run.Form.WindowCount(), 0);
    // One graph among the files is enough for the drop to be taken; the text file is passed over
    // without a message and the two graphs open in the order given.
    EXPECT_TRUE(drag({"named.cxf", "notes.txt", "no-extension"}));
    ASSERT_EQ(run.Form.WindowCount(), 2);
    EXPECT_EQ(run.Form.Views().at(1)->Window().FileName(), PathOf("no-extension"));
}

// The area of a frame larger than a 1000x1000 bitmap and its window's frame.
TEST_F(DesktopTest, ANewOrOpenedWindowShowsItsWholeBitmapWhereTheAreaAllows)
{
    const std::string file = GraphFile("whole.cxf");
    TRun run(File);
    run.Form.resize(1300, 1250);
    QApplication::processEvents();
    QMdiArea* area = run.Form.findChild<QMdiArea*>();
    TGraphWindowView* made = run.Form.Maker().NewWindow(Cartesian2DKind().Code);
    ASSERT_TRUE(run.Form.Maker().OpenGraphFile(file));
    TGraphWindowView* opened = run.Form.ActiveView();
    QApplication::processEvents();
    for (TGraphWindowView* view : {made, opened}) {
        // The viewport is the part that shows the bitmap, without the scroll bars and the window's
        // frame.
        QWidget* viewport = view->findChild<QScrollArea*>("ScrollBox1")->viewport();
        EXPECT_EQ(viewport->size(), QSize(1000, 1000));
        // The parent widget is the subwindow with its title bar, which must lie wholly inside the
        // area too.
        EXPECT_TRUE(area->viewport()->rect().contains(view->parentWidget()->geometry()));
    }
    // Placed as the cascade places them.
    const int step = run.Form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &run.Form) + 4;
    EXPECT_EQ(made->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(opened->parentWidget()->pos(), QPoint(step, step));
    // A frame too low for the bitmap: the window takes the width of its
    // vertical scroll bar too, so that no horizontal one is needed.
    run.Form.resize(1300, 700);
    QApplication::processEvents();
    TGraphWindowView* low = run.Form.Maker().NewWindow(Cartesian2DKind().Code);
    QApplication::processEvents();
    auto* scroll = low->findChild<QScrollArea*>("ScrollBox1");
    // The viewport keeps the full 1000 columns although the vertical bar stands beside it; had the
    // bar taken its width from them, a horizontal bar would be needed as well.
    EXPECT_EQ(scroll->viewport()->width(), 1000);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // A smaller frame shows what fits.
    run.Form.resize(700, 500);
    QApplication::processEvents();
    TGraphWindowView* small = run.Form.Maker().NewWindow(Cartesian2DKind().Code);
    QApplication::processEvents();
    EXPECT_TRUE(area->viewport()->rect().contains(small->parentWidget()->geometry()));
    // The window reaches from its own top to the lower edge of the area: placed 60 pixels down in
    // an area 400 high, it would be 340 high.
    EXPECT_EQ(small->parentWidget()->height(), area->viewport()->height() - small->parentWidget()->y());
}

} // namespace
} // namespace curvex
