// Undo and redo through the frame's Edit menu, for each change a user makes
// to a window, in every kind it applies to: done through the widgets, undone
// (the bitmap is as before, pixel for pixel, and so is the document) and
// redone (as after).

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/func_3d_win.h"
#include "platform/add_func_dlg.h"
#include "scripted_choosers.h"
#include "scripted_prompt.h"
#include "shell/bmp_size_dlg.h"
#include "shell/edit_text_dlg.h"
#include "shell/main_form.h"
#include "shell/qt_window_dialogs.h"
#include "shell/selected_region_dlg.h"
#include "ui_driver.h"
#include "window/func_list_dlg.h"
#include "window/graph_window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

// What the actions of the table need to know of a kind.
struct TKindUnderTest {
    const char* Name;
    // The value that Form.Maker().NewWindow takes; Open also compares it to choose how the
    // starting curves are made.
    int Code;
    const char* NewFunctionItem;
    // Object name of the line edit in the function dialog, the same for a new function and for a
    // modified one, so TypeDefinition serves both.
    const char* DefinitionField;
    // Has to differ from the definition in row 0 of the list, which EditFunction types it over;
    // the same text would leave the document as it was and Check would fail.
    const char* NewDefinition;
    // Looked up by object name, so it has to be spelled just as the item is; the three kinds
    // differ here.
    const char* FunctionListItem;
    // A check box or radio button of the settings dialog that changes the picture.
    const char* SettingsControl;
    // A View item that moves the view.
    const char* MoveViewItem;
    // A field of the view dialog and a new value for it.
    const char* ViewField;
    // Has to differ from what a new window holds, or the dialog changes nothing. A new 2D window
    // has a zoom of 35, for instance, and the case types 50.
    const char* ViewValue;
};

// The kinds are held by address in AllKinds and in the rows of UndoCases, so they are constants
// that live as long as the program. The order in this file matters: AllKinds has to be built
// before UndoCases, whose rows copy it as their default.
const TKindUnderTest Cartesian{.Name = "2D",
                               .Code = Cartesian2DKind().Code,
                               .NewFunctionItem = "New1",
                               .DefinitionField = "EUserFuncStr",
                               .NewDefinition = "X^2/4",
                               .FunctionListItem = "EditFunctionList1",
                               .SettingsControl = "EShowAxisLines",
                               .MoveViewItem = "PageViewUp1",
                               .ViewField = "EViewZoom",
                               .ViewValue = "50"};
const TKindUnderTest Polar{.Name = "polar",
                           .Code = PolarKind().Code,
                           .NewFunctionItem = "New1",
                           .DefinitionField = "EUserFuncStr",
                           .NewDefinition = "1+theta/4",
                           .FunctionListItem = "EditFuncList1",
                           .SettingsControl = "ECircles",
                           .MoveViewItem = "PageViewUp1",
                           .ViewField = "EPolarR",
                           .ViewValue = "3"};
// Here moving the view means turning it: both the View item and the dialog field change a
// rotation.
const TKindUnderTest Space{.Name = "3D",
                           .Code = Cartesian3DKind().Code,
                           .NewFunctionItem = "NewFunctionXYZ1",
                           .DefinitionField = "EUserFuncString",
                           .NewDefinition = "x*z/2",
                           .FunctionListItem = "EditFuctionList1",
                           .SettingsControl = "EShowXLine",
                           .MoveViewItem = "RotateUp1",
                           .ViewField = "ERotateX",
                           .ViewValue = "30"};
const std::vector<const TKindUnderTest*> AllKinds{&Cartesian, &Polar, &Space};

// Declared ahead because the two types need each other: the functions in TUndoCase take an
// UndoTest, and UndoTest::Check takes a TUndoCase.
class UndoTest;

// One user action, done on a window that holds two curves, a line label from
// (20,20) to (120,60) and a text label at (250,220) on a 400 x 300 bitmap.
struct TUndoCase {
    // Also becomes the name of the generated test, so it has to be unique in the table and made of
    // letters and digits, without spaces.
    const char* Name;
    // Has to leave exactly one step on the undo stack, however many events it sends; Check counts
    // them.
    std::function<void(UndoTest&, const TKindUnderTest&)> Act;
    // A row that leaves this out runs for all three kinds. Prepare comes after it, so a row with a
    // Prepare has to write AllKinds out.
    std::vector<const TKindUnderTest*> Kinds = AllKinds;
    // What the action needs first, not itself undone.
    std::function<void(UndoTest&)> Prepare = nullptr;
};

