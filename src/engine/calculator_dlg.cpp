/*
 * Builds the function calculator's window and connects it to the calculation. A click on the
 * calculate button or on either format button reads the three input fields, passes them with the
 * dialog's own calculator to CalculateFunction, and writes the returned text to the result field.
 * The focus then follows the outcome. Widgets belong to their Qt parents, so the pointers kept in
 * the class are not deleted by hand.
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

QLineEdit* MakeEdit(const char* name, int maxLength, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TCaculatorDlg::TCaculatorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("CaculatorDlg");
    setWindowTitle("Function Calculator");

    // Wide enough to show the longest message whole.
    const int fieldWidth =
        fontMetrics().horizontalAdvance("Function Definition: Invalid Numeric Floating Point Number at Character 250") +
        fontMetrics().averageCharWidth() * 3;

    DefinitionBox = Named(new QGroupBox("Function Definition", this), "FDefBox");
    DefinitionLabel = Named(new QLabel("Y=f(x,z)=", DefinitionBox), "Label1");
    // The limit of 250 is below the compiler's MaxExprLen of 255, so a definition typed here is
    // never cut before it is compiled.
    DefinitionEdit = MakeEdit("EFunctionStr", 250, DefinitionBox);
    DefinitionEdit->setMinimumWidth(fieldWidth);
    DefinitionLabel->setBuddy(DefinitionEdit);
    XLabel = Named(new QLabel("X=", DefinitionBox), "Label2");
    XCaption = Named(new QLabel("Variable X", DefinitionBox), "Label4");
    XEdit = MakeEdit("EVariableX", 50, DefinitionBox);
    // An empty field would give the "Empty Expression" error, so the zeros in x and z let a
    // definition be calculated without filling them in.
    XEdit->setText("0");
    XLabel->setBuddy(XEdit);
    ZLabel = Named(new QLabel("Z=", DefinitionBox), "Label3");
    ZCaption = Named(new QLabel("Variable Z", DefinitionBox), "Label5");
    ZEdit = MakeEdit("EVariableZ", 50, DefinitionBox);
    ZEdit->setText("0");
    ZLabel->setBuddy(ZEdit);
    for (QLabel* label : {DefinitionLabel, XLabel, ZLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Y=f(x,z)= [definition           ]
    //       X= [x]  Variable X
    //       Z= [z]  Variable Z
    auto* defGrid = new QGridLayout(DefinitionBox);
    defGrid->addWidget(DefinitionLabel, 0, 0);
    // The definition spans columns 1 and 2, while the rows below put an edit in one and its
    // caption in the other.
    defGrid->addWidget(DefinitionEdit, 0, 1, 1, 2);
    defGrid->addWidget(XLabel, 1, 0);
    defGrid->addWidget(XEdit, 1, 1);
    defGrid->addWidget(XCaption, 1, 2);
    defGrid->addWidget(ZLabel, 2, 0);
    defGrid->addWidget(ZEdit, 2, 1);
    defGrid->addWidget(ZCaption, 2, 2);
    // Equal stretch factors share the spare width between the value edits and their captions.
    defGrid->setColumnStretch(1, 1);
    defGrid->setColumnStretch(2, 1);

    ResultBox = Named(new QGroupBox("Function Result", this), "ResultBox");
    ResultLabel = Named(new QLabel("Y=f(x,z)=", ResultBox), "Label6");
    ResultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ResultEdit = Named(new QLineEdit(ResultBox), "EFunctionResult");
    // A read-only line edit still takes the focus, so a long result can be scrolled, selected and
    // copied.
    ResultEdit->setReadOnly(true);
    ResultEdit->setMinimumWidth(fieldWidth);
    ResultLabel->setBuddy(ResultEdit);
    auto* resultRow = new QGridLayout(ResultBox);
    resultRow->addWidget(ResultLabel, 0, 0);
    resultRow->addWidget(ResultEdit, 0, 1);
    resultRow->setColumnStretch(1, 1);
    // The labels of both boxes line up.
    const int labelWidth = std::max(DefinitionLabel->sizeHint().width(), ResultLabel->sizeHint().width());
    defGrid->setColumnMinimumWidth(0, labelWidth);
    resultRow->setColumnMinimumWidth(0, labelWidth);

    FormatBox = Named(new QGroupBox("Result Format", this), "FormatBox");
    // Both radio buttons have FormatBox as parent, which makes them exclude each other without a
    // separate button group.
    DecimalButton = Named(new QRadioButton("Decimal", FormatBox), "EDecimal");
    ScientificButton = Named(new QRadioButton("Scientific", FormatBox), "EScientific");
    DecimalButton->setChecked(true);
    auto* formatRow = new QHBoxLayout(FormatBox);
    formatRow->addWidget(DecimalButton);
    formatRow->addWidget(ScientificButton);
    formatRow->addStretch();

    CalculateButton = Named(new QPushButton("C&alculate", this), "CalculateButton");
    QDialogButtonBox* buttons = MakeDialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Help, HelpContext);
    // Enter in an edit field calculates instead of closing the dialog. This works together with
    // switching off autoDefault on OK and Help below: an auto-default button becomes the default
    // while it has the focus.
    CalculateButton->setDefault(true);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    OKBtn->setAutoDefault(false);
    HelpBtn = buttons->button(QDialogButtonBox::Help);
    HelpBtn->setAutoDefault(false);

    // Result Format (o) Decimal ( ) Scientific    [Calculate] [OK] [Help]
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FormatBox, 1);
    bottom->addSpacing(12);
    bottom->addWidget(CalculateButton, 0, Qt::AlignBottom);
    bottom->addWidget(buttons, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DefinitionBox);
    layout->addWidget(ResultBox);
    layout->addLayout(bottom);
    // The dialog keeps the size its layout asks for, so the minimum widths set on the edits also
    // decide the window's width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The list type is spelled out because the buttons have different classes and no common type
    // would be deduced. The signal is clicked, not toggled: a switch of format toggles both radio
    // buttons and would calculate twice.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{CalculateButton, DecimalButton, ScientificButton})
        connect(button, &QAbstractButton::clicked, this, [this] { GuardEvent([this] { CalculateButtonClick(); }); });

    // Each call puts its second widget directly behind its first, so the calls have to follow the
    // chain from front to back.
    setTabOrder(DefinitionEdit, XEdit);
    setTabOrder(XEdit, ZEdit);
    setTabOrder(ZEdit, ResultEdit);
    setTabOrder(ResultEdit, DecimalButton);
    setTabOrder(DecimalButton, CalculateButton);
}

TCaculatorDlg::~TCaculatorDlg() = default;

void TCaculatorDlg::CalculateButtonClick()
{
    const TResultFormat format = DecimalButton->isChecked() ? TResultFormat::Decimal : TResultFormat::Scientific;
    // Latin-1 gives one byte per character, the form the compiler scans. Accented letters pass
    // this step but are refused there as illegal characters.
    auto text = [](const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); };
    const TCalcOutcome outcome = CalculateFunction(Calc, text(DefinitionEdit), text(XEdit), text(ZEdit), format);
    ResultEdit->setText(QString::fromLatin1(outcome.Text.c_str()));
    // After setText the cursor stands at the end, which would scroll a long text so that its
    // beginning is hidden.
    ResultEdit->setCursorPosition(0);
    switch (outcome.Focus) {
    case TCalcFocus::FunctionStr:
        DefinitionEdit->setFocus();
        break;
    case TCalcFocus::VariableX:
        XEdit->setFocus();
        break;
    case TCalcFocus::VariableZ:
        ZEdit->setFocus();
        break;
    // Both a value and a run-time error arrive here, so the user can go on from the widget last
    // used.
    case TCalcFocus::Unchanged:
        break;
    }
}

void TCaculatorDlg::FormShow() { DefinitionEdit->setFocus(); }

void TCaculatorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the focus where the user left it.
    if (!event->spontaneous())
        FormShow();
}

void ShowFunctionCalculator(QWidget* parent)
{
    // The dialog and its calculator go away on every way out, exceptions included.
    TCaculatorDlg dialog(parent);
    // The call blocks until the dialog closes, which is why a dialog on the stack lives long
    // enough.
    dialog.exec();
}

} // namespace curvex
