/*
 * Runs TLabelEditor against a fake site, so that what the editor does to its surroundings shows up
 * as a pixel, a flag or a counter. A shape goes through StartShape, DragShape and EndShape in that
 * order, and typed text through StartTyping and TypeKey until it is finished or dropped. The
 * counters are not reset within a test, so a later check includes the earlier calls.
 */
#include "window/label_editor.h"

#include "scripted_prompt.h"

#include <QImage>

#include <gtest/gtest.h>

namespace curvex {
namespace {

// A site with no window behind it: a bitmap, a headless host, and counts of
// what the editor asked of it.
class TFakeSite : public TLabelSite {
public:
    // QImage leaves its pixels uninitialised, so the fill is what gives the drawing a known white
    // ground, the same colour BackgroundColor reports.
    TFakeSite() : Image(80, 60, QImage::Format_RGB32), ImageCanvas(Image) { Image.fill(Qt::white); }
    TCanvas& Canvas() override { return ImageCanvas; }
    QSize BitmapSize() const override { return Image.size(); }
    TColor BackgroundColor() const override { return clWhite; }
    TWindowHost& Host() override { return HostDouble; }
    void Redraw() override { ++Redraws; }
    void MarkModified() override { Modified = true; }
    bool HasFloodFills() const override { return Fills; }
    void ClearSelections() override { ++Clears; }
    void DropWindowGesture() override { ++GesturesDropped; }

    // Image has to stay declared before ImageCanvas: members are built in this order, and the
    // canvas is constructed from the image.
    QImage Image;
    TCanvas ImageCanvas;
    THeadlessHost HostDouble;
    int Redraws = 0, Clears = 0, GesturesDropped = 0;
    bool Modified = false, Fills = false;
};

// The pen values 3 and clRed are the ones the rectangle test reads back through ColorIndex and
// PenColor.
TToolState ToolOf(TLabelTool tool)
{
    TToolState tools;
    tools.Tool = tool;
    tools.Pen = {1, 3, clRed, 2};
    return tools;
}

TEST(LabelEditor, MakesAShapeThroughItsSiteAlone)
{
    TFakeSite site;
    TLabelEditor editor(site);
    const TToolState tools = ToolOf(TLabelTool::Rectangle);
    editor.StartShape(50, 40);
    EXPECT_EQ(editor.Mode(), TMouseMode::RubberBand);
    EXPECT_GE(site.GesturesDropped, 1); // taking the mouse ends the window's own drag
    editor.DragShape(tools, 10, 5);
    editor.EndShape(tools);
    ASSERT_EQ(editor.List().size(), 1u);
    const TDrawLabel& box = *editor.List()[0];
    // The drag ran up and left from (50, 40) to (10, 5), yet the first corner is the top left one:
    // the ends are put in order.
    EXPECT_EQ(std::make_tuple(box.X1(), box.Y1(), box.X2(), box.Y2()), std::make_tuple(10, 5, 50, 40));
    EXPECT_EQ(box.PenColor(), clRed);
    EXPECT_EQ(box.ColorIndex(), 3);
    EXPECT_TRUE(site.Modified);
    EXPECT_EQ(site.Redraws, 0); // drawn in place: no fills to replay over it
    EXPECT_EQ(site.Image.pixel(10, 5), 0xFFFF0000u);

    site.Fills = true; // with fills, a new shape asks for a redraw
    editor.StartShape(5, 5);
    editor.DragShape(tools, 20, 20);
    editor.EndShape(tools);
    EXPECT_EQ(editor.List().size(), 2u);
    EXPECT_EQ(site.Redraws, 1);
}

TEST(LabelEditor, TypedTextStaysOnTheSitesBitmapAndDropsItsModeWhenTold)
{
    TFakeSite site;
    TLabelEditor editor(site);
    editor.StartTyping(ToolOf(TLabelTool::Text), 70, 10);
    ASSERT_EQ(editor.Mode(), TMouseMode::Typing);
    EXPECT_FALSE(site.HostDouble.CaretRect().isEmpty());
    for (int i = 0; i < 20; ++i)
        editor.TypeKey('W');
    // Typing starts at x = 70 on a bitmap 80 wide, so the text may take up at most 10 pixels
    // however many keys arrive.
    EXPECT_LE(site.Canvas().TextWidth(editor.TypedText()) + 70, site.BitmapSize().width());
    editor.DropGesture(); // the window took the mouse
    EXPECT_EQ(editor.Mode(), TMouseMode::Idle);
    editor.FinishTyping(); // no longer typing: nothing is made
    EXPECT_TRUE(editor.List().empty());
}

TEST(LabelEditor, DeletingGoesThroughTheSitesSelectionsAndRedraw)
{
    testing::TScriptedPrompt prompt;
    TFakeSite site;
    TLabelEditor editor(site);
    editor.Append(CreateLabel(LabelCodeLine));
    editor.Append(CreateLabel(LabelCodeEllipse));
    editor.SelectLabel(0);
    EXPECT_EQ(editor.SelectedLabel(), 0);
    editor.DeleteSelectedLabel();
    EXPECT_EQ(site.Clears, 1);
    EXPECT_EQ(site.Redraws, 1);
    // Label 0 was the line, so the ellipse moves down to index 0.
    ASSERT_EQ(editor.List().size(), 1u);
    EXPECT_EQ(editor.List()[0]->LabelTypeCode(), LabelCodeEllipse);
    prompt.Expect("Delete All Labels From This Window?", TMsgResult::Yes);
    editor.DeleteAllLabels();
    EXPECT_TRUE(editor.List().empty());
    EXPECT_EQ(site.Redraws, 2);
}

} // namespace
} // namespace curvex
