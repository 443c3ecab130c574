/*
 * Drives the function list editor with simulated mouse and key events and checks what reaches the
 * caller's list. A step is handed to OnModal before EditFunctionList is called, because that call
 * returns only once the dialog has closed, so each step ends by clicking a closing button. What
 * the dialog shows is read inside the step; the list, the three flags and the record of freed
 * functions are checked after it. Two tables hold the delete, move and modify cases, and the last
 * test builds the dialog directly to look at its widgets.
 */
#include "window/func_list_dlg.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using Names = std::vector<std::string>;

// A function whose modify dialog is scripted; it records when it is freed.
class TFakeFunc final : public TGraphFuncObj {
public:
    TFakeFunc(std::string name, Names& freed) : Name(std::move(name)), Freed(freed) {}
    // Records the name held at destruction, so a renamed function appears in Freed under its new
    // name.
    ~TFakeFunc() override { Freed.push_back(Name); }

    std::string GetDescription() const override { return "Y=f(x)=" + Name; }
    bool RunAddDialog(TColor) override { return false; }
    // Plays three outcomes: an exception, a cancelled dialog, or a rename. The run is counted
    // first, so ModifyRuns also covers runs that change nothing, and Name is touched only on
    // success.
    bool RunModifyDialog() override
    {
        ++ModifyRuns;
        if (Throws)
            throw std::runtime_error("Modify Failed");
        if (!NewName)
            return false;
        Name = *NewName;
        return true;
    }

    std::string Name;
    std::optional<std::string> NewName; // none: the modify dialog is cancelled
    bool Throws = false;
    int ModifyRuns = 0;

private:
    Names& Freed;
};

class FuncListDialog : public ::testing::Test {
protected:
    void Fill(const Names& names)
    {
        for (const std::string& name : names)
            List.push_back(std::make_unique<TFakeFunc>(name, Freed));
    }
    // The cast holds because Fill puts nothing but TFakeFunc into the list. A bad index throws
    // from at().
    TFakeFunc& Func(std::size_t i) { return static_cast<TFakeFunc&>(*List.at(i)); }
    Names ListNames()
    {
        Names names;
        for (std::size_t i = 0; i < List.size(); ++i)
            names.push_back(Func(i).Name);
        return names;
    }
    // Runs the editor with flags that start true, to see them reset.
    void Run(std::function<void(TFuncListDlg*)> step)
    {
        Modified = Deleted = Moved = true;
        // The step has to be in place before the next call, which blocks until the dialog closes.
        OnModal<TFuncListDlg>(std::move(step));
        EditFunctionList(List, Modified, Deleted, Moved);
    }

    Names Freed; // declared first: outlives the list
    TFuncList List;
    bool Modified = false, Deleted = false, Moved = false;
};

// Reads the dialog's own lines, where ListNames reads the caller's functions. The two may differ
// until OK is clicked. The cut of seven characters must follow any change to the prefix in
// GetDescription.
Names Lines(const TFuncListDlg* dialog)
{
    Names lines;
    const QListWidget* list = Child<QListWidget>(dialog, "FListBox");
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString().substr(7)); // past "Y=f(x)="
    return lines;
}

// The point is in viewport coordinates, so clicks using it must go to the list's viewport and not
// to the list widget.
QPoint LinePoint(const TFuncListDlg* dialog, int row)
{
    const QListWidget* list = Child<QListWidget>(dialog, "FListBox");
    return list->visualItemRect(list->item(row)).center();
}

void SelectLine(TFuncListDlg* dialog, int row)
{
    QTest::mouseClick(Child<QListWidget>(dialog, "FListBox")->viewport(), Qt::LeftButton, {}, LinePoint(dialog, row));
}

// The row follows the word, so "Select2" clicks row 2, counted from 0. An unknown action records a
// failure without leaving the step, so the dialog still gets closed.
void Act(TFuncListDlg* dialog, const std::string& action)
{
    if (action == "Delete")
        QTest::mouseClick(Child<QPushButton>(dialog, "DeleteButton"), Qt::LeftButton);
    else if (action == "DelKey")
        QTest::keyClick(Child<QListWidget>(dialog, "FListBox"), Qt::Key_Delete);
    else if (action == "Up")
        QTest::mouseClick(Child<QToolButton>(dialog, "UpButton"), Qt::LeftButton);
    else if (action == "Down")
        QTest::mouseClick(Child<QToolButton>(dialog, "DownButton"), Qt::LeftButton);
    else if (action.starts_with("Select"))
        SelectLine(dialog, std::stoi(action.substr(6)));
    else
        ADD_FAILURE() << "unknown action " << action;
}

