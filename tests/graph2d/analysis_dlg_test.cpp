// The Analyse menu of the 2D Cartesian and polar windows, driven through its
// items and dialogs as a user would: the results listed to 18 digits, the
// field errors, Copy, the marks over the screen copy only, and F1.

#include "graph2d/analysis_dlg.h"
#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "numerics/number_digits.h"
#include "platform/help_topics.h"
#include "scripted_prompt.h"
#include "shell/main_form.h"
#include "ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;
using testing::TypeInto;

using TRows = std::vector<std::vector<std::string>>;

// Puts a shown main form with both 2D kinds under each test and offers the steps they share: open
// a window with curves, run one Analyse dialog, calculate and read the list.
class AnalysisDlgTest : public ::testing::Test {
protected:
    AnalysisDlgTest()
    {
        // The kinds and their views are registered before any window is made, as Open2D and
        // OpenPolar ask the form's maker for a window by the kind's code.
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Form.Maker().AddViewKind(PolarViewKind());
        Form.resize(900, 700);
        Form.show();
    }
    // The members are destroyed after this body, so the windows still exist here and lose their
    // modified flags before the form goes.
    ~AnalysisDlgTest() override
    {
        for (TGraphWindowView* view : Form.Views())
            view->Window().SetModified(false);
    }
    // Adds the curves in the order given, past the Add dialog, and redraws once at the end. The
    // definitions are checked with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    TFunc2DView* Open2D(const std::vector<const char*>& definitions)
    {
        auto* view = static_cast<TFunc2DView*>(Form.Maker().NewWindow(Cartesian2DKind().Code));
        for (const char* definition : definitions) {
            auto object = std::make_unique<TFunc2DObj>();
            EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsX, definition));
            view->Window2D().AddFunction(std::move(object));
        }
        view->Window2D().RedrawGraph();
        return view;
    }
    TFuncPolarView* OpenPolar(const char* definition)
    {
        auto* view = static_cast<TFuncPolarView*>(Form.Maker().NewWindow(PolarKind().Code));
        auto object = std::make_unique<TPolarFuncObj>();
        EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsPolar, definition));
        view->WindowPolar().AddFunction(std::move(object));
        view->WindowPolar().RedrawGraph();
        return view;
    }
    // Gives null when the menu has no item of that name; the polar test relies on this to show
    // that an item is absent.
    static QAction* Item(TGraphWindowView* view, const char* name)
    {
        // The Analyse menu is taken by its position, so the title is checked too: a menu inserted
        // before it would otherwise show up only as a missing item.
        QMenu* menu = view->KindMenus().at(2);
        EXPECT_EQ(menu->title(), "&Analyse");
        return menu->findChild<QAction*>(name);
    }
    // Chooses the Analyse item and runs step on its dialog, which then closes.
    static void Run(TGraphWindowView* view, const char* item, const std::function<void(TAnalysisDlg&)>& step)
    {
        // Tells whether the dialog ever appeared. Without it a menu item that does nothing would
        // pass, since the checks inside step would not run at all.
        bool ran = false;
        // Armed before the item is triggered, because trigger does not return until the dialog has
        // closed. A failed ASSERT in step leaves only step, so the reject below still closes the
        // dialog and the test goes on.
        testing::OnModal<TAnalysisDlg>([&](TAnalysisDlg* dialog) {
            step(*dialog);
            ran = true;
            dialog->reject();
        });
        QAction* action = Item(view, item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        EXPECT_TRUE(ran);
    }
    // Leaves the step field alone, so a test of the table types its step before calling this.
    // Empty texts are not special here: both fields are typed over each time.
    static void Calculate(TAnalysisDlg& dialog, const char* from, const char* to)
    {
        TypeInto(Child<QLineEdit>(dialog, "EFrom"), from);
        TypeInto(Child<QLineEdit>(dialog, "ETo"), to);
        QTest::mouseClick(Child<QPushButton>(dialog, "CalculateBtn"), Qt::LeftButton);
    }
    // Reads the whole list as text, row by row; an empty list gives no rows. Each cell must hold
    // an item, as the table returns null for a cell that was never set.
    static TRows Listed(TAnalysisDlg& dialog)
    {
        auto* list = Child<QTableWidget>(dialog, "ResultList");
        TRows rows(list->rowCount());
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                rows[row].push_back(list->item(row, column)->text().toStdString());
        return rows;
    }
    // Declared before Form, which is constructed from it and is destroyed first.
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

struct TResultCase {
    const char* Name;
    const char* Item;
    std::vector<const char*> Definitions;
    // The interval and the step as typed; a null Step leaves the field as the dialog fills it.
    const char *From, *To, *Step;
    TRows Expected;
};

// Trailing zeros are dropped after rounding to 18 digits: pi/4 is 0.785398163397448310 and is
// listed without the last 0. Sine has five roots from -7 to 7, as 7 lies between 2pi and 3pi. The
// tangent stops at pi, because 2pi = 6.28 is past 6. A step of 1/4 from 0 to 1 gives 1 / 0.25 + 1
// = 5 rows, with both ends listed. An error takes the place of a value in its row and the table
// carries on.
const TResultCase ResultCases[] = {
    {"RootsOfSine",
     "Roots1",
     {"sin(x)"},
     "-7",
     "7",
     nullptr,
     {{"-6.28318530717958648"}, {"-3.14159265358979324"}, {"0"}, {"3.14159265358979324"}, {"6.28318530717958648"}}},
    // The interval in the engine's expressions; a pole is no root.
    {"RootsBetweenPoles", "Roots1", {"tan(x)"}, "-pi/4", "6", nullptr, {{"0"}, {"3.14159265358979324"}}},
    {"IntersectionsOfSineAndCosine",
     "Intersections1",
     {"sin(x)", "cos(x)"},
     "0",
     "4",
     nullptr,
     {{"0.78539816339744831", "0.707106781186547524"}, {"3.92699081698724155", "-0.707106781186547524"}}},
    {"TableOfSquares",
     "TableOfValues1",
     {"x^2"},
     "0",
     "1",
     "1/4",
     {{"0", "0"}, {"0.25", "0.0625"}, {"0.5", "0.25"}, {"0.75", "0.5625"}, {"1", "1"}}},
    {"TableWithAnError",
     "TableOfValues1",
     {"1/x"},
     "-1",
     "1",
     "1",
     {{"-1", "-1"}, {"0", "Division by Zero"}, {"1", "1"}}},
};

class AnalysisResults : public AnalysisDlgTest, public ::testing::WithParamInterface<TResultCase> {};

TEST_P(AnalysisResults, ListTheValuesTo18Digits)
{
    const TResultCase& c = GetParam();
    TFunc2DView* view = Open2D(c.Definitions);
    Run(view, c.Item, [&](TAnalysisDlg& dialog) {
        // Before Calculate, which presses the button and so reads the fields.
        if (c.Step)
            TypeInto(Child<QLineEdit>(dialog, "EStep"), c.Step);
        Calculate(dialog, c.From, c.To);
        EXPECT_EQ(Listed(dialog), c.Expected);
    });
}

// The rows' names become the names of the tests, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AnalysisResults, ::testing::ValuesIn(ResultCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(AnalysisDlgTest, AreaOfSineOverHalfATurn)
{
    TFunc2DView* view = Open2D({"sin(x)"});
    Run(view, "Area1", [&](TAnalysisDlg& dialog) {
        Calculate(dialog, "0", "pi");
        const TRows rows = Listed(dialog);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], "2");
        // Exchanged limits are no error: the area is signed and changes its sign, as an integral
        // does.
        Calculate(dialog, "pi", "0");
        EXPECT_EQ(Listed(dialog)[0][0], "-2");
    });
}

