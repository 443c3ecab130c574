// The undo history of a graph window, headless: what makes a step, what
// undo and redo give back, and how the modified flag follows them.

#include "graph2d/func_2d_obj.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/graph2d_kind.h"
#include "scripted_prompt.h"
#include "window/window_dialogs.h"
#include "window/window_kind.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace curvex {
namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    UndoHistoryTest()
    {
        Window.AttachHost(&Frame);
        Window.InitNewGraph();
    }
    ~UndoHistoryTest() override { Window.AttachHost(nullptr); }
    void AddCurve(const char* definition)
    {
        auto object = std::make_unique<TFunc2DObj>();
        ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsX, definition));
        ASSERT_TRUE(Window.AddFunction(std::move(object)));
        Window.RedrawGraph();
    }
    // Control goes back to the event loop, as after each event of the GUI.
    static void EndEvent() { QCoreApplication::processEvents(); }
    void Drag(TLabelTool tool, QPoint from, QPoint to, bool endEachMove = false)
    {
        Frame.SetTool(tool);
        Window.GraphMouseDown(Frame.Tools(), ssLeft, from.x(), from.y());
        EndEvent();
        for (int i = 1; i <= 4; ++i) {
            const QPoint at = from + (to - from) * i / 4;
            Window.GraphMouseMove(Frame.Tools(), ssLeft, at.x(), at.y());
            if (endEachMove)
                EndEvent();
        }
        Window.GraphMouseUp(Frame.Tools(), ssLeft, to.x(), to.y());
        EndEvent();
    }
    // The steps done and not undone.
    int Steps() { return Window.UndoStack().index(); }
    std::string SavePath(const char* name) const { return Dir.filePath(name).toStdString(); }

    testing::TScriptedPrompt Prompt;
    QTemporaryDir Dir;
    THeadlessFrame Frame;
    TFunc2DWin Window;
};

TEST_F(UndoHistoryTest, TheChangesOfOneEventAreOneStepAndUndoGivesBackTheDocumentAndItsPixels)
{
    const TDocumentState start = Window.CaptureDocument();
    const QImage blank = Window.Image().copy();
    EXPECT_FALSE(Window.CanUndo());
    AddCurve("SIN(X)");
    Window.ZoomIn();
    EXPECT_EQ(Steps(), 0); // taken once the event is over
    EndEvent();
    ASSERT_EQ(Steps(), 1);
    const TDocumentState changed = Window.CaptureDocument();
    const QImage drawn = Window.Image().copy();
    ASSERT_NE(drawn, blank);

    Window.Undo();
    EXPECT_TRUE(Window.Functions().empty());
    EXPECT_EQ(Window.View().Zoom, 35.0L);
    EXPECT_EQ(Window.CaptureDocument(), start);
    EXPECT_EQ(Window.Image(), blank);
    EXPECT_TRUE(Window.CanRedo());
    Window.Redo();
    EXPECT_EQ(Window.CaptureDocument(), changed);
    EXPECT_EQ(Window.Image(), drawn);
    // Nothing is left to redo, and undoing and redoing made no steps.
    Window.Redo();
    EXPECT_EQ(Window.CaptureDocument(), changed);
    EndEvent();
    EXPECT_EQ(Steps(), 1);
}

TEST_F(UndoHistoryTest, ARedrawThatChangesNothingIsNoStep)
{
    Window.RedrawGraph();
    EndEvent();
    EXPECT_FALSE(Window.CanUndo());
}

// The label follows every move of the mouse, but the drag is one step, and
// so is a drag of the view.
TEST_F(UndoHistoryTest, ADragIsOneStepTakenWhenItEnds)
{
    Drag(TLabelTool::Rectangle, {100, 100}, {200, 160});
    ASSERT_EQ(Steps(), 1);
    const TDocumentState drawn = Window.CaptureDocument();
    Frame.SetTool(TLabelTool::Off);
    Window.GraphMouseDown(Frame.Tools(), ssLeft, 100, 130); // selects it
    Window.GraphMouseUp(Frame.Tools(), ssLeft, 100, 130);
    EndEvent();
    Drag(TLabelTool::Off, {100, 130}, {300, 330}, true);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(Window.Labels().List()[0]->X1(), 300);
    Window.Undo();
    EXPECT_EQ(Window.CaptureDocument(), drawn);

    Window.BeginViewGesture();
    for (int i = 0; i < 3; ++i) {
        Window.DragView(10, 0);
        EndEvent();
    }
    EXPECT_EQ(Steps(), 1);
    Window.EndViewGesture();
    EndEvent();
    EXPECT_EQ(Steps(), 2);
    Window.Undo();
    EXPECT_EQ(Window.CaptureDocument(), drawn);
}