// Shown and ShownRow describe the dialog just before Button is clicked, while Final, the flags and
// Freed describe the state after it. On CancelBtn the two sides differ.
struct TListCase {
    const char* Name;
    Names Start;
    std::vector<std::string> Actions;
    Names Shown; // the lines before closing
    int ShownRow;
    const char* Button;
    Names Final;
    bool Deleted, Moved;
    Names Freed;
};

// Row 0 is selected on opening, so actions without a Select start there. In MoveThenDelete, Down
// turns a, b, c into b, a, c with a still selected at row 1; Delete then removes a, leaving b, c
// with c selected at row 1. In CancelAfterDeletingKeepsAll the empty Freed shows that deleted
// functions stay alive until OK.
const TListCase ListCases[] = {
    {"DeletingTheLastLineSelectsTheNewLast",
     {"a", "b", "c"},
     {"Select2", "Delete"},
     {"a", "b"},
     1,
     "OKBtn",
     {"a", "b"},
     true,
     false,
     {"c"}},
    {"DeletingAMiddleLineSelectsTheNextOne",
     {"a", "b", "c"},
     {"Select1", "Delete"},
     {"a", "c"},
     1,
     "OKBtn",
     {"a", "c"},
     true,
     false,
     {"b"}},
    {"DeletingTheOnlyLineLeavesAnEmptyList", {"a"}, {"Delete"}, {}, -1, "OKBtn", {}, true, false, {"a"}},
    {"DelKeyDeletes", {"a", "b"}, {"DelKey"}, {"b"}, 0, "OKBtn", {"b"}, true, false, {"a"}},
    {"CancelAfterDeletingKeepsAll",
     {"a", "b", "c"},
     {"Delete", "Delete"},
     {"c"},
     0,
     "CancelBtn",
     {"a", "b", "c"},
     false,
     false,
     {}},
    {"NothingHappensOnAnEmptyList", {}, {"Delete", "DelKey", "Up", "Down"}, {}, -1, "OKBtn", {}, false, false, {}},
    {"DownTwiceMovesTheFirstToTheEnd",
     {"a", "b", "c"},
     {"Down", "Down"},
     {"b", "c", "a"},
     2,
     "OKBtn",
     {"b", "c", "a"},
     false,
     true,
     {}},
    {"UpMovesTheLastUp",
     {"a", "b", "c"},
     {"Select2", "Up"},
     {"a", "c", "b"},
     1,
     "OKBtn",
     {"a", "c", "b"},
     false,
     true,
     {}},
    {"UpOnTheFirstAndDownOnTheLastDoNothing",
     {"a", "b"},
     {"Up", "Select1", "Down"},
     {"a", "b"},
     1,
     "OKBtn",
     {"a", "b"},
     false,
     false,
     {}},
    {"CancelAfterMovingKeepsTheOrder", {"a", "b"}, {"Down"}, {"b", "a"}, 1, "CancelBtn", {"a", "b"}, false, false, {}},
    {"MoveThenDelete", {"a", "b", "c"}, {"Down", "Delete"}, {"b", "c"}, 1, "OKBtn", {"b", "c"}, true, true, {"a"}},
};

class FuncListCase : public FuncListDialog, public ::testing::WithParamInterface<TListCase> {};

TEST_P(FuncListCase, ChangesTheListOnlyOnOk)
{
    const TListCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    Fill(c.Start);
    Names shown;
    // No table row expects -2, so a step that never ran fails the comparison.
    int shownRow = -2;
    Run([&](TFuncListDlg* d) {
        for (const std::string& action : c.Actions)
            Act(d, action);
        shown = Lines(d);
        shownRow = d->SelectedRow();
        QTest::mouseClick(d->findChild<QPushButton*>(c.Button), Qt::LeftButton);
    });
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(shownRow, c.ShownRow);
    EXPECT_EQ(ListNames(), c.Final);
    EXPECT_EQ(std::tuple(Modified, Deleted, Moved), std::tuple(false, c.Deleted, c.Moved));
    // List is still alive here, so Freed holds just the functions the edit destroyed, in order.
    EXPECT_EQ(Freed, c.Freed);
}

