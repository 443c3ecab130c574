/*
 * Runs the message box, the choosers and the printer target against real Qt dialogs. A call that
 * shows a dialog does not return until the dialog ends, so each such test first registers a
 * handler through OnModal or OnEachModal, then makes the call and checks what came back. The
 * handler inspects the open dialog, fills it in and closes it. Printing goes to PDF files in
 * temporary folders, and TFakeHome redirects the home folder where the fallback file name depends
 * on it, so no printer is needed.
 */
#include "platform/qprinter_target.h"
#include "platform/qt_choosers.h"
#include "platform/qt_prompt.h"

#include "scripted_prompt.h"
#include "ui_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <bit>

#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

// QMessageBox::button gives null for a button the box lacks, so the Click of a row must be among
// its Buttons.
QAbstractButton* ButtonOf(QMessageBox* box, QMessageBox::StandardButton which) { return box->button(which); }

// One row of the prompt table: what is asked for, how the user answers, and the icon and result
// that must follow.
struct TPromptCase {
    const char* Name;
    TMsgKind Kind;
    // A mask of mb flags with one bit for each button, which lets the test derive the number of
    // buttons from it.
    unsigned Buttons;
    QMessageBox::StandardButton Click; // NoButton: press Esc
    QMessageBox::Icon Icon;
    TMsgResult Result;
};

// The Esc rows fix what the key means for each set of buttons: Cancel where it is offered, No for
// Yes and No, Abort for Abort, Retry and Ignore, and OK when it stands alone.
const TPromptCase PromptCases[] = {
    {"ErrorOk", TMsgKind::Error, mbOK, QMessageBox::Ok, QMessageBox::Critical, TMsgResult::OK},
    {"InformationEscIsOk", TMsgKind::Information, mbOK, QMessageBox::NoButton, QMessageBox::Information,
     TMsgResult::OK},
    {"EscPrefersCancel", TMsgKind::Confirmation, mbYes | mbNo | mbCancel, QMessageBox::NoButton, QMessageBox::Question,
     TMsgResult::Cancel},
    {"EscThenNo", TMsgKind::Confirmation, mbYes | mbNo, QMessageBox::NoButton, QMessageBox::Question, TMsgResult::No},
    {"EscThenAbort", TMsgKind::Error, mbAbort | mbRetry | mbIgnore, QMessageBox::NoButton, QMessageBox::Critical,
     TMsgResult::Abort},
    {"ClickedYes", TMsgKind::Confirmation, mbYes | mbNo | mbCancel, QMessageBox::Yes, QMessageBox::Question,
     TMsgResult::Yes},
    {"ClickedRetry", TMsgKind::Error, mbAbort | mbRetry | mbIgnore, QMessageBox::Retry, QMessageBox::Critical,
     TMsgResult::Retry},
    {"ClickedIgnore", TMsgKind::Error, mbAbort | mbRetry | mbIgnore, QMessageBox::Ignore, QMessageBox::Critical,
     TMsgResult::Ignore},
    {"ClickedCancel", TMsgKind::Information, mbOK | mbCancel, QMessageBox::Cancel, QMessageBox::Information,
     TMsgResult::Cancel},
};

class QtPrompt : public ::testing::TestWithParam<TPromptCase> {};

TEST_P(QtPrompt, ShowsTheButtonsAndReturnsTheOnePressed)
{
    const TPromptCase& c = GetParam();
    int shownButtons = 0;
    // Has to be registered before Show, which blocks until the handler has closed the box.
    testing::OnModal<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Curvex");
        EXPECT_EQ(box->text(), "Something to say");
        EXPECT_EQ(box->icon(), c.Icon);
        // Counted while the box is open and compared after Show has returned.
        shownButtons = static_cast<int>(box->buttons().size());
        testing::SaveShot(*box, (std::string("prompt_") + c.Name).c_str());
        if (c.Click == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            ButtonOf(box, c.Click)->click();
    });
    TQtPrompt prompt;
    EXPECT_EQ(prompt.Show(c.Kind, "Something to say", c.Buttons), c.Result);
    // Yes, No and Cancel together set three bits, so three buttons must have appeared, with none
    // added or left out.
    EXPECT_EQ(shownButtons, std::popcount(c.Buttons));
}

