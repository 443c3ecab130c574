/*
 * Builds one dialog class into five variants, chosen by the analysis kind, and runs the analyses
 * from it. Calculate reads the fields into a request, passes it with the subject to RunAnalysis
 * and keeps the outcome in Result, from which both the list and the clipboard text are made.
 * Fields that a kind does not need stay null, and the code tests these pointers instead of the
 * kind. Marks leave through the ShowMarks callback after each run and are cleared when the dialog
 * closes.
 */
#include "graph2d/analysis_dlg.h"

#include "engine/compiler.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace curvex {
namespace {

constexpr int EditMaxLength = 50;

// Caption and Name belong to the menu item, Title and DialogName to the dialog itself.
struct TKindTexts {
    const char* Caption;
    const char* Name;
    const char* Title;
    const char* DialogName;
};

// Indexed by the value of TAnalysisKind, so the rows must keep its order: Area is 3 and finds
// "AreaDlg". A new kind needs a row here and a number in AnalysisHelpContexts, or the lookups read
// past the end.
constexpr TKindTexts KindTexts[] = {
    {"&Roots...", "Roots1", "Roots", "RootsDlg"},
    {"&Extrema...", "Extrema1", "Extrema", "ExtremaDlg"},
    {"&Intersections...", "Intersections1", "Intersections", "IntersectionsDlg"},
    {"&Area...", "Area1", "Area", "AreaDlg"},
    {"&Table of Values...", "TableOfValues1", "Table of Values", "TableOfValuesDlg"},
};

const TKindTexts& Texts(TAnalysisKind kind) { return KindTexts[static_cast<int>(kind)]; }

// Entries are added in the order of Subject.Curves, which lets Calculate use the box's current
// index directly as a curve index.
QComboBox* MakeCurveBox(const char* name, const TAnalysisSubject& subject, int current, QWidget* parent)
{
    auto* box = Named(new QComboBox(parent), name);
    for (const TAnalysedCurve& curve : subject.Curves)
        box->addItem(QString::fromLatin1(curve.Name.c_str()));
    box->setCurrentIndex(current);
    // The width follows a fixed 24 characters instead of the longest entry, so a long definition
    // does not stretch the dialog.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

// The letter after & in text becomes a shortcut that moves the focus to field.
QLabel* Buddy(const char* text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QTableWidget* MakeResultList(QWidget* parent)
{
    auto* list = Named(new QTableWidget(parent), "ResultList");
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->setVisible(false);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setStretchLastSection(true);
    // The sample text has a sign, more than 18 digits and a four-digit exponent; the minimum width
    // holds two columns of it.
    const int digitsWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000000000e-0000"));
    list->setMinimumSize(2 * digitsWidth + 80, 200);
    return list;
}

} // namespace

const char* AnalysisItemCaption(TAnalysisKind kind) { return Texts(kind).Caption; }
const char* AnalysisItemName(TAnalysisKind kind) { return Texts(kind).Name; }

// Creates the widgets, connects them, then fills the interval and runs a first calculation. The
// subject parameter has been moved from, so the body must read the member Subject.
TAnalysisDlg::TAnalysisDlg(TAnalysisKind kind, TAnalysisSubject subject, TShowMarks marks, QWidget* parent)
    : QDialog(parent), Kind(kind), Subject(std::move(subject)), ShowMarks(std::move(marks))
{
    setObjectName(Texts(kind).DialogName);
    setWindowTitle(Texts(kind).Title);
    auto* fields = new QGridLayout;
    CurveBox = MakeCurveBox("FunctionBox", Subject, 0, this);
    fields->addWidget(Buddy("&Function:", CurveBox, this), 0, 0);
    fields->addWidget(CurveBox, 0, 1, 1, 3);
    if (kind == TAnalysisKind::Intersections) {
        // Preselects the second curve when there is one. A single curve gives min(1, 0) = 0, the
        // same as the first box, which Calculate refuses; no curves give -1, no selection.
        const int second = std::min<int>(1, static_cast<int>(Subject.Curves.size()) - 1);
        SecondCurveBox = MakeCurveBox("SecondFunctionBox", Subject, second, this);
        fields->addWidget(Buddy("&With:", SecondCurveBox, this), 1, 0);
        fields->addWidget(SecondCurveBox, 1, 1, 1, 3);
    }
    FromEdit = MakeLineEdit("EFrom", EditMaxLength, "", this);
    ToEdit = MakeLineEdit("ETo", EditMaxLength, "", this);
    fields->addWidget(Buddy("F&rom:", FromEdit, this), 2, 0);
    fields->addWidget(FromEdit, 2, 1);
    fields->addWidget(Buddy("&To:", ToEdit, this), 2, 2);
    fields->addWidget(ToEdit, 2, 3);
    if (kind == TAnalysisKind::Table) {
        // Calculate evaluates the text as a constant expression, so pi/12 is a valid step: 15
        // degrees, or 24 steps for a full turn.
        StepEdit = MakeLineEdit("EStep", EditMaxLength, Subject.Polar ? "pi/12" : "1", this);
        fields->addWidget(Buddy("&Step:", StepEdit, this), 3, 0);
        fields->addWidget(StepEdit, 3, 1);
    }
    if (kind == TAnalysisKind::Area) {
        ShadeCheck = Named(new QCheckBox("&Shade the area on the screen", this), "ShadeBox");
        ShadeCheck->setChecked(true);
        fields->addWidget(ShadeCheck, 3, 1, 1, 3);
    }
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* calculate = Named(new QPushButton("Calc&ulate", this), "CalculateBtn");
    calculate->setDefault(true);
    ResultList = MakeResultList(this);
    NoteLabel = Named(new QLabel(this), "NoteLabel");
    NoteLabel->setWordWrap(true);
    NoteLabel->hide();

    QDialogButtonBox* buttons = MakeDialogButtons(this, QDialogButtonBox::Close | QDialogButtonBox::Help,
                                                  AnalysisHelpContexts[static_cast<int>(kind)]);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName("CloseBtn");
    close->setText("&Close");
    auto* copy = Named(buttons->addButton("C&opy", QDialogButtonBox::ActionRole), "CopyBtn");
    // In Qt an auto-default button takes over Enter when it has the focus. Switching this off,
    // after Copy has been added, leaves Enter in the fields to Calculate.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(calculate, 0, Qt::AlignRight);
    layout->addWidget(ResultList, 1);
    layout->addWidget(NoteLabel);
    layout->addWidget(buttons);

    connect(calculate, &QPushButton::clicked, this, [this] { GuardEvent([this] { Calculate(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { GuardEvent([this] { CopyResults(); }); });
    // Connected only now, because filling the box also changes its index, and CurveChosen needs
    // the edits to exist.
    connect(CurveBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { GuardEvent([this, index] { CurveChosen(index); }); });
    // Fills the interval that the first Calculate reads. Without curves CurveChosen does nothing
    // and Calculate is skipped, so the dialog opens without an error message.
    CurveChosen(0);
    if (!Subject.Curves.empty())
        Calculate();
}

TAnalysisDlg::~TAnalysisDlg() = default;

void TAnalysisDlg::CurveChosen(int index)
{
    // An empty box reports index -1.
    if (index < 0 || index >= static_cast<int>(Subject.Curves.size()))
        return;
    const TAnalysedCurve& curve = Subject.Curves[index];
    // The visible range is the same for every curve; a polar curve brings its own bounds.
    if (Subject.Polar || FromEdit->text().isEmpty()) {
        // In a 2D window this happens only while From is empty, so an interval the user typed
        // survives a change of curve. Clearing From and choosing another curve brings back both
        // ends.
        FromEdit->setText(QString::fromLatin1(curve.From.c_str()));
        ToEdit->setText(QString::fromLatin1(curve.To.c_str()));
    }
}

// Evaluates the field as a constant expression. On failure it reports the error under the field's
// name and selects the text for retyping; value has been overwritten even then.
bool TAnalysisDlg::ReadField(const char* name, QLineEdit* edit, long double& value)
{
    ExprError code = ErrNone;
    value = EvalConstExpr(Latin1(edit), code);
    if (code == ErrNone)
        return true;
    ShowError(std::string(name) + ": " + ErrorText(code));
    edit->setFocus();
    edit->selectAll();
    return false;
}

// A refusal before RunAnalysis leaves the previous result, list and marks as they were. An error
// from the analysis itself replaces them first.
bool TAnalysisDlg::Calculate()
{
    TAnalysisRequest request;
    request.Kind = Kind;
    request.First = CurveBox->currentIndex();
    request.Second = SecondCurveBox ? SecondCurveBox->currentIndex() : 0;
    request.Shade = ShadeCheck && ShadeCheck->isChecked();
    // Must come before RunAnalysis, where an index of -1 would throw.
    if (request.First < 0) {
        ShowError("There is no function to analyse");
        return false;
    }
    if (SecondCurveBox && request.First == request.Second) {
        ShowError("Choose two different functions");
        return false;
    }
    // Evaluation stops at the first bad field, so one click gives at most one message.
    if (!ReadField("From", FromEdit, request.From) || !ReadField("To", ToEdit, request.To) ||
        (StepEdit && !ReadField("Step", StepEdit, request.Step)))
        return false;
    Result = RunAnalysis(Subject, request);
    // Shown before the error check, so that a failed run empties the list and removes old marks
    // before its message appears.
    ShowOutcome();
    if (!Result.Error.empty()) {
        ShowError(Result.Error);
        if (StepEdit) // the table refuses its step
            StepEdit->setFocus();
        return false;
    }
    return true;
}

void TAnalysisDlg::ShowOutcome()
{
    ResultList->clear();
    // clear() keeps the table's dimensions, so both counts are set anew. The columns must exist
    // before the labels are set.
    ResultList->setColumnCount(static_cast<int>(Result.Headers.size()));
    QStringList headers;
    for (const std::string& header : Result.Headers)
        headers << QString::fromLatin1(header.c_str());
    ResultList->setHorizontalHeaderLabels(headers);
    ResultList->setRowCount(static_cast<int>(Result.Rows.size()));
    // Each row needs as many cells as there are headers, three for extrema for example; at()
    // throws on a shorter one. The table takes ownership of the items.
    for (int row = 0; row < ResultList->rowCount(); ++row)
        for (int column = 0; column < ResultList->columnCount(); ++column)
            ResultList->setItem(row, column,
                                new QTableWidgetItem(QString::fromLatin1(Result.Rows[row].at(column).c_str())));
    // The last column is left out because it stretches to fill the remaining width.
    for (int column = 0; column + 1 < ResultList->columnCount(); ++column)
        ResultList->resizeColumnToContents(column);
    NoteLabel->setText(QString::fromLatin1(Result.Note.c_str()));
    NoteLabel->setVisible(!Result.Note.empty());
    // Called for an empty result too, which removes the marks of the run before. The callback
    // itself may be empty.
    if (ShowMarks)
        ShowMarks(Result.Marks);
}

void TAnalysisDlg::CopyResults()
{
    // Copies the last result, as listed, even if the fields have been edited since.
    QApplication::clipboard()->setText(QString::fromLatin1(AnalysisText(Result).c_str()));
}

// QDialog passes through here for the Close button, Escape and the window's close box alike, so
// one override is enough to take the marks off the bitmap.
void TAnalysisDlg::done(int result)
{
    if (ShowMarks)
        ShowMarks({});
    QDialog::done(result);
}

void ShowAnalysisDlg(TAnalysisKind kind, TAnalysisSubject subject, TAnalysisDlg::TShowMarks marks, QWidget* parent)
{
    TAnalysisDlg dialog(kind, std::move(subject), std::move(marks), parent);
    // exec blocks until the dialog is closed; the curves behind the subject must stay unchanged
    // for that long.
    dialog.exec();
}

} // namespace curvex
