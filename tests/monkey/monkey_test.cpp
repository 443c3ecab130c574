// A seeded random user at the main window: menu commands, dialog fields with
// random and hostile text, OK and Cancel, mouse drags with every label tool,
// keys, window resizes, and opening, saving and closing windows, with the
// message boxes and choosers scripted at random. Nothing may crash or trip a
// sanitizer, and at the end every window must save, reopen and save again to
// the same bytes. The suite's 20,000 actions are four runs of 5,000 from
// seeds of their own, so that they run side by side; each is the same every
// time unless CURVEX_MONKEY_SEED gives another seed ("random" takes one from
// the clock); CURVEX_MONKEY_ACTIONS sets the length of each.

#include "app/window_kinds.h"
#include "platform/choosers.h"
#include "platform/help.h"
#include "platform/prompt.h"
#include "scripted_prompt.h"
#include "shell/main_form.h"
#include "window/func_win_ancestor.h"
#include "window/graph_window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace curvex {
namespace {

using TRandom = std::mt19937_64;

// The list must not be empty, since size() - 1 would wrap round. The result refers into the list,
// so when a temporary list is passed it has to be used or copied within the same statement.
template <class T> const T& Pick(TRandom& random, const std::vector<T>& items)
{
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// Every draw advances the one generator the run shares, so adding, removing or reordering a draw
// changes all that follows for a given seed.
bool Chance(TRandom& random, double p) { return std::bernoulli_distribution(p)(random); }

// Both ends are included, and lo must not be above hi.
int Between(TRandom& random, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

// Texts a user, a careless one or a hostile one, might type.
QString RandomText(TRandom& random)
{
    static const std::vector<QString> texts = {
        "",        "0",        "1",      "-1",          "2.5",         "1e4932",   "-1e-4950",
        "1e308",   "sin(x)/x", "tan(x)", "x^x^x^x",     "1/0",         "sqrt(-1)", "fact(x)",
        "((((x",   "x))))",    "NaN",    "inf",         "-",           "+",        "e",
        "pi",      "2pi",      "1..5",   "99999999999", "-2147483649", "32768",    "\u00c4\u00df",
        "\x1b[2J", "x,y",      "  x  ",  "ln(0)",       "10^4000",     "-0",       "0.0000001",
        "1E",      "x*",       "y",      "z",           "t",
    };
    // One text in ten is a single digit repeated 240 to 320 times. Of the rest, 15 percent are
    // random printable ASCII of 1 to 12 characters, and the remainder, about 76 percent of all,
    // come from the table.
    if (Chance(random, 0.1))
        return QString(Between(random, 240, 320), QChar('0' + Between(random, 0, 9)));
    if (Chance(random, 0.15)) {
        QString text;
        for (int i = Between(random, 1, 12); i > 0; --i)
            text += QChar(Between(random, 32, 126));
        return text;
    }
    return Pick(random, texts);
}

// Answers message boxes at once instead of showing them, so no box can hold up the run. It picks
// at random among the buttons the box offers, or gives the cautious answer when that is asked for
// or when a Retry box has come too often.
class TRandomPrompt final : public TPrompt {
public:
    explicit TRandomPrompt(TRandom& random) : Random(random) {}
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        ++Count;
        Last = text;
        if (Cautious)
            return CautiousAnswer(buttons);
        std::vector<TMsgResult> offered;
        // Pairs each button bit with the result it stands for, so that the answer is one the
        // caller offered.
        const std::pair<unsigned, TMsgResult> all[] = {{mbOK, TMsgResult::OK},        {mbCancel, TMsgResult::Cancel},
                                                       {mbYes, TMsgResult::Yes},      {mbNo, TMsgResult::No},
                                                       {mbAbort, TMsgResult::Abort},  {mbRetry, TMsgResult::Retry},
                                                       {mbIgnore, TMsgResult::Ignore}};
        for (const auto& [bit, result] : all)
            if (buttons & bit)
                offered.push_back(result);
        // Retry forever would never end a failing operation.
        if (offered.empty() || (++Retries > 3 && (buttons & mbRetry)))
            return Retries = 0, CautiousAnswer(buttons);
        return Pick(Random, offered);
    }
    // Set for the closing save and reopen check, where a random answer could refuse an operation
    // that has to succeed. No random number is drawn while it is set.
    bool Cautious = false;
    int Count = 0;
    // The text of the latest box, put into the failure message when a saved file does not reopen.
    std::string Last;

private:
    // Refers to the test's own generator, which the choosers and the monkey use too; one seed
    // therefore settles the whole run.
    TRandom& Random;
    // Goes up with each box that offers a known button, and returns to 0 when the cautious answer
    // is given. Three Retry boxes in a row get random answers and the fourth gets the cautious
    // one.
    int Retries = 0;
};

// Stands in for the colour, font, file and print choosers. Results are written before the draw
// that accepts or cancels, so a cancelled chooser may leave a changed value behind and the caller
// has to go by the return value.
class TRandomChoosers final : public TChoosers {
public:
    TRandomChoosers(TRandom& random, QString folder) : Random(random), Folder(std::move(folder)) {}
    bool ChooseColor(TColor, TColor& chosen) override
    {
        // Keeps the low 24 bits of the draw.
        chosen = static_cast<TColor>(Random() & 0xFFFFFF);
        return Chance(Random, 0.8);
    }
    bool ChooseFont(TFontSpec& font) override
    {
        font.Size = Pick(Random, std::vector<int>{1, 6, 8, 10, 13, 24, 72, 200, 512});
        // Covers every combination of the four lowest style bits.
        font.Style = static_cast<std::uint8_t>(Between(Random, 0, 15));
        return Chance(Random, 0.8);
    }
    bool ChooseOpenFile(const TFileDialogInfo&, std::string& path) override
    {
        path = Pick(Random, OpenCandidates()).toStdString();
        // A set OnlyOpen is accepted without a draw; otherwise 15 percent of the choices are
        // cancelled.
        return !OnlyOpen.empty() || Chance(Random, 0.85);
    }
    bool ChooseSaveFile(const TFileDialogInfo& dialog, std::string& path) override
    {
        // Two of the names are meant to fail: "missing/d" lies in a folder that is not created
        // here, and "sub" with the extension cxf is the name of a folder the test makes.
        const QString names[] = {"a", "b", "c", "missing/d", "sub"};
        path = (Folder + "/" + names[Between(Random, 0, 4)] + "." + QString::fromStdString(dialog.DefaultExtension))
                   .toStdString();
        if (Chance(Random, 0.05))
            path = Folder.toStdString(); // a folder
        return Chance(Random, 0.85);
    }
    // Printing is refused every time, so a run sends nothing to a printer.
    bool ChoosePrint(TPrintRequest&) override { return false; }

    std::string OnlyOpen; // when set, the one file Open gets
private:
    // Mixes files that the run may have saved by now with the two copied fixtures, a named pipe, a
    // path that is not made beforehand and the folder itself. With OnlyOpen set the list has that
    // one entry, so the pick can give nothing else.
    std::vector<QString> OpenCandidates() const
    {
        if (!OnlyOpen.empty())
            return {QString::fromStdString(OnlyOpen)};
        return {Folder + "/a.cxf",           Folder + "/b.cxf",
                Folder + "/c.cxf",           Folder + "/fifo",
                Folder + "/missing.cxf",     Folder,
                Folder + "/a.bmp",           Folder + "/labels-fills-2d.cxf",
                Folder + "/functions-2d.cxf"};
    }
    TRandom& Random;
    QString Folder;
};

// Performs one random user action per call of Step. An open modal dialog takes the action, as it
// would block a user from the rest; otherwise the action goes to the menus, the active window's
// image, the keyboard, a window's size, the label tool or the window focus. The test's timer makes
// the calls, also from inside a dialog that an earlier Step opened.
class TMonkey {
public:
    TMonkey(TMainForm& form, TRandom& random, TRandomChoosers& choosers)
        : Form(form), Random(random), Choosers(choosers)
    {
    }

    void Step()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ActOnDialog(modal);
            return;
        }
        // Reached only when no modal dialog is open, so the count spans a whole chain of dialogs,
        // one opened from another included.
        DialogActions = 0;
        // Near the window limit a user closes windows, or New and Open stop working.
        if (Form.WindowCount() >= 8 && Chance(Random, 0.05)) {
            Form.Item("CloseFile1")->trigger();
            return;
        }
        // Out of 100 actions about 35 are menu commands, 30 drags, 15 keys, 8 resizes, 7 changes
        // of label tool and 5 changes of window.
        const int kind = Between(Random, 0, 99);
        if (kind < 35)
            TriggerMenuItem();
        else if (kind < 65)
            DragOnImage();
        else if (kind < 80)
            PressKey();
        else if (kind < 88)
            ResizeWindow();
        else if (kind < 95)
            Form.LabelTools().SetTool(static_cast<TLabelTool>(Between(Random, 0, 6)));
        else
            ActivateWindow();
    }

private:
    // Walks the menu bar with a stack of menus still to visit, so submenus of any depth are
    // reached. The list is built anew for each use because commands are enabled and disabled as
    // the run goes on. Exit1 is left out, as it would end the run early.
    std::vector<QAction*> MenuItems() const
    {
        std::vector<QAction*> items;
        std::vector<QMenu*> menus;
        for (QAction* top : Form.menuBar()->actions())
            if (top->menu())
                menus.push_back(top->menu());
        while (!menus.empty()) {
            QMenu* menu = menus.back();
            menus.pop_back();
            for (QAction* action : menu->actions()) {
                // An entry that opens a submenu is tested first, so the submenu is walked and its
                // entry is not taken for a command.
                if (action->menu())
                    menus.push_back(action->menu());
                else if (!action->isSeparator() && action->isEnabled() && action->objectName() != "Exit1")
                    items.push_back(action);
            }
        }
        return items;
    }

