/*
 * Tests the settings dialog of the 2D graph in two ways. Some tests load a record into a dialog
 * object and read its controls; the others call EditSettings2D, which runs the dialog modally
 * while a step prepared beforehand works the controls. Such a step has to end with OK or Cancel,
 * or the modal call would not return. Colour and font choosers and messages are scripted, and the
 * choosers also record what they were opened with.
 */
#include "graph2d/settings_2d_dlg.h"

#include "platform/choosers.h"
#include "platform/color_sample_widget.h"
#include "platform/spin_edit_widget.h"

#include "scripted_choosers.h"
#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace curvex {
namespace {

using testing::Child;
using testing::OnModal;
using testing::TypeInto;

using testing::TScriptedChoosers;

// Puts the record into a tuple so that two records can be compared in one check. A field missing
// here is not compared, so new settings have to be added.
auto Fields(const TSettings2D& s)
{
    return std::tuple(s.ShowAxisLines, s.AxisColor, s.AxisWidth, s.AxisStyle, s.BackColor, s.ShowTickMarks,
                      s.TickIncrStr, s.TickIncr, s.TickColor, s.TickLength, s.ShowLabels, s.LabelDecimals);
}

// Has to differ from CreateSystemFont(), or the font checks could not tell a changed font from an
// untouched one.
const TFontSpec OtherFont{"Courier", clGreen, fsBold | fsItalic, 14};

// The group of the axis style buttons.
QButtonGroup* AxisStyles(QWidget& dialog) { return testing::Child<QToolButton>(dialog, "ASolidPen")->group(); }

// Sends a mouse event instead of calling click(), so the button reacts as it would to a user; a
// disabled one does not.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Presses Home, then Right steps times.
void SlideTo(QScrollBar* bar, int steps)
{
    // Home goes to the minimum, so the result does not depend on the earlier value: on a bar from
    // 1 to 10, three steps give 4.
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
}

// Edits settings and font in place and returns what EditSettings2D returns: true after OK, false
// after Cancel.
bool RunEdit(TSettings2D& settings, TFontSpec& font, std::function<void(TSettings2DDlg*)> step)
{
    // The step is queued first because the next call blocks until the dialog closes.
    OnModal<TSettings2DDlg>(std::move(step));
    return EditSettings2D(settings, font);
}

TEST(Settings2DDialog, ShowsEveryFieldOfTheRecord)
{
    // The initializer is positional and runs in the same order as Fields. The increment's text and
    // number are separate entries, and the dialog must show the text.
    const TSettings2D s{false, clRed, 7, 2, clSilver, false, "pi/4", 0.785L, clNavy, 3, false, 5};
    TSettings2DDlg dialog;
    dialog.LoadSettings(s, OtherFont);
    EXPECT_FALSE(Child<QCheckBox>(dialog, "EShowAxisLines")->isChecked());
    EXPECT_EQ(Child<TColorSample>(dialog, "EAxisColorSample")->Color(), clRed);
    EXPECT_EQ(Child<QScrollBar>(dialog, "EAxisWidth")->value(), 7);
    EXPECT_EQ(Child<QLabel>(dialog, "EAxisWidthLabel")->text(), "7");
    // The button group's ids are the style numbers, so style 2 presses the dot button.
    EXPECT_EQ(AxisStyles(dialog)->checkedButton(), Child<QToolButton>(dialog, "ADotPen"));
    EXPECT_EQ(Child<TColorSample>(dialog, "EBackColorSample")->Color(), clSilver);
    EXPECT_FALSE(Child<QCheckBox>(dialog, "EShowTickMarks")->isChecked());
    EXPECT_EQ(Child<TColorSample>(dialog, "ETickMarkColorSample")->Color(), clNavy);
    EXPECT_EQ(Child<QLineEdit>(dialog, "ETickMarkIncrements")->text(), "pi/4");
    EXPECT_EQ(Child<QScrollBar>(dialog, "ETickMarkLength")->value(), 3);
    EXPECT_EQ(Child<QLabel>(dialog, "ETMSizeLabel")->text(), "3");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "ELabelTickMarks")->isChecked());
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ELabelDecimalPlaces")->value(), 5);
    EXPECT_EQ(dialog.DialogFont(), OtherFont);
}