// Names each case after its row. Google Test needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, QtPrompt, ::testing::ValuesIn(PromptCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(FileFilter, TakesBothForms)
{
    // A filter without a bar is already in Qt's form and passes unchanged.
    EXPECT_EQ(ToQtFileFilter("Curvex File(*.cxf)"), "Curvex File(*.cxf)");
    // The description already shows its pattern in brackets, so the part after the bar is dropped.
    EXPECT_EQ(ToQtFileFilter("Curvex File(*.cxf)|*.cxf"), "Curvex File(*.cxf)");
    // Here the description has no pattern, so the part after the bar is added in brackets, where
    // Qt looks for it.
    EXPECT_EQ(ToQtFileFilter("Bitmap File|*.bmp"), "Bitmap File (*.bmp)");
    // The parts are read in pairs of description and pattern, and the pairs are joined by the two
    // semicolons Qt expects: four parts give two filters.
    EXPECT_EQ(ToQtFileFilter("Curvex File (*.cxf)|*.cxf|All Files|*.*"), "Curvex File (*.cxf);;All Files (*.*)");
}

TEST(QtChoosers, ColorStartsFromTheInitialColor)
{
    TQtChoosers choosers;
    // The handlers serve the two calls below in turn: the first accepts a new color, the second
    // cancels.
    testing::OnEachModal<QColorDialog>({[](QColorDialog* dialog) {
        EXPECT_EQ(dialog->currentColor(), QColor(0x80, 0, 0x80));
        dialog->setCurrentColor(QColor(10, 20, 30));
        static_cast<QDialog*>(dialog)->accept();
                                        },
                                        [](QColorDialog* dialog) { dialog->reject(); }});
    TColor chosen = clBlack;
    EXPECT_TRUE(choosers.ChooseColor(clPurple, chosen));
    EXPECT_EQ(chosen, MakeColor(10, 20, 30));
    // A cancelled dialog returns false and leaves the output at the color chosen before.
    EXPECT_FALSE(choosers.ChooseColor(clPurple, chosen));
    EXPECT_EQ(chosen, MakeColor(10, 20, 30));
}

TEST(QtChoosers, FontKeepsItsColorAndMapsTheSystemFace)
{
    TQtChoosers choosers;
    testing::OnModal<QFontDialog>([](QFontDialog* dialog) {
        EXPECT_EQ(dialog->currentFont().family(), "DejaVu Sans");
        EXPECT_EQ(dialog->currentFont().pointSize(), 12);
        EXPECT_TRUE(dialog->currentFont().italic());
        EXPECT_FALSE(dialog->currentFont().bold());
        QFont font("DejaVu Sans");
        font.setPointSize(14);
        font.setBold(true);
        dialog->setCurrentFont(font);
        static_cast<QDialog*>(dialog)->accept();
    });
    // The spec goes both ways: it sets what the dialog starts with and receives what was chosen.
    TFontSpec font;
    font.Name = "DejaVu Sans";
    font.Color = clRed;
    font.Size = 12;
    font.Style = fsItalic;
    ASSERT_TRUE(choosers.ChooseFont(font));
    // The chosen DejaVu Sans comes back under the name System, so the name returned is not always
    // the family picked in the dialog.
    EXPECT_EQ(font.Name, "System");
    EXPECT_EQ(font.Size, 14);
    EXPECT_EQ(font.Style, fsBold);
    // The handler sets no color, so the one passed in must survive while size and style are
    // replaced.
    EXPECT_EQ(font.Color, clRed);
}

TEST(QtChoosers, OpenFileNeedsAnExistingFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("graph.cxf");
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(existing).open(QIODevice::WriteOnly);
    TQtChoosers choosers;
    testing::OnModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Open A Curvex File");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Curvex File(*.cxf)"});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectFile(existing);
        // QFileDialog makes its accept protected, so the call goes through QDialog, where it is
        // public. It is virtual, so the file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
    });
    std::string path;
    // The fields are the title, the filter, the default extension and the kind of dialog, whose
    // last folder is remembered; an empty kind remembers none.
    ASSERT_TRUE(choosers.ChooseOpenFile({"Open A Curvex File", "Curvex File(*.cxf)|*.cxf", "cxf", ""}, path));
    // Comparing as QFileInfo asks whether both paths name the same file, not whether they are
    // spelled alike.
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)), QFileInfo(existing));
}