// Names the case in the test's listing, rather than its bytes.
void PrintTo(const TUndoCase& c, std::ostream* os) { *os << c.Name; }

// Drives a real frame through its menus, tool buttons, mouse and dialogs. The helpers are public
// because the lambdas of UndoCases, which stand outside the class, call them.
class UndoTest : public ::testing::Test {
public:
    UndoTest()
    {
        RegisterWindowViews(Form);
        // The pointer is to a member of this fixture, so the destructor takes it back before that
        // member is gone.
        SetWindowDialogs(&QtDialogs);
        Form.resize(1000, 760);
        Form.show();
        QApplication::processEvents();
    }
    ~UndoTest() override
    {
        // A test that stopped early can leave changed windows open; with the mark cleared they
        // have no unsaved changes when the frame goes.
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
        SetWindowDialogs(nullptr);
    }

    // A window of kind with the document the cases start from.
    TGraphWindowView* Open(const TKindUnderTest& kind)
    {
        // Kept in the fixture too, since Window(), Mouse and Wheel work on the window opened last.
        View = Form.Maker().NewWindow(kind.Code);
        EXPECT_NE(View, nullptr);
        TFuncWinAncestor& window = View->Window();
        // The pixel positions in UndoCases assume this size, so every case starts from it whatever
        // size a new window has.
        window.ApplyBitmapSize(400, 300);
        // Two curves in either branch: ReorderFunctions needs a second row to move the first one
        // below, and RemoveFunction leaves one behind.
        if (kind.Code == Cartesian3DKind().Code) {
            for (const char* definition : {"x+z", "x*z"}) {
                auto surface = std::make_unique<TC3DFuncObj>();
                EXPECT_TRUE(surface->Calc().SetFunction(TVarSet::vsXZ, definition));
                // The cast relies on the kind's code tested above. Ownership of the surface passes
                // to the window.
                static_cast<TFunc3DWin&>(window).AppendFunction(std::move(surface));
            }
        } else {
            const bool cartesian = kind.Code == Cartesian2DKind().Code;
            // The kind's own entry makes the curve from its text, so 2D and polar windows share
            // this loop and differ only in the definitions.
            for (const char* definition : {cartesian ? "SIN(X)" : "2", cartesian ? "X/2" : "2sin(3theta)"})
                window.AddFunction(FindWindowKind(kind.Code)->NewCurve(definition, window.PickFunctionColor(0)));
        }
        auto line = CreateLabel(LabelCodeLine);
        line->SetPen({0, 0, clRed, 2});
        line->SetPoints(20, 20, 120, 60);
        window.Labels().Append(std::move(line));
        auto text = std::make_unique<TDrawText>();
        text->SetOrigin(250, 220);
        text->SetText("Note");
        // Measured after the text is set, on the canvas of the window that will show it, since the
        // size of the box depends on both.
        text->MeasureBox(window.Canvas());
        window.Labels().Append(std::move(text));
        // The document starts here, with no steps.
        window.ApplyBitmapSize(400, 300);
        QApplication::processEvents();
        return View;
    }
    // Closes by the same menu item a user has, one active window at a time. The deferred deletions
    // are run inside the loop because no event loop is there to run them, and the next round
    // relies on the closed window being gone.
    void CloseAll()
    {
        while (Form.WindowCount() > 0 && Form.ActiveView()) {
            Form.ActiveView()->Window().SetModified(false);
            Form.Item("CloseFile1")->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Valid only between Open and the closing of that window.
    TFuncWinAncestor& Window() { return View->Window(); }
    // A disabled QAction ignores trigger() without a word, so the state is checked first. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void Trigger(const char* item)
    {
        QAction* action = Form.Item(item);
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    void Tool(const char* button) { Child<QToolButton>(Form, button)->click(); }
    // Sends one mouse event straight to the image widget. The position is given in bitmap pixels,
    // the unit of the table, not in widget coordinates.
    void Mouse(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* image = View->findChild<QWidget*>("Image1");
        // Dividing by the pixel ratio gives widget coordinates; the quarter keeps the point inside
        // its pixel when it is scaled back and rounded down. At a ratio of 2, pixel 71 becomes
        // 35.5 + 0.25 = 35.75, which scales back to 71.5, still pixel 71.
        const QPointF at = QPointF(pixel) / View->DevicePixelRatio() + QPointF(0.25, 0.25);
        QMouseEvent event(type, at, image->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(image, &event);
    }
    // A press, four moves in equal parts and a release. From (60,200) to (180,260) the moves go to
    // (90,215), (120,230), (150,245) and (180,260), so the last one already reaches the end before
    // the button is let go.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, from, button, button, modifiers);
        // As in Qt's own events, a move names no button as its cause and carries the held one in
        // the set of buttons; the release is the reverse.
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, button, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }
    // A drag of no length, so its four moves stay on the spot; a click that only selects must not
    // count as a move and add a step.
    void Click(QPoint at) { Drag(at, at); }
    // Ctrl is always held here. In Qt 120 units are one notch of a usual wheel, so a delta of 240
    // stands for two notches in a single event.
    void Wheel(QPoint at, int delta)
    {
        QWidget* image = View->findChild<QWidget*>("Image1");
        const QPointF where = QPointF(at) / View->DevicePixelRatio();
        QWheelEvent event(where, image->mapToGlobal(where), {}, {0, delta}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(image, &event);
    }
    // Runs step on the function list dialog that item opens, row 0 selected.
    void EditList(const TKindUnderTest& kind, std::function<void(TFuncListDlg*)> step)
    {
        // Set up before the item is triggered, since a modal dialog holds up Trigger until it
        // closes. The step is captured by value because it runs from there, not from this
        // function.
        OnModal<TFuncListDlg>([step](TFuncListDlg* dialog) {
            auto* list = Child<QListWidget>(dialog, "FListBox");
            // The click goes to the viewport: the item's rectangle is in the viewport's
            // coordinates, and that is the widget that receives the list's mouse events.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            step(dialog);
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        Trigger(kind.FunctionListItem);
    }
    static void Press(QDialog* dialog, const char* button)
    {
        // Looked up as QAbstractButton, so that any class of button will do.
        QTest::mouseClick(Child<QAbstractButton>(dialog, button), Qt::LeftButton);
    }
    static void TypeDefinition(QDialog* dialog, const TKindUnderTest& kind)
    {
        TypeInto(Child<QLineEdit>(dialog, kind.DefinitionField), kind.NewDefinition);
        Press(dialog, "OKBtn");
    }

    // Does c on a new window of kind, then undoes and redoes it.
    void Check(const TUndoCase& c, const TKindUnderTest& kind);

    testing::TScriptedPrompt Prompt;
    testing::TScriptedChoosers Choosers;
    TQtWindowDialogs QtDialogs;
    TWindowSettings Settings;
    // Declared after the prompt, the choosers, the dialogs and the settings, so it is destroyed
    // before them and they outlive every window it holds.
    TMainForm Form{Settings};
    // Set by Open, which has to come before any helper that uses the window. It stays on the
    // window opened last, even when another one is made active.
    TGraphWindowView* View = nullptr;
};

// Compares both the picture and the document at three points: before the action, after it, and
// again after undo and redo. The picture alone would miss a change that is not drawn, the document
// alone a bitmap that was not redrawn.
void UndoTest::Check(const TUndoCase& c, const TKindUnderTest& kind)
{
    SCOPED_TRACE(kind.Name);
    Open(kind);
    if (c.Prepare) {
        c.Prepare(*this);
        QApplication::processEvents();
    }
    TFuncWinAncestor& window = Window();
    // Read after Prepare, whose own steps may be on the stack already; PreviousView, for one,
    // starts with a zoom. Only the difference counts.
    const int steps = window.UndoStack().index();
    // A deep copy, so that later drawing in the window cannot alter the picture kept for
    // comparison.
    const QImage before = window.Image().copy();
    const TDocumentState documentBefore = window.CaptureDocument();

    c.Act(*this, kind);
    // Lets work the action posted to the event loop finish before the step is counted and the
    // picture taken.
    QApplication::processEvents();
    // Turning the tool off leaves the region alone only when it is off already.
    if (Form.Tools().Tool != TLabelTool::Off)
        Tool("ShapeOffButton");
    window.Labels().ClearLabelSelection(); // its marks are not in the document
    EXPECT_EQ(window.UndoStack().index(), steps + 1) << "one step";
    const QImage after = window.Image().copy();
    const TDocumentState documentAfter = window.CaptureDocument();
    // Guards against an action that did nothing, for which the comparisons after undo and redo
    // would pass without proving anything.
    EXPECT_FALSE(documentAfter == documentBefore);

    Trigger("Undo1");
    EXPECT_TRUE(window.Image() == before) << "undone";
    EXPECT_TRUE(window.CaptureDocument() == documentBefore);
    Trigger("Redo1");
    EXPECT_TRUE(window.Image() == after) << "redone";
    EXPECT_TRUE(window.CaptureDocument() == documentAfter);
    // One step was undone and redone, so nothing may be left to redo.
    EXPECT_FALSE(Form.Item("Redo1")->isEnabled());
    Prompt.VerifyAllShown();
    // The next kind runs in the same frame and starts with no window open.
    CloseAll();
}

// The middle of the line label: halfway from (20,20) to (120,60) is (70,40).
const QPoint OnLine{70, 40};
// Just inside the text label, 2 pixels right of its origin (250,220) and 6 below it.
const QPoint InText{252, 226};

// Wherever a row opens a dialog or a question, the answer is arranged first and the item triggered
// last, because the trigger does not return until the answer is given.
const TUndoCase UndoCases[] =
    {
        {"AddFunction",
         [](UndoTest& t, const TKindUnderTest& kind) {
    OnModal<TAddFuncDlg>([&kind](TAddFuncDlg* dialog) { UndoTest::TypeDefinition(dialog, kind); });
    t.Trigger(kind.NewFunctionItem);
         }},
        {"EditFunction",
         [](UndoTest& t, const TKindUnderTest& kind) {
    t.EditList(kind, [&kind](TFuncListDlg* dialog) {
        // Arranged from inside the list dialog, before the button that opens the second dialog is
        // pressed; the two are nested, and the list's OK follows once the inner one has closed.
        OnModal<TAddFuncDlg>([&kind](TAddFuncDlg* modify) { UndoTest::TypeDefinition(modify, kind); });
        UndoTest::Press(dialog, "ModifyButton");
    });
         }},
                {"RemoveFunction",
                 [](UndoTest& t, const TKindUnderTest& kind) {
    t.EditList(kind, [](TFuncListDlg* dialog) { UndoTest::Press(dialog, "DeleteButton"); });
                 }},
    {"ReorderFunctions",
     [](UndoTest& t, const TKindUnderTest& kind) {
    t.EditList(kind, [](TFuncListDlg* dialog) { UndoTest::Press(dialog, "DownButton"); });
     }},
    {"AddLineLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Tool("LineButton");
    t.Drag({60, 200}, {180, 260});
     }},
    {"TypeTextLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Tool("TextButton");
    t.Click({40, 150});
    // The keys go to the view, not to the image widget that took the click. Return ends the text,
    // and both letters together have to make one step.
    QTest::keyClicks(t.View, "Hi");
    QTest::keyClick(t.View, Qt::Key_Return);
     }},
    {"MoveLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Click(OnLine);
    // The click before it selects the label, the drag moves it. By (100,100) the line lands on
    // (120,120) to (220,160), still within the bitmap.
    t.Drag(OnLine, OnLine + QPoint(100, 100));
     }},
    {"RestyleLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    // The pen button acts on the selected label, so the selection comes first; it must not add a
    // step of its own.
    t.Click(OnLine);
    t.Tool("DashPen");
     }},
    {"RefontTextLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Click(InText);
    // The answer the font chooser will give, set before the button asks for it.
    t.Choosers.NextFont = TFontSpec{.Color = clBlue, .Style = 1, .Size = 16};
    t.Tool("FontButton");
     }},
    {"RetypeLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Click(InText);
    OnModal<TEditTextDlg>([](TEditTextDlg* dialog) {
        TypeInto(Child<QLineEdit>(dialog, "ETheLabel"), "Changed");
        UndoTest::Press(dialog, "OKBtn");
    });
    t.Trigger("EditSelectedTextLabel1");
     }},
    {"DeleteLabel",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Click(OnLine);
    t.Trigger("DeleteSelected2");
     }},
    {"DeleteAllLabels",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Prompt.Expect("Delete All Labels From This Window?", TMsgResult::Yes);
    t.Trigger("DeleteAllShapes1");
     }},
    {"AddFloodFill",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Tool("FloodFillButton");
    // A corner of the bitmap, clear of both labels. The fill tool stays on after the click, and
    // Check turns it off.
    t.Click({5, 5});
     }},
    {"DeleteFloodFill", [](UndoTest& t, const TKindUnderTest&) { t.Trigger("DeleteLastFloodFill1"); }, AllKinds,
     [](UndoTest& t) { t.Window().AddFloodFill(5, 5, clYellow); }},
    {"DeleteAllFloodFills",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Prompt.Expect("Delete All Flood Fills From This Window?", TMsgResult::Yes);
    t.Trigger("DeleteAllFloodFills1");
     },
     AllKinds, [](UndoTest& t) { t.Window().AddFloodFill(5, 5, clYellow); }},
    {"RegionByShiftDrag",
     [](UndoTest& t, const TKindUnderTest&) {
    // The same corners as RegionByDialog types in, so both ways of selecting a region are tried on
    // one rectangle.
    t.Drag({30, 30}, {150, 120}, Qt::ShiftModifier);
     }},
    {"RegionByDialog",
     [](UndoTest& t, const TKindUnderTest&) {
    OnModal<TSelectedRegionDlg>([](TSelectedRegionDlg* dialog) {
        for (const auto& [field, value] :
             {std::pair{"ETopX", "30"}, {"ETopY", "30"}, {"EBottomX", "150"}, {"EBottomY", "120"}})
            TypeInto(Child<QSpinBox>(dialog, field), value);
        UndoTest::Press(dialog, "OKBtn");
    });
    t.Trigger("BitmapRegionDialog1");
     }},
    {"ZoomIn", [](UndoTest& t, const TKindUnderTest&) { t.Trigger("ZoomIn1"); }},
    {"CtrlWheelZoom",
     [](UndoTest& t, const TKindUnderTest&) {
    // Two notches in one event, which still have to be undone as one step.
    t.Wheel({200, 150}, 240);
     }},
    {"MoveTheView", [](UndoTest& t, const TKindUnderTest& kind) { t.Trigger(kind.MoveViewItem); }},
    {"ViewDialog",
     [](UndoTest& t, const TKindUnderTest& kind) {
    // Asked for as a plain QDialog because each kind has a view dialog of its own.
    OnModal<QDialog>([&kind](QDialog* dialog) {
        // The dialog takes a field as the focus leaves it.
        QApplication::setActiveWindow(dialog);
        QApplication::processEvents();
        auto* field = Child<QLineEdit>(dialog, kind.ViewField);
        // The field needs the focus before it can lose it; without that the typed value might not
        // be taken.
        field->setFocus();
        TypeInto(field, kind.ViewValue);
        UndoTest::Press(dialog, "OKBtn");
    });
    t.Trigger("ChangeView1");
     }},
    {"MiddleDrag",
     [](UndoTest& t, const TKindUnderTest&) {
    t.Drag({200, 150}, {240, 170}, {}, Qt::MiddleButton);
     }},
    {"ZoomBoxByCtrlDrag",
     [](UndoTest& t, const TKindUnderTest&) {
    // Only for the 2D and polar windows; in the 3D window the case for dragging is TurnByLeftDrag.
    t.Drag({150, 100}, {250, 200}, Qt::ControlModifier);
     },
     {&Cartesian, &Polar}},
    {"TurnByLeftDrag",
     [](UndoTest& t, const TKindUnderTest&) {
    // Starts at a point away from both labels, so that the drag takes hold of the view and not of
    // a label.
    t.Drag({330, 150}, {380, 190});
     },
     {&Space}},
    {"PreviousView", [](UndoTest& t, const TKindUnderTest&) { t.Trigger("PreviousView1"); }, AllKinds,
     [](UndoTest& t) { t.Trigger("ZoomIn1"); }},
    {"GraphSettings",
     [](UndoTest& t, const TKindUnderTest& kind) {
    OnModal<QDialog>([&kind](QDialog* dialog) {
        // Clicked once, from the state a new window gives it; the control named for each kind has
        // to be one whose click changes a setting.
        Child<QAbstractButton>(dialog, kind.SettingsControl)->click();
        UndoTest::Press(dialog, "OKBtn");
    });
    t.Trigger("GraphSettings1");
     }},
    {"BitmapSize",
     [](UndoTest& t, const TKindUnderTest&) {
    OnModal<TBmpSizeDlg>([](TBmpSizeDlg* dialog) {
        // Both sizes differ from the 400 x 300 that Open sets, so the change is real in each
        // direction.
        TypeInto(Child<QSpinBox>(dialog, "TheBmpWidth"), "300");
        TypeInto(Child<QSpinBox>(dialog, "TheBmpHeight"), "200");
        UndoTest::Press(dialog, "OKBtn");
    });
    t.Trigger("BitmapSize1");
     }},
    {"FitBitmapToWindow", [](UndoTest& t, const TKindUnderTest&) { t.Trigger("FitBitmapToWindow1"); }},
    };

