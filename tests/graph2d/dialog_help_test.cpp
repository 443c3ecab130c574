// Help from the dialogs: the F1 key opens the page the Help button opens, a
// topic of the manual, and the help window stays usable while a dialog is
// modal.

#include "engine/calculator_dlg.h"
#include "graph2d/add_2d_func_dlg.h"
#include "graph2d/add_polar_func_dlg.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/polar_func_obj.h"
#include "graph2d/settings_2d_dlg.h"
#include "graph2d/settings_polar_dlg.h"
#include "graph2d/status_2d.h"
#include "graph2d/std_axis_list_dlg.h"
#include "navigation/change_2d_view_dlg.h"
#include "navigation/change_polar_view_dlg.h"
#include "navigation/zoom_2d_hot_key_dlg.h"
#include "platform/help_topics.h"
#include "platform/help_window.h"
#include "platform/qt_application.h"
#include "platform/qt_dialog_util.h"
#include "scripted_prompt.h"
#include "shell/about_dlg.h"
#include "shell/bmp_size_dlg.h"
#include "shell/edit_text_dlg.h"
#include "shell/flood_fill_style_dlg.h"
#include "shell/print_scale_dlg.h"
#include "shell/selected_region_dlg.h"
#include "shell/status_line_dlg.h"
#include "shell/use_region_dlg.h"
#include "ui_driver.h"
#include "window/func_list_dlg.h"
#include "window/window_kind.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace curvex {
namespace {

// The factories in DialogCases capture nothing, so what the dialogs are built from has to have
// static storage, as these objects do.
TFuncList EmptyList;
TZoomIncrements2D Increments = DefaultZoomIncrements2D;
TWindowSettings Settings;
TFunc2DObj Function;
TPolarFuncObj PolarFunction;

struct TDialogCase {
    const char* Name;
    // A factory and not a finished dialog, because the table is filled during static
    // initialisation and Qt allows no widget before the QApplication exists. The caller owns the
    // result; both tests that use the table put it in a unique_ptr.
    std::function<QDialog*()> Make;
    // The section of the manual about the dialog (the contents for the About box).
    const char* Section;
    // GoogleTest finds this through the argument type and shows the row's name in its messages
    // instead of a dump of its bytes.
    friend void PrintTo(const TDialogCase& c, std::ostream* out) { *out << c.Name; }
};

const TDialogCase DialogCases[] =
    {
        {"About", [] { return new TAboutBox; }, "curvex-help"},
        {"BitmapSize", [] { return new TBmpSizeDlg; }, "bitmap-size"},
        {"Calculator", [] { return new TCalculatorDlg; }, "the-function-calculator"},
        {"EditText", [] { return new TEditTextDlg; }, "edit-label-text"},
        {"FloodFillStyle", [] { return new TFloodFillStyleDlg; }, "flood-fill-style"},
        {"FunctionList", [] { return new TFuncListDlg(EmptyList); }, "the-function-list"},
        {"PrintScale", [] { return new TPrintScaleDlg(Settings.PrintScalePercent); }, "print-scale"},
        {"SelectedRegion", [] { return new TSelectedRegionDlg(100, 100); }, "selected-bitmap-region"},
        {"StatusLine",
         [] {
    return new TStatusLineDlg(Settings, {StatusForms2D(), StatusFormsPolar()});
         },
         "status-line-settings"},
        {"UseRegion", [] { return new TUseRegionDlg; }, "area-to-use"},
        {"Add2DFunction", [] { return new TAdd2DFuncDlg(Function, true); }, "plotting-functions"},
        {"Settings2D", [] { return new TSettings2DDlg; }, "2d-graph-settings"},
        {"Change2DView", [] { return new TChange2DViewDlg; }, "change-view"},
        {"ZoomHotKeys", [] { return new TZoom2DHotKeyDlg(Increments); }, "zoom-hot-key-settings"},
        {"SettingsPolar", [] { return new TSettingsPolarDlg; }, "polar-graph-settings"},
        {"StandardAxisLists", [] { return new TStdAxisListDlg; }, "standard-axis-lists"},
        {"AddPolarFunction", [] { return new TAddPolarFuncDlg(PolarFunction, true); }, "adding-a-polar-curve"},
        {"ChangePolarView", [] { return new TChangePolarViewDlg; }, "the-view"},
};

class DialogHelpKey : public ::testing::TestWithParam<TDialogCase> {};

// The click and the key press each add a topic to help.Topics, the click first. Equal first and
// last entries then mean that both ways open one page.
TEST_P(DialogHelpKey, OpensTheHelpButtonsPage)
{
    testing::TRecordingHelp help;
    std::unique_ptr<QDialog> dialog(GetParam().Make());
    dialog->show();
    // Shown windows become active asynchronously, so the test waits before it sends input and
    // stops if activation does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Null when the dialog has no child of that name. F1 is then the one source of topics, and the
    // count expected below falls from 2 to 1.
    auto* button = dialog->findChild<QPushButton*>("HelpBtn");
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    // An assertion that ends the test, since front() and back() on an empty list are undefined.
    ASSERT_EQ(help.Topics.size(), button ? 2u : 1u);
    EXPECT_EQ(help.Topics.front(), help.Topics.back());
    // Not the contents that an unknown number falls back to.
    EXPECT_TRUE(IsHelpTopic(help.Topics.front())) << help.Topics.front();
    EXPECT_STREQ(HelpTopicFor(help.Topics.front()).Section, GetParam().Section);
}

// The Name of a row becomes the end of its test's name, so names must be unique and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DialogHelpKey, ::testing::ValuesIn(DialogCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(HelpOverADialog, TakesTheInputUntilEscClosesIt)
{
    THelpWindow window;
    // The window is a local, so the earlier help is kept and put back at the end; later tests
    // would otherwise use a destroyed object.
    THelp* previous = SetHelp(&window);
    TBmpSizeDlg dialog;
    // Set up before exec(), which does not return until the dialog closes. The callback runs
    // within that call, and its reject() at the end is what lets exec() return.
    testing::OnModal<TBmpSizeDlg>([&](TBmpSizeDlg* shown) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_F1);
        EXPECT_TRUE(window.isVisible());
        // The help opened last and is now the modal widget in front, which is why it gets input
        // although the dialog below is modal too.
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        EXPECT_EQ(window.Browser()->source().fileName(), "bitmap-size.md");
        // Its own buttons work while the dialog is open.
        QTest::mouseClick(window.findChild<QPushButton*>("ContentsBtn"), Qt::LeftButton);
        EXPECT_EQ(window.Browser()->source().fileName(), "index.md");
        testing::SaveShot(window, "help_over_dialog");
        // Polls while events are processed, since activation arrives from the window system later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), shown);
        shown->reject();
    });
    dialog.exec();
    // From the main window again, the help is an ordinary window.
    Help().ShowTopic(HelpContents);
    // The same THelpWindow was modal a moment ago, so modality has to be decided anew at each
    // opening.
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.isVisible());
    SetHelp(previous);
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

