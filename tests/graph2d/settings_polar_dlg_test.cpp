/*
 * Drives the polar settings dialog and the standard axis list dialog the way a user would, by
 * typing into child widgets found by object name and clicking their buttons, then checks the
 * widgets and the stored record. The fixture loads a settings record into the dialog; edits stay
 * in the dialog until a test calls StoreSettings after OK. Expected messages are handed to a
 * scripted prompt before the action that raises them. Much of the checking concerns the angle
 * memo, whose text is parsed into a working list of angles, and the last tests require angles
 * shown rounded to come back at full precision.
 */
#include "graph2d/axis_list.h"
#include "graph2d/settings_polar_dlg.h"
#include "graph2d/std_axis_list_dlg.h"

#include "platform/spin_edit_widget.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TScriptedPrompt;
using testing::TypeInto;

// QApplication reports no focus widget while none of its windows is active, so tests that move or
// read the focus need this first. The round of events lets the activation take effect.
void Activate(QWidget* dialog)
{
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
}

// Gives an empty name when nothing has the focus, so a comparison with an expected field fails
// cleanly instead of reading through a null pointer.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Takes the first Count entries only; what the array holds beyond them plays no part in a
// comparison.
std::vector<long double> Angles(const TAxisList& list)
{
    return {list.Angles.begin(), list.Angles.begin() + list.Count};
}

// Types lines into the memo, replacing its text.
void TypeLines(QPlainTextEdit* memo, std::initializer_list<const char*> lines)
{
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    bool first = true;
    for (const char* line : lines) {
        // exchange hands back the old flag, so Return comes before each line but the first.
        // {"300", "30"} is typed as 300, Return, 30, leaving no blank line at the end.
        if (!std::exchange(first, false))
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, line);
    }
}

// Builds the text toPlainText gives for these lines. No newline is added after the last one, but
// an empty last item still leaves the text ending in a newline.
QString MemoOf(std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines)
        text.push_back(line);
    return text.join('\n');
}

// Dialog is declared last and so destroyed first, which keeps the prompt alive for as long as the
// dialog could still raise a message.
class SettingsPolarDlgTest : public ::testing::Test {
protected:
    // The record is copied into the widgets here, so a test that needs other settings must change
    // Settings before calling this.
    void Open()
    {
        Dialog.LoadSettings(Settings, Font);
        Dialog.show();
        Activate(&Dialog);
    }
    TScriptedPrompt Prompt;
    TSettingsPolar Settings;
    TFontSpec Font = CreateSystemFont();
    TSettingsPolarDlg Dialog;
};

// Settings is untouched here, so the expectations pin down the defaults of a fresh record as well
// as how the dialog shows them.
TEST_F(SettingsPolarDlgTest, OpensOnTheRecord)
{
    Open();
    EXPECT_EQ(Dialog.windowTitle(), "Polar Graph Settings");
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(),
              MemoOf({"0", "45", "90", "135", "180", "225", "270", "315"}));
    EXPECT_TRUE(Child<QRadioButton>(Dialog, "EDashes")->isChecked());
    EXPECT_EQ(Child<QLabel>(Dialog, "SizeTypeLabel")->text(), "Dash Length");
    EXPECT_EQ(Child<QScrollBar>(Dialog, "ETickMarkSize")->value(), 5);
    EXPECT_EQ(Child<QLineEdit>(Dialog, "ETickMarkIncrements")->text(), "1");
    EXPECT_EQ(Child<QLineEdit>(Dialog, "ERestrictAmt")->text(), "5");
    EXPECT_TRUE(Child<QToolButton>(Dialog, "ASolidPen")->isChecked());
    EXPECT_TRUE(Child<QToolButton>(Dialog, "CSolidPen")->isChecked());
    // Topics piles up over the life of this object, which is why the second check expects two
    // entries.
    testing::TRecordingHelp help;
    Child<QPushButton>(Dialog, "HelpBtn")->click();
    EXPECT_EQ(help.Topics, std::vector<int>{2000});
    // F1 from a field does the same.
    Dialog.show();
    // The field can only take the focus, and F1 reach it as from a user, once the dialog is active
    // again.
    QApplication::setActiveWindow(&Dialog);
    Child<QLineEdit>(Dialog, "ETickMarkIncrements")->setFocus();
    QTest::keyClick(Child<QLineEdit>(Dialog, "ETickMarkIncrements"), Qt::Key_F1);
    EXPECT_EQ(help.Topics, (std::vector<int>{2000, 2000}));
}