// The names become part of the test names, so they must be unique within the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, FuncListCase, ::testing::ValuesIn(ListCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TModifyCase {
    const char* Name;
    bool DoubleClick;
    std::optional<std::string> NewName;
    const char* Button;
    bool Modified;
    const char* Line;
};

// A modification acts on the function itself, so closing with CancelBtn neither restores the name
// "b" nor clears the Modified flag, unlike deleting and moving.
const TModifyCase ModifyCases[] = {
    {"ModifyThenCancelKeepsTheModification", false, "b2", "CancelBtn", true, "b2"},
    {"ModifyThenOk", false, "b2", "OKBtn", true, "b2"},
    {"DoubleClickModifies", true, "b3", "OKBtn", true, "b3"},
    {"DeclinedModifyChangesNothing", false, std::nullopt, "OKBtn", false, "b"},
};

class FuncListModify : public FuncListDialog, public ::testing::WithParamInterface<TModifyCase> {};

TEST_P(FuncListModify, RefreshesTheLineAndKeepsItSelected)
{
    const TModifyCase& c = GetParam();
    Fill({"a", "b", "c"});
    Func(1).NewName = c.NewName;
    Names shown;
    int shownRow = -2;
    Run([&](TFuncListDlg* d) {
        SelectLine(d, 1);
        if (c.DoubleClick)
            QTest::mouseDClick(Child<QListWidget>(d, "FListBox")->viewport(), Qt::LeftButton, {}, LinePoint(d, 1));
        else
            QTest::mouseClick(Child<QPushButton>(d, "ModifyButton"), Qt::LeftButton);
        shown = Lines(d);
        shownRow = d->SelectedRow();
        QTest::mouseClick(d->findChild<QPushButton*>(c.Button), Qt::LeftButton);
    });
    // One run exactly: the selecting click must not open the modify dialog, and a double click
    // must not open it twice.
    EXPECT_EQ(Func(1).ModifyRuns, 1);
    EXPECT_EQ(shown, (Names{"a", c.Line, "c"}));
    EXPECT_EQ(shownRow, 1);
    EXPECT_EQ(ListNames(), (Names{"a", c.Line, "c"}));
    EXPECT_EQ(std::tuple(Modified, Deleted, Moved), std::tuple(c.Modified, false, false));
    EXPECT_TRUE(Freed.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FuncListModify, ::testing::ValuesIn(ModifyCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(FuncListDialog, AFailingModifyIsReportedAndTheDialogStaysOpen)
{
    testing::TScriptedPrompt prompt;
    Fill({"a"});
    Func(0).Throws = true;
    bool stillOpen = false;
    Run([&](TFuncListDlg* d) {
        // Queued before the click, because the message appears while the click is being handled.
        prompt.Expect("Modify Failed");
        QTest::mouseClick(Child<QPushButton>(d, "ModifyButton"), Qt::LeftButton);
        stillOpen = d->isVisible();
        QTest::mouseClick(Child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ListNames(), Names{"a"});
    EXPECT_FALSE(Modified);
}

TEST_F(FuncListDialog, CaptionsSelectionAndHelp)
{
    Fill({"sin(x)", "x^2-3*x+1", "exp(-x^2)"});
    // Built without EditFunctionList, so the widgets can be inspected directly and no step is
    // needed to close a modal dialog.
    TFuncListDlg dialog(List);
    EXPECT_EQ(dialog.windowTitle(), "Edit Function List");
    EXPECT_EQ(Child<QPushButton>(dialog, "ModifyButton")->text(), "&Modify");
    EXPECT_EQ(Child<QPushButton>(dialog, "DeleteButton")->text(), "Delete");
    EXPECT_EQ(Child<QListWidget>(dialog, "FListBox")->objectName(), "FListBox");
    EXPECT_EQ(Child<QWidget>(dialog, "SpinButton1")->objectName(), "SpinButton1");
    EXPECT_EQ(Child<QListWidget>(dialog, "FListBox")->item(0)->text(), "Y=f(x)=sin(x)");
    EXPECT_EQ(dialog.SelectedRow(), 0);
    testing::TRecordingHelp help;
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(dialog, "HelpBtn"), Qt::LeftButton);
    EXPECT_EQ(help.Topics, std::vector<int>{4005});
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    testing::SaveShot(dialog, "func_list");
}

} // namespace
} // namespace curvex