TEST_F(AnalysisDlgTest, StartsWithTheVisibleRange)
{
    TFunc2DView* view = Open2D({"sin(x)"});
    Run(view, "Roots1", [&](TAnalysisDlg& dialog) {
        const QSize size = view->Window().BitmapSize();
        // Built from the window's own view and bitmap size, so the expected ends are the graph x
        // of the first and the last column, width - 1, and not of the column after it. The fields
        // show 15 digits, fewer than the results.
        const TViewMap2D map(view->Window2D().View(), size.width(), size.height());
        EXPECT_EQ(Child<QLineEdit>(dialog, "EFrom")->text().toStdString(), DigitsText(map.ColumnToGraphX(0), 15));
        EXPECT_EQ(Child<QLineEdit>(dialog, "ETo")->text().toStdString(),
                  DigitsText(map.ColumnToGraphX(size.width() - 1), 15));
        // Listed as it opens.
        EXPECT_FALSE(Listed(dialog).empty());
    });
}

struct TFieldError {
    const char* Field;
    const char* Text;
    const char* Message;
};

class AnalysisFieldErrors : public AnalysisDlgTest, public ::testing::WithParamInterface<TFieldError> {};

// Spoils one field and leaves the others as the dialog opened them, so the message can only
// concern that field.
TEST_P(AnalysisFieldErrors, ShowTheEnginesMessageAndKeepTheFocus)
{
    TFunc2DView* view = Open2D({"x^2"});
    Run(view, "TableOfValues1", [&](TAnalysisDlg& dialog) {
        // Lives inside the step, so it takes the messages from the moment the dialog is open.
        testing::TScriptedPrompt prompt;
        prompt.Expect(GetParam().Message);
        auto* field = Child<QLineEdit>(dialog, GetParam().Field);
        TypeInto(field, GetParam().Text);
        QTest::mouseClick(Child<QPushButton>(dialog, "CalculateBtn"), Qt::LeftButton);
        prompt.VerifyAllShown();
        // Guards the access to the first message below: with none shown there would be nothing to
        // read.
        ASSERT_EQ(prompt.Shown.size(), 1u);
        EXPECT_EQ(prompt.Shown[0].Kind, TMsgKind::Error);
        // The dialog's focus, whether or not a loaded desktop has activated it.
        EXPECT_EQ(dialog.focusWidget(), field);
    });
}