TEST_F(SettingsPolarDlgTest, RefusesBadFieldsAndCancelKeepsTheRecord)
{
    // The cases make one field bad at a time, so it is clear which check raised the message. Focus
    // names the field the dialog must return to.
    const struct {
        const char* Increment;
        const char* Radius;
        const char* Message;
        const char* Focus;
    } cases[] = {
        {"1/0", "5", "Tick Mark Increments: Division by Zero", "ETickMarkIncrements"},
        {"-1", "5", "Tick Mark Increments Must Be >= 0", "ETickMarkIncrements"},
        // Checked whether or not the radius is restricted.
        {"1", "abc", "Restrict Graph Radius Amount: UnKnown Symbol at Character 1", "ERestrictAmt"},
        {"1", "0", "Restrict Graph Radius Amount Must Be > 0", "ERestrictAmt"},
        {"1", "-2", "Restrict Graph Radius Amount Must Be > 0", "ERestrictAmt"},
    };
    Open();
    // The dialog stays open from case to case, so both fields are typed anew. Otherwise the "-1"
    // of the second case would still be refused when the radius cases run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        TypeInto(Child<QLineEdit>(Dialog, "ETickMarkIncrements"), c.Increment);
        TypeInto(Child<QLineEdit>(Dialog, "ERestrictAmt"), c.Radius);
        Prompt.Expect(c.Message);
        Child<QPushButton>(Dialog, "OKBtn")->click();
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_EQ(FocusName(), c.Focus);
    }
    // StoreSettings is not called in this test, so the record must still hold its loaded values; a
    // dialog that wrote into it while checking would fail here.
    Dialog.reject();
    EXPECT_EQ(Settings.TickIncrStr, "1");
    EXPECT_EQ(Settings.RestrictAmt, 5.0L);
}

TEST_F(SettingsPolarDlgTest, OkStoresTextsValuesAndTheTickSizeSlots)
{
    Open();
    TypeInto(Child<QLineEdit>(Dialog, "ETickMarkIncrements"), "pi/4");
    TypeInto(Child<QLineEdit>(Dialog, "ERestrictAmt"), "2+1");
    Child<QCheckBox>(Dialog, "ERestrict")->setChecked(true);
    // One scroll bar serves both dash length and circle width, and the dialog must remember a
    // value for each tick type. The bar goes 7 for dashes, 1 then 2 for circles, and back to 7
    // when dashes are chosen again.
    Child<QScrollBar>(Dialog, "ETickMarkSize")->setValue(7); // dash length
    Child<QRadioButton>(Dialog, "ECircles")->click();
    EXPECT_EQ(Child<QLabel>(Dialog, "SizeTypeLabel")->text(), "Circle Width");
    EXPECT_EQ(Child<QScrollBar>(Dialog, "ETickMarkSize")->value(), 1);
    Child<QScrollBar>(Dialog, "ETickMarkSize")->setValue(2);
    Child<QRadioButton>(Dialog, "EDashes")->click();
    EXPECT_EQ(Child<QScrollBar>(Dialog, "ETickMarkSize")->value(), 7);
    // Without tick marks the bar falls to 1. That must not spill into either remembered size, so 7
    // and 2 are still expected in the record.
    Child<QRadioButton>(Dialog, "ENoTicks")->click();
    EXPECT_EQ(Child<QLabel>(Dialog, "SizeTypeLabel")->text(), "No Tick Marks");
    EXPECT_EQ(Child<QScrollBar>(Dialog, "ETickMarkSize")->value(), 1);
    Child<QToolButton>(Dialog, "CDotPen")->click();
    Child<QPushButton>(Dialog, "OKBtn")->click();
    ASSERT_EQ(Dialog.result(), QDialog::Accepted);
    Dialog.StoreSettings(Settings, Font);
    EXPECT_EQ(Settings.TickIncrStr, "pi/4");
    // pi/4 has no exact binary value, so it is compared within a tolerance, in double as
    // EXPECT_NEAR requires. The radius 2+1 comes to exactly 3 and can be compared directly.
    EXPECT_NEAR(static_cast<double>(Settings.TickIncr), 0.785398163397448, 1e-15);
    EXPECT_EQ(Settings.RestrictAmtStr, "2+1");
    EXPECT_EQ(Settings.RestrictAmt, 3.0L);
    EXPECT_TRUE(Settings.RestrictRadius);
    EXPECT_EQ(Settings.TickType, 2);
    EXPECT_EQ(Settings.DashLength, 7);
    EXPECT_EQ(Settings.CircleWidth, 2);
    EXPECT_EQ(Settings.CircleStyle, 2);

    // A second dialog shows that the record alone carries the state: the field gets the expression
    // "pi/4" back, not its value.
    TSettingsPolarDlg again;
    again.LoadSettings(Settings, Font);
    EXPECT_EQ(Child<QLineEdit>(again, "ETickMarkIncrements")->text(), "pi/4");
    EXPECT_TRUE(Child<QRadioButton>(again, "ENoTicks")->isChecked());
}