TEST(Settings2DDialog, OkStoresEveryControl)
{
    testing::TScriptedPrompt prompt;
    TScriptedChoosers choosers;
    // Handed out in the order of the clicks below: axis, background, tick marks.
    choosers.Colors = {clRed, clYellow, clBlue};
    choosers.NextFont = OtherFont;
    TSettings2D settings;
    TFontSpec font = CreateSystemFont();
    const bool ok = RunEdit(settings, font, [](TSettings2DDlg* d) {
        // Space toggles the box, which is on by default; the expected record therefore has false
        // here and for the other two boxes.
        QTest::keyClick(Child<QCheckBox>(d, "EShowAxisLines"), Qt::Key_Space);
        Click(Child<QPushButton>(d, "AxisColorButton"));
        SlideTo(Child<QScrollBar>(d, "EAxisWidth"), 3);
        EXPECT_EQ(Child<QLabel>(d, "EAxisWidthLabel")->text(), "4");
        Click(Child<QToolButton>(d, "ADashDotPen"));
        Click(Child<QPushButton>(d, "BackColorButton"));
        QTest::keyClick(Child<QCheckBox>(d, "EShowTickMarks"), Qt::Key_Space);
        Click(Child<QPushButton>(d, "TickMarkColorButton"));
        TypeInto(Child<QLineEdit>(d, "ETickMarkIncrements"), "pi/4");
        // End jumps to the maximum, so the length becomes 10.
        QTest::keyClick(Child<QScrollBar>(d, "ETickMarkLength"), Qt::Key_End);
        EXPECT_EQ(Child<QLabel>(d, "ETMSizeLabel")->text(), "10");
        QTest::keyClick(Child<QCheckBox>(d, "ELabelTickMarks"), Qt::Key_Space);
        TypeInto(Child<TSpinEdit>(d, "ELabelDecimalPlaces"), "3");
        Click(Child<QPushButton>(d, "LabelFontButton"));
        Click(Child<QPushButton>(d, "OKBtn"));
    });
    EXPECT_TRUE(ok);
    // The comparison is exact, so the literal needs full long double precision. Dash dot is style
    // 3.
    const TSettings2D expected{false,  clRed, 4,     3, clYellow, false, "pi/4", 0.78539816339744830962L,
                               clBlue, 10,    false, 3};
    EXPECT_EQ(Fields(settings), Fields(expected));
    EXPECT_EQ(font, OtherFont);
    // Each chooser must open with the colour in force: the defaults are black axes, a white
    // background and black tick marks.
    EXPECT_EQ(choosers.ColorsAsked, (std::vector<TColor>{clBlack, clWhite, clBlack}));
    // The font chooser starts from the font passed in by the caller.
    EXPECT_EQ(choosers.FontsAsked, std::vector<TFontSpec>{CreateSystemFont()});
}

// Name becomes part of the test's name, so it has to be unique in its table and made of letters,
// digits or underscores.
struct TIncrementCase {
    const char* Name;
    const char* Typed;
    long double Value;
};

// Zero is the smallest increment accepted; anything below it belongs in the table of refusals.
const TIncrementCase AcceptedIncrements[] = {
    {"ExpressionKeptAsTyped", "pi/4", 0.78539816339744830962L},
    {"HalfPi", "pi/2", 1.57079632679489661923L},
    {"ZeroSwitchesTicksOff", "0", 0.0L},
    {"PlainNumber", "2.5", 2.5L},
};

class Settings2DIncrement : public ::testing::TestWithParam<TIncrementCase> {};