TEST_F(UndoHistoryTest, UndoDoesNothingDuringADrag)
{
    Drag(TLabelTool::Line, {10, 10}, {90, 90});
    Frame.SetTool(TLabelTool::Rectangle);
    Window.GraphMouseDown(Frame.Tools(), ssLeft, 200, 200);
    Window.GraphMouseMove(Frame.Tools(), ssLeft, 250, 250);
    Window.Undo();
    EXPECT_EQ(Window.Labels().List().size(), 1u);
    Window.GraphMouseUp(Frame.Tools(), ssLeft, 250, 250);
    Window.Undo();
    EXPECT_EQ(Window.Labels().List().size(), 1u);
    Window.Undo();
    EXPECT_TRUE(Window.Labels().List().empty());
}

// Undo while typing takes the text typed so far as a label and undoes it.
TEST_F(UndoHistoryTest, UndoWhileTypingUndoesTheTextTyped)
{
    const QImage blank = Window.Image().copy();
    Frame.SetTool(TLabelTool::Text);
    Window.GraphMouseDown(Frame.Tools(), ssLeft, 50, 50);
    Window.GraphMouseUp(Frame.Tools(), ssLeft, 50, 50);
    for (const char c : std::string("abc"))
        Window.GraphKeyPress(c);
    EndEvent();
    Window.Undo();
    EXPECT_NE(Window.MouseMode(), TMouseMode::Typing);
    EXPECT_TRUE(Window.Labels().List().empty());
    EXPECT_EQ(Window.Image(), blank);
    Window.Redo();
    ASSERT_EQ(Window.Labels().List().size(), 1u);
    EXPECT_EQ(static_cast<const TDrawText&>(*Window.Labels().List()[0]).Text(), "abc");
}

// Labels typed one after the other are a step each, though typing goes on.
TEST_F(UndoHistoryTest, EachLabelTypedIsAStep)
{
    Frame.SetTool(TLabelTool::Text);
    for (const QPoint at : {QPoint(50, 50), QPoint(50, 150), QPoint(50, 250)}) {
        Window.GraphMouseDown(Frame.Tools(), ssLeft, at.x(), at.y());
        Window.GraphMouseUp(Frame.Tools(), ssLeft, at.x(), at.y());
        EndEvent();
        Window.GraphKeyPress('x');
        EndEvent();
    }
    EXPECT_EQ(Steps(), 2);
    Window.Undo(); // the third, still being typed
    Window.Undo();
    EXPECT_EQ(Window.Labels().List().size(), 1u);
}

TEST_F(UndoHistoryTest, TheModifiedFlagFollowsTheStepsBackToTheSavedState)
{
    AddCurve("X");
    EndEvent();
    Window.SaveGraphAs(SavePath("a.cxf"));
    ASSERT_FALSE(Window.Modified());
    AddCurve("X^2");
    EndEvent();
    ASSERT_TRUE(Window.Modified());
    Frame.ForgetModifiedReports();
    Window.Undo();
    EXPECT_FALSE(Window.Modified());
    EXPECT_EQ(Frame.ModifiedReports(), std::vector<bool>{false});
    Window.Undo(); // before the saved state
    EXPECT_TRUE(Window.Modified());
    Window.Redo();
    EXPECT_FALSE(Window.Modified());
    Window.Redo();
    EXPECT_TRUE(Window.Modified());
}