// Angles are brought into the range from 0 up to 360 before duplicates are dropped. In the first
// case -90 becomes 270 and 450 becomes 90, which joins the two 90s already there, leaving 45, 90
// and 270.
TEST_F(SettingsPolarDlgTest, MemoIsNormalisedSortedAndFreedOfDuplicates)
{
    Open();
    const struct {
        const char* Name;
        QString Memo;
        std::vector<long double> Angles;
    } cases[] = {
        {"normalised", MemoOf({"90", "-90", "450", "45", "90"}), {45, 90, 270}},
        {"blank lines skipped", MemoOf({"10", "", "20.5", ""}), {10, 20.5L}},
        {"fractions", MemoOf({"22.5", "1e1"}), {10, 22.5L}},
        {"empty", "", {}},
    };
    // Setting the text and calling ParseAxisList directly keeps focus changes out of this test; a
    // good parse returns true even for an empty memo.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Child<QPlainTextEdit>(Dialog, "EAxisList")->setPlainText(c.Memo);
        EXPECT_TRUE(Dialog.ParseAxisList());
        EXPECT_EQ(Angles(Dialog.WorkingList()), c.Angles);
    }
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setPlainText(MemoOf({"90", "-90", "450", "45", "90"}));
    Dialog.ParseAxisList();
    // A successful parse also rewrites the memo from the resulting list, so the user sees the
    // sorted angles.
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), MemoOf({"45", "90", "270"}));

    // 400 lines: the first 360 are taken.
    QStringList many;
    // The lines run 0, 0.5, 1 and so on up to 199.5, ascending and without duplicates, so only the
    // limit can shorten the list. Its last entry is then 359 * 0.5 = 179.5.
    for (int i = 0; i < 400; ++i)
        many.push_back(QString::number(i * 0.5));
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setPlainText(many.join('\n'));
    EXPECT_TRUE(Dialog.ParseAxisList());
    EXPECT_EQ(Dialog.WorkingList().Count, 360);
    EXPECT_EQ(Dialog.WorkingList().Angles[359], 179.5L);
}

