/*
 * Runs Qt's colour, font, file, print and preview dialogs modally and converts between their types
 * and the program's own. A chooser returns false on cancel and writes its main result only once
 * the dialog is accepted. The file choosers share one set-up, which starts in the folder last used
 * for the same kind of file, and they record that folder again after a choice. Printing, its
 * dialog and the preview all work on the single printer held here, so settings left on it carry
 * over from one to the next.
 */
#include "platform/qt_choosers.h"

#include "platform/qprinter_target.h"
#include "platform/qt_file_models.h"

#include "platform/prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStringList>

namespace curvex {
namespace {

// Paths cross in the file system's own encoding, unlike titles and filters, which are Latin-1.
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// The face's own name for the font's weight and slant ("Book" rather than
// "Normal"), without which the font dialog starts on the face's first style.
QString StyleNameFor(const QFont& font)
{
    const QString family = font.families().value(0, font.family());
    const QFont::Weight weight = font.bold() ? QFont::Bold : QFont::Normal;
    QString best;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) != weight || QFontDatabase::italic(family, style) != font.italic())
            continue;
        // Several styles can share a weight and slant; the shortest name is taken as the plain
        // one, "Bold" before "Condensed Bold", and the first one wins a tie. With no match the
        // result stays empty.
        if (best.isEmpty() || style.size() < best.size())
            best = style;
    }
    return best;
}

// "png" for "PNG File (*.png)": the first pattern in the last parentheses.
QString SuffixOfFilter(const QString& entry)
{
    // Without a parenthesis this is -1, so the whole entry is read as patterns.
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const QString patterns = entry.mid(open + 1).chopped(entry.endsWith(QLatin1Char(')')) ? 1 : 0);
    const QString first = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    // A second star means no fixed extension: "*.tar.gz" gives "tar.gz", but "*.*" gives an empty
    // string.
    return first.startsWith(QLatin1String("*.")) && first.indexOf(QLatin1Char('*'), 1) < 0 ? first.mid(2) : QString();
}

void SetUpFileDialog(QFileDialog& dialog, const TFileDialogInfo& options, const std::string& path,
                     const std::string& lastFolder)
{
    GuardFileModels(dialog);
    dialog.setObjectName("FileDialog");
    dialog.setWindowTitle(QString::fromLatin1(options.Title.c_str()));
    if (!options.Filter.empty())
        dialog.setNameFilter(ToQtFileFilter(options.Filter));
    const QString defaultSuffix = QString::fromLatin1(options.DefaultExtension.c_str());
    dialog.setDefaultSuffix(defaultSuffix);
    // A later filter brings its own extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, defaultSuffix](const QString& entry) {
        // A filter such as "*.*" has no suffix to offer, so the caller's default comes back
        // instead of the previous filter's extension staying in force.
        const QString suffix = SuffixOfFilter(entry);
        dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
    });
    const QString proposed = FromPath(path);
    // A proposed path with a slash names its own folder, so the remembered one serves only bare
    // names and empty paths. It may have been removed since, hence the isDir check.
    if (!lastFolder.empty() && !proposed.contains(QLatin1Char('/')) && QFileInfo(FromPath(lastFolder)).isDir())
        dialog.setDirectory(FromPath(lastFolder));
    if (!path.empty())
        dialog.selectFile(proposed);
}

std::string LastFolderOf(const TChoosers& choosers, const TFileDialogInfo& options)
{
    // An empty FolderKind opts out of remembering, here and in RememberFolder. A kind not used
    // before gives an empty string, which leaves the starting folder to the dialog.
    const auto found = choosers.LastFolders().find(options.FolderKind);
    return options.FolderKind.empty() || found == choosers.LastFolders().end() ? std::string() : found->second;
}

void RememberFolder(TChoosers& choosers, const TFileDialogInfo& options, const QString& chosen)
{
    if (!options.FolderKind.empty())
        choosers.SetLastFolder(options.FolderKind, ToPath(QFileInfo(chosen).absolutePath()));
}

} // namespace

// Turns "Pictures|*.png;*.jpg|All (*.*)|*.*" into "Pictures (*.png *.jpg);;All (*.*)". A
// description that already ends in a parenthesis is kept as it is and its pattern part ignored.
// Text without a bar passes through unchanged, and a last description without a pattern is
// dropped.
QString ToQtFileFilter(const std::string& filter)
{
    const QStringList parts = QString::fromLatin1(filter.c_str()).split(QLatin1Char('|'));
    if (parts.size() < 2)
        return parts.value(0);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // QFileDialog takes the patterns from the last parentheses.
        const QString patterns = QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.endsWith(QLatin1Char(')')))
            entries << description;
        else
            entries << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

// The print dialog's file name completer and browse button bring file
// choosers of Qt's own; they are guarded as they show.
TQtChoosers::TQtChoosers() : ThePrinter(std::make_unique<QPrinter>()) { GuardFileModelsOnShow(); }

TQtChoosers::~TQtChoosers() = default;

bool TQtChoosers::ChooseColor(TColor initial, TColor& chosen)
{
    QColorDialog dialog(ToQColor(initial), QApplication::activeWindow());
    dialog.setObjectName("ColorDialog");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor color = dialog.selectedColor();
    if (!color.isValid())
        return false;
    chosen = MakeColor(color.red(), color.green(), color.blue());
    return true;
}