// Runs the dialog twice on the same record. The first run stores the typed text and its value, the
// second shows that the text comes back as typed and not as the computed number.
TEST_P(Settings2DIncrement, IsStoredAsTypedAndShownAgain)
{
    const TIncrementCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    TSettings2D settings;
    TFontSpec font = CreateSystemFont();
    EXPECT_TRUE(RunEdit(settings, font, [&](TSettings2DDlg* d) {
        TypeInto(Child<QLineEdit>(d, "ETickMarkIncrements"), c.Typed);
        Click(Child<QPushButton>(d, "OKBtn"));
    }));
    EXPECT_EQ(settings.TickIncrStr, c.Typed);
    // EXPECT_NEAR works on doubles, hence the casts and the small tolerance.
    EXPECT_NEAR(static_cast<double>(settings.TickIncr), static_cast<double>(c.Value), 1e-15);
    // Filled inside the step and checked after it, so the text is copied out before the dialog
    // closes.
    QString shownAgain;
    EXPECT_FALSE(RunEdit(settings, font, [&](TSettings2DDlg* d) {
        shownAgain = Child<QLineEdit>(d, "ETickMarkIncrements")->text();
        Click(Child<QPushButton>(d, "CancelBtn"));
    }));
    EXPECT_EQ(shownAgain, c.Typed);
}

INSTANTIATE_TEST_SUITE_P(Table, Settings2DIncrement, ::testing::ValuesIn(AcceptedIncrements),
                         [](const auto& row) { return std::string(row.param.Name); });

// Message is the complete text expected, including the field's caption in front.
struct TRefusalCase {
    const char* Name;
    const char* Typed;
    const char* Message;
};

// The first three fail while the text is evaluated, the last two on the sign of the result: "1-pi"
// is a valid expression worth about -2.14. The position in a message counts from 1, so the q in
// "2*q" is character 3.
const TRefusalCase RefusedIncrements[] = {
    {"DivisionByZero", "1/0", "Tick Mark Increments: Division by Zero"},
    {"Empty", "", "Tick Mark Increments: Empty Expression"},
    {"UnknownSymbol", "2*q", "Tick Mark Increments: UnKnown Symbol at Character 3"},
    {"Negative", "-0.5", "Tick Mark Increments Must Be >= 0"},
    {"NegativeExpression", "1-pi", "Tick Mark Increments Must Be >= 0"},
};

class Settings2DRefusal : public ::testing::TestWithParam<TRefusalCase> {};