// The index in the message counts from 0 and includes blank lines, even though an empty line is
// otherwise skipped: in "10", "", "   " the bad line is #2.
TEST_F(SettingsPolarDlgTest, BadMemoLineReportsItsIndexAndOffersTheReset)
{
    Open();
    const struct {
        QString Memo;
        const char* Message;
    } bad[] = {
        {MemoOf({"abc"}), "Invalid Numeric Format in Axis Angle #0"},
        {MemoOf({"10", "", "   "}), "Invalid Numeric Format in Axis Angle #2"}, // spaces are no number
        {MemoOf({"10", "2pi"}), "Invalid Numeric Format in Axis Angle #1"},     // nor an expression
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Message);
        Child<QPlainTextEdit>(Dialog, "EAxisList")->setPlainText(c.Memo);
        Prompt.Expect(c.Message, TMsgResult::OK);
        EXPECT_FALSE(Dialog.ParseAxisList());
        EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), c.Memo); // left for the user to correct
        // A failed parse must leave the working list alone, so it still has the eight angles
        // loaded by Open.
        EXPECT_EQ(Dialog.WorkingList().Count, 8);
        EXPECT_EQ(FocusName(), "EAxisList");
    }
    // Abort, then the reset is declined and then taken.
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setPlainText(MemoOf({"1", "x"}));
    // Abort leads to a second question, so two messages are queued in the order they will appear.
    // Cancel on the second leaves both the memo and its bad line as they were.
    Prompt.Expect("Invalid Numeric Format in Axis Angle #1", TMsgResult::Abort);
    Prompt.Expect("This Will Reset the Axis List to Original Values", TMsgResult::Cancel);
    EXPECT_FALSE(Dialog.ParseAxisList());
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), MemoOf({"1", "x"}));
    Prompt.Expect("Invalid Numeric Format in Axis Angle #1", TMsgResult::Abort);
    Prompt.Expect("This Will Reset the Axis List to Original Values", TMsgResult::OK);
    // The result is false even though the reset was accepted: the text that was to be parsed was
    // still refused, and a caller must not go on as if it had been read.
    EXPECT_FALSE(Dialog.ParseAxisList());
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(),
              MemoOf({"0", "45", "90", "135", "180", "225", "270", "315"}));
    // Fails if a queued message was not shown, which the checks on the memo alone would not
    // reveal.
    Prompt.VerifyAllShown();
}

TEST_F(SettingsPolarDlgTest, LeavingTheMemoParsesItAndOkStoresTheList)
{
    Open();
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setFocus();
    TypeLines(Child<QPlainTextEdit>(Dialog, "EAxisList"), {"300", "30"});
    // Moving the focus away is what sets off the parse. The events are processed before the memo
    // is read, so that work queued by the move is done.
    Child<QLineEdit>(Dialog, "ETickMarkIncrements")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), MemoOf({"30", "300"}));
    // A list typed and confirmed without leaving the memo is parsed by OK.
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setFocus();
    TypeLines(Child<QPlainTextEdit>(Dialog, "EAxisList"), {"5", "1"});
    // A simulated mouse click goes through press and release as a user's would, whereas click()
    // would not move the focus from the memo.
    QTest::mouseClick(Child<QPushButton>(Dialog, "OKBtn"), Qt::LeftButton);
    ASSERT_EQ(Dialog.result(), QDialog::Accepted);
    Dialog.StoreSettings(Settings, Font);
    EXPECT_EQ(Settings.AxisCount, 2);
    EXPECT_EQ(Settings.AxisAngles[0], 1.0L);
    EXPECT_EQ(Settings.AxisAngles[1], 5.0L);
    // This slot held 90 when the dialog opened, so 0 shows that storing a shorter list also clears
    // the entries past its count.
    EXPECT_EQ(Settings.AxisAngles[2], 0.0L);
}

// The second argument is the interval and matters only to Intervals; the other kinds get 15 and
// ignore it. An interval list starts at 0 and stops before 360: 7.5 gives 360 / 7.5 = 48 angles,
// the last being 47 * 7.5 = 352.5, while 359 gives just 0 and 359.
TEST(StandardAxisLists, Lists)
{
    EXPECT_EQ(StandardAxisList(TStdAxisList::None, 15).Count, 0);
    EXPECT_EQ(Angles(StandardAxisList(TStdAxisList::Every90, 15)), (std::vector<long double>{0, 90, 180, 270}));
    EXPECT_EQ(StandardAxisList(TStdAxisList::Every45, 15).Count, 8);
    EXPECT_EQ(StandardAxisList(TStdAxisList::Every30, 15).Angles[11], 330.0L);
    const TAxisList sevenAndHalf = StandardAxisList(TStdAxisList::Intervals, 7.5L);
    EXPECT_EQ(sevenAndHalf.Count, 48);
    EXPECT_EQ(sevenAndHalf.Angles[47], 352.5L);
    EXPECT_EQ(Angles(StandardAxisList(TStdAxisList::Intervals, 359)), (std::vector<long double>{0, 359}));
    EXPECT_EQ(StandardAxisList(TStdAxisList::Intervals, 1).Count, 360);
}

