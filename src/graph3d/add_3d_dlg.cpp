#include "graph3d/add_3d_dlg.h"

#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr int MaxLinesDigits = 3;
// The combo's items in their order, and the dependent variable of each.
constexpr TVarSet ComboVars[] = {TVarSet::vsXZ, TVarSet::vsYZ, TVarSet::vsXY};

QLineEdit* MakeEdit(const char* name, int maxLength, const std::string& text, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(QString::fromLatin1(text.c_str()), parent), name);
    edit->setMaxLength(maxLength);
    return edit;
}

TSpinEdit* MakeCountEdit(const char* name, int max, int value, QWidget* parent)
{
    auto* edit = Named(new TSpinEdit(parent), name);
    edit->setRange(0, max);
    edit->SetMaxDigits(MaxLinesDigits);
    edit->setValue(value);
    return edit;
}

std::string Latin1(const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); }

int ComboIndex(TVarSet depVar)
{
    for (int i = 0; i < 3; ++i)
        if (ComboVars[i] == depVar)
            return i;
    return 0;
}

// Bounds, line count and detail of one variable.
QGroupBox* MakeVarGroup(const char* name, QLineEdit* lo, QLineEdit* hi, QLabel* linesLabel, TSpinEdit* lines,
                        TSpinEdit* detail, QWidget* parent)
{
    auto* box = Named(new QGroupBox(parent), name);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Lower Bound", box), 0, 0);
    grid->addWidget(lo, 0, 1);
    grid->addWidget(new QLabel("Upper Bound", box), 1, 0);
    grid->addWidget(hi, 1, 1);
    grid->addWidget(linesLabel, 2, 0);
    grid->addWidget(lines, 2, 1);
    grid->addWidget(new QLabel("Wire Detail", box), 3, 0);
    grid->addWidget(detail, 3, 1);
    for (QWidget* w : {static_cast<QWidget*>(lo), static_cast<QWidget*>(hi), static_cast<QWidget*>(lines),
                       static_cast<QWidget*>(detail)})
        w->setParent(box);
    linesLabel->setParent(box);
    linesLabel->setBuddy(lines);
    return box;
}

} // namespace

void ApplyWireDetailLimit(TSpinEdit* lines, TSpinEdit* detail)
{
    const int m = MaxWireDetail(lines->Value());
    const int value = std::min(detail->Value(), std::max(m, 0));
    detail->setMaximum(std::max(m, 0));
    detail->setValue(value);
    detail->setReadOnly(m <= 0);
}