// Adds the parameter in a class of its own, so that the tests below can use UndoTest without one.
class UndoTable : public UndoTest, public ::testing::WithParamInterface<TUndoCase> {};

TEST_P(UndoTable, UndoGivesBackTheBitmapAndRedoTheChange)
{
    // The kinds of a row run one after another within one test; the trace set in Check tells which
    // of them failed.
    for (const TKindUnderTest* kind : GetParam().Kinds)
        Check(GetParam(), *kind);
}

INSTANTIATE_TEST_SUITE_P(Actions, UndoTable, ::testing::ValuesIn(UndoCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The two items belong to the frame but act on the active window, so their enabled state has to
// change with every switch between windows, and again when the last one closes.
TEST_F(UndoTest, TheEditMenuFollowsFileAndItsItemsTheCurrentWindow)
{
    QStringList titles;
    for (QAction* action : Form.menuBar()->actions())
        titles << action->text();
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"&File", "&Edit", "&Graph"}));
    QAction* undo = Form.Item("Undo1");
    QAction* redo = Form.Item("Redo1");
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo");
    // The menu shows the first key; the platform's own keys work too.
    EXPECT_EQ(undo->shortcuts().mid(0, 1), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(redo->shortcuts().mid(0, 2), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    // The keys come from Qt for the platform the test runs on, so the list is asked for and not
    // written down here.
    for (const auto& [item, standard] : {std::pair{undo, QKeySequence::Undo}, {redo, QKeySequence::Redo}})
        for (const QKeySequence& key : QKeySequence::keyBindings(standard))
            EXPECT_TRUE(item->shortcuts().contains(key)) << key.toString().toStdString();
    EXPECT_FALSE(undo->isEnabled());

    TGraphWindowView* first = Open(Cartesian);
    Trigger("ZoomIn1");
    QApplication::processEvents();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // A second window that becomes active with no steps of its own: the zoom step of the first
    // must not enable Undo here.
    TGraphWindowView* second = Open(Space);
    EXPECT_FALSE(undo->isEnabled());
    auto* area = Form.findChild<QMdiArea*>();
    // The area works with its sub-windows, and a view is the widget inside one, hence the parent
    // and the cast.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    // 35 is the zoom of a new 2D window, so the undo went to the first window and took back its
    // ZoomIn.
    EXPECT_EQ(static_cast<TFunc2DWin&>(first->Window()).View().Zoom, 35.0L);
    EXPECT_TRUE(redo->isEnabled());
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    // The step waiting to be redone belongs to the first window and is not offered while the
    // second is active.
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_FALSE(second->Window().CanUndo());
    CloseAll();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(UndoTest, TheKeysUndoAndRedo)
{
    Open(Cartesian);
    Form.activateWindow();
    // Shortcuts work only in the active window, and focusWidget() is null while the program has
    // none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    const TDocumentState start = Window().CaptureDocument();
    Trigger("ZoomIn1");
    QApplication::processEvents();
    const TDocumentState zoomed = Window().CaptureDocument();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Window().CaptureDocument() == start);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Window().CaptureDocument() == zoomed);
    // Takes the zoom back once more, so that Ctrl+Y has a step to redo; ending at the zoomed state
    // then shows that both keys worked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Window().CaptureDocument() == zoomed);
    CloseAll();
}

// The title's marker goes when undo reaches the state saved, and comes back
// with redo.
TEST_F(UndoTest, TheModifiedMarkerFollowsTheSavedState)
{
    QTemporaryDir dir;
    Open(Polar);
    // Saving makes this the clean state, which the undo below has to find again by stepping back
    // rather than by another save.
    Window().SaveGraphAs(dir.filePath("polar.cxf").toStdString());
    EXPECT_FALSE(View->isWindowModified());
    Trigger("ZoomIn1");
    QApplication::processEvents();
    EXPECT_TRUE(View->isWindowModified());
    Trigger("Undo1");
    EXPECT_FALSE(View->isWindowModified());
    // The mark is kept in two places, the view's title and the window itself; both have to be
    // clear.
    EXPECT_FALSE(Window().Modified());
    Trigger("Redo1");
    EXPECT_TRUE(View->isWindowModified());
    CloseAll();
}

} // namespace
} // namespace curvex