TEST(StdAxisListDlg, RefusedIntervalsAndTheChosenList)
{
    TScriptedPrompt prompt;
    TStdAxisListDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Standard Axis Lists");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "ERadio45")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "EIntervalAmt")->text(), "15");
    dialog.show();
    Activate(&dialog);
    // The dialog opens on the 45 degree choice, so the interval choice has to be made for the
    // amount field to decide the list.
    Child<QRadioButton>(dialog, "ERadioIntervals")->setChecked(true);
    // After is the field's text once the message is answered: OK keeps what was typed for
    // correction, Cancel puts back 15. "10+5" is refused because this field takes a plain number,
    // unlike the expression fields of the settings dialog.
    const struct {
        const char* Typed;
        const char* Message;
        TMsgResult Answer;
        const char* After;
    } refused[] = {
        {"0.5", "The Interval Amount Must be >= 1 and <= 359", TMsgResult::OK, "0.5"},
        {"360", "The Interval Amount Must be >= 1 and <= 359", TMsgResult::Cancel, "15"},
        {"abc", "Invalid Numeric Format in Interval Amount", TMsgResult::Cancel, "15"},
        {"10+5", "Invalid Numeric Format in Interval Amount", TMsgResult::OK, "10+5"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Typed);
        TypeInto(Child<QLineEdit>(dialog, "EIntervalAmt"), c.Typed);
        prompt.Expect(c.Message, c.Answer);
        Child<QPushButton>(dialog, "OKBtn")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Child<QLineEdit>(dialog, "EIntervalAmt")->text(), c.After);
        EXPECT_EQ(FocusName(), "EIntervalAmt");
    }
    // The same dialog must still accept a good amount after the refusals, fractions included.
    TypeInto(Child<QLineEdit>(dialog, "EIntervalAmt"), "7.5");
    Child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenList().Count, 48);
}

TEST_F(SettingsPolarDlgTest, StandardListsButtonReplacesTheMemo)
{
    Open();
    // The handler is set up before the click because the click does not return until the modal
    // dialog has closed.
    OnModal<TStdAxisListDlg>([](TStdAxisListDlg* dialog) {
        Child<QRadioButton>(dialog, "ERadio90")->setChecked(true);
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
    Child<QPushButton>(Dialog, "Button1")->click();
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), MemoOf({"0", "90", "180", "270"}));
    // A different choice is made before cancelling, so the four angles that remain show that it
    // was dropped.
    OnModal<TStdAxisListDlg>([](TStdAxisListDlg* dialog) {
        Child<QRadioButton>(dialog, "ERadioNone")->setChecked(true);
        dialog->reject();
    });
    Child<QPushButton>(Dialog, "Button1")->click();
    EXPECT_EQ(Dialog.WorkingList().Count, 4); // cancelled
    OnModal<TStdAxisListDlg>([](TStdAxisListDlg* dialog) {
        Child<QRadioButton>(dialog, "ERadioNone")->setChecked(true);
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
    Child<QPushButton>(Dialog, "Button1")->click();
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), "");
    // An empty list is a valid outcome: OK accepts it and the record gets a count of 0.
    Child<QPushButton>(Dialog, "OKBtn")->click();
    Dialog.StoreSettings(Settings, Font);
    EXPECT_EQ(Settings.AxisCount, 0);
}