// Each kind of file dialog starts in the folder last chosen in one of its
// kind, unless the name proposed has a folder; a dialog of no kind keeps none.
TEST(QtChoosers, FileDialogsStartInTheLastFolderOfTheirKind)
{
    QTemporaryDir first, second;
    const QString picked = second.filePath("b.cxf");
    QFile(picked).open(QIODevice::WriteOnly);
    TQtChoosers choosers;
    // Gives the kind a folder before any dialog has run, as if it had been chosen earlier.
    choosers.SetLastFolder("Graph", first.path().toStdString());
    // Builds a check for one folder. The folder is held by reference, so it must outlive the
    // check.
    const auto startsIn = [](const QTemporaryDir& dir) {
        return [&dir](QFileDialog* dialog) {
            return dialog->directory().absolutePath() == QDir(dir.path()).absolutePath();
        };
    };
    testing::OnModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_TRUE(startsIn(first)(dialog)) << dialog->directory().absolutePath().toStdString();
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Curvex graphs (*.cxf)", "All files (*)"}));
        dialog->selectFile(picked);
        static_cast<QDialog*>(dialog)->accept();
    });
    std::string path;
    ASSERT_TRUE(choosers.ChooseOpenFile(
        {"Open A Curvex File", "Curvex graphs (*.cxf)|*.cxf|All files (*)|*", "cxf", "Graph"}, path));
    // The dialog began in the first folder, but the file was picked in the second, so the second
    // is now remembered for this kind.
    EXPECT_EQ(choosers.LastFolders().at("Graph"), second.path().toStdString());

    // The order of the rows matters, because each one starts from the folder the previous choice
    // left behind. Row one starts in second, where the open dialog ended, and saves in first; row
    // two therefore starts in first. Every row saves in the folder it did not start in, so a
    // folder that failed to update shows up.
    const struct {
        const char* Name;
        const char* Kind;
        QString Proposed;
        const QTemporaryDir& StartsIn;
        QString Saved;
    } cases[] = {
        {"the folder the open dialog chose", "Graph", "new.cxf", second, first.filePath("new.cxf")},
        {"the folder the save dialog chose", "Graph", "other.cxf", first, second.filePath("other.cxf")},
        {"a proposed folder", "Graph", first.filePath("named.cxf"), first, second.filePath("named.cxf")},
        {"none: the folder of no kind is kept", "", second.filePath("x.cxf"), second, first.filePath("x.cxf")},
    };
    for (const auto& c : cases) {
        testing::OnModal<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_TRUE(startsIn(c.StartsIn)(dialog)) << c.Name;
            dialog->selectFile(c.Saved);
            static_cast<QDialog*>(dialog)->accept();
        });
        // path carries the proposed name in and the chosen file out.
        path = c.Proposed.toStdString();
        ASSERT_TRUE(choosers.ChooseSaveFile({"Save File As", "Curvex graphs (*.cxf)", "cxf", c.Kind}, path)) << c.Name;
    }
    // The last row saved in the first folder under no kind. Graph must still hold the second
    // folder, from the row before, and no entry may appear for the empty name.
    EXPECT_EQ(choosers.LastFolders().at("Graph"), second.path().toStdString());
    EXPECT_EQ(choosers.LastFolders().count(""), 0u);
}

TEST(QtChoosers, SaveFileAsksBeforeReplacingAndAddsTheExtension)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.cxf");
    QFile(existing).open(QIODevice::WriteOnly);
    testing::TScriptedPrompt prompt;
    // Answers the question about replacing with No. The chooser must then show the dialog again,
    // which is why there is a second handler below.
    prompt.Expect("old.cxf already exists.\nDo you want to replace it?", TMsgResult::No);
    TQtChoosers choosers;
    testing::OnEachModal<QFileDialog>({[&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save File As");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "cxf");
        dialog->selectFile(existing);
        static_cast<QDialog*>(dialog)->accept();
                                       },
                                       [&](QFileDialog* dialog) {
        // Typed without an extension, so the default suffix has to turn it into new.cxf.
        dialog->selectFile(dir.filePath("new"));
        static_cast<QDialog*>(dialog)->accept();
    }});
    std::string path;
    ASSERT_TRUE(choosers.ChooseSaveFile({"Save File As", "Curvex File (*.cxf)|*.cxf", "cxf", ""}, path));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)), QFileInfo(dir.filePath("new.cxf")));
    // Only the existing file leads to a question; new.cxf does not exist yet and is accepted
    // without one.
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0].Kind, TMsgKind::Confirmation);
    EXPECT_EQ(prompt.Shown[0].Buttons, unsigned(mbYes | mbNo));
}