// A refused OK must show the message, keep the dialog open and lead the user back to the faulty
// field. The Cancel that follows must drop all changes.
TEST_P(Settings2DRefusal, KeepsTheDialogOpenAndCancelChangesNothing)
{
    const TRefusalCase& c = GetParam();
    testing::TScriptedPrompt prompt;
    TScriptedChoosers choosers;
    choosers.Colors = {clRed};
    choosers.NextFont = OtherFont;
    // An untouched default record, equal to what settings holds before the dialog runs.
    const TSettings2D original;
    TSettings2D settings;
    TFontSpec font = CreateSystemFont();
    const bool ok = RunEdit(settings, font, [&](TSettings2DDlg* d) {
        // Changes a colour and the font first, so that the checks at the end show these are
        // dropped as well.
        Click(Child<QPushButton>(d, "AxisColorButton"));
        Click(Child<QPushButton>(d, "LabelFontButton"));
        TypeInto(Child<QLineEdit>(d, "ETickMarkIncrements"), c.Typed);
        // Moves the focus elsewhere; otherwise the focus check below would pass even if the
        // refusal did not set it.
        Child<QCheckBox>(d, "EShowAxisLines")->setFocus();
        prompt.Expect(c.Message);
        Click(Child<QPushButton>(d, "OKBtn"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), Child<QLineEdit>(d, "ETickMarkIncrements"));
        // The refusal left the dialog running, so the step still has to close it.
        Click(Child<QPushButton>(d, "CancelBtn"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Fields(settings), Fields(original));
    EXPECT_EQ(font, CreateSystemFont());
}

INSTANTIATE_TEST_SUITE_P(Table, Settings2DRefusal, ::testing::ValuesIn(RefusedIncrements),
                         [](const auto& row) { return std::string(row.param.Name); });

// After a refusal the same dialog must accept a second OK and store only the corrected text and
// value.
TEST(Settings2DDialog, OkAfterARefusalStoresTheCorrectedValue)
{
    testing::TScriptedPrompt prompt;
    TSettings2D settings;
    TFontSpec font = CreateSystemFont();
    EXPECT_TRUE(RunEdit(settings, font, [&](TSettings2DDlg* d) {
        TypeInto(Child<QLineEdit>(d, "ETickMarkIncrements"), "1/0");
        prompt.Expect("Tick Mark Increments: Division by Zero");
        Click(Child<QPushButton>(d, "OKBtn"));
        TypeInto(Child<QLineEdit>(d, "ETickMarkIncrements"), "3");
        Click(Child<QPushButton>(d, "OKBtn"));
    }));
    EXPECT_EQ(settings.TickIncrStr, "3");
    EXPECT_EQ(settings.TickIncr, 3.0L);
}

// The dialog works on its own copy of the font, and the caller's font stays as it was while the
// dialog is open and after Cancel.
TEST(Settings2DDialog, FontButtonEditsOnlyTheDialogsCopy)
{
    TScriptedChoosers choosers;
    const TFontSpec original = CreateSystemFont();
    TFontSpec font = original;
    TSettings2D settings;
    const bool ok = RunEdit(settings, font, [&](TSettings2DDlg* d) {
        // A scripted font serves a single request, which is why the second click below counts as
        // cancelled.
        choosers.NextFont = OtherFont;
        Click(Child<QPushButton>(d, "LabelFontButton"));
        EXPECT_EQ(d->DialogFont(), OtherFont);
        EXPECT_EQ(font, original);
        Click(Child<QPushButton>(d, "LabelFontButton")); // cancelled: the copy stays
        EXPECT_EQ(d->DialogFont(), OtherFont);
        Click(Child<QPushButton>(d, "CancelBtn"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(font, original);
    // The second chooser opened with the dialog's changed copy, not with the caller's font.
    EXPECT_EQ(choosers.FontsAsked, (std::vector<TFontSpec>{original, OtherFont}));
}

TEST(Settings2DDialog, CancelledColorChooserKeepsTheSample)
{
    // No colours are scripted, so the chooser behaves as cancelled.
    TScriptedChoosers choosers;
    TSettings2DDlg dialog;
    TSettings2D settings;
    settings.BackColor = clTeal;
    dialog.LoadSettings(settings, CreateSystemFont());
    Click(Child<QPushButton>(dialog, "BackColorButton"));
    EXPECT_EQ(Child<TColorSample>(dialog, "EBackColorSample")->Color(), clTeal);
    // The chooser was opened, and with the sample's present colour; without this check a dead
    // button would pass too.
    EXPECT_EQ(choosers.ColorsAsked, std::vector<TColor>{clTeal});
}

// The buttons cover styles 0 to 4. A record with style 9 presses none of them, and OK then stores
// 0, the solid line.
TEST(Settings2DDialog, AStyleWithoutAButtonIsStoredAsSolid)
{
    TSettings2D settings;
    settings.AxisStyle = 9;
    TFontSpec font = CreateSystemFont();
    QAbstractButton* pressed = nullptr;
    EXPECT_TRUE(RunEdit(settings, font, [&](TSettings2DDlg* d) {
        pressed = AxisStyles(*d)->checkedButton();
        Click(Child<QPushButton>(d, "OKBtn"));
    }));
    EXPECT_EQ(pressed, nullptr);
    EXPECT_EQ(settings.AxisStyle, 0);
}

// Pins the visible texts, the input limits, the help topic and the fixed size of the dialog.
TEST(Settings2DDialog, CaptionsLimitsAndHelp)
{
    TSettings2DDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "2D Cartesian Graph Settings");
    EXPECT_EQ(Child<QGroupBox>(dialog, "AxisBox")->title(), "Axis Properties");
    EXPECT_EQ(Child<QGroupBox>(dialog, "BackBox")->title(), "Background Color");
    EXPECT_EQ(Child<QGroupBox>(dialog, "TickBox")->title(), "Tick Mark Properties");
    EXPECT_EQ(Child<QGroupBox>(dialog, "LabelBox")->title(), "Label Properties");
    // The widgets are looked up by object name, so renaming one in the dialog breaks the lookup
    // here.
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {Child<QCheckBox>(dialog, "EShowAxisLines"), "Show Axis Lines"},
        {Child<QPushButton>(dialog, "AxisColorButton"), "Axis Color"},
        {Child<QPushButton>(dialog, "BackColorButton"), "Color"},
        {Child<QCheckBox>(dialog, "EShowTickMarks"), "Show Tick Marks"},
        {Child<QPushButton>(dialog, "TickMarkColorButton"), "Color"},
        {Child<QCheckBox>(dialog, "ELabelTickMarks"), "Show Labels"},
        {Child<QPushButton>(dialog, "LabelFontButton"), "Font"}};
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(button->text(), caption);
    const std::pair<QLabel*, const char*> labels[] = {{Child<QLabel>(dialog, "AxisWidthCaption"), "Axis Line Width"},
                                                      {Child<QLabel>(dialog, "AxisStyleCaption"), "Axis Line Style"},
                                                      {Child<QLabel>(dialog, "IncrementsCaption"), "Increments"},
                                                      {Child<QLabel>(dialog, "TickLengthCaption"), "Tick Mark Length"},
                                                      {Child<QLabel>(dialog, "DecimalsCaption"), "Decimal Places"}};
    for (const auto& [label, caption] : labels)
        EXPECT_EQ(label->text(), caption);
    const char* hints[] = {"Solid Line", "Dash Line", "Dot Line", "Dash Dot Line", "Dash Dot Dot Line"};
    // The index serves as button id and as style number, so the order of the hints is the order of
    // the styles.
    for (int style = 0; style < 5; ++style)
        EXPECT_EQ(AxisStyles(dialog)->button(style)->toolTip(), hints[style]);
    // Both bars stop at 1 and 10, which the Home and End steps in the tests above depend on.
    for (QScrollBar* bar : {Child<QScrollBar>(dialog, "EAxisWidth"), Child<QScrollBar>(dialog, "ETickMarkLength")})
        EXPECT_EQ(std::pair(bar->minimum(), bar->maximum()), std::pair(1, 10));
    EXPECT_EQ(Child<QLineEdit>(dialog, "ETickMarkIncrements")->maxLength(), 50);
    EXPECT_EQ(std::pair(Child<TSpinEdit>(dialog, "ELabelDecimalPlaces")->minimum(),
                        Child<TSpinEdit>(dialog, "ELabelDecimalPlaces")->maximum()),
              std::pair(0, 8));
    // One digit is enough, as the largest value is 8.
    EXPECT_EQ(Child<TSpinEdit>(dialog, "ELabelDecimalPlaces")->MaxDigits(), 1);

    // Created before the Help button is clicked, so that it can record the topic asked for.
    testing::TRecordingHelp help;
    dialog.LoadSettings(TSettings2D{true, clBlue, 2, 1, clWhite, true, "pi/2", 1.57L, clRed, 5, true, 2},
                        CreateSystemFont());
    dialog.show();
    Click(Child<QPushButton>(dialog, "HelpBtn"));
    EXPECT_EQ(help.Topics, std::vector<int>{1000});
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    testing::SaveShot(dialog, "settings_2d");
}

} // namespace
} // namespace curvex