    // The trigger may not return for a long time: if the command opens a modal dialog, later steps
    // run inside that dialog before control comes back here.
    void TriggerMenuItem()
    {
        const std::vector<QAction*> items = MenuItems();
        if (!items.empty())
            Pick(Random, items)->trigger();
    }

    // Gives null when no window is active or the active one has no such child; callers have to
    // test for it.
    QWidget* ActiveImage() const
    {
        TGraphWindowView* view = Form.ActiveView();
        return view ? view->findChild<QWidget*>("Image1") : nullptr;
    }

    QPoint RandomPoint(QWidget* widget)
    {
        // Mostly on the image, sometimes just off it.
        return {Between(Random, -20, widget->width() + 20), Between(Random, -20, widget->height() + 20)};
    }

    // Presses on the image, moves up to four times and releases. Any of these events can run a
    // handler that closes the window or activates another, so the image is compared with the
    // current one before each further use; the comparison reads only the pointer.
    void DragOnImage()
    {
        QWidget* image = ActiveImage();
        if (!image)
            return;
        const Qt::MouseButton button = Chance(Random, 0.85) ? Qt::LeftButton : Qt::RightButton;
        QPoint at = RandomPoint(image);
        QTest::mousePress(image, button, Qt::NoModifier, at);
        for (int i = Between(Random, 0, 4); i > 0 && ActiveImage() == image; --i) {
            at = RandomPoint(image);
            // The event is built by hand so that it carries the held button, which is how a
            // handler tells a drag from a plain move.
            QMouseEvent move(QEvent::MouseMove, at, image->mapToGlobal(at), button, button, Qt::NoModifier);
            QApplication::sendEvent(image, &move);
        }
        // The release is left out while a modal dialog is open, since the dialog would keep a
        // user's mouse from the image.
        if (ActiveImage() == image && !QApplication::activeModalWidget())
            QTest::mouseRelease(image, button, Qt::NoModifier, RandomPoint(image));
    }

