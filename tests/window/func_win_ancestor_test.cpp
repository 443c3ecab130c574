#include "window/func_win_ancestor.h"
#include "window/window_kind.h"

#include "pdf_probe.h"
#include "persist/graph_file.h"
#include "platform/printer.h"
#include "platform/qprinter_target.h"
#include "scripted_prompt.h"
#include "window/window_dialogs.h"
#include "window/window_settings.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace curvex {
namespace {

using testing::TScriptedPrompt;

// The entry the test windows name; they are made by hand, never registered.
const TWindowKindEntry TestKind{};

// The smallest window kind: a coloured bitmap and a set of function colours.
class TTestWindow : public TFuncWinAncestor {
public:
    std::string GetGraphKindName() const override { return "Test Kind"; }
    std::string FormCaption() const override { return "Test Graph Window"; }
    const TWindowKindEntry& KindEntry() const override { return TestKind; }
    // The size comes first so that the drawing lands on the 40 x 30 bitmap. The flag is cleared
    // last because RedrawGraph marks the window as modified.
    void InitNewGraph() override
    {
        SetBitmapSize(40, 30);
        RedrawGraph();
        SetModified(false);
    }
    bool LoadGraphData(TGraphFileReader&) override { return false; }
    // Only notes the name and returns the scripted result, so the /tmp paths used below are never
    // written. Failed attempts are noted too.
    bool SaveGraphToFile(const std::string& name) override
    {
        SavedTo.push_back(name);
        return SaveSucceeds;
    }
    // The base class is asked first, so the background colour still counts as used even when Used
    // is empty.
    bool IsColorInUse(TColor color) const override
    {
        return TFuncWinAncestor::IsColorInUse(color) || Used.count(color) > 0;
    }
    // The red corner pixel on white is the landmark that the image, print and file tests look for;
    // Redraws tells whether and how often drawing was requested.
    void RedrawGraph() override
    {
        ++Redraws;
        RedrawWith(clWhite, [this] { Canvas().SetPixel(0, 0, clRed); });
    }
    void EditGraphSettings() override {}
    void UpdateStatusLine() override {}

protected:
    // A body of one 16-bit value keeps the size of the file and the offsets of its fields easy to
    // compute.
    void WriteGraphBody(TGraphFileWriter& file) const override { file.WriteInt16(BodyMark); }

public:
    std::set<TColor> Used;
    std::vector<std::string> SavedTo;
    bool SaveSucceeds = true;
    int Redraws = 0;
    static constexpr int BodyMark = 0x1234;
};

// Installs itself as the window dialogs for its own lifetime and puts the previous ones back when
// destroyed. Instances must therefore end in the reverse order of their creation, as local
// variables do.
class TScriptedSize : public TWindowDialogs {
public:
    TScriptedSize() : Previous(SetWindowDialogs(this)) {}
    ~TScriptedSize() override { SetWindowDialogs(Previous); }
    // The offered size is noted before the answer is looked at, so it can be checked after a
    // cancelled dialog as well. A cancelled dialog leaves both references untouched.
    bool EditBitmapSize(int& width, int& height) override
    {
        AskedWith = {width, height};
        if (!Answer)
            return false;
        width = NewWidth;
        height = NewHeight;
        return true;
    }
    bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int, int) override
    {
        if (!RegionAnswer)
            return false;
        hasRegion = true;
        topLeft = RegionTopLeft;
        bottomRight = RegionBottomRight;
        return true;
    }
    // The return value says whether to go on, and useSelected whether the region or the whole
    // bitmap is meant. The defaults go on with the region.
    bool UseRegionQuery(bool forClipboard, bool& useSelected) override
    {
        AskedForClipboard = forClipboard;
        useSelected = UseSelected;
        return AreaAnswer;
    }
    bool EditLabelText(std::string& text, int maxLength) override
    {
        if (NewText.empty() || NewText == text)
            return false;
        text = NewText.substr(0, maxLength);
        return true;
    }
    bool Answer = true;
    int NewWidth = 100, NewHeight = 50;
    bool RegionAnswer = true;
    QPoint RegionTopLeft{2, 3}, RegionBottomRight{12, 13};
    bool AreaAnswer = true, UseSelected = true, AskedForClipboard = false;
    std::string NewText;
    std::pair<int, int> AskedWith;

private:
    TWindowDialogs* Previous;
};

// Each print job becomes an image of the page.
class TRecordingPrinter : public TPrinterTarget {
public:
    // The page is filled because a new QImage has undefined contents. EndDocument must come before
    // the next BeginDocument: growing Pages may move the images while an open painter still points
    // at one.
    QPainter* BeginDocument() override
    {
        Pages.emplace_back(3000, 3000, QImage::Format_RGB32);
        Pages.back().fill(Qt::white);
        Painter = std::make_unique<QPainter>(&Pages.back());
        return Painter.get();
    }
    void EndDocument() override { Painter.reset(); }
    std::vector<QImage> Pages;
    // Declared after Pages, so it is destroyed before the image it paints on.
    std::unique_ptr<QPainter> Painter;
};