TAdd3DDialog::TAdd3DDialog(TC3DFuncObj& object, bool addMode, QWidget* parent)
    : QDialog(parent), Object(object), AddMode(addMode)
{
    setObjectName("Add3DDialog");
    setWindowTitle(addMode ? "Add 3D Function" : "Modify 3D Function");
    EDependantVar = Named(new QComboBox(this), "EDependantVar");
    EDependantVar->setEditable(true);
    EDependantVar->setInsertPolicy(QComboBox::NoInsert);
    EDependantVar->addItems({"Y=f(x,z)=", "X=f(y,z)=", "Z=f(x,y)="});
    EUserFuncString = MakeEdit("EUserFuncString", 250, object.Calc.FuncStr, this);
    EUserFuncString->setMinimumWidth(360);
    EFuncSample = Named(new TColorSample(this), "EFuncSample");
    EFuncSample->setFixedSize(40, 22);
    EFuncSample->SetColor(object.Color);
    EColor = Named(new QPushButton("Color", this), "EColor");

    EBeginVar1Str = MakeEdit("EBeginVar1Str", 50, object.Var1LoStr, this);
    EEndVar1Str = MakeEdit("EEndVar1Str", 50, object.Var1HiStr, this);
    EVar1Lines = MakeCountEdit("EVar1Lines", 100, object.Var1Lines, this);
    EVar1LinesLabel = Named(new QLabel(this), "EVar1LinesLabel");
    EVar1Detail = MakeCountEdit("EVar1Detail", std::max(MaxWireDetail(object.Var2Lines), 0), object.Var1Detail, this);
    EBeginVar2Str = MakeEdit("EBeginVar2Str", 50, object.Var2LoStr, this);
    EEndVar2Str = MakeEdit("EEndVar2Str", 50, object.Var2HiStr, this);
    EVar2Lines = MakeCountEdit("EVar2Lines", 100, object.Var2Lines, this);
    EVar2LinesLabel = Named(new QLabel(this), "EVar2LinesLabel");
    EVar2Detail = MakeCountEdit("EVar2Detail", std::max(MaxWireDetail(object.Var1Lines), 0), object.Var2Detail, this);
    Var1GroupBox = MakeVarGroup("Var1GroupBox", EBeginVar1Str, EEndVar1Str, EVar1LinesLabel, EVar1Lines, EVar1Detail, this);
    Var2GroupBox = MakeVarGroup("Var2GroupBox", EBeginVar2Str, EEndVar2Str, EVar2LinesLabel, EVar2Lines, EVar2Detail, this);
    ApplyWireDetailLimit(EVar2Lines, EVar1Detail);
    ApplyWireDetailLimit(EVar1Lines, EVar2Detail);

    auto* values = Named(new QGroupBox("Values > 700", this), "ValuesGroupBox");
    ERadioDontDraw = Named(new QRadioButton("Don't Draw", values), "ERadioDontDraw");
    ERadioRoundDown = Named(new QRadioButton("Round Down", values), "ERadioRoundDown");
    (object.RoundDown ? ERadioRoundDown : ERadioDontDraw)->setChecked(true);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(ERadioDontDraw);
    valuesLayout->addWidget(ERadioRoundDown);

    // A new dialog shows Y=f(x,z); the object's choice then sets the captions.
    DepVar = TVarSet::vsX;
    SetDependentVar(TVarSet::vsXZ);
    SetDependentVar(object.DepVar);

    connect(EDependantVar, &QComboBox::activated, this, [this](int index) { SetDependentVar(ComboVars[index]); });
    connect(EDependantVar->lineEdit(), &QLineEdit::editingFinished, this, [this] { EDependantVarExit(); });
    connect(EVar1Lines, &QAbstractSpinBox::editingFinished, this, [this] { EVar1LinesExit(); });
    connect(EVar2Lines, &QAbstractSpinBox::editingFinished, this, [this] { EVar2LinesExit(); });
    connect(EColor, &QPushButton::clicked, this, [this] { GuardEvent([this] { ChooseColor(); }); });

    auto* definition = new QHBoxLayout;
    definition->addWidget(EDependantVar);
    definition->addWidget(EUserFuncString, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(Var1GroupBox);
    groups->addWidget(Var2GroupBox);

    auto* color = new QHBoxLayout;
    color->addWidget(EFuncSample);
    color->addWidget(EColor);
    auto* options = new QHBoxLayout;
    options->addWidget(values);
    options->addStretch();
    options->addLayout(color);

    QDialogButtonBox* buttons =
        MakeDialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, HelpContext);
    OKBtn = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(definition);
    layout->addLayout(groups);
    layout->addLayout(options);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TAdd3DDialog::~TAdd3DDialog() { StopListeningToChildren(this); }

void TAdd3DDialog::SetDependentVar(TVarSet depVar)
{
    if (depVar != TVarSet::vsYZ && depVar != TVarSet::vsXY)
        depVar = TVarSet::vsXZ;
    if (depVar == DepVar)
        return;
    DepVar = depVar;
    const QString letter1(QChar::fromLatin1(C3DVar1Letter(depVar)));
    const QString letter2(QChar::fromLatin1(C3DVar2Letter(depVar)));
    Var1GroupBox->setTitle(letter1 + " Variable");
    Var2GroupBox->setTitle(letter2 + " Variable");
    EVar1LinesLabel->setText("Wire Lines Parallel to " + letter1);
    EVar2LinesLabel->setText("Wire Lines Parallel to " + letter2);
    EDependantVar->setCurrentIndex(ComboIndex(depVar));
    EDependantVar->setEditText(EDependantVar->itemText(ComboIndex(depVar)));
}

void TAdd3DDialog::EDependantVarExit()
{
    const QString text = EDependantVar->currentText();
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
    if (first == 'X')
        SetDependentVar(TVarSet::vsYZ);
    else if (first == 'Y')
        SetDependentVar(TVarSet::vsXZ);
    else if (first == 'Z')
        SetDependentVar(TVarSet::vsXY);
    // The item of the code, also over a text that chose the current one.
    EDependantVar->setCurrentIndex(ComboIndex(DepVar));
    EDependantVar->setEditText(EDependantVar->itemText(ComboIndex(DepVar)));
}

void TAdd3DDialog::EVar1LinesExit() { ApplyWireDetailLimit(EVar1Lines, EVar2Detail); }

void TAdd3DDialog::EVar2LinesExit() { ApplyWireDetailLimit(EVar2Lines, EVar1Detail); }

void TAdd3DDialog::ApplyExits()
{
    EDependantVarExit();
    EVar1LinesExit();
    EVar2LinesExit();
}

void TAdd3DDialog::ChooseColor()
{
    ApplyExits();
    EFuncSample->ChooseColor();
}

void TAdd3DDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (AddMode)
        EUserFuncString->setFocus();
    else
        OKBtn->setFocus();
}

void TAdd3DDialog::accept()
{
    GuardEvent([this] {
        ApplyExits();
        const TC3DTexts texts{Latin1(EUserFuncString), Latin1(EBeginVar1Str), Latin1(EEndVar1Str),
                              Latin1(EBeginVar2Str), Latin1(EEndVar2Str)};
        const TC3DCheck check = CheckC3DFields(Object, DepVar, texts);
        if (!check.Ok) {
            ShowError(check.Message);
            QLineEdit* const fields[] = {EUserFuncString, EBeginVar1Str, EEndVar1Str, EBeginVar2Str, EEndVar2Str,
                                         EUserFuncString};
            fields[static_cast<int>(check.Focus)]->setFocus();
            return;
        }
        Object.DepVar = DepVar;
        Object.Color = EFuncSample->Color();
        Object.Var1LoStr = texts.Var1Lo.substr(0, 50);
        Object.Var1HiStr = texts.Var1Hi.substr(0, 50);
        Object.Var2LoStr = texts.Var2Lo.substr(0, 50);
        Object.Var2HiStr = texts.Var2Hi.substr(0, 50);
        Object.Var1Lo = check.Var1Lo;
        Object.Var1Hi = check.Var1Hi;
        Object.Var2Lo = check.Var2Lo;
        Object.Var2Hi = check.Var2Hi;
        Object.Var1Lines = EVar1Lines->Value();
        Object.Var1Detail = EVar1Detail->Value();
        Object.Var2Lines = EVar2Lines->Value();
        Object.Var2Detail = EVar2Detail->Value();
        Object.RoundDown = ERadioRoundDown->isChecked();
        QDialog::accept();
    });
}

bool RunAdd3DDialog(TC3DFuncObj& object, bool addMode)
{
    TAdd3DDialog dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