// The region is the user's to undo, though the file does not hold it: it
// leaves the modified flag as it is.
TEST_F(UndoHistoryTest, TheRegionIsAStepThatChangesNoFile)
{
    const QImage blank = Window.Image().copy();
    ASSERT_FALSE(Window.Modified());
    Window.SelectRegion({20, 30}, {120, 130});
    EndEvent();
    const QImage framed = Window.Image().copy();
    ASSERT_TRUE(Window.CanUndo());
    EXPECT_FALSE(Window.Modified());
    Window.Undo();
    EXPECT_FALSE(Window.RegionSelected());
    EXPECT_FALSE(Window.Modified());
    EXPECT_EQ(Window.Image(), blank);
    Window.Redo();
    EXPECT_TRUE(Window.RegionSelected());
    EXPECT_EQ(Window.RegionBottomRight(), QPoint(120, 130));
    EXPECT_FALSE(Window.Modified());
    EXPECT_EQ(Window.Image(), framed);
}

TEST_F(UndoHistoryTest, ANewChangeAfterUndoDropsTheStepsToRedo)
{
    AddCurve("X");
    EndEvent();
    const TDocumentState one = Window.CaptureDocument();
    AddCurve("X^2");
    EndEvent();
    Window.SaveGraphAs(SavePath("b.cxf"));
    Window.Undo();
    AddCurve("X^3");
    EndEvent();
    EXPECT_FALSE(Window.CanRedo());
    EXPECT_EQ(Steps(), 2);
    Window.Undo();
    EXPECT_EQ(Window.CaptureDocument(), one);
    // The saved state went with the steps dropped: no state here is it.
    EXPECT_TRUE(Window.Modified());
}

// Undo leaves what the file does not hold as it was: the scroll position
// while the bitmap keeps its size, and the views seen, to which the view it
// shows again is added as any view shown is.
TEST_F(UndoHistoryTest, UndoKeepsTheScrollPositionAndTheViewHistory)
{
    Window.ZoomIn();
    EndEvent();
    const long double zoomed = Window.View().Zoom;
    Frame.SetScrollPosition({70, 80});
    Window.Undo();
    EXPECT_EQ(Window.View().Zoom, 35.0L);
    EXPECT_EQ(Frame.ScrollPosition(), QPoint(70, 80));
    EXPECT_FALSE(Window.CanGoToNextView());
    ASSERT_TRUE(Window.PreviousView());
    EXPECT_EQ(Window.View().Zoom, zoomed);
    ASSERT_TRUE(Window.PreviousView());
    EXPECT_EQ(Window.View().Zoom, 35.0L);
    EXPECT_FALSE(Window.CanGoToPreviousView());
    ASSERT_TRUE(Window.NextView());
    EXPECT_EQ(Window.View().Zoom, zoomed);
}

// The oldest steps go, so memory stays bounded; the saved state can go with them.
TEST_F(UndoHistoryTest, TheStackKeepsTheNewestStepsOnly)
{
    std::vector<TDocumentState> states{Window.CaptureDocument()};
    for (int i = 0; i < MaxUndoSteps + 5; ++i) {
        Window.PageViewUp();
        EndEvent();
        states.push_back(Window.CaptureDocument());
    }
    EXPECT_EQ(Window.UndoStack().count(), MaxUndoSteps);
    while (Window.CanUndo())
        Window.Undo();
    EXPECT_EQ(Window.CaptureDocument(), states[5]);
    EXPECT_TRUE(Window.Modified());
    while (Window.CanRedo())
        Window.Redo();
    EXPECT_EQ(Window.CaptureDocument(), states.back());
}

TEST_F(UndoHistoryTest, AnOpenedWindowStartsWithNoSteps)
{
    RegisterGraph2DKind();
    AddCurve("X");
    EndEvent();
    ASSERT_TRUE(Window.SaveGraphToFile(SavePath("c.cxf")));
    const std::unique_ptr<TFuncWinAncestor> opened = OpenGraph(SavePath("c.cxf"));
    ASSERT_NE(opened, nullptr);
    EndEvent();
    EXPECT_FALSE(opened->CanUndo());
    EXPECT_FALSE(opened->Modified());
}

} // namespace
} // namespace curvex