    void PressKey()
    {
        static const std::vector<Qt::Key> keys = {
            Qt::Key_F3,    Qt::Key_F4, Qt::Key_F5,   Qt::Key_F6,     Qt::Key_F7,     Qt::Key_F8,        Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
            Qt::Key_Tab,   Qt::Key_A,  Qt::Key_X,    Qt::Key_1,      Qt::Key_Space,  Qt::Key_Home,      Qt::Key_End,
        };
        // Either choice can be null, with no window open or no widget in focus; the form then
        // takes the key.
        QWidget* target = Chance(Random, 0.7) ? static_cast<QWidget*>(Form.ActiveView()) : QApplication::focusWidget();
        if (!target)
            target = &Form;
        QTest::keyClick(target, Pick(Random, keys), Chance(Random, 0.1) ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // With no window open, or one time in ten, the form itself is resized. Windows go down to 40
    // by 40, so drawing in very small areas is exercised as well.
    void ResizeWindow()
    {
        const QList<QMdiSubWindow*> windows = Form.findChildren<QMdiSubWindow*>();
        if (windows.isEmpty() || Chance(Random, 0.1)) {
            Form.resize(Between(Random, 200, 1400), Between(Random, 150, 1000));
            return;
        }
        windows[Between(Random, 0, static_cast<int>(windows.size()) - 1)]->resize(Between(Random, 40, 1100),
                                                                                  Between(Random, 40, 900));
    }

    void ActivateWindow()
    {
        const QList<QMdiSubWindow*> windows = Form.findChildren<QMdiSubWindow*>();
        if (!windows.isEmpty())
            windows[Between(Random, 0, static_cast<int>(windows.size()) - 1)]->setFocus();
    }

    // Collects only the controls a user could reach at this moment. The result may be empty, so
    // callers test it before calling Pick.
    template <class W> std::vector<W*> Controls(QWidget* dialog) const
    {
        std::vector<W*> found;
        for (W* widget : dialog->findChildren<W*>())
            if (widget->isVisible() && widget->isEnabled())
                found.push_back(widget);
        return found;
    }

    // Does one random thing to the dialog: about 45 percent typing, 15 check or radio buttons, 6
    // combo boxes and lists, 6 Tab, 14 OK, 11 Cancel and 3 Help. A choice whose control is absent
    // does nothing, yet still counts towards the limit on actions.
    void ActOnDialog(QWidget* dialog)
    {
        // A user gives up on a dialog sooner or later.
        if (++DialogActions > 40) {
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->reject();
            else
                dialog->close();
            // The count is not reset here. If another dialog is still open at the next step, that
            // one is given up too, until no modal dialog is left.
            return;
        }
        const int kind = Between(Random, 0, 99);
        if (kind < 45) {
            const auto edits = Controls<QLineEdit>(dialog);
            if (!edits.empty()) {
                QLineEdit* edit = Pick(Random, edits);
                edit->setFocus();
                edit->selectAll();
                // The old text is deleted by a key of its own because the new text may be empty,
                // and typing nothing would leave the selection as it was.
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, RandomText(Random));
            }
        } else if (kind < 60) {
            std::vector<QAbstractButton*> buttons;
            for (QAbstractButton* button : Controls<QAbstractButton>(dialog))
                if (button->isCheckable())
                    buttons.push_back(button);
            if (!buttons.empty())
                QTest::mouseClick(Pick(Random, buttons), Qt::LeftButton);
        } else if (kind < 66) {
            const auto combos = Controls<QComboBox>(dialog);
            if (!combos.empty() && Pick(Random, combos)->count() > 0) {
                QComboBox* combo = Pick(Random, combos);
                combo->setCurrentIndex(Between(Random, 0, combo->count() - 1));
            }
            const auto lists = Controls<QListWidget>(dialog);
            if (!lists.empty() && Pick(Random, lists)->count() > 0) {
                QListWidget* list = Pick(Random, lists);
                list->setCurrentRow(Between(Random, 0, list->count() - 1));
            }
        } else if (kind < 72) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : dialog, Qt::Key_Tab);
        } else if (kind < 86) {
            ClickButton(dialog, "OKBtn", Qt::Key_Return);
        } else if (kind < 97) {
            ClickButton(dialog, "CancelBtn", Qt::Key_Escape);
        } else {
            ClickButton(dialog, "HelpBtn", Qt::Key_F1);
        }
    }

    // Clicks the named button in 70 percent of the cases where it can be used, and otherwise sends
    // the key that does the same. The key therefore also serves dialogs that have no button of
    // that name.
    void ClickButton(QWidget* dialog, const char* name, Qt::Key key)
    {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        if (button && button->isVisible() && button->isEnabled() && Chance(Random, 0.7)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        // The focus may be in another window or nowhere; the key then goes to the dialog itself.
        QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, key);
    }

    TMainForm& Form;
    TRandom& Random;
    TRandomChoosers& Choosers;
    // Actions since a modal dialog was first met with none open before it; past 40 the dialog is
    // dismissed.
    int DialogActions = 0;
};