// The extent of the non-white part of a page.
QSize InkExtent(const QImage& page)
{
    // The extent is measured from the page's origin, not from the first ink, so an empty left or
    // top margin counts as well. A blank page gives 0 x 0.
    int w = 0, h = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != 0xFFFFFFFFu) {
                // One past the last inked column: ink reaching column 77 gives a width of 78.
                w = std::max(w, x + 1);
                h = std::max(h, y + 1);
            }
    return {w, h};
}

// Each test starts from an unmodified 40 x 30 window with no file name. Frame is declared before
// Window, so the window is destroyed while its host still exists.
class AncestorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.AttachHost(&Frame);
        Window.InitNewGraph();
    }
    THeadlessFrame Frame;
    TTestWindow Window;
};

TEST_F(AncestorTest, PickFunctionColorTakesTheFirstFreePaletteColour)
{
    EXPECT_EQ(Window.PickFunctionColor(0), clBlue);
    Window.Used = {clBlue, clRed};
    EXPECT_EQ(Window.PickFunctionColor(2), clGreen);
    // White is the background, so it counts as used as well.
    Window.Used.insert(FunctionPalette.begin(), FunctionPalette.end() - 1);
    // With no free colour left the number picks a palette entry by remainder; entry 1 is red.
    EXPECT_EQ(Window.PickFunctionColor(16), clRed); // 16 mod 15 = 1
    // A negative number gives the first entry instead of indexing in front of the palette.
    EXPECT_EQ(Window.PickFunctionColor(-3), clBlue);
    // The rule never hands out the background colour itself.
    EXPECT_EQ(Window.PickFunctionColor(14), clBlue);
    // 29 mod 15 is 14, the same white last entry as above, so the choice wraps round to blue.
    EXPECT_EQ(Window.PickFunctionColor(29), clBlue);
    // Red becomes the background, which frees white. White then has to be entered in Used to keep
    // the palette exhausted. Entry 1 is now the background, so green follows in its place, and
    // entry 14 may be given out.
    Window.ClearBitmap(clRed);
    Window.Used.insert(clWhite);
    EXPECT_EQ(Window.PickFunctionColor(1), clGreen);
    EXPECT_EQ(Window.PickFunctionColor(14), clWhite);
}

TEST_F(AncestorTest, CaptionAndFileName)
{
    Window.SetFileName("/tmp/some dir/graph.cxf");
    EXPECT_EQ(Window.FileName(), "/tmp/some dir/graph.cxf");
    // A named window shows its kind and the file name without the folder. Without a name
    // FormCaption is used, as the first questions in the next test show.
    EXPECT_EQ(Window.Caption(), "Test Kind - [graph.cxf]");
}