bool TQtChoosers::ChooseFont(TFontSpec& font)
{
    // The dialog works in points; the model's size is points as well.
    QFont initial = ToQFont(font);
    // QFont rejects point sizes of 0 and below.
    initial.setPointSize(std::max(font.Size, 1));
    initial.setStyleName(StyleNameFor(initial));
    QFontDialog dialog(initial, QApplication::activeWindow());
    dialog.setObjectName("FontDialog");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The font dialog result supplies no text colour, so the old one is carried over.
    font = FromQFont(dialog.selectedFont(), font.Color);
    return true;
}

bool TQtChoosers::ChooseOpenFile(const TFileDialogInfo& options, std::string& path)
{
    QFileDialog dialog(QApplication::activeWindow());
    SetUpFileDialog(dialog, options, path, LastFolderOf(*this, options));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = ToPath(dialog.selectedFiles().constFirst());
    RememberFolder(*this, options, dialog.selectedFiles().constFirst());
    return true;
}

bool TQtChoosers::ChooseSaveFile(const TFileDialogInfo& options, std::string& path)
{
    int filterIndex = 0;
    return ChooseSaveFile(options, path, filterIndex);
}

// Each round builds a fresh dialog. When replacing is refused, the next one opens at the name just
// chosen, held in proposed, while path keeps the caller's value until a file is settled.
// filterIndex is set as soon as a dialog is accepted, so it can change even if a later round is
// cancelled.
bool TQtChoosers::ChooseSaveFile(const TFileDialogInfo& options, std::string& path, int& filterIndex)
{
    std::string proposed = path;
    for (;;) {
        QFileDialog dialog(QApplication::activeWindow());
        SetUpFileDialog(dialog, options, proposed, LastFolderOf(*this, options));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The replace question is ours, so that it goes through Prompt().
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        proposed = ToPath(chosen);
        // The position counts from 0 in the order of the filter string; a dialog without a
        // matching filter gives -1, which becomes 0.
        filterIndex = std::max<int>(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
        const std::string question =
            ToPath(QFileInfo(chosen).fileName()) + " already exists.\nDo you want to replace it?";
        // A new file is taken without a question. For an existing one, any answer but Yes leads
        // back to the dialog.
        if (QFileInfo::exists(chosen) &&
            Prompt().Show(TMsgKind::Confirmation, question, mbYes | mbNo) != TMsgResult::Yes)
            continue;
        path = proposed;
        RememberFolder(*this, options, chosen);
        return true;
    }
}

bool TQtChoosers::ChoosePrint(TPrintRequest& request)
{
    QPrinter& printer = *ThePrinter;
    printer.setCopyCount(std::max(request.Copies, 1));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    GuardFileModels(dialog);
    dialog.setObjectName("PrintDialog");
    dialog.setOption(QAbstractPrintDialog::PrintSelection, request.SelectionAllowed);
    // The printer outlives this dialog and may still hold Selection from an earlier job, which has
    // to go when there is nothing to select.
    if (request.SelectionAllowed && request.SelectionChosen)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    else if (!request.SelectionAllowed && dialog.printRange() == QAbstractPrintDialog::Selection)
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.SelectionChosen = request.SelectionAllowed && printer.printRange() == QPrinter::Selection;
    request.Copies = std::max(printer.copyCount(), 1);
    // The number of copies is handed back in request, so the printer returns to one. Left at 3, it
    // would turn three copies drawn by the caller into nine.
    printer.setCopyCount(1);
    return true;
}

// The target keeps a reference to this printer, so it must not outlive the choosers.
std::unique_ptr<TPrinterTarget> TQtChoosers::PrintTarget() { return std::make_unique<TQPrinterTarget>(*ThePrinter); }

namespace {

// The preview's pages: each job is drawn on the printer the dialog hands over.
class TPreviewTarget final : public TPrinterTarget {
public:
    explicit TPreviewTarget(QPrinter& printer) : Printer(printer) {}
    QPainter* BeginDocument() override
    {
        // The painter stays active between jobs, so a second job becomes the next page of the same
        // preview rather than a new document.
        if (Painter.isActive())
            Printer.newPage();
        else if (!Painter.begin(&Printer))
            return nullptr;
        return &Painter;
    }
    // Ending the painter here would finish the whole preview after its first job; the painter's
    // destructor does it once all jobs are drawn.
    void EndDocument() override {}

private:
    QPrinter& Printer;
    QPainter Painter;
};

} // namespace

void TQtChoosers::ShowPrintPreview(const std::function<void(TPrinterTarget&)>& print)
{
    QPrintPreviewDialog dialog(ThePrinter.get(), QApplication::activeWindow());
    dialog.setObjectName("PrintPreviewDialog");
    // The dialog asks again whenever its page settings change, so print must be able to run
    // repeatedly. Each run gets a new target, whose painter ends before the handler returns.
    // Capturing print by reference works because exec blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&print](QPrinter* printer) {
        TPreviewTarget target(*printer);
        print(target);
    });
    dialog.exec();
}

} // namespace curvex
