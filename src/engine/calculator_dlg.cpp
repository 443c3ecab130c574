/*
 * Builds the calculator window in code and connects its buttons to one calculation. A click on
 * Calculate or on either format button reads the three input fields, hands them to
 * CalculateFunction together with the dialog's own calculator, and puts the returned text into the
 * read-only result field. Nothing is cached between clicks: a change of format compiles and runs
 * the definition again. The widgets belong to their Qt parents, so the raw pointers kept as
 * members stay valid as long as the dialog does.
 */
#include "engine/calculator_dlg.h"

#include "engine/calculator.h"
#include "platform/qt_dialog_util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace curvex {
namespace {

// The parent owns the new field and deletes it. maxLength limits pasted text as well as typed
// text.
QLineEdit* MakeEdit(const char* name, int maxLength, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TCalculatorDlg::TCalculatorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("CaculatorDlg");
    setWindowTitle("Function Calculator");

    // Wide enough to show the longest message whole.
    const int fieldWidth =
        fontMetrics().horizontalAdvance("Function Definition: Invalid Numeric Floating Point Number at Character 250") +
        fontMetrics().averageCharWidth() * 3;

    auto* definitionBox = Named(new QGroupBox("Function Definition", this), "FDefBox");
    auto* definitionLabel = Named(new QLabel("Y=f(x,z)=", definitionBox), "Label1");
    DefinitionEdit = MakeEdit("EFunctionStr", 250, definitionBox);
    // The layout fixes the dialog at its size hint, so this minimum and the one on ResultEdit
    // decide how wide the window becomes.
    DefinitionEdit->setMinimumWidth(fieldWidth);
    definitionLabel->setBuddy(DefinitionEdit);
    auto* xLabel = Named(new QLabel("X=", definitionBox), "Label2");
    auto* xCaption = Named(new QLabel("Variable X", definitionBox), "Label4");
    XEdit = MakeEdit("EVariableX", 50, definitionBox);
    XEdit->setText("0");
    xLabel->setBuddy(XEdit);
    auto* zLabel = Named(new QLabel("Z=", definitionBox), "Label3");
    auto* zCaption = Named(new QLabel("Variable Z", definitionBox), "Label5");
    ZEdit = MakeEdit("EVariableZ", 50, definitionBox);
    ZEdit->setText("0");
    zLabel->setBuddy(ZEdit);
    for (QLabel* label : {definitionLabel, xLabel, zLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Y=f(x,z)= [definition           ]
    //       X= [x]  Variable X
    //       Z= [z]  Variable Z
    auto* definitionGrid = new QGridLayout(definitionBox);
    definitionGrid->addWidget(definitionLabel, 0, 0);
    definitionGrid->addWidget(DefinitionEdit, 0, 1, 1, 2);
    definitionGrid->addWidget(xLabel, 1, 0);
    definitionGrid->addWidget(XEdit, 1, 1);
    definitionGrid->addWidget(xCaption, 1, 2);
    definitionGrid->addWidget(zLabel, 2, 0);
    definitionGrid->addWidget(ZEdit, 2, 1);
    definitionGrid->addWidget(zCaption, 2, 2);
    definitionGrid->setColumnStretch(1, 1);
    definitionGrid->setColumnStretch(2, 1);

    auto* resultBox = Named(new QGroupBox("Function Result", this), "ResultBox");
    auto* resultLabel = Named(new QLabel("Y=f(x,z)=", resultBox), "Label6");
    resultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ResultEdit = Named(new QLineEdit(resultBox), "EFunctionResult");
    ResultEdit->setReadOnly(true);
    ResultEdit->setMinimumWidth(fieldWidth);
    resultLabel->setBuddy(ResultEdit);
    auto* resultRow = new QGridLayout(resultBox);
    resultRow->addWidget(resultLabel, 0, 0);
    resultRow->addWidget(ResultEdit, 0, 1);
    resultRow->setColumnStretch(1, 1);
    // The labels of both boxes line up.
    const int labelWidth = std::max(definitionLabel->sizeHint().width(), resultLabel->sizeHint().width());
    // The two boxes have separate grids, which share no column widths, so column 0 of both gets
    // the wider label's width.
    definitionGrid->setColumnMinimumWidth(0, labelWidth);
    resultRow->setColumnMinimumWidth(0, labelWidth);

    auto* formatBox = Named(new QGroupBox("Result Format", this), "FormatBox");
    // Radio buttons with the same parent exclude each other. Keeping a pointer to this one is
    // therefore enough: when it is not checked, the format is Scientific.
    DecimalButton = Named(new QRadioButton("Decimal", formatBox), "EDecimal");
    auto* scientificButton = Named(new QRadioButton("Scientific", formatBox), "EScientific");
    DecimalButton->setChecked(true);
    auto* formatRow = new QHBoxLayout(formatBox);
    formatRow->addWidget(DecimalButton);
    formatRow->addWidget(scientificButton);
    formatRow->addStretch();

    auto* calculateButton = Named(new QPushButton("C&alculate", this), "CalculateButton");
    QDialogButtonBox* buttons = MakeDialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Help, HelpContext);
    // Enter in an input field presses the default button. Auto-default is switched off for OK and
    // Help because such a button takes over as the default while it has the focus, and Enter would
    // then no longer calculate.
    calculateButton->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Help)->setAutoDefault(false);

    // Result Format (o) Decimal ( ) Scientific    [Calculate] [OK] [Help]
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(formatBox, 1);
    bottom->addSpacing(12);
    bottom->addWidget(calculateButton, 0, Qt::AlignBottom);
    bottom->addWidget(buttons, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(definitionBox);
    layout->addWidget(resultBox);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked is emitted for a user's click but not for setChecked, so preselecting Decimal above
    // starts no calculation. With toggled instead, one change of format would signal from both
    // radio buttons and calculate twice.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{calculateButton, DecimalButton, scientificButton})
        connect(button, &QAbstractButton::clicked, this, [this] { GuardEvent([this] { Calculate(); }); });

    // Each call places its second widget right after its first, so the pairs have to run from
    // front to back of the chain. The result field is read-only but stays in the chain, so its
    // text can be reached and copied from the keyboard.
    setTabOrder(DefinitionEdit, XEdit);
    setTabOrder(XEdit, ZEdit);
    setTabOrder(ZEdit, ResultEdit);
    setTabOrder(ResultEdit, DecimalButton);
    setTabOrder(DecimalButton, calculateButton);
}

TCalculatorDlg::~TCalculatorDlg() = default;

void TCalculatorDlg::Calculate()
{
    const TResultFormat format = DecimalButton->isChecked() ? TResultFormat::Decimal : TResultFormat::Scientific;
    const TCalcOutcome outcome = CalculateFunction(Calc, Latin1(DefinitionEdit), Latin1(XEdit), Latin1(ZEdit), format);
    ResultEdit->setText(QString::fromLatin1(outcome.Text.c_str()));
    // setText leaves the cursor at the end, which would scroll a long text to its tail; position 0
    // shows its beginning.
    ResultEdit->setCursorPosition(0);
    // A value and a run-time error both come back as Unchanged, so after a click on a format
    // button the focus stays there.
    switch (outcome.Focus) {
    case TCalcFocus::FunctionStr: DefinitionEdit->setFocus(); break;
    case TCalcFocus::VariableX: XEdit->setFocus(); break;
    case TCalcFocus::VariableZ: ZEdit->setFocus(); break;
    case TCalcFocus::Unchanged: break;
    }
}

void TCalculatorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them leaves the focus where the user had it.
    if (!event->spontaneous())
        DefinitionEdit->setFocus();
}

void ShowFunctionCalculator(QWidget* parent)
{
    // The dialog and its calculator go away on every way out, exceptions included.
    TCalculatorDlg dialog(parent);
    // exec returns once the dialog is closed. Each call builds a new dialog, so x and z start at
    // "0" again and no definition carries over.
    dialog.exec();
}

} // namespace curvex