TEST_F(AncestorTest, CloseQuestion)
{
    TScriptedPrompt prompt;
    // Never saved but changed: asked by its caption; Yes with the name chooser cancelled keeps it open.
    Window.SetModified(true);
    prompt.Expect("Save Changes To Graph Test Graph Window?", TMsgResult::Yes);
    EXPECT_FALSE(Window.QuerySaveChanges());
    prompt.Expect("Save Changes To Graph Test Graph Window?", TMsgResult::No);
    EXPECT_TRUE(Window.QuerySaveChanges());
    Window.SetFileName("/tmp/a.cxf");
    Window.SetModified(false);
    // No answer is queued, because an unmodified window closes without asking.
    EXPECT_TRUE(Window.QuerySaveChanges());

    Window.SetModified(true);
    prompt.Expect("Save Changes To Graph a.cxf?", TMsgResult::Cancel);
    EXPECT_FALSE(Window.QuerySaveChanges());
    prompt.Expect("Save Changes To Graph a.cxf?", TMsgResult::No);
    EXPECT_TRUE(Window.QuerySaveChanges());
    // Neither Cancel nor No has tried to save.
    EXPECT_TRUE(Window.SavedTo.empty());
    Window.SaveSucceeds = false;
    prompt.Expect("Save Changes To Graph a.cxf?", TMsgResult::Yes);
    // A failed save must keep the window open and still modified, or the changes would be lost.
    EXPECT_FALSE(Window.QuerySaveChanges());
    EXPECT_TRUE(Window.Modified());
    Window.SaveSucceeds = true;
    prompt.Expect("Save Changes To Graph a.cxf?", TMsgResult::Yes);
    EXPECT_TRUE(Window.QuerySaveChanges());
    EXPECT_FALSE(Window.Modified());
    // Two entries, since the attempt that failed was noted like the one that succeeded.
    EXPECT_EQ(Window.SavedTo, (std::vector<std::string>{"/tmp/a.cxf", "/tmp/a.cxf"}));
    // Two questions before the window had a name and four after; the unmodified query added none.
    ASSERT_EQ(prompt.Shown.size(), 6u);
    EXPECT_EQ(prompt.Shown[0].Kind, TMsgKind::Confirmation);
    EXPECT_EQ(prompt.Shown[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
}

TEST_F(AncestorTest, FailedSaveAsKeepsTheOldName)
{
    Window.SetFileName("/tmp/old.cxf");
    Window.SetModified(true);
    Window.SaveSucceeds = false;
    // The new name may be taken over only after the file is written. Otherwise a later plain save
    // would go to a file that was never made.
    Window.SaveGraphAs("/tmp/new.cxf");
    EXPECT_EQ(Window.FileName(), "/tmp/old.cxf");
    EXPECT_TRUE(Window.Modified());
    Window.SaveSucceeds = true;
    Window.SaveGraphAs("/tmp/new.cxf");
    EXPECT_EQ(Window.FileName(), "/tmp/new.cxf");
    EXPECT_FALSE(Window.Modified());
}

TEST_F(AncestorTest, RedrawMarksModifiedAndBalancesTheBusyCursor)
{
    Window.RedrawGraph();
    EXPECT_TRUE(Window.Modified());
    // Zero after the redraw means that each start of the busy state was matched by an end.
    EXPECT_EQ(Frame.BusyDepth(), 0);
    EXPECT_EQ(Window.Image().pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(Window.Image().pixel(1, 0), 0xFFFFFFFFu);
}

// The listener hears of the flag when it changes, by any path, and only then.
TEST_F(AncestorTest, ModifiedIsReportedOnChangeOnly)
{
    // Drops whatever the set-up reported, since InitNewGraph itself changes the flag.
    Frame.ForgetModifiedReports();
    Window.SetModified(false);
    EXPECT_TRUE(Frame.ModifiedReports().empty());
    // Two redraws and an explicit set all ask for true, yet only the first changes the flag, so a
    // single report is expected.
    Window.RedrawGraph();
    Window.RedrawGraph();
    Window.SetModified(true);
    EXPECT_EQ(Frame.ModifiedReports(), std::vector<bool>{true});
    Window.SetFileName("/tmp/a.cxf");
    Window.SaveGraph();
    EXPECT_EQ(Frame.ModifiedReports(), (std::vector<bool>{true, false}));
    // The flag is already false after the first save, so saving again adds no report.
    Window.SaveGraph();
    EXPECT_EQ(Frame.ModifiedReports().size(), 2u);
}

TEST_F(AncestorTest, ChangeBitmapSize)
{
    TScriptedSize size;
    size.Answer = false;
    const int redraws = Window.Redraws;
    Window.ChangeBitmapSize();
    // The dialog is offered the window's current size, even though the answer is to cancel.
    EXPECT_EQ(size.AskedWith, std::make_pair(40, 30));
    EXPECT_EQ(Window.Redraws, redraws); // unchanged OK or Cancel: nothing happens
    size.Answer = true;
    Window.ChangeBitmapSize();
    EXPECT_EQ(Window.BitmapSize().width(), 100);
    EXPECT_EQ(Window.BitmapSize().height(), 50);
    EXPECT_EQ(Window.Image().size(), QSize(100, 50));
    EXPECT_EQ(Window.Redraws, redraws + 1);
}

TEST_F(AncestorTest, CenterBitmapShowsTheMiddle)
{
    THeadlessHost host;
    host.SetClientSize(QSize(30, 100));
    Window.AttachHost(&host);
    Window.CenterBitmap();
    EXPECT_EQ(host.ScrollPosition(), QPoint(5, 35)); // |40 - 30| div 2, |30 - 100| div 2
    // The host is a local variable and the window outlives it, so it must be detached before the
    // test ends.
    Window.AttachHost(nullptr);
}

TEST_F(AncestorTest, PrintOneJobPerCopyAtTheScale)
{
    TRecordingPrinter printer;
    Window.PrintGraph(false, 3, printer);
    ASSERT_EQ(printer.Pages.size(), 3u);
    EXPECT_EQ(printer.Pages[0].pixel(0, 0), 0xFFFF0000u);
    // Zero copies start no job, so the count stays at the three pages from before.
    Window.PrintGraph(false, 0, printer);
    EXPECT_EQ(printer.Pages.size(), 3u);

    // 200 %: Round((40 - 1) * 2) by Round((30 - 1) * 2), from the run's
    // settings changed after the window took them.
    TWindowSettings settings;
    Window.UseWindowSettings(settings);
    settings.PrintScalePercent = 200;
    // The page is drawn again from the window's shapes: a label's outline
    // on the last column and row reaches the far edge.
    auto corner = std::make_unique<TDrawRectangle>();
    corner->SetPoints(38, 28, 40, 30);
    Window.Labels().Append(std::move(corner));
    TRecordingPrinter scaled;
    Window.PrintGraph(false, 1, scaled);
    ASSERT_EQ(scaled.Pages.size(), 1u);
    // 39 * 2 = 78 and 29 * 2 = 58. Without the label the only ink would be the scaled corner
    // pixel, and the extent would say nothing about the far edge.
    EXPECT_EQ(InkExtent(scaled.Pages[0]), QSize(78, 58));
}

// A page set up in the print dialog and the bitmap printed on it at 100 %.
struct TPageCase {
    const char* Name;
    QPageSize::PageSizeId Size;
    QPageLayout::Orientation Orientation;
    QSize Bitmap;
};

// At 96 dots per inch the default 1000 x 1000 bitmap is 750 pt wide, wider
// than A4 (595 pt) and Letter (612 pt) in either orientation.
const TPageCase PageCases[] = {
    {"A4PortraitSquare", QPageSize::A4, QPageLayout::Portrait, {1000, 1000}},
    {"A4LandscapeSquare", QPageSize::A4, QPageLayout::Landscape, {1000, 1000}},
    {"LetterPortraitSquare", QPageSize::Letter, QPageLayout::Portrait, {1000, 1000}},
    {"LetterLandscapeSquare", QPageSize::Letter, QPageLayout::Landscape, {1000, 1000}},
    {"A4PortraitWide", QPageSize::A4, QPageLayout::Portrait, {2000, 500}},
    {"A4LandscapeWide", QPageSize::A4, QPageLayout::Landscape, {2000, 500}},
    {"LetterPortraitWide", QPageSize::Letter, QPageLayout::Portrait, {2000, 500}},
    {"LetterLandscapeWide", QPageSize::Letter, QPageLayout::Landscape, {2000, 500}},
    // Fits: stays at the printable area's top left, one dot per pixel.
    {"A4PortraitSmall", QPageSize::A4, QPageLayout::Portrait, {400, 300}},
};

class PrintToPdf : public AncestorTest, public ::testing::WithParamInterface<TPageCase> {};

// Prints through the printer path of the GUI to a PDF file and reads back where the picture landed.
TEST_P(PrintToPdf, TheWholePictureLandsInThePrintableArea)
{
    const TPageCase& row = GetParam();
    Window.ApplyBitmapSize(row.Bitmap.width(), row.Bitmap.height());
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    printer.setPageSize(QPageSize(row.Size));
    printer.setPageOrientation(row.Orientation);
    {
        // The inner scope ends the target before the PDF is read back.
        TQPrinterTarget target(printer);
        Window.PrintGraph(false, 1, target);
        EXPECT_EQ(target.LastOutputFile(), dir.filePath("page.pdf"));
    }
    const testing::TPdfPage page = testing::ReadPdfPage(dir.filePath("page.pdf"));
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRectPoints();
    EXPECT_NEAR(page.MediaBox.width(), full.width(), 0.5);
    EXPECT_NEAR(page.MediaBox.height(), full.height(), 0.5);
    // Drawn as shapes, the background's area spanning the whole picture.
    EXPECT_TRUE(page.Images.empty());
    ASSERT_FALSE(page.Paths.empty());
    const QRectF image = page.Ink();

    // The printable area in the page's own coordinates, y going up; within a dot.
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    // Qt measures y downwards and PDF upwards, so the rectangle is flipped. On a page 842 pt high,
    // a printable area from 10 to 800 becomes 42 to 832. In the flipped rectangle bottom() is
    // therefore the upper edge on paper.
    const QRectF area(paint.left(), full.height() - paint.bottom(), paint.width(), paint.height());
    // One printer dot in points; at 96 dots per inch it is 0.75.
    const double dot = 72.0 / printer.resolution();
    EXPECT_TRUE(area.adjusted(-dot, -dot, dot, dot).contains(image))
        << "image " << image.x() << ", " << image.y() << " " << image.width() << " x " << image.height() << " in "
        << area.x() << ", " << area.y() << " " << area.width() << " x " << area.height();
    // Comparing cross products avoids a division. Divided by the bitmap's width, the tolerance
    // amounts to 0.01 pt of picture height.
    EXPECT_NEAR(image.width() * row.Bitmap.height(), image.height() * row.Bitmap.width(), 0.01 * row.Bitmap.width())
        << "proportions kept";

    // The size without shrinking. At 96 dots per inch 400 x 300 pixels make 300 x 225 pt, which
    // fits on A4, while 2000 x 500 make 1500 x 375 pt and have to shrink.
    const QSizeF natural = QSizeF(row.Bitmap) * dot;
    if (natural.width() <= area.width() && natural.height() <= area.height()) {
        EXPECT_NEAR(image.width(), natural.width(), 0.01);
        EXPECT_NEAR(image.left(), area.left(), dot);
        EXPECT_NEAR(image.bottom(), area.bottom(), dot); // the top edge, y going up
        return;
    }
    // Shrunk: spans the area one way and is centred the other.
    EXPECT_TRUE(std::abs(image.width() - area.width()) <= dot || std::abs(image.height() - area.height()) <= dot);
    // Equal margins on both sides mean centred. In the direction that is filled both margins are
    // about zero, so the same check holds there too.
    EXPECT_NEAR(image.left() - area.left(), area.right() - image.right(), dot);
    EXPECT_NEAR(image.top() - area.top(), area.bottom() - image.bottom(), dot);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintToPdf, ::testing::ValuesIn(PageCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(AncestorTest, SaveBitmapFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("graph.bmp").toStdString();
    ASSERT_TRUE(Window.SaveBitmapToFile(path));
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(40, 30));
    // The mask drops the alpha byte and compares only red, green and blue.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);

    TScriptedPrompt prompt;
    // The temporary folder has no subfolder named missing, so the file can't be created. The
    // message gives the bare file name and the system's reason.
    prompt.Expect("Unable to Write Bitmap File graph.bmp\nNo such file or directory");
    EXPECT_FALSE(Window.SaveBitmapToFile(dir.filePath("missing/graph.bmp").toStdString()));
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Makes a label of the kind given by code and places it. The caller owns it until it is appended
// to a window.
std::unique_ptr<TDrawLabel> Box(int code, int x1, int y1, int x2, int y2)
{
    auto label = CreateLabel(code);
    label->SetPoints(x1, y1, x2, y2);
    return label;
}

TEST_F(AncestorTest, LabelsAreDrawnAndFillsReplayedAfterThem)
{
    Window.Labels().Append(Box(LabelCodeRectangle, 5, 5, 20, 20));
    // The seed lies inside the rectangle, whose outline has to be on the bitmap before the fill is
    // replayed. With the order reversed the lime would spread over the white background and reach
    // (30, 25).
    Window.AppendFillRecord(
        MakeFloodFill(10, 10, Window.BitmapSize().width(), Window.BitmapSize().height(), clLime, 0));
    Window.RedrawGraph();
    EXPECT_EQ(Window.Image().pixel(5, 5), 0xFF000000u);   // the rectangle's outline
    EXPECT_EQ(Window.Image().pixel(10, 10), 0xFF00FF00u); // flooded inside it
    EXPECT_EQ(Window.Image().pixel(30, 25), 0xFFFFFFFFu); // not outside
}

TEST_F(AncestorTest, SelectionMarksComeAndGoWithoutATrace)
{
    Window.Labels().Append(Box(LabelCodeRectangle, 5, 5, 30, 25));
    Window.RedrawGraph();
    // A copy with its own pixels, so that later drawing in the window can't change the picture
    // compared against.
    const QImage plain = Window.Image().copy();
    Window.Labels().SelectLabel(0);
    Window.RedrawGraph();
    EXPECT_NE(Window.Image(), plain);
    Window.ClearSelections();
    EXPECT_EQ(Window.Labels().SelectedLabel(), -1);
    // ClearSelections has to bring the picture back by itself; the test calls no RedrawGraph after
    // it.
    EXPECT_EQ(Window.Image(), plain);
}

TEST_F(AncestorTest, ShrinkingTheBitmapDropsWhatLiesWhollyBeyond)
{
    TScriptedSize size;
    // Columns 0 to 29 remain. The height stays at 30, so only x decides: the box from 32 to 38 and
    // the seed at 35 go, while the ellipse from 25 to 35 and the seed at 5 stay.
    size.NewWidth = 30;
    size.NewHeight = 30;
    Window.Labels().Append(Box(LabelCodeRectangle, 32, 2, 38, 8)); // wholly right of the new edge
    Window.Labels().Append(Box(LabelCodeEllipse, 25, 2, 35, 8));   // straddles it
    Window.AppendFillRecord({35, 5, clRed, 0});
    Window.AppendFillRecord({5, 5, clRed, 0});
    Window.ChangeBitmapSize();
    ASSERT_EQ(Window.Labels().List().size(), 1u);
    EXPECT_EQ(Window.Labels().List()[0]->LabelTypeCode(), LabelCodeEllipse);
    ASSERT_EQ(Window.FloodFills().size(), 1u);
    EXPECT_EQ(Window.FloodFills()[0].X, 5);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

class WindowLabelsTest : public AncestorTest {
protected:
    void SetUp() override
    {
        AncestorTest::SetUp();
        // Scripted only during set-up: the object restores the previous dialogs when SetUp
        // returns, so a test that needs scripted answers creates its own.
        TScriptedSize size; // 100 x 50 is room enough for the cases
        Window.ChangeBitmapSize();
        // Taken after the resize, so comparing whole images with it shows whether a gesture left
        // anything behind.
        Blank = Window.Image().copy();
    }
    // Sends a full gesture with one stop halfway: from (10, 10) to (30, 30) it passes (20, 20).
    // The tools are fetched from the frame for each event, because a region drag switches the tool
    // off along the way.
    void Drag(TLabelTool tool, QPoint from, QPoint to, unsigned shift = ssLeft)
    {
        Frame.SetTool(tool);
        Window.GraphMouseDown(Frame.Tools(), shift, from.x(), from.y());
        Window.GraphMouseMove(Frame.Tools(), shift, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        Window.GraphMouseMove(Frame.Tools(), shift, to.x(), to.y());
        Window.GraphMouseUp(Frame.Tools(), shift, to.x(), to.y());
    }
    void Click(TLabelTool tool, QPoint at) { Drag(tool, at, at); }
    QImage Blank;
};

TEST_F(WindowLabelsTest, ShapesFromTheRubberBand)
{
    Click(TLabelTool::Rectangle, {10, 10}); // under 2 pixels of movement: nothing, no trace
    Window.GraphMouseDown(Frame.Tools(), ssLeft, 10, 10);
    Window.GraphMouseMove(Frame.Tools(), ssLeft, 11, 11);
    Window.GraphMouseUp(Frame.Tools(), ssLeft, 11, 11);
    EXPECT_TRUE(Window.Labels().List().empty());
    EXPECT_EQ(Window.Image(), Blank);

    Frame.SetPen({2, 4, clRed, 3});
    Drag(TLabelTool::Line, {60, 40}, {20, 5}); // drawn from bottom right to top left
    ASSERT_EQ(Window.Labels().List().size(), 1u);
    const TDrawLabel& line = *Window.Labels().List()[0];
    // The drag ran from (60, 40) to (20, 5), and the label stores the end with the smaller
    // coordinates first.
    EXPECT_EQ(std::make_tuple(line.X1(), line.Y1(), line.X2(), line.Y2()), std::make_tuple(20, 5, 60, 40));
    EXPECT_EQ(std::make_tuple(int(line.PenStyle()), line.ColorIndex(), line.PenColor(), line.PenWidth()),
              std::make_tuple(2, 4, clRed, 3));
    Drag(TLabelTool::Ellipse, {50, 30}, {10, 20});
    const TDrawLabel& ellipse = *Window.Labels().List()[1];
    EXPECT_EQ(std::make_tuple(ellipse.X1(), ellipse.Y1(), ellipse.X2(), ellipse.Y2()), std::make_tuple(10, 20, 50, 30));
    EXPECT_TRUE(Window.Modified());
}

TEST_F(WindowLabelsTest, SelectingAndDragging)
{
    Drag(TLabelTool::Rectangle, {10, 10}, {30, 30});
    Drag(TLabelTool::Rectangle, {10, 10}, {30, 30}); // the same box: the later one wins a tie
    Click(TLabelTool::Off, {10, 20});
    EXPECT_EQ(Window.Labels().SelectedLabel(), 1);
    EXPECT_TRUE(Frame.SelectedPenShown());
    Window.ClearSelections();
    // Becomes label 2, above the pair, so that dragging label 1 afterwards visibly changes the
    // order.
    Drag(TLabelTool::Rectangle, {60, 10}, {80, 30});
    Click(TLabelTool::Off, {10, 20});
    ASSERT_EQ(Window.Labels().SelectedLabel(), 1);
    Drag(TLabelTool::Off, {10, 20}, {15, 22}); // dragging a label puts it on top
    ASSERT_EQ(Window.Labels().List().size(), 3u);
    EXPECT_EQ(Window.Labels().SelectedLabel(), 2);
    // The drag moves by (5, 2), which takes the corner from (10, 10) to (15, 12). The label went
    // from index 1 to the end of the list.
    EXPECT_EQ(Window.Labels().List()[2]->X1(), 15);
    EXPECT_EQ(Window.Labels().List()[2]->Y1(), 12);
    // x = 500 lies far beyond the bitmap's 100 columns.
    Drag(TLabelTool::Off, {15, 22}, {500, 22}); // dropped off the bitmap: back where it was
    EXPECT_EQ(Window.Labels().List()[2]->X1(), 15);
}

TEST_F(WindowLabelsTest, TypingATextLabel)
{
    Click(TLabelTool::Text, {5, 5});
    ASSERT_EQ(Window.MouseMode(), TMouseMode::Typing);
    EXPECT_TRUE(Frame.EditTextEnabled());
    // The backspace removes the b, leaving "acd".
    for (const char c : std::string("ab\bcd"))
        Window.GraphKeyPress(c);
    EXPECT_EQ(Window.Labels().TypedText(), "acd");
    // 13 is the Enter key, which turns the typed text into a label; 27 below is Escape.
    Window.GraphKeyPress(13);
    ASSERT_EQ(Window.Labels().List().size(), 1u);
    const auto& text = static_cast<const TDrawText&>(*Window.Labels().List()[0]);
    EXPECT_EQ(text.Text(), "acd");
    EXPECT_GT(text.X2(), text.X1());
    EXPECT_EQ(Window.Labels().List()[0]->DistanceFromPix(6, 7), 0); // inside its box
    Click(TLabelTool::Text, {5, 30});
    Window.GraphKeyPress(27); // nothing typed: no label
    EXPECT_EQ(Window.Labels().List().size(), 1u);
    // The bitmap's width limits the text.
    Click(TLabelTool::Text, {60, 30});
    // Typing starts at x = 60 on a bitmap 100 pixels wide, which leaves 40 pixels. The letters
    // that no longer fit must be refused.
    for (int i = 0; i < 40; ++i)
        Window.GraphKeyPress('m');
    EXPECT_LT(Window.Labels().TypedText().size(), 40u);
    EXPECT_LE(Window.Canvas().TextWidth(Window.Labels().TypedText()) + 60, Window.BitmapSize().width());
}

TEST_F(WindowLabelsTest, TheLabelLimit)
{
    TScriptedPrompt prompt;
    while (Window.Labels().List().size() < MaxLabels)
        Window.Labels().Append(CreateLabel(LabelCodeLine));
    prompt.Expect("This Window Can Not Accept More Than 200 Labels");
    // The finished drag must raise the queued message and add nothing to the full list.
    Drag(TLabelTool::Rectangle, {10, 10}, {30, 30});
    EXPECT_EQ(Window.Labels().List().size(), 200u);
    prompt.Expect("Delete All Labels From This Window?", TMsgResult::Cancel);
    Window.Labels().DeleteAllLabels();
    EXPECT_EQ(Window.Labels().List().size(), 200u);
    prompt.Expect("Delete All Labels From This Window?", TMsgResult::Yes);
    Window.Labels().DeleteAllLabels();
    EXPECT_TRUE(Window.Labels().List().empty());
}

TEST_F(WindowLabelsTest, FloodFills)
{
    // White on a white bitmap changes no pixel, so only the list of fills can show that the click
    // was recorded.
    Frame.SetPenColor(clWhite); // the fill's own colour: recorded all the same
    Click(TLabelTool::FloodFill, {20, 20});
    ASSERT_EQ(Window.FloodFills().size(), 1u);
    Frame.SetPenColor(clRed);
    // On the 100 x 50 bitmap the seed becomes (99, 0).
    Click(TLabelTool::FloodFill, {500, -7}); // the seed is clamped to the edge
    ASSERT_EQ(Window.FloodFills().size(), 2u);
    EXPECT_EQ(Window.FloodFills()[1].X, Window.BitmapSize().width() - 1);
    EXPECT_EQ(Window.FloodFills()[1].Y, 0);
    Window.RedrawGraph();
    EXPECT_EQ(Window.Image().pixel(50, 25), 0xFFFF0000u);
    // Removing the red fill must also repaint the bitmap. The white fill that remains leaves the
    // pixel white.
    Window.DeleteLastFloodFill();
    EXPECT_EQ(Window.FloodFills().size(), 1u);
    EXPECT_EQ(Window.Image().pixel(50, 25), 0xFFFFFFFFu);
}

TEST_F(WindowLabelsTest, TheRegionByMouseAndItsOutput)
{
    // Being 20 pixels high doesn't help: one side that is too short is enough to discard the
    // region.
    Drag(TLabelTool::Off, {10, 10}, {14, 30}, ssShift | ssLeft); // 4 pixels wide: vanishes
    EXPECT_FALSE(Window.RegionSelected());
    EXPECT_EQ(Window.Image(), Blank);
    // Shift takes precedence over the chosen tool: the drag makes a region and no rectangle, and
    // the tool ends up switched off.
    Drag(TLabelTool::Rectangle, {30, 20}, {10, 5}, ssShift | ssLeft); // 5 or more: kept, ordered
    ASSERT_TRUE(Window.RegionSelected());
    EXPECT_EQ(Window.RegionTopLeft(), QPoint(10, 5));
    EXPECT_EQ(Window.RegionBottomRight(), QPoint(30, 20));
    EXPECT_EQ(Frame.Tools().Tool, TLabelTool::Off);

    // Its default answers agree to save and choose the selected region, so the file holds the
    // region and not the whole bitmap.
    TScriptedSize dialogs;
    QTemporaryDir dir;
    const std::string path = dir.filePath("region.bmp").toStdString();
    ASSERT_TRUE(Window.SaveBitmapToFile(path));
    EXPECT_FALSE(dialogs.AskedForClipboard);
    // The corners (10, 5) and (30, 20) both belong to the region, hence 20 + 1 by 15 + 1.
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(21, 16)); // (|dx| + 1) x (|dy| + 1)
    EXPECT_FALSE(Window.RegionSelected());
    EXPECT_EQ(Window.Image(), Blank); // the frame never reaches the bitmap's output
}

TEST_F(AncestorTest, SavingWritesTheHeaderWithTheKindsCodeTheBitmapSizeThenTheBody)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("body.cxf").toStdString();
    // Width and height differ so that writing them in the wrong order would be noticed.
    Window.ApplyBitmapSize(70, 30);
    ASSERT_TRUE(Window.TFuncWinAncestor::SaveGraphToFile(path)); // the base's writing, not the test's record
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Reads a 16-bit value with the low byte first: the bytes 34 12 give 0x1234. Going through
    // uint8_t keeps a byte of 0x80 or more from being sign-extended into the high half.
    const auto int16At = [&](int offset) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                         static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
    };
    // The three 16-bit values between header and trailer are the height, the width and the body
    // mark.
    ASSERT_EQ(bytes.size(), GraphHeaderSize + 3 * 2 + GraphTrailerSize);
    EXPECT_EQ(int16At(53), TestKind.Code);
    EXPECT_EQ(int16At(GraphHeaderSize), 30); // height, then width
    EXPECT_EQ(int16At(GraphHeaderSize + 2), 70);
    EXPECT_EQ(int16At(GraphHeaderSize + 4), TTestWindow::BodyMark);
    TGraphFileReader reader;
    int kind = 0;
    ASSERT_TRUE(reader.Open(path, kind));
    EXPECT_EQ(kind, TestKind.Code);
    // Closed before the temporary folder is removed at the end of the test.
    reader.Close();
}

// One gesture has the mouse at a time, whether the label editor or the window owns it.
TEST_F(WindowLabelsTest, ALabelGestureAndARegionDragTakeTheMouseFromEachOther)
{
    Frame.SetTool(TLabelTool::Rectangle);
    Window.GraphMouseDown(Frame.Tools(), ssShift | ssLeft, 10, 10); // a region drag
    ASSERT_EQ(Window.MouseMode(), TMouseMode::RegionDrag);
    Frame.SetTool(TLabelTool::Rectangle);                 // the region turned the tools off
    // The region drag never got its mouse-up. Starting the shape must abandon it, and no region
    // may be left once the shape is finished.
    Window.GraphMouseDown(Frame.Tools(), ssLeft, 40, 10); // a shape takes over
    EXPECT_EQ(Window.MouseMode(), TMouseMode::RubberBand);
    Window.GraphMouseMove(Frame.Tools(), ssLeft, 60, 30);
    Window.GraphMouseUp(Frame.Tools(), ssLeft, 60, 30);
    EXPECT_EQ(Window.MouseMode(), TMouseMode::Idle);
    EXPECT_FALSE(Window.RegionSelected());
    ASSERT_EQ(Window.Labels().List().size(), 1u);

    Window.GraphMouseDown(Frame.Tools(), ssLeft, 10, 40); // a shape, then a region takes over
    ASSERT_EQ(Window.MouseMode(), TMouseMode::RubberBand);
    Window.GraphMouseDown(Frame.Tools(), ssShift | ssLeft, 5, 5);
    EXPECT_EQ(Window.MouseMode(), TMouseMode::RegionDrag);
    // The window's mode covers both owners of the mouse, while this one belongs to the label
    // editor alone and has to be idle once the region takes over.
    EXPECT_EQ(Window.Labels().Mode(), TMouseMode::Idle);
    Window.GraphMouseMove(Frame.Tools(), ssShift | ssLeft, 30, 30);
    Window.GraphMouseUp(Frame.Tools(), ssShift | ssLeft, 30, 30);
    EXPECT_TRUE(Window.RegionSelected());
    // Still the one finished shape: the rectangle begun at (10, 40) was dropped and not added.
    EXPECT_EQ(Window.Labels().List().size(), 1u);
}

} // namespace
} // namespace curvex
