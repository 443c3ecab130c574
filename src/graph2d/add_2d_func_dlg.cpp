#include "graph2d/add_2d_func_dlg.h"

#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace curvex {
namespace {

QLineEdit* MakeEdit(const char* name, int maxLength, const std::string& text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text.c_str()), parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* MakeLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

std::string Latin1(const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); }

} // namespace

TAdd2DFuncDlg::TAdd2DFuncDlg(TFunc2DObj& object, bool addMode, QWidget* parent)
    : QDialog(parent), Object(object), AddMode(addMode)
{
    setObjectName("Add2DFuncDlg");
    setWindowTitle(addMode ? "Add 2D Function" : "Modify 2D Function");
    EUserFuncStr = MakeEdit("EUserFuncStr", 250, object.Calc.FuncStr, this);
    EUserFuncStr->setMinimumWidth(420);
    ELoBoundStr = MakeEdit("ELoBoundStr", 50, object.LoBoundStr, this);
    EHiBoundStr = MakeEdit("EHiBoundStr", 50, object.HiBoundStr, this);
    EAsymFixUp = new QCheckBox("Vertical Asymptote Fix up.", this);
    EAsymFixUp->setObjectName("EAsymFixUp");
    EAsymFixUp->setChecked(object.AsymFixUp);
    EFuncColorSample = new TColorSample(this);
    EFuncColorSample->setObjectName("EFuncColorSample");
    EFuncColorSample->setFixedSize(40, 22);
    EFuncColorSample->SetColor(object.Color);
    ColorButton1 = new QPushButton("Color", this);
    ColorButton1->setObjectName("ColorButton1");
    ELineWidth = new QScrollBar(Qt::Horizontal, this);
    ELineWidth->setObjectName("ELineWidth");
    ELineWidth->setRange(1, 10);
    ELineWidth->setValue(object.LineWidth);
    ELineWidth->setMinimumWidth(120);
    LineWidthLabel = new QLabel(QString::number(object.LineWidth), this);
    LineWidthLabel->setObjectName("LineWidthLabel");
    LineWidthLabel->setMinimumWidth(24);
    connect(ELineWidth, &QScrollBar::valueChanged, this,
            [this](int width) { LineWidthLabel->setText(QString::number(width)); });
    connect(ColorButton1, &QPushButton::clicked, this, [this] {
        GuardEvent([this] { EFuncColorSample->ChooseColor(); });
    });

    auto* definition = new QHBoxLayout;
    definition->addWidget(new QLabel("Y=f(x)=", this));
    definition->addWidget(EUserFuncStr);

    auto* bounds = new QGridLayout;
    bounds->addWidget(MakeLabel("Lower Bound (Optional)", this), 0, 0);
    bounds->addWidget(MakeLabel("Upper Bound (Optional)", this), 0, 2);
    bounds->addWidget(ELoBoundStr, 1, 0);
    bounds->addWidget(MakeLabel("<= X <=", this), 1, 1);
    bounds->addWidget(EHiBoundStr, 1, 2);

    auto* fixUp = new QVBoxLayout;
    fixUp->addWidget(new QLabel("Attempt Positive to Negative", this));
    fixUp->addWidget(EAsymFixUp);

    auto* pen = new QGridLayout;
    pen->addWidget(EFuncColorSample, 0, 0);
    pen->addWidget(ColorButton1, 0, 1);
    pen->addWidget(new QLabel("Line Width", this), 1, 0);
    pen->addWidget(ELineWidth, 1, 1);
    pen->addWidget(LineWidthLabel, 1, 2);

    auto* options = new QHBoxLayout;
    options->addLayout(fixUp);
    options->addStretch();
    options->addLayout(pen);

    QDialogButtonBox* buttons =
        MakeDialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, HelpContext);
    OKBtn = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(definition);
    layout->addLayout(bounds);
    layout->addLayout(options);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAdd2DFuncDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (AddMode)
        EUserFuncStr->setFocus();
    else
        OKBtn->setFocus();
}

void TAdd2DFuncDlg::accept()
{
    GuardEvent([this] {
        const TFunc2DCheck check = CheckFunc2DFields(Object, Latin1(EUserFuncStr), Latin1(ELoBoundStr), Latin1(EHiBoundStr));
        if (!check.Ok) {
            ShowError(check.Message);
            QLineEdit* field = check.Focus == TFunc2DField::LoBound   ? ELoBoundStr
                               : check.Focus == TFunc2DField::HiBound ? EHiBoundStr
                                                                      : EUserFuncStr;
            field->setFocus();
            return;
        }
        Object.LoBoundStr = Latin1(ELoBoundStr).substr(0, 50);
        Object.HiBoundStr = Latin1(EHiBoundStr).substr(0, 50);
        Object.NoLoBound = check.NoLoBound;
        Object.NoHiBound = check.NoHiBound;
        Object.LoBound = check.LoBound;
        Object.HiBound = check.HiBound;
        Object.AsymFixUp = EAsymFixUp->isChecked();
        Object.Color = EFuncColorSample->Color();
        Object.LineWidth = ELineWidth->value();
        QDialog::accept();
    });
}

bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode)
{
    TAdd2DFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
