/*
 * Checks the zoom hot key dialog and the two dialogs that change the view of 2D Cartesian and
 * polar windows, using real mouse and key events. In the view dialogs the zoom, the centre in
 * graph units and the centre in pixels describe one view, so leaving a field checks it and
 * recomputes the others. Most behaviour is held in tables: a row gives the typed text, the
 * expected box with its answer, and the texts or stored values afterwards. Modal dialogs are
 * driven through OnModal, set up before the call that shows them, and message boxes are answered
 * by a scripted prompt.
 */
#include "engine/number_text.h"
#include "navigation/change_2d_view_dlg.h"
#include "navigation/change_polar_view_dlg.h"
#include "navigation/zoom_2d.h"
#include "navigation/zoom_2d_hot_key_dlg.h"
#include "platform/spin_edit_widget.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

// The field that has the focus; the inner edit of a spin edit counts as the spin edit.
QString FocusName()
{
    // A spin edit passes its focus to an inner line edit, so the parent is looked at and its name
    // given instead. With no focus at all the name is empty, and a comparison with a field name
    // fails without a crash.
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<TSpinEdit*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

// Qt gives a focus widget only in the active window, and focus changes arrive through events; both
// calls are needed before a test reads or uses the focus.
void Activate(QWidget* dialog)
{
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
}

void Click(QWidget* parent, const char* name) { QTest::mouseClick(Child<QWidget>(parent, name), Qt::LeftButton); }

// The boxes for values out of range offer all three buttons, unlike those for text that cannot be
// evaluated, which offer OK alone.
constexpr unsigned RangeButtons = mbOK | mbCancel | mbIgnore;

// Zoom hot keys.

class ZoomHotKeys : public ::testing::Test {
protected:
    TZoomIncrements2D Increments = DefaultZoomIncrements2D;
};

TEST_F(ZoomHotKeys, ShowsTheIncrementsUnderTheirBands)
{
    TZoom2DHotKeyDlg dialog(Increments);
    EXPECT_EQ(dialog.windowTitle(), "Global 2D Cartesian and Polar: Zoom Hot Key Settings");
    EXPECT_EQ(Child<QGroupBox>(&dialog, "GroupBox1")->title(), "Zoom Increment Ranges");
    // Each row names an edit, its label and the band of zooms it serves. Edits 1 to 4 go with
    // labels 4 to 1 and the last two match, so the buddy check guards a pairing that the names do
    // not suggest.
    const char* const rows[][3] = {{"Edit1", "Label4", "10,000 to 1,000"}, {"Edit2", "Label3", "1,000 to 100"},
                                   {"Edit3", "Label2", "100 to 20"},       {"Edit4", "Label1", "20 to 1"},
                                   {"Edit5", "Label5", "1 to 0.01"},       {"Edit6", "Label6", "0.01 to 0.0001"}};
    const char* const shown[] = {"500", "25", "5", "2", "0.02", "0.0002"};
    for (std::size_t k = 0; k < 6; ++k) {
        auto* edit = Child<QLineEdit>(&dialog, rows[k][0]);
        EXPECT_EQ(edit->text(), shown[k]) << rows[k][0];
        EXPECT_EQ(edit->maxLength(), 50);
        auto* label = Child<QLabel>(&dialog, rows[k][1]);
        EXPECT_EQ(label->text(), rows[k][2]);
        EXPECT_EQ(label->buddy(), edit);
    }
    testing::TRecordingHelp help;
    dialog.show();
    Activate(&dialog);
    EXPECT_EQ(FocusName(), "OKBtn");
    testing::SaveShot(dialog, "zoom_2d_hot_keys");
    Click(&dialog, "HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{4015});
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

struct THotKeyCase {
    const char* Name;
    // Used both in the edit's name and, less one, as the index into the increments: field 5 is
    // Edit5 and Increments[4].
    int Field; // 1..6
    const char* Typed;
    const char* Message; // nullptr: accepted and stored
    long double Stored;
};

// The limits 10000 and 0.00001 belong to the accepted range, and the same limits hold for every
// field whatever its band. The messages name a field by its band caption, since the user does not
// see the edit's name.
const THotKeyCase HotKeyCases[] = {
    {"FractionIsStoredAsItsValue", 5, "1/50", nullptr, 0.02L},
    {"ExpressionIsAccepted", 1, "2pi", nullptr, 2 * 3.14159265358979323846264338327950288L},
    {"UpperLimitIsAccepted", 1, "10000", nullptr, 10000},
    {"LowerLimitIsAccepted", 6, "0.00001", nullptr, 0.00001L},
    {"AboveTheLimitIsRefused", 2, "10001", "Error in Field: \"1,000 to 100\"; Value Must be <= 10000 and >= 0.00001",
     0},
    {"BelowTheLimitIsRefused", 6, "0.000001",
     "Error in Field: \"0.01 to 0.0001\"; Value Must be <= 10000 and >= 0.00001", 0},
    {"EmptyIsRefused", 4, "", "Error: Empty Expression; in Field: \"20 to 1\"", 0},
    {"NotAnExpressionIsRefused", 3, "2*", "Error: Expression Syntax Error; in Field: \"100 to 20\"", 0},
};

class ZoomHotKeyField : public ZoomHotKeys, public ::testing::WithParamInterface<THotKeyCase> {};

// OK stores a passed value; a refused one keeps the dialog open, with the
// focus on the field, and the Cancel that follows changes nothing.
TEST_P(ZoomHotKeyField, OkStoresOrRefusesTheTypedValue)
{
    const THotKeyCase& c = GetParam();
    const std::string editName = "Edit" + std::to_string(c.Field);
    testing::TScriptedPrompt prompt;
    if (c.Message)
        prompt.Expect(c.Message);
    // Only sets up the user's part; the dialog is opened by ShowZoom2DHotKeyDlg below, which
    // returns once it has been closed by OK or Cancel.
    OnModal<TZoom2DHotKeyDlg>([&](TZoom2DHotKeyDlg* dialog) {
        Activate(dialog);
        TypeInto(Child<QLineEdit>(dialog, editName.c_str()), c.Typed);
        Click(dialog, "OKBtn");
        if (!c.Message)
            return;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(FocusName(), QString::fromStdString(editName));
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(ShowZoom2DHotKeyDlg(Increments), c.Message == nullptr);
    // Starts from the defaults and changes at most the one typed field, so the loop also catches a
    // value stored in the wrong place or a neighbour that was altered.
    TZoomIncrements2D expected = DefaultZoomIncrements2D;
    if (!c.Message)
        expected[c.Field - 1] = c.Stored;
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(static_cast<double>(Increments[k]), static_cast<double>(expected[k]), 1e-15) << k + 1;
    if (c.Message) {
        EXPECT_EQ(prompt.Shown.at(0).Buttons, mbOK);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomHotKeyField, ::testing::ValuesIn(HotKeyCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(ZoomHotKeys, TheFirstRefusedFieldStopsTheCheckAndNothingIsStored)
{
    testing::TScriptedPrompt prompt;
    prompt.Expect("Error in Field: \"100 to 20\"; Value Must be <= 10000 and >= 0.00001");
    OnModal<TZoom2DHotKeyDlg>([&](TZoom2DHotKeyDlg* dialog) {
        Activate(dialog);
        // Edit1 is good, Edit3 is too small and Edit5 is empty. Just one box is expected, for
        // Edit3, so the check has to stop at the first bad field, and the good 700 must not be
        // stored either.
        TypeInto(Child<QLineEdit>(dialog, "Edit1"), "700");
        TypeInto(Child<QLineEdit>(dialog, "Edit3"), "0");
        TypeInto(Child<QLineEdit>(dialog, "Edit5"), "");
        Click(dialog, "OKBtn");
        EXPECT_EQ(FocusName(), "Edit3");
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(ShowZoom2DHotKeyDlg(Increments));
    EXPECT_EQ(Increments, DefaultZoomIncrements2D);
}

TEST_F(ZoomHotKeys, CancelStoresNothing)
{
    testing::TScriptedPrompt prompt;
    OnModal<TZoom2DHotKeyDlg>([&](TZoom2DHotKeyDlg* dialog) {
        TypeInto(Child<QLineEdit>(dialog, "Edit1"), "700");
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(ShowZoom2DHotKeyDlg(Increments));
    EXPECT_EQ(Increments, DefaultZoomIncrements2D);
}

TEST_F(ZoomHotKeys, AFieldLeftAsShownKeepsItsExactValue)
{
    // The field shows 1/3 as 0.333333. Edit1 is changed so that OK really stores something, and
    // the exact comparison of the second increment then shows that untouched text is not read back
    // in its rounded form.
    Increments[1] = 1.0L / 3;
    testing::TScriptedPrompt prompt;
    OnModal<TZoom2DHotKeyDlg>([&](TZoom2DHotKeyDlg* dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "Edit2")->text(), "0.333333");
        TypeInto(Child<QLineEdit>(dialog, "Edit1"), "700");
        Click(dialog, "OKBtn");
    });
    EXPECT_TRUE(ShowZoom2DHotKeyDlg(Increments));
    EXPECT_EQ(Increments[0], 700);
    EXPECT_EQ(Increments[1], 1.0L / 3);
}

// Change 2D view.

constexpr TView2D StartView{35, 70, -35};

// What the five fields are expected to show together. Zoom and the graph coordinates are text
// because the exact characters matter, for instance an expression left as typed.
struct TViewTexts {
    const char* Zoom;
    const char* CartesianX;
    const char* CartesianY;
    int PixelsX;
    int PixelsY;
};

// The graph centre is the pixel centre divided by the zoom: 70 / 35 is 2 and -35 / 35 is -1.
constexpr TViewTexts StartTexts{"35", "2", "-1", 70, -35};

class ViewDialog : public ::testing::Test {
protected:
    // The view is loaded before the dialog is shown, so the fields are filled before any of them
    // can be entered or left.
    void Open(const TView2D& view = StartView)
    {
        Dialog.LoadView(view);
        Dialog.show();
        Activate(&Dialog);
    }

    // Clicks into the field, types and leaves it with Tab.
    void TypeAndLeave(const char* field, const char* text)
    {
        QWidget* widget = Child<QWidget>(&Dialog, field);
        QTest::mouseClick(widget, Qt::LeftButton);
        // The two kinds of field need different overloads of TypeInto, so the type is found out
        // first; whatever is not a spin edit is taken to be a line edit.
        if (auto* spin = qobject_cast<TSpinEdit*>(widget))
            TypeInto(spin, text);
        else
            TypeInto(static_cast<QLineEdit*>(widget), text);
        // Tab goes to the widget that has the focus, which for a spin edit is its inner line edit
        // and not the named widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    void ExpectTexts(const TViewTexts& t)
    {
        EXPECT_EQ(Child<QLineEdit>(Dialog, "EViewZoom")->text(), t.Zoom);
        EXPECT_EQ(Child<QLineEdit>(Dialog, "ECartesianX")->text(), t.CartesianX);
        EXPECT_EQ(Child<QLineEdit>(Dialog, "ECartesianY")->text(), t.CartesianY);
        EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsX")->text(), QString::number(t.PixelsX));
        EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsY")->text(), QString::number(t.PixelsY));
    }

    // Declared before Dialog so that it is destroyed after it, and is still in place for anything
    // the dialog does while it is being destroyed.
    testing::TScriptedPrompt Prompt;
    TChange2DViewDlg Dialog;
};

TEST_F(ViewDialog, HasItsControlsAndShowsTheView)
{
    EXPECT_EQ(Dialog.windowTitle(), "Change 2D Cartesian View");
    const std::pair<const char*, const char*> groups[] = {{"GraphBox", "View Center (Graph Units From Center)"},
                                                          {"PixelsBox", "View Center (Pixels From Center)"},
                                                          {"ZoomBox", "View Zoom"}};
    for (const auto& [name, caption] : groups)
        EXPECT_EQ(Child<QGroupBox>(&Dialog, name)->title(), caption);
    const std::pair<const char*, const char*> labels[] = {{"Label6", "X="},
                                                          {"Label7", "Y="},
                                                          {"Label8", "X="},
                                                          {"Label9", "Y="},
                                                          {"Label1", "Values given in Pixels Per Graph Unit."},
                                                          {"Label2", "Values where (1 > Zoom > 0) Give"},
                                                          {"Label5", "Multiple Graph Units Per Pixel."}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(Child<QLabel>(&Dialog, name)->text(), caption);
    for (const char* name : {"ECartesianX", "ECartesianY", "EViewZoom"})
        EXPECT_EQ(Child<QLineEdit>(&Dialog, name)->maxLength(), 50);
    // Read before any view is loaded: a new dialog starts at zoom 1 with both pixel fields at 0.
    EXPECT_EQ(Child<QLineEdit>(Dialog, "EViewZoom")->text(), "1");
    for (const char* name : {"EPixelsX", "EPixelsY"}) {
        auto* spin = Child<TSpinEdit>(&Dialog, name);
        EXPECT_EQ(spin->minimum(), -1000000);
        EXPECT_EQ(spin->maximum(), 1000000);
        EXPECT_EQ(spin->MaxDigits(), 9);
        EXPECT_EQ(spin->value(), 0);
    }
    testing::TRecordingHelp help;
    Open();
    ExpectTexts(StartTexts);
    EXPECT_EQ(FocusName(), "OKBtn");
    testing::SaveShot(Dialog, "change_2d_view");
    Click(&Dialog, "HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{1010});
    EXPECT_EQ(Dialog.minimumSize(), Dialog.maximumSize());
}

// One field left after typing. Message, Buttons and Answer describe the box, After gives all the
// fields once it is answered, and Focus tells where the user ends up: in the next control if the
// text was accepted, or back in the same field after a box.
struct TExitCase {
    const char* Name;
    const char* Field;
    const char* Typed;
    const char* Message; // nullptr: no box
    unsigned Buttons;
    // For a value out of range Ignore puts in the nearest limit, Cancel brings back the earlier
    // text, and OK leaves the typed text to be corrected while the other fields stay as they were.
    TMsgResult Answer;
    TViewTexts After;
    const char* Focus;
};

// Both limits belong to the range. Changing the zoom keeps the pixel centre and recomputes the
// graph centre: at 0.5 the pixels 70 and -35 become 140 and -70, and at 14, typed as 7*2, they
// become 5 and -2.5.
const char* const ZoomRange = "Error View Zoom Must Be <= 10,000 and >= 0.0001";
// The limit comes from the pixel fields, which stop at 1,000,000 either way: 1000000 / 35 is
// 28571.428... at the starting zoom. Another zoom would give another number in the message.
const char* const XBeyond = "Error Cartesian X Center Value Must Be <= 28571.4285714285714 at the Current Zoom";
const char* const XBeyondNegative =
    "Error Cartesian X Center Value Must Be >= -28571.4285714285714 at the Current Zoom";
const char* const YBeyond = "Error Cartesian Y Center Value Must Be <= 28571.4285714285714 at the Current Zoom";
constexpr auto Ok = TMsgResult::OK;
constexpr auto Cancel = TMsgResult::Cancel;
constexpr auto Ignore = TMsgResult::Ignore;

// Each starts from zoom 35 and centre pixels (70, -35).
const TExitCase ExitCases[] = {
    {"ZoomKeepsThePixelCentre", "EViewZoom", "0.5", nullptr, 0, Ok, {"0.5", "140", "-70", 70, -35}, "OKBtn"},
    {"ZoomExpression", "EViewZoom", "7*2", nullptr, 0, Ok, {"7*2", "5", "-2.5", 70, -35}, "OKBtn"},
    {"ZoomAtTheUpperLimit", "EViewZoom", "10000", nullptr, 0, Ok, {"10000", "0.007", "-0.0035", 70, -35}, "OKBtn"},
    {"ZoomTooLargeIgnoreClamps",
     "EViewZoom",
     "20000",
     ZoomRange,
     RangeButtons,
     Ignore,
     {"10000", "0.007", "-0.0035", 70, -35},
     "EViewZoom"},
    {"ZoomTooSmallIgnoreClamps",
     "EViewZoom",
     "0.00001",
     ZoomRange,
     RangeButtons,
     Ignore,
     {"0.0001", "700000", "-350000", 70, -35},
     "EViewZoom"},
    {"ZoomTooLargeCancelRestores", "EViewZoom", "20000", ZoomRange, RangeButtons, Cancel, StartTexts, "EViewZoom"},
    {"ZoomTooLargeOkKeepsTheText",
     "EViewZoom",
     "20000",
     ZoomRange,
     RangeButtons,
     Ok,
     {"20000", "2", "-1", 70, -35},
     "EViewZoom"},
    {"ZoomEmpty", "EViewZoom", "", "Zoom Value: Empty Expression", mbOK, Ok, {"", "2", "-1", 70, -35}, "EViewZoom"},
    {"CartesianXSnapsToAWholePixel",
     "ECartesianX",
     "1/3",
     nullptr,
     0,
     Ok,
     {"35", "0.342857142857143", "-1", 12, -35},
     "ECartesianY"},
    {"CartesianXBeyondIgnoreSetsTheLimit",
     "ECartesianX",
     "30000",
     XBeyond,
     RangeButtons,
     Ignore,
     {"35", "28571.4285714285714", "-1", 1000000, -35},
     "ECartesianX"},
    {"CartesianXBeyondNegativeIgnore",
     "ECartesianX",
     "-30000",
     XBeyondNegative,
     RangeButtons,
     Ignore,
     {"35", "-28571.4285714285714", "-1", -1000000, -35},
     "ECartesianX"},
    {"CartesianXBeyondCancelRestores", "ECartesianX", "30000", XBeyond, RangeButtons, Cancel, StartTexts,
     "ECartesianX"},
    {"CartesianXBeyondOkKeepsTheText",
     "ECartesianX",
     "30000",
     XBeyond,
     RangeButtons,
     Ok,
     {"35", "30000", "-1", 70, -35},
     "ECartesianX"},
    {"CartesianXNotAnExpression",
     "ECartesianX",
     "2*",
     "Cartesian X Center Value: Expression Syntax Error",
     mbOK,
     Ok,
     {"35", "2*", "-1", 70, -35},
     "ECartesianX"},
    {"CartesianYNoExponentNotation",
     "ECartesianY",
     "1e9",
     nullptr,
     0,
     Ok,
     {"35", "2", "24.457142857142857", 70, 856},
     "EPixelsX"},
    {"CartesianYBeyondIgnore",
     "ECartesianY",
     "30000",
     YBeyond,
     RangeButtons,
     Ignore,
     {"35", "2", "28571.4285714285714", 70, 1000000},
     "ECartesianY"},
    {"CartesianYEmpty",
     "ECartesianY",
     "",
     "Cartesian Y Center Value: Empty Expression",
     mbOK,
     Ok,
     {"35", "2", "", 70, -35},
     "ECartesianY"},
    {"PixelsXRecomputesTheCentre", "EPixelsX", "-105", nullptr, 0, Ok, {"35", "-3", "-1", -105, -35}, "EPixelsY"},
    {"PixelsXBeyondIsClamped",
     "EPixelsX",
     "2000000",
     nullptr,
     0,
     Ok,
     {"35", "28571.4285714285714", "-1", 1000000, -35},
     "EPixelsY"},
    {"PixelsXNoNumberReadsAsTheMinimum",
     "EPixelsX",
     "-",
     nullptr,
     0,
     Ok,
     {"35", "-28571.4285714285714", "-1", -1000000, -35},
     "EPixelsY"},
    {"PixelsYRecomputesTheCentre", "EPixelsY", "7", nullptr, 0, Ok, {"35", "2", "0.2", 70, 7}, "EViewZoom"},
};

// A typed graph coordinate is moved to a whole pixel and shown again from there: 1/3 times 35 is
// 11.67, so pixel 12, which reads 12 / 35 = 0.342857142857143. The text 1e9 is a product with the
// constant e, about 24.4645; times 35 that is pixel 856, shown as 24.457142857142857.
class ViewDialogExit : public ViewDialog, public ::testing::WithParamInterface<TExitCase> {};

TEST_P(ViewDialogExit, LeavingAFieldChecksItAndUpdatesTheOthers)
{
    const TExitCase& c = GetParam();
    Open();
    // The box opens while the field is being left, so its answer has to be scripted before the
    // typing. Rows without a message expect none.
    if (c.Message)
        Prompt.Expect(c.Message, c.Answer);
    TypeAndLeave(c.Field, c.Typed);
    ExpectTexts(c.After);
    EXPECT_EQ(FocusName(), c.Focus);
    // Asserted, not just expected, because the lines below index the first box.
    ASSERT_EQ(Prompt.Shown.size(), c.Message ? 1u : 0u);
    if (c.Message) {
        EXPECT_EQ(Prompt.Shown[0].Buttons, c.Buttons);
        EXPECT_EQ(Prompt.Shown[0].Kind, TMsgKind::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ViewDialogExit, ::testing::ValuesIn(ExitCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(ViewDialog, AFieldIsAlsoLeftByClickingAnother)
{
    Open();
    QTest::mouseClick(Child<QLineEdit>(Dialog, "ECartesianX"), Qt::LeftButton);
    TypeInto(Child<QLineEdit>(Dialog, "ECartesianX"), "3");
    QTest::mouseClick(Child<QLineEdit>(Dialog, "EViewZoom"), Qt::LeftButton);
    // The 3 is applied by the click into the zoom field just as by Tab: 3 times 35 gives pixel
    // 105.
    ExpectTexts({"35", "3", "-1", 105, -35});
    EXPECT_EQ(FocusName(), "EViewZoom");
}

TEST_F(ViewDialog, AFieldLeftWithTheTextOfAnEarlierOkIsCheckedAgain)
{
    Open();
    Prompt.Expect(ZoomRange, Ok);
    TypeAndLeave("EViewZoom", "20000");
    Prompt.Expect(ZoomRange, Ignore);
    // Nothing is typed between the two boxes. The second one shows that a refused text is judged
    // again each time the field is left, even though it has not changed since; Ignore then brings
    // the zoom down to 10000.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ExpectTexts({"10000", "0.007", "-0.0035", 70, -35});
}

// One run of the modal dialog: the view it is given, an optional edit, the way it is confirmed and
// the view it must hand back.
struct TConfirmCase {
    const char* Name;
    TView2D View;
    const char* Field; // nullptr: nothing typed
    const char* Typed;
    bool Enter; // true: Enter in the field, false: a click on OK
    TView2D Stored;
};

// Loaded pixel centres lose their fraction towards zero, 10.7 to 10 and -3.9 to -3, while a typed
// coordinate goes to the nearest pixel: -1/2 times 35 is -17.5 and gives -18. Values beyond the
// limits, either loaded or typed as pixels, are brought to the limit without a box.
const TConfirmCase ConfirmCases[] = {
    {"UnchangedTruncatesTheCentre", {35, 10.7L, -3.9L}, nullptr, nullptr, false, {35, 10, -3}},
    {"ClickOnOkAppliesTheFieldBeingEdited", StartView, "EViewZoom", "0.5", false, {0.5L, 70, -35}},
    {"EnterAppliesTheFieldBeingEdited", StartView, "ECartesianX", "-1/2", true, {35, -18, -35}},
    {"PixelsBeingEditedAreApplied", StartView, "EPixelsY", "2000000", true, {35, 70, 1000000}},
    {"ZoomBeyondTheLimitsIsBroughtWithin", {20000, 0, 0}, nullptr, nullptr, false, {10000, 0, 0}},
};

// Does not share the other fixture, because here ShowChange2DViewDlg makes the dialog itself and
// its return value and output are what is tested.
class ViewDialogConfirm : public ::testing::TestWithParam<TConfirmCase> {};

TEST_P(ViewDialogConfirm, OkWritesTheZoomAndTheWholePixelCentre)
{
    const TConfirmCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    OnModal<TChange2DViewDlg>([&](TChange2DViewDlg* dialog) {
        Activate(dialog);
        if (c.Field) {
            QWidget* field = Child<QWidget>(dialog, c.Field);
            QTest::mouseClick(field, Qt::LeftButton);
            if (auto* spin = qobject_cast<TSpinEdit*>(field))
                TypeInto(spin, c.Typed);
            else
                TypeInto(static_cast<QLineEdit*>(field), c.Typed);
        }
        // The field is not left with Tab first, so confirming must itself take in the text still
        // being edited, by key or by click.
        if (c.Enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            Click(dialog, "OKBtn");
    });
    TView2D view = c.View;
    EXPECT_TRUE(ShowChange2DViewDlg(view));
    EXPECT_EQ(view.Zoom, c.Stored.Zoom);
    EXPECT_EQ(view.CenterPixX, c.Stored.CenterPixX);
    EXPECT_EQ(view.CenterPixY, c.Stored.CenterPixY);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewDialogConfirm, ::testing::ValuesIn(ConfirmCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Exact comparison is right here: the values are whole numbers that must come back untouched.
void ExpectUnchanged(const TView2D& view)
{
    EXPECT_EQ(view.Zoom, StartView.Zoom);
    EXPECT_EQ(view.CenterPixX, StartView.CenterPixX);
    EXPECT_EQ(view.CenterPixY, StartView.CenterPixY);
}

TEST(ViewDialogCancel, AfterARefusedOkLeavesTheViewUnchanged)
{
    testing::TScriptedPrompt prompt;
    // OK as the answer keeps the text in the field, so the dialog must stay open with the focus
    // there until Cancel closes it.
    prompt.Expect(XBeyond, Ok);
    OnModal<TChange2DViewDlg>([&](TChange2DViewDlg* dialog) {
        Activate(dialog);
        TypeInto(Child<QLineEdit>(dialog, "EViewZoom"), "2");
        QTest::keyClick(Child<QLineEdit>(dialog, "EViewZoom"), Qt::Key_Tab);
        QTest::mouseClick(Child<QLineEdit>(dialog, "ECartesianX"), Qt::LeftButton);
        TypeInto(Child<QLineEdit>(dialog, "ECartesianX"), "30000");
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(FocusName(), "ECartesianX");
        Click(dialog, "CancelBtn");
    });
    TView2D view = StartView;
    EXPECT_FALSE(ShowChange2DViewDlg(view));
    ExpectUnchanged(view);
}

TEST(ViewDialogCancel, ChecksNoFieldAndChangesNothing)
{
    testing::TScriptedPrompt prompt; // no box: Cancel does not leave the field
    OnModal<TChange2DViewDlg>([&](TChange2DViewDlg* dialog) {
        Activate(dialog);
        QTest::mouseClick(Child<TSpinEdit>(dialog, "EPixelsX"), Qt::LeftButton);
        TypeInto(Child<TSpinEdit>(dialog, "EPixelsX"), "500");
        // Tab makes the dialog accept the 500, whereas the last field is still being edited when
        // Cancel is clicked. The unchanged view at the end covers both kinds of edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TypeInto(Child<TSpinEdit>(dialog, "EPixelsY"), "");
        QTest::mouseClick(Child<QLineEdit>(dialog, "ECartesianY"), Qt::LeftButton);
        TypeInto(Child<QLineEdit>(dialog, "ECartesianY"), "zz");
        Click(dialog, "CancelBtn");
    });
    TView2D view = StartView;
    EXPECT_FALSE(ShowChange2DViewDlg(view));
    ExpectUnchanged(view);
}

// Destroying a view dialog moves the focus out of its field; the dialog must
// have stopped listening by then (the sanitizer build catches a call into it),
// and no field check may run.
TEST(ViewDialogLifetime, DestroyingItWithTheFocusInAFieldRunsNoCheck)
{
    testing::TScriptedPrompt prompt;
    // A visible widget that can take the focus, so that there is somewhere for it to go when the
    // dialog is destroyed.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    for (const bool polar : {false, true}) {
        // The polar dialog is handled through a pointer to the 2D one, so the same steps run for
        // both kinds. The dialog is made with new so that the test can choose the moment it is
        // destroyed.
        TChange2DViewDlg* dialog = polar ? new TChangePolarViewDlg : new TChange2DViewDlg;
        dialog->LoadView(TView2D{});
        dialog->show();
        Activate(dialog);
        Child<QLineEdit>(dialog, "EViewZoom")->setFocus();
        // Zero lies below the smallest zoom, so a check run while the focus leaves the field would
        // open a box, and the prompt would have a record of it.
        TypeInto(Child<QLineEdit>(dialog, "EViewZoom"), "0");
        delete dialog;
        QApplication::processEvents();
    }
    EXPECT_TRUE(prompt.Shown.empty());
}

// Change polar view.

struct TPolarTexts {
    const char* R;
    const char* Theta;
    const char* CartesianX;
    const char* CartesianY;
    int PixelsX;
    int PixelsY;
};

class PolarViewDialog : public ::testing::Test {
protected:
    // The choice of radians is a global that outlives the dialog, as one test below relies on. It
    // is reset here so that the other tests begin in degrees.
    void TearDown() override { ThetaInRadians = false; }

    void Open(const TView2D& view = StartView)
    {
        Dialog.LoadView(view);
        Dialog.show();
        Activate(&Dialog);
    }

    void TypeAndLeave(QLineEdit* edit, const char* text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        TypeInto(edit, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    void ExpectTexts(const TPolarTexts& t)
    {
        EXPECT_EQ(Child<QLineEdit>(Dialog, "EPolarR")->text(), t.R);
        EXPECT_EQ(Child<QLineEdit>(Dialog, "EPolarTheta")->text(), t.Theta);
        EXPECT_EQ(Child<QLineEdit>(Dialog, "ECartesianX")->text(), t.CartesianX);
        EXPECT_EQ(Child<QLineEdit>(Dialog, "ECartesianY")->text(), t.CartesianY);
        EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsX")->text(), QString::number(t.PixelsX));
        EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsY")->text(), QString::number(t.PixelsY));
    }

    testing::TScriptedPrompt Prompt;
    TChangePolarViewDlg Dialog;
};

TEST_F(PolarViewDialog, HasItsControlsAndShowsTheCentreInPolarForm)
{
    EXPECT_EQ(Dialog.windowTitle(), "Change Polar View");
    const std::pair<const char*, const char*> groups[] = {{"GroupBox1", "View Center (Polar Coordinates)"},
                                                          {"GroupBox2", "View Center (Cartesian Coordinates)"},
                                                          {"GroupBox3", "View Center (Pixels From Center)"},
                                                          {"ThetaBox", "Theta Type"},
                                                          {"ZoomBox", "View Zoom"}};
    for (const auto& [name, caption] : groups)
        EXPECT_EQ(Child<QGroupBox>(&Dialog, name)->title(), caption);
    EXPECT_EQ(Child<QLabel>(&Dialog, "Label3")->text(), "R=");
    EXPECT_EQ(Child<QLabel>(&Dialog, "Label4")->text(), "Theta =");
    // Before a view is loaded the zoom field is empty here, whereas the 2D dialog starts with 1.
    EXPECT_EQ(Child<QLineEdit>(Dialog, "EViewZoom")->text(), "");
    testing::TRecordingHelp help;
    Open();
    EXPECT_TRUE(Child<QRadioButton>(Dialog, "EDegrees")->isChecked());
    // The centre (2, -1) lies at the distance sqrt(5) = 2.236..., and its angle of -26.565 degrees
    // is shown as 333.4349, within one positive turn.
    EXPECT_EQ(Child<QLineEdit>(Dialog, "EPolarR")->text(), "2.23606797749979");
    EXPECT_TRUE(Child<QLineEdit>(Dialog, "EPolarTheta")->text().startsWith("333.4349488"))
        << Child<QLineEdit>(Dialog, "EPolarTheta")->text().toStdString();
    EXPECT_EQ(Child<QLineEdit>(Dialog, "ECartesianX")->text(), "2");
    EXPECT_EQ(FocusName(), "OKBtn");
    Click(&Dialog, "HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{2015});
}

TEST_F(PolarViewDialog, PolarFieldsMoveTheCentreThroughWholePixels)
{
    const char* const outOfRange =
        "View Center Out of Range. The X and Y Pixels Must be <= 1,000,000 and >= -1,000,000";
    // Each row types into R or Theta. The result passes through whole pixels: at 90 degrees
    // sqrt(5) times 35 is 78.26, so pixel 78, and R is then shown as 78 / 35 = 2.2285... instead
    // of the old value. An R of 2sqrt(5) doubles the centre to (4, -2), pixels 140 and -70. An R
    // of 100000 would need over three million pixels across and is refused.
    const struct {
        const char* Name;
        bool Theta; // else R
        const char* Typed;
        const char* Message;
        TMsgResult Answer;
        TPolarTexts After;
    } cases[] = {
        // 450 degrees is 90: straight above the origin at R = 78 / 35.
        {"ThetaAboveATurn",
         true,
         "450",
         nullptr,
         TMsgResult::OK,
         {"2.228571428571429", "90", "0", "2.228571428571429", 0, 78}},
        {"ThetaNegative",
         true,
         "-90",
         nullptr,
         TMsgResult::OK,
         {"2.228571428571429", "270", "0", "-2.228571428571429", 0, -78}},
        {"RAlongTheSameAngle",
         false,
         "2sqrt(5)",
         nullptr,
         TMsgResult::OK,
         {"4.472135954999579", "333.434948822922011", "4", "-2", 140, -70}},
        {"RBeyondCancelRestores",
         false,
         "100000",
         outOfRange,
         TMsgResult::Cancel,
         {"2.23606797749979", "333.434948822922011", "2", "-1", 70, -35}},
        {"RBeyondOkKeepsTheText",
         false,
         "100000",
         outOfRange,
         TMsgResult::OK,
         {"100000", "333.434948822922011", "2", "-1", 70, -35}},
        {"RNotAnExpression",
         false,
         "2*",
         "R Center Value: Expression Syntax Error",
         TMsgResult::OK,
         {"2*", "333.434948822922011", "2", "-1", 70, -35}},
        {"ThetaEmpty",
         true,
         "",
         "Theta Center Value: Empty Expression",
         TMsgResult::OK,
         {"2.23606797749979", "", "2", "-1", 70, -35}},
    };
    for (const auto& c : cases) {
        // Names the row in every failure below, since all rows run in one test.
        SCOPED_TRACE(c.Name);
        Open();
        if (c.Message)
            Prompt.Expect(c.Message, c.Answer);
        QLineEdit* edit = c.Theta ? Child<QLineEdit>(Dialog, "EPolarTheta") : Child<QLineEdit>(Dialog, "EPolarR");
        TypeAndLeave(edit, c.Typed);
        ExpectTexts(c.After);
        // Only refused rows say where the focus must be: back in the field that was typed into.
        if (c.Message) {
            EXPECT_EQ(FocusName(), edit->objectName());
        }
        Prompt.VerifyAllShown();
        // The rows share one prompt and one dialog. The record of boxes is emptied, and R is
        // blanked, so that the R shown for the next row has to come from its own loading and not
        // from this one.
        Prompt.Shown.clear();
        Child<QLineEdit>(Dialog, "EPolarR")->setText(QString());
        // Hidden so that the next Open shows the dialog afresh, as for a new user.
        Dialog.hide();
        QApplication::processEvents();
    }
}

TEST_F(PolarViewDialog, RadiansAreShownAndKeptForTheNextDialog)
{
    // The centre (0, 70) lies straight above the origin at R = 70 / 35 = 2, so the angle is 90
    // degrees, or pi / 2 once radians are chosen.
    Open({35, 0, 70});
    EXPECT_EQ(Child<QLineEdit>(Dialog, "EPolarTheta")->text(), "90");
    QTest::mouseClick(Child<QRadioButton>(Dialog, "ERadians"), Qt::LeftButton);
    EXPECT_TRUE(ThetaInRadians);
    EXPECT_EQ(Child<QLineEdit>(Dialog, "EPolarTheta")->text(), "1.570796326794897");
    // The typed angle is now read in radians: R = 2 at pi points left, to -2 in graph units, which
    // is pixel -70 across and 0 up.
    TypeAndLeave(Child<QLineEdit>(Dialog, "EPolarTheta"), "pi");
    EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsX")->text(), "-70");
    EXPECT_EQ(Child<TSpinEdit>(Dialog, "EPixelsY")->text(), "0");
    // A second dialog, made while the first still exists, must start with radians because the
    // choice is shared and not kept in the dialog.
    TChangePolarViewDlg next;
    next.LoadView(StartView);
    EXPECT_TRUE(Child<QRadioButton>(next, "ERadians")->isChecked());
}

TEST(PolarViewDialogConfirm, OkWritesTheWholePixelCentre)
{
    testing::TScriptedPrompt prompt;
    OnModal<TChangePolarViewDlg>([](TChangePolarViewDlg* dialog) {
        Activate(dialog);
        QTest::mouseClick(Child<QLineEdit>(dialog, "EPolarTheta"), Qt::LeftButton);
        // Neither Tab nor Enter follows, so the click on OK has to apply the angle that is still
        // being edited.
        TypeInto(Child<QLineEdit>(dialog, "EPolarTheta"), "180");
        Click(dialog, "OKBtn");
    });
    // The fraction of 10.7 is dropped and a half turn makes the centre -10; rounding to the
    // nearest pixel would have given -11. The zoom comes back as it was.
    TView2D view{35, 10.7L, 0};
    EXPECT_TRUE(ShowChangePolarViewDlg(view));
    EXPECT_EQ(view.CenterPixX, -10.0L);
    EXPECT_EQ(view.CenterPixY, 0.0L);
    EXPECT_EQ(view.Zoom, 35.0L);
}

} // namespace
} // namespace curvex
