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
    DependentVarCombo = Named(new QComboBox(this), "EDependantVar");
    DependentVarCombo->setEditable(true);
    DependentVarCombo->setInsertPolicy(QComboBox::NoInsert);
    DependentVarCombo->addItems({"Y=f(x,z)=", "X=f(y,z)=", "Z=f(x,y)="});
    DefinitionEdit = MakeEdit("EUserFuncString", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(360);
    ColorSample = Named(new TColorSample(this), "EFuncSample");
    ColorSample->setFixedSize(40, 22);
    ColorSample->SetColor(object.Settings().Color);
    ColorButton = Named(new QPushButton("Color", this), "EColor");

    Var1LoEdit = MakeEdit("EBeginVar1Str", 50, object.Settings().Var1LoStr, this);
    Var1HiEdit = MakeEdit("EEndVar1Str", 50, object.Settings().Var1HiStr, this);
    Var1LinesEdit = MakeCountEdit("EVar1Lines", 100, object.Settings().Var1Lines, this);
    Var1LinesLabel = Named(new QLabel(this), "EVar1LinesLabel");
    Var1DetailEdit = MakeCountEdit("EVar1Detail", std::max(MaxWireDetail(object.Settings().Var2Lines), 0),
                                   object.Settings().Var1Detail, this);
    Var2LoEdit = MakeEdit("EBeginVar2Str", 50, object.Settings().Var2LoStr, this);
    Var2HiEdit = MakeEdit("EEndVar2Str", 50, object.Settings().Var2HiStr, this);
    Var2LinesEdit = MakeCountEdit("EVar2Lines", 100, object.Settings().Var2Lines, this);
    Var2LinesLabel = Named(new QLabel(this), "EVar2LinesLabel");
    Var2DetailEdit = MakeCountEdit("EVar2Detail", std::max(MaxWireDetail(object.Settings().Var1Lines), 0),
                                   object.Settings().Var2Detail, this);
    Var1GroupBox =
        MakeVarGroup("Var1GroupBox", Var1LoEdit, Var1HiEdit, Var1LinesLabel, Var1LinesEdit, Var1DetailEdit, this);
    Var2GroupBox =
        MakeVarGroup("Var2GroupBox", Var2LoEdit, Var2HiEdit, Var2LinesLabel, Var2LinesEdit, Var2DetailEdit, this);
    ApplyWireDetailLimit(Var2LinesEdit, Var1DetailEdit);
    ApplyWireDetailLimit(Var1LinesEdit, Var2DetailEdit);

    auto* values = Named(new QGroupBox("Values > 700", this), "ValuesGroupBox");
    DontDrawButton = Named(new QRadioButton("Don't Draw", values), "ERadioDontDraw");
    RoundDownButton = Named(new QRadioButton("Round Down", values), "ERadioRoundDown");
    (object.Settings().RoundDown ? RoundDownButton : DontDrawButton)->setChecked(true);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(DontDrawButton);
    valuesLayout->addWidget(RoundDownButton);

    // A new dialog shows Y=f(x,z); the object's choice then sets the captions.
    DepVar = TVarSet::vsX;
    SetDependentVar(TVarSet::vsXZ);
    SetDependentVar(object.Settings().DepVar);

    connect(DependentVarCombo, &QComboBox::activated, this, [this](int index) { SetDependentVar(ComboVars[index]); });
    connect(DependentVarCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] { DependentVarExit(); });
    connect(Var1LinesEdit, &QAbstractSpinBox::editingFinished, this, [this] { Var1LinesExit(); });
    connect(Var2LinesEdit, &QAbstractSpinBox::editingFinished, this, [this] { Var2LinesExit(); });
    connect(ColorButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { ChooseColor(); }); });

    auto* definition = new QHBoxLayout;
    definition->addWidget(DependentVarCombo);
    definition->addWidget(DefinitionEdit, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(Var1GroupBox);
    groups->addWidget(Var2GroupBox);

    auto* color = new QHBoxLayout;
    color->addWidget(ColorSample);
    color->addWidget(ColorButton);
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
    Var1LinesLabel->setText("Wire Lines Parallel to " + letter1);
    Var2LinesLabel->setText("Wire Lines Parallel to " + letter2);
    DependentVarCombo->setCurrentIndex(ComboIndex(depVar));
    DependentVarCombo->setEditText(DependentVarCombo->itemText(ComboIndex(depVar)));
}

void TAdd3DDialog::DependentVarExit()
{
    const QString text = DependentVarCombo->currentText();
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
    if (first == 'X')
        SetDependentVar(TVarSet::vsYZ);
    else if (first == 'Y')
        SetDependentVar(TVarSet::vsXZ);
    else if (first == 'Z')
        SetDependentVar(TVarSet::vsXY);
    // The item of the code, also over a text that chose the current one.
    DependentVarCombo->setCurrentIndex(ComboIndex(DepVar));
    DependentVarCombo->setEditText(DependentVarCombo->itemText(ComboIndex(DepVar)));
}

void TAdd3DDialog::Var1LinesExit() { ApplyWireDetailLimit(Var1LinesEdit, Var2DetailEdit); }

void TAdd3DDialog::Var2LinesExit() { ApplyWireDetailLimit(Var2LinesEdit, Var1DetailEdit); }

void TAdd3DDialog::ApplyExits()
{
    DependentVarExit();
    Var1LinesExit();
    Var2LinesExit();
}

void TAdd3DDialog::ChooseColor()
{
    ApplyExits();
    ColorSample->ChooseColor();
}

void TAdd3DDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (AddMode)
        DefinitionEdit->setFocus();
    else
        OKBtn->setFocus();
}

void TAdd3DDialog::accept()
{
    GuardEvent([this] {
        ApplyExits();
        const TC3DTexts texts{Latin1(DefinitionEdit), Latin1(Var1LoEdit), Latin1(Var1HiEdit), Latin1(Var2LoEdit),
                              Latin1(Var2HiEdit)};
        const TC3DCheck check = CheckC3DFields(Object, DepVar, texts);
        if (!check.Ok) {
            ShowError(check.Message);
            QLineEdit* const fields[] = {DefinitionEdit, Var1LoEdit, Var1HiEdit,
                                         Var2LoEdit,     Var2HiEdit, DefinitionEdit};
            fields[static_cast<int>(check.Focus)]->setFocus();
            return;
        }
        TC3DSettings settings = Object.Settings();
        settings.DepVar = DepVar;
        settings.Color = ColorSample->Color();
        settings.Var1LoStr = texts.Var1Lo.substr(0, 50);
        settings.Var1HiStr = texts.Var1Hi.substr(0, 50);
        settings.Var2LoStr = texts.Var2Lo.substr(0, 50);
        settings.Var2HiStr = texts.Var2Hi.substr(0, 50);
        settings.Var1Lo = check.Var1Lo;
        settings.Var1Hi = check.Var1Hi;
        settings.Var2Lo = check.Var2Lo;
        settings.Var2Hi = check.Var2Hi;
        settings.Var1Lines = Var1LinesEdit->Value();
        settings.Var1Detail = Var1DetailEdit->Value();
        settings.Var2Lines = Var2LinesEdit->Value();
        settings.Var2Detail = Var2DetailEdit->Value();
        settings.RoundDown = RoundDownButton->isChecked();
        Object.SetSettings(settings);
        QDialog::accept();
    });
}

bool RunAdd3DDialog(TC3DFuncObj& object, bool addMode)
{
    TAdd3DDialog dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