// An expression that cannot be read is reported with the field's label in front, here From or To,
// whereas a step of 0 can be read and is refused for its value.
const TFieldError FieldErrors[] = {
    {"EFrom", "2q", "From: UnKnown Symbol at Character 2"},
    {"ETo", "1+", "To: Expression Syntax Error"},
    {"EStep", "0", "The step must not be 0"},
};

// The tests are named after the field, so a second row for the same field would clash with the
// first.
INSTANTIATE_TEST_SUITE_P(Table, AnalysisFieldErrors, ::testing::ValuesIn(FieldErrors),
                         [](const auto& row) { return std::string(row.param.Field); });

// The value of an extremum to the last digit; its place only as far as the
// flat values around it tell it (about nine digits).
TEST_F(AnalysisDlgTest, ExtremaOfSine)
{
    TFunc2DView* view = Open2D({"sin(x)"});
    Run(view, "Extrema1", [&](TAnalysisDlg& dialog) {
        // From 0 to 7 there are two extrema, at pi/2 = 1.57 and 3pi/2 = 4.71; the next, at 5pi/2 =
        // 7.85, is outside.
        Calculate(dialog, "0", "7");
        const TRows rows = Listed(dialog);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][0], "Maximum");
        // Ten characters are the point and nine digits. Near the top sine falls off as 1 - d * d /
        // 2, so an error d of 1e-9 in the place changes the value by only 5e-19, which 18 digits
        // do not show.
        EXPECT_EQ(rows[0][1].substr(0, 10), "1.57079632");
        EXPECT_EQ(rows[0][2], "1");
        EXPECT_EQ(rows[1][0], "Minimum");
        EXPECT_EQ(rows[1][1].substr(0, 10), "4.71238898");
        EXPECT_EQ(rows[1][2], "-1");
    });
}