TEST(QtChoosers, SaveFileTakesTheChosenFiltersExtension)
{
    QTemporaryDir dir;
    TQtChoosers choosers;
    const char* filter = "Bitmap File (*.bmp)|*.bmp|PNG File (*.png)|*.png";
    const struct {
        const char* Filter;
        const char* Typed;
        const char* Saved;
        int Index;
    } cases[] = {
        {"Bitmap File (*.bmp)", "plain", "plain.bmp", 0},
        {"PNG File (*.png)", "plain", "plain.png", 1},
        {"PNG File (*.png)", "named.bmp", "named.bmp", 1}, // a typed extension stays
    };
    for (const auto& c : cases) {
        testing::OnModal<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->nameFilters(), (QStringList{"Bitmap File (*.bmp)", "PNG File (*.png)"}));
            // Finds the list of file types by the object name it has inside Qt's own file dialog.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            types->setFocus();
            // Home selects the first type whatever was selected before, and Down then reaches the
            // second if the row wants it. Key presses make the combo box emit activated, as a
            // user's choice does; setting the index in code would not.
            QTest::keyClick(types, Qt::Key_Home);
            if (QString(c.Filter) != types->currentText())
                QTest::keyClick(types, Qt::Key_Down);
            EXPECT_EQ(dialog->selectedNameFilter(), c.Filter);
            dialog->selectFile(dir.filePath(c.Typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        std::string path;
        // Starts at a value that is no valid index, so a chooser that never wrote the index would
        // fail even for the first filter.
        int index = -1;
        // The default extension is bmp throughout, yet the second row must give plain.png: the
        // chosen filter takes precedence over the default.
        ASSERT_TRUE(choosers.ChooseSaveFile({"Save As Bitmap File", filter, "bmp", ""}, path, index)) << c.Typed;
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).fileName(), c.Saved);
        EXPECT_EQ(index, c.Index) << c.Typed;
    }
}

TEST(QtChoosers, PrintOffersAndReturnsTheSelectionAndCopies)
{
    QTemporaryDir dir;
    TQtChoosers choosers;
    // With a PDF file as output the dialog has something to print to even where no printer is
    // installed.
    choosers.Printer().setOutputFileName(dir.filePath("out.pdf"));
    // Three handlers for three calls: one with a selection, one without, and one that is
    // cancelled.
    testing::OnEachModal<QPrintDialog>({[](QPrintDialog* dialog) {
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::Selection);
        // A missing field is recorded as a failure without leaving the handler, so the dialog is
        // still accepted and the call can return.
        if (auto* copies = dialog->findChild<QSpinBox*>("copies"))
            copies->setValue(3);
        else
            ADD_FAILURE() << "no copies field";
        static_cast<QDialog*>(dialog)->accept();
                                        },
                                        [](QPrintDialog* dialog) {
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        // The same chooser offered a selection just before; that range must not linger when the
        // new request allows none.
        EXPECT_NE(dialog->printRange(), QAbstractPrintDialog::Selection);
        static_cast<QDialog*>(dialog)->accept();
    },
                                       [](QPrintDialog* dialog) { dialog->reject(); }});
    TPrintRequest request;
    request.SelectionAllowed = request.SelectionChosen = true;
    ASSERT_TRUE(choosers.ChoosePrint(request));
    EXPECT_TRUE(request.SelectionChosen);
    EXPECT_EQ(request.Copies, 3);
    EXPECT_EQ(choosers.Printer().copyCount(), 1) << "the caller prints each copy as a job";

    TPrintRequest plain;
    ASSERT_TRUE(choosers.ChoosePrint(plain));
    EXPECT_FALSE(plain.SelectionChosen);
    // The three copies of the first request must not carry over to the next one.
    EXPECT_EQ(plain.Copies, 1);
    EXPECT_FALSE(choosers.ChoosePrint(plain));
}

