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

    FDefBox = Named(new QGroupBox("Function Definition", this), "FDefBox");
    Label1 = Named(new QLabel("Y=f(x,z)=", FDefBox), "Label1");
    EFunctionStr = MakeEdit("EFunctionStr", 250, FDefBox);
    EFunctionStr->setMinimumWidth(fieldWidth);
    Label1->setBuddy(EFunctionStr);
    Label2 = Named(new QLabel("X=", FDefBox), "Label2");
    Label4 = Named(new QLabel("Variable X", FDefBox), "Label4");
    EVariableX = MakeEdit("EVariableX", 50, FDefBox);
    EVariableX->setText("0");
    Label2->setBuddy(EVariableX);
    Label3 = Named(new QLabel("Z=", FDefBox), "Label3");
    Label5 = Named(new QLabel("Variable Z", FDefBox), "Label5");
    EVariableZ = MakeEdit("EVariableZ", 50, FDefBox);
    EVariableZ->setText("0");
    Label3->setBuddy(EVariableZ);
    for (QLabel* label : {Label1, Label2, Label3})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Y=f(x,z)= [definition           ]
    //       X= [x]  Variable X
    //       Z= [z]  Variable Z
    auto* defGrid = new QGridLayout(FDefBox);
    defGrid->addWidget(Label1, 0, 0);
    defGrid->addWidget(EFunctionStr, 0, 1, 1, 2);
    defGrid->addWidget(Label2, 1, 0);
    defGrid->addWidget(EVariableX, 1, 1);
    defGrid->addWidget(Label4, 1, 2);
    defGrid->addWidget(Label3, 2, 0);
    defGrid->addWidget(EVariableZ, 2, 1);
    defGrid->addWidget(Label5, 2, 2);
    defGrid->setColumnStretch(1, 1);
    defGrid->setColumnStretch(2, 1);

    ResultBox = Named(new QGroupBox("Function Result", this), "ResultBox");
    Label6 = Named(new QLabel("Y=f(x,z)=", ResultBox), "Label6");
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EFunctionResult = Named(new QLineEdit(ResultBox), "EFunctionResult");
    EFunctionResult->setReadOnly(true);
    EFunctionResult->setMinimumWidth(fieldWidth);
    Label6->setBuddy(EFunctionResult);
    auto* resultRow = new QGridLayout(ResultBox);
    resultRow->addWidget(Label6, 0, 0);
    resultRow->addWidget(EFunctionResult, 0, 1);
    resultRow->setColumnStretch(1, 1);
    // The labels of both boxes line up.
    const int labelWidth = std::max(Label1->sizeHint().width(), Label6->sizeHint().width());
    defGrid->setColumnMinimumWidth(0, labelWidth);
    resultRow->setColumnMinimumWidth(0, labelWidth);

    FormatBox = Named(new QGroupBox("Result Format", this), "FormatBox");
    EDecimal = Named(new QRadioButton("Decimal", FormatBox), "EDecimal");
    EScientific = Named(new QRadioButton("Scientific", FormatBox), "EScientific");
    EDecimal->setChecked(true);
    auto* formatRow = new QHBoxLayout(FormatBox);
    formatRow->addWidget(EDecimal);
    formatRow->addWidget(EScientific);
    formatRow->addStretch();

    CalculateButton = Named(new QPushButton("C&alculate", this), "CalculateButton");
    QDialogButtonBox* buttons = MakeDialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Help, HelpContext);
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
    layout->addWidget(FDefBox);
    layout->addWidget(ResultBox);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{CalculateButton, EDecimal, EScientific})
        connect(button, &QAbstractButton::clicked, this, [this] { GuardEvent([this] { CalculateButtonClick(); }); });

    setTabOrder(EFunctionStr, EVariableX);
    setTabOrder(EVariableX, EVariableZ);
    setTabOrder(EVariableZ, EFunctionResult);
    setTabOrder(EFunctionResult, EDecimal);
    setTabOrder(EDecimal, CalculateButton);
}

TCaculatorDlg::~TCaculatorDlg() = default;

void TCaculatorDlg::CalculateButtonClick()
{
    const TResultFormat format = EDecimal->isChecked() ? TResultFormat::Decimal : TResultFormat::Scientific;
    auto text = [](const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); };
    const TCalcOutcome outcome = CalculateFunction(Calc, text(EFunctionStr), text(EVariableX), text(EVariableZ), format);
    EFunctionResult->setText(QString::fromLatin1(outcome.Text.c_str()));
    EFunctionResult->setCursorPosition(0);
    switch (outcome.Focus) {
    case TCalcFocus::FunctionStr:
        EFunctionStr->setFocus();
        break;
    case TCalcFocus::VariableX:
        EVariableX->setFocus();
        break;
    case TCalcFocus::VariableZ:
        EVariableZ->setFocus();
        break;
    case TCalcFocus::Unchanged:
        break;
    }
}

void TCaculatorDlg::FormShow() { EFunctionStr->setFocus(); }

void TCaculatorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ShowFunctionCalculator(QWidget* parent)
{
    // The dialog and its calculator go away on every way out, exceptions included.
    TCaculatorDlg dialog(parent);
    dialog.exec();
}

} // namespace curvex