// Destroying the dialog moves the focus out of the memo; the dialog must have
// stopped listening by then (the sanitizer build catches a call into it).
TEST(SettingsPolarDlgLifetime, DestroyingItWithTheFocusInTheMemoRunsNoCheck)
{
    TScriptedPrompt prompt;
    // Gives the focus a window to go to when the dialog disappears.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    TSettingsPolar settings;
    // Held by a plain pointer so that the test decides the moment of destruction, with the focus
    // still in the memo.
    auto* dialog = new TSettingsPolarDlg;
    dialog->LoadSettings(settings, CreateSystemFont());
    dialog->show();
    Activate(dialog);
    Child<QPlainTextEdit>(dialog, "EAxisList")->setFocus();
    // "oops" is no number, so a parse set off during destruction would raise a message and leave
    // its trace in prompt.Shown.
    TypeLines(Child<QPlainTextEdit>(dialog, "EAxisList"), {"oops"});
    delete dialog;
    QApplication::processEvents();
    EXPECT_TRUE(prompt.Shown.empty());
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// Angles the memo can only show rounded to six decimals.
const long double Fine = 22.1234567L, Third = 100.0L / 3;

// A line whose text equals the six-decimal text of a shown angle gets that angle's exact value;
// other lines are read as numbers. The results keep the order of the lines, so sorting is not part
// of ParseAxisLines.
TEST(AxisLines, UntouchedLinesReadBackExactly)
{
    TAxisList shown;
    shown.Count = 4;
    shown.Angles[0] = Fine;
    shown.Angles[1] = 22.1234568L; // the same text as Fine
    shown.Angles[2] = Third;
    shown.Angles[3] = 400; // a file's angle out of range reads as its text does
    // Each shown angle can be claimed once, and equal texts are paired in order: the two
    // "22.123457" lines give 22.1234567 and then 22.1234568. With "33.333333" given twice but
    // shown once, the second line is just the number typed. "22.1234570" differs as text, so it is
    // read as 22.123457.
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        std::vector<long double> Angles;
    } cases[] = {
        {"untouched", {"22.123457", "22.123457", "33.333333", "40"}, {Fine, 22.1234568L, Third, 40}},
        {"one line changed", {"22.123457", "10", "33.333333"}, {Fine, 10, Third}},
        {"a line typed before them", {"1.5", "33.333333", "22.123457"}, {1.5L, Third, Fine}},
        {"a text shown once, given twice", {"33.333333", "33.333333"}, {Third, 33.333333L}},
        {"the rounded text typed anew", {"22.1234570"}, {22.123457L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAxisParse parse = ParseAxisLines(c.Lines, shown);
        ASSERT_TRUE(parse.Ok);
        EXPECT_EQ(Angles(parse.List), c.Angles);
    }
}

TEST_F(SettingsPolarDlgTest, OkStoresAnUntouchedListAsItWas)
{
    // Set before Open so that the dialog loads these two angles, neither of which survives being
    // read back from its six-decimal text.
    Settings.AxisCount = 2;
    Settings.AxisAngles[0] = Fine;
    Settings.AxisAngles[1] = Third;
    Open();
    EXPECT_EQ(Child<QPlainTextEdit>(Dialog, "EAxisList")->toPlainText(), MemoOf({"22.123457", "33.333333"}));
    // Through the memo and out of it, then OK.
    Child<QPlainTextEdit>(Dialog, "EAxisList")->setFocus();
    // Leaving the memo parses it and OK follows, so the exact values have to survive a rewrite of
    // the memo as well.
    Child<QLineEdit>(Dialog, "ETickMarkIncrements")->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(Child<QPushButton>(Dialog, "OKBtn"), Qt::LeftButton);
    ASSERT_EQ(Dialog.result(), QDialog::Accepted);
    Dialog.StoreSettings(Settings, Font);
    EXPECT_EQ(Settings.AxisCount, 2);
    EXPECT_EQ(Settings.AxisAngles[0], Fine);
    EXPECT_EQ(Settings.AxisAngles[1], Third);
}

TEST_F(SettingsPolarDlgTest, OkStoresTheSpecifiedIntervalsExactly)
{
    Open();
    OnModal<TStdAxisListDlg>([](TStdAxisListDlg* dialog) {
        Child<QRadioButton>(dialog, "ERadioIntervals")->setChecked(true);
        TypeInto(Child<QLineEdit>(dialog, "EIntervalAmt"), "1.23456789");
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
    Child<QPushButton>(Dialog, "Button1")->click();
    const TAxisList chosen = Dialog.WorkingList();
    // The angles are multiples of 1.23456789 below 360: number 291 is about 359.26 and number 292
    // would be about 360.49, so 0 to 291 makes 292 entries.
    ASSERT_EQ(chosen.Count, 292);
    QTest::mouseClick(Child<QPushButton>(Dialog, "OKBtn"), Qt::LeftButton);
    ASSERT_EQ(Dialog.result(), QDialog::Accepted);
    Dialog.StoreSettings(Settings, Font);
    EXPECT_EQ(Settings.AxisCount, 292);
    EXPECT_EQ(Settings.AxisAngles[1], 1.23456789L);
    // Compares the whole stored list exactly with the copy taken before OK, so a loss of digits in
    // a single angle is enough to fail.
    EXPECT_EQ(Angles(AxisListOf(Settings)), Angles(chosen));
}

} // namespace
} // namespace curvex