// The preview asks for the pages on the chooser's printer and shows what
// was drawn on them: one job, one page.
TEST(QtChoosers, PrintPreviewShowsThePagesPrintDraws)
{
    TQtChoosers choosers;
    int pages = 0;
    testing::OnModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "PrintPreviewDialog");
        const auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pageCount(), 1);
        dialog->reject();
    });
    // The callback draws through TPrinterTarget, and the preview supplies the target it draws on.
    choosers.ShowPrintPreview([&](TPrinterTarget& target) {
        QPainter* page = target.BeginDocument();
        ASSERT_NE(page, nullptr);
        page->fillRect(QRect(0, 0, 50, 50), Qt::black);
        target.EndDocument();
        ++pages;
    });
    // The preview may ask for its pages more than once, so only a lower limit is certain.
    EXPECT_GE(pages, 1);
}

// Points HOME at a folder of its own for its lifetime.
class TFakeHome {
public:
    // The old values are read in the initializer list, before the body overwrites the variables.
    TFakeHome() : Saved(qgetenv("HOME")), SavedXdg(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", Dir.path().toLocal8Bit());
        // Qt looks in the configuration folder for the user's choice of Documents folder, so HOME
        // alone would not keep the real setting out.
        qputenv("XDG_CONFIG_HOME", Dir.filePath(".config").toLocal8Bit());
    }
    // The body runs before Dir is destroyed, so the variables stop naming the temporary folder
    // before it is deleted.
    ~TFakeHome()
    {
        qputenv("HOME", Saved);
        qputenv("XDG_CONFIG_HOME", SavedXdg);
    }
    QString Path(const QString& name) const { return Dir.filePath(name); }

private:
    QTemporaryDir Dir;
    QByteArray Saved;
    QByteArray SavedXdg;
};

// A PDF begins with these five bytes. A file that is missing or cannot be read gives false as
// well.
bool IsPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

TEST(QPrinterTarget, WithoutAPrinterEachJobBecomesANewPdfFile)
{
    TFakeHome home;
    // Takes number 1 in advance, so the first job has to move on to 2 instead of overwriting the
    // file.
    QFile(home.Path("curvex-print-1.pdf")).open(QIODevice::WriteOnly);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat); // no output file: nothing to print on
    TQPrinterTarget target(printer);
    // Both jobs use one target. The first leaves curvex-print-2.pdf behind, so the second must
    // look again and take 3. The home has no Documents folder, so the files land in the home
    // itself.
    for (const char* expected : {"curvex-print-2.pdf", "curvex-print-3.pdf"}) {
        QPainter* painter = target.BeginDocument();
        ASSERT_NE(painter, nullptr);
        painter->fillRect(QRect(0, 0, 50, 50), Qt::red);
        target.EndDocument();
        EXPECT_EQ(target.LastOutputFile(), home.Path(expected));
        EXPECT_TRUE(IsPdf(home.Path(expected))) << expected;
    }
    EXPECT_TRUE(printer.outputFileName().isEmpty()) << "the user's printer is left as it was";
}

TEST(QPrinterTarget, PrefersTheDocumentsFolder)
{
    TFakeHome home;
    // Once Documents exists it is preferred to the home folder, and its numbering starts at 1
    // because it is empty.
    QDir(home.Path(".")).mkpath("Documents");
    EXPECT_EQ(TQPrinterTarget::FallbackFolder(), home.Path("Documents"));
    EXPECT_EQ(TQPrinterTarget::NextFallbackFile(home.Path("Documents")), home.Path("Documents/curvex-print-1.pdf"));
}

TEST(QPrinterTarget, UsesThePrintersOwnFile)
{
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFileName(dir.filePath("chosen.pdf"));
    TQPrinterTarget target(printer);
    // Nothing is drawn between beginning and end; even an empty job must leave a valid PDF under
    // the printer's own file name.
    ASSERT_NE(target.BeginDocument(), nullptr);
    target.EndDocument();
    EXPECT_EQ(target.LastOutputFile(), dir.filePath("chosen.pdf"));
    EXPECT_TRUE(IsPdf(dir.filePath("chosen.pdf")));
}

} // namespace
} // namespace curvex