// Closes every modal dialog, innermost first.
void CloseModals()
{
    // The bound keeps a dialog that will not close, or that opens another each time, from hanging
    // the test.
    for (int guard = 0; guard < 100; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // Lets the events that the closing left behind run before the next modal dialog is looked
        // up.
        QApplication::processEvents();
    }
}

constexpr int SuiteRuns = 4;
// Shared out over the runs: 20000 / 4 gives each 5000 actions.
constexpr int SuiteActions = 20000;

// The suite's own runs: fixed seeds, so that a pass or a failure repeats.
std::uint64_t Seed(int run)
{
    constexpr std::uint64_t SuiteSeed = 4091659319122;
    const QString text = qEnvironmentVariable("CURVEX_MONKEY_SEED");
    if (text == "random")
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bool ok = false;
    const qulonglong given = text.toULongLong(&ok);
    // A numeric seed is used for every run alike, so all of them then do the same actions. An
    // unset or non-numeric variable gives the fixed seed plus the run's index.
    return ok ? given : SuiteSeed + static_cast<std::uint64_t>(run);
}

// A file that cannot be opened reads as empty. The comparison below comes only after both saves
// are asserted to have succeeded.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomUserActionsLeaveEveryWindowSavable)
{
    const std::uint64_t seed = Seed(GetParam());
    bool ok = false;
    int actions = qEnvironmentVariable("CURVEX_MONKEY_ACTIONS").toInt(&ok);
    // Text that is no number, zero and negative lengths all fall back to the suite's share.
    if (!ok || actions <= 0)
        actions = SuiteActions / SuiteRuns;
    std::printf("monkey seed: %llu (CURVEX_MONKEY_SEED=%llu replays it), %d actions\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed), actions);
    // Flushed before the first action, so that the seed is on record even if the run crashes.
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    TRandom random(seed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A named pipe with no writer blocks a plain open for reading, so a program that opened
    // whatever it was given would hang here.
    ASSERT_EQ(mkfifo(dir.filePath("fifo").toLocal8Bit().constData(), 0600), 0);
    // A folder with the name of a graph file, for the chooser's "sub" to run into when saving.
    QDir(dir.path()).mkdir("sub.cxf");
    // Copies, since the monkey saves over what it opened.
    for (const char* fixture : {"labels-fills-2d.cxf", "functions-2d.cxf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(CURVEX_FIXTURES "/") + fixture, dir.filePath(fixture)));
    TRandomPrompt prompt(random);
    // The earlier prompt and choosers are kept and put back at the end. Both replacements are
    // declared outside the block that holds the form, so they outlive it and can still answer
    // while it is being destroyed.
    TPrompt* previousPrompt = SetPrompt(&prompt);
    TRandomChoosers choosers(random, dir.path());
    TChoosers* previousChoosers = SetChoosers(&choosers);
    testing::TRecordingHelp help;

    {
        TWindowSettings settings;
        TMainForm form(settings);
        RegisterWindowViews(form);
        form.resize(900, 700);
        form.show();
        TMonkey monkey(form, random, choosers);

        // Each step is a fresh event queued before the step runs, so that the
        // next one also runs inside a modal dialog the step opens.
        int done = 0;
        QEventLoop loop;
        // The lambda refers to itself, to the count and to the loop, so all of them must live
        // until the loop has ended. Each timer also has the form as its context and is dropped if
        // the form goes.
        std::function<void()> step = [&] {
            if (done >= actions) {
                // The last step may arrive while dialogs opened by earlier steps are still
                // running. They are closed first, as the outer loop can end only after their
                // nested calls have returned.
                CloseModals();
                loop.quit();
                return;
            }
            // Counted before the action: a step that opens a dialog has further steps run inside
            // it, and they must see it as already counted.
            ++done;
            QTimer::singleShot(0, &form, step);
            monkey.Step();
        };
        QTimer::singleShot(0, &form, step);
        loop.exec();
        CloseModals();
        // Fails if the loop ended early, for instance because a command quit the application.
        EXPECT_EQ(done, actions);
        EXPECT_LE(form.WindowCount(), 10);

        // Every window saves, reopens and saves again to the same bytes.
        prompt.Cautious = true;
        std::vector<QString> first;
        int index = 0;
        for (TGraphWindowView* view : form.Views()) {
            const QString path = dir.filePath(QStringLiteral("end%1.cxf").arg(index++));
            ASSERT_TRUE(view->Window().SaveGraphToFile(path.toStdString()));
            // Clears the flag so that closing the window afterwards has no unsaved change to ask
            // about.
            view->Window().SetModified(false);
            first.push_back(path);
        }
        for (QMdiSubWindow* window : form.findChildren<QMdiSubWindow*>())
            window->close();
        QApplication::processEvents();
        // Each file is reopened into an empty form, so the count of 1 below shows that this very
        // file gave a window.
        ASSERT_EQ(form.WindowCount(), 0);
        for (const QString& path : first) {
            choosers.OnlyOpen = path.toStdString();
            form.Item("OpenFile1")->trigger();
            ASSERT_EQ(form.WindowCount(), 1) << path.toStdString() << ": " << prompt.Last;
            // The second save gets its own name, such as end0.cxf.again beside end0.cxf, so that
            // both files are there to compare.
            const QString again = path + ".again";
            ASSERT_TRUE(form.ActiveView()->Window().SaveGraphToFile(again.toStdString()));
            EXPECT_EQ(Contents(path), Contents(again)) << path.toStdString();
            form.ActiveView()->Window().SetModified(false);
            form.Item("CloseFile1")->trigger();
            QApplication::processEvents();
        }
        std::printf("monkey: %d actions, %d boxes, %zu windows at the end\n", done, prompt.Count, first.size());
    }
    SetChoosers(previousChoosers);
    SetPrompt(previousPrompt);
}

// Makes the parameters 0 to 3, which Seed adds to the fixed seed to give each run its own.
INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, ::testing::Range(0, SuiteRuns));

} // namespace
} // namespace curvex