// With the program's look set up: whole captions, no appended program name,
// and the Curvex icon on every window.
TEST(ApplicationLook, CaptionsShowWholeAndTheIconIsCurvexs)
{
    SetUpApplicationLook();
    for (const TDialogCase& c : DialogCases) {
        std::unique_ptr<QDialog> dialog(c.Make());
        const QString caption = dialog->windowTitle();
        dialog->show();
        QApplication::processEvents();
        QFont bold = dialog->font();
        bold.setBold(true);
        // A bold face is usually wider than the plain one, and 100 pixels more are asked for: a
        // caption measuring 180 needs a dialog at least 280 wide.
        EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(caption) + 100) << c.Name;
        EXPECT_EQ(dialog->windowTitle(), caption);
        EXPECT_EQ(dialog->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()) << c.Name;
    }
    // The display name is not set, so it follows the program name and no
    // platform appends it to the titles.
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName("Another");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Another");
    QApplication::setApplicationName(name);
    // Qt's own icon is no icon at all; Curvex's is built into the program.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // A themed icon may look different on each desktop, so just its name is checked. The built-in
    // one is compared by pixels, both sides in one format because QImage's == also depends on it.
    if (QIcon::hasThemeIcon("org.curvex.Curvex"))
        EXPECT_EQ(QApplication::windowIcon().name(), "org.curvex.Curvex");
    else
        EXPECT_EQ(
            QApplication::windowIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            QImage(":/icons/org.curvex.Curvex.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace curvex

namespace curvex {
namespace {

TEST(AboutBox, NamesTheWindowKindsThereAre)
{
    EnsureWindowKind(Cartesian2DKind());
    TAboutBox about;
    const QString comments = testing::Child<QLabel>(about, "Comments")->text();
    EXPECT_TRUE(comments.contains("in 2D Cartesian graph windows")) << comments.toStdString();
    // Without its first letter the word is caught in either case, Polar or polar.
    EXPECT_FALSE(comments.contains("olar")) << comments.toStdString();
    EXPECT_FALSE(comments.contains("3D")) << comments.toStdString();
}

} // namespace
} // namespace curvex