TEST_F(AnalysisDlgTest, CopyPutsTheListOnTheClipboard)
{
    TFunc2DView* view = Open2D({"sin(x)", "cos(x)"});
    Run(view, "Intersections1", [&](TAnalysisDlg& dialog) {
        Calculate(dialog, "0", "4");
        // Emptied first, so that text left by something else cannot pass for the copied list.
        QApplication::clipboard()->clear();
        QTest::mouseClick(Child<QPushButton>(dialog, "CopyBtn"), Qt::LeftButton);
        // A line of headings, then one line per row, with tabs between the columns and a line end
        // after the last row too.
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "x\ty\n"
                                                                   "0.78539816339744831\t0.707106781186547524\n"
                                                                   "3.92699081698724155\t-0.707106781186547524\n");
    });
}

// The marks are on what the screen shows, never on the bitmap or in the file.
TEST_F(AnalysisDlgTest, MarksShowOnTheScreenCopyOnly)
{
    TFunc2DView* view = Open2D({"sin(x)"});
    TFunc2DWin& window = view->Window2D();
    QTemporaryDir folder;
    const std::string before = folder.filePath("before.cxf").toStdString();
    const std::string during = folder.filePath("during.cxf").toStdString();
    // Saved before any analysis; the file saved with a dialog open must match this one byte for
    // byte.
    ASSERT_TRUE(window.SaveGraphToFile(before));
    // A deep copy from before any analysis, the reference for the bitmap during it and for the
    // screen copy after it.
    const QImage bitmap = window.Image().copy();
    const QSize size = window.BitmapSize();
    const TViewMap2D map(window.View(), size.width(), size.height());
    // Where pi lies on the axis: the x value times Zoom gives the distance from the origin in
    // pixels, which the map turns into a column. It is the one root of sine between 1 and 4.
    const QPoint root(map.PixToColumn(3.14159265358979323846L * window.View().Zoom), map.PixToRow(0));
    for (const char* item : {"Roots1", "Area1"}) {
        Run(view, item, [&](TAnalysisDlg& dialog) {
            Calculate(dialog, "1", "4");
            EXPECT_FALSE(window.AnalysisMarks().Empty()) << item;
            const QImage shown = window.ShownImage();
            // The same bitmap is compared from both sides: the screen copy must differ from it,
            // while the window's image must not have changed.
            EXPECT_NE(shown, bitmap) << item;
            EXPECT_EQ(window.Image(), bitmap) << item;
            ASSERT_TRUE(window.SaveGraphToFile(during));
            if (dialog.objectName() == "RootsDlg") {
                // A ring around pi on the axis, its centre left alone.
                EXPECT_EQ(window.AnalysisMarks().Points, std::vector<QPoint>{root});
                // Compares a square of 9 by 9 pixels centred on the root, 4 to each side, so a
                // change elsewhere in the picture does not count as the ring.
                EXPECT_NE(shown.copy(root.x() - 4, root.y() - 4, 9, 9), bitmap.copy(root.x() - 4, root.y() - 4, 9, 9));
            } else {
                EXPECT_FALSE(window.AnalysisMarks().Shade.empty());
                // With the shading off a new calculation leaves no marks, so shading is all that
                // the area dialog puts on the screen.
                Child<QCheckBox>(dialog, "ShadeBox")->setChecked(false);
                QTest::mouseClick(Child<QPushButton>(dialog, "CalculateBtn"), Qt::LeftButton);
                EXPECT_TRUE(window.AnalysisMarks().Empty());
            }
        });
        // Gone as the dialog closes.
        EXPECT_TRUE(window.AnalysisMarks().Empty()) << item;
        EXPECT_EQ(window.ShownImage(), bitmap) << item;
        QFile a(QString::fromStdString(before)), b(QString::fromStdString(during));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << item;
    }
}

TEST_F(AnalysisDlgTest, F1OpensEachDialogsSection)
{
    TFunc2DView* view = Open2D({"sin(x)", "cos(x)"});
    // The menu item and the section of the help page that its dialog must open.
    const std::pair<const char*, const char*> items[] = {{"Roots1", "roots"},
                                                         {"Extrema1", "extrema"},
                                                         {"Intersections1", "intersections"},
                                                         {"Area1", "area"},
                                                         {"TableOfValues1", "table-of-values"}};
    for (const auto& [item, section] : items) {
        // Made anew for each dialog, so the count of two below is for this dialog alone: one topic
        // from F1 and one from the Help button.
        testing::TRecordingHelp help;
        Run(view, item, [&](TAnalysisDlg& dialog) {
            // The key is sent only once the dialog is active, as a shortcut may be ignored in an
            // inactive window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(&dialog, Qt::Key_F1);
            QTest::mouseClick(Child<QPushButton>(dialog, "HelpBtn"), Qt::LeftButton);
        });
        ASSERT_EQ(help.Topics.size(), 2u) << item;
        EXPECT_EQ(help.Topics[0], help.Topics[1]);
        EXPECT_STREQ(HelpTopicFor(help.Topics[0]).Page, "analysis.md");
        EXPECT_STREQ(HelpTopicFor(help.Topics[0]).Section, section);
    }
}

TEST_F(AnalysisDlgTest, EscClosesTheDialog)
{
    TFunc2DView* view = Open2D({"sin(x)"});
    bool closed = false;
    // Run is not used here because it closes the dialog itself, which would hide whether Esc did.
    testing::OnModal<TAnalysisDlg>([&](TAnalysisDlg* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        closed = !dialog->isVisible();
        // If Esc did nothing the dialog is closed by hand, so that trigger returns and the test
        // fails instead of hanging.
        if (!closed)
            dialog->reject();
    });
    Item(view, "Roots1")->trigger();
    EXPECT_TRUE(closed);
}

TEST_F(AnalysisDlgTest, PolarWindowsAnalyseROverTheta)
{
    TFuncPolarView* view = OpenPolar("cos(theta)");
    // Null means that the item is not in the menu at all, not that it is disabled.
    EXPECT_EQ(Item(view, "Intersections1"), nullptr);
    EXPECT_EQ(Item(view, "Area1"), nullptr);
    Run(view, "Roots1", [&](TAnalysisDlg& dialog) {
        // The curve's own bounds.
        EXPECT_EQ(Child<QLineEdit>(dialog, "EFrom")->text(), "0");
        EXPECT_EQ(Child<QLineEdit>(dialog, "ETo")->text(), "2pi");
        // Read without pressing Calculate, as the list is filled on opening. From 0 to 2pi the
        // cosine is zero at pi/2 and 3pi/2.
        EXPECT_EQ(Listed(dialog), (TRows{{"1.57079632679489662"}, {"4.71238898038468986"}}));
    });
    Run(view, "TableOfValues1", [&](TAnalysisDlg& dialog) {
        // A step of pi from 0 to 2pi gives the three rows at 0, pi and 2pi; each adds its own
        // mark, even where marks coincide.
        TypeInto(Child<QLineEdit>(dialog, "EStep"), "pi");
        Calculate(dialog, "0", "2pi");
        EXPECT_EQ(Listed(dialog), (TRows{{"0", "1"}, {"3.14159265358979324", "-1"}, {"6.28318530717958648", "1"}}));
        // Both ends at (1, 0), the middle's r of -1 there too.
        EXPECT_EQ(view->Window().AnalysisMarks().Points.size(), 3u);
    });
}

} // namespace
} // namespace curvex
