/*
 * Edits one 3D surface in a dialog: its dependent variable, definition, colour, and the bounds and
 * wire counts of its two variables. While the dialog is open the values live in the widgets and in
 * DepVar; StoreFields first settles unfinished edits, then checks the texts, and only then writes
 * the settings back in one call. SetDependentVar keeps DepVar, the combo and the group captions in
 * step. The line count of each variable limits the wire detail of the other one, a pairing that
 * the constructor, the connections and FinishEditing all have to follow.
 */
#include "graph3d/add_3d_dlg.h"

#include "platform/color_sample_widget.h"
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

// A value that is not in ComboVars gets index 0, the entry for Y=f(x,z).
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
    // The fields were created as children of the dialog; here they become children of the box that
    // shows them.
    for (QWidget* w : {static_cast<QWidget*>(lo), static_cast<QWidget*>(hi), static_cast<QWidget*>(lines),
                       static_cast<QWidget*>(detail)})
        w->setParent(box);
    linesLabel->setParent(box);
    linesLabel->setBuddy(lines);
    return box;
}

} // namespace

TSpinEdit* MakeWireCountEdit(const char* name, int max, int value, QWidget* parent)
{
    return MakeSpinEdit(name, 0, max, MaxLinesDigits, value, parent);
}

void ApplyWireDetailLimit(TSpinEdit* lines, TSpinEdit* detail)
{
    const int m = MaxWireDetail(lines->Value());
    // A limit below zero counts as zero, which leaves the range 0..0. With a limit of 8 a detail
    // of 12 is cut to 8, and a later, higher limit does not bring the 12 back.
    const int value = std::min(detail->Value(), std::max(m, 0));
    detail->setMaximum(std::max(m, 0));
    detail->setValue(value);
    detail->setReadOnly(m <= 0);
}

TAdd3DDlg::TAdd3DDlg(TC3DFuncObj& object, bool addMode, QWidget* parent)
    : TAddFuncDlg("Add3DDialog", "Add 3D Function", "Modify 3D Function", addMode, parent), Object(object)
{
    DependentVarCombo = Named(new QComboBox(this), "EDependantVar");
    DependentVarCombo->setEditable(true);
    DependentVarCombo->setInsertPolicy(QComboBox::NoInsert);
    // These items must stay in the order of ComboVars, because the activated handler uses the
    // item's index to look up the variable there.
    DependentVarCombo->addItems({"Y=f(x,z)=", "X=f(y,z)=", "Z=f(x,y)="});
    DefinitionEdit = MakeLineEdit("EUserFuncString", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(360);
    ColorSample = MakeColorSample("EFuncSample", object.Settings().Color, this);
    auto* colorButton = Named(new QPushButton("Color", this), "EColor");

    Var1LoEdit = MakeLineEdit("EBeginVar1Str", 50, object.Settings().Var1LoStr, this);
    Var1HiEdit = MakeLineEdit("EEndVar1Str", 50, object.Settings().Var1HiStr, this);
    Var1LinesEdit = MakeWireCountEdit("EVar1Lines", MaxWireLines, object.Settings().Var1Lines, this);
    Var1LinesLabel = Named(new QLabel(this), "EVar1LinesLabel");
    // The maximum comes from the line count of variable 2. It has to be right from the start,
    // since ApplyWireDetailLimit does not run until an edit is finished or the fields are settled.
    Var1DetailEdit = MakeWireCountEdit("EVar1Detail", std::max(MaxWireDetail(object.Settings().Var2Lines), 0),
                                       object.Settings().Var1Detail, this);
    Var2LoEdit = MakeLineEdit("EBeginVar2Str", 50, object.Settings().Var2LoStr, this);
    Var2HiEdit = MakeLineEdit("EEndVar2Str", 50, object.Settings().Var2HiStr, this);
    Var2LinesEdit = MakeWireCountEdit("EVar2Lines", MaxWireLines, object.Settings().Var2Lines, this);
    Var2LinesLabel = Named(new QLabel(this), "EVar2LinesLabel");
    Var2DetailEdit = MakeWireCountEdit("EVar2Detail", std::max(MaxWireDetail(object.Settings().Var1Lines), 0),
                                       object.Settings().Var2Detail, this);
    // The groups have no titles and the line labels no text yet; SetDependentVar fills them in
    // below, so it must run after these widgets exist.
    Var1GroupBox =
        MakeVarGroup("Var1GroupBox", Var1LoEdit, Var1HiEdit, Var1LinesLabel, Var1LinesEdit, Var1DetailEdit, this);
    Var2GroupBox =
        MakeVarGroup("Var2GroupBox", Var2LoEdit, Var2HiEdit, Var2LinesLabel, Var2LinesEdit, Var2DetailEdit, this);

    auto* values = Named(new QGroupBox("Values > 700", this), "ValuesGroupBox");
    auto* dontDrawButton = Named(new QRadioButton("Don't Draw", values), "ERadioDontDraw");
    // Radio buttons with the same parent exclude each other, so StoreFields can read the choice
    // from this one alone.
    RoundDownButton = Named(new QRadioButton("Round Down", values), "ERadioRoundDown");
    (object.Settings().RoundDown ? RoundDownButton : dontDrawButton)->setChecked(true);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(dontDrawButton);
    valuesLayout->addWidget(RoundDownButton);

    // A new dialog shows Y=f(x,z); the object's choice then sets the captions.
    DepVar = TVarSet::vsX;
    // DepVar holds vsX here, a value SetDependentVar never stores. Its early return for an
    // unchanged variable therefore cannot strike, and the captions are filled; starting from the
    // default vsXZ would leave them empty.
    SetDependentVar(TVarSet::vsXZ);
    SetDependentVar(object.Settings().DepVar);

    // activated is sent for a user's choice and not for setCurrentIndex, so the index set inside
    // SetDependentVar does not lead back here.
    connect(DependentVarCombo, &QComboBox::activated, this, [this](int index) { SetDependentVar(ComboVars[index]); });
    connect(DependentVarCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] { ReadDependentVarText(); });
    // The pairing is crosswise: the lines of variable 1 limit the detail of variable 2, and the
    // next connection does the reverse.
    connect(Var1LinesEdit, &QAbstractSpinBox::editingFinished, this,
            [this] { ApplyWireDetailLimit(Var1LinesEdit, Var2DetailEdit); });
    connect(Var2LinesEdit, &QAbstractSpinBox::editingFinished, this,
            [this] { ApplyWireDetailLimit(Var2LinesEdit, Var1DetailEdit); });
    connect(colorButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { ChooseColor(); }); });

    auto* definition = new QHBoxLayout;
    definition->addWidget(DependentVarCombo);
    definition->addWidget(DefinitionEdit, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(Var1GroupBox);
    groups->addWidget(Var2GroupBox);

    auto* color = new QHBoxLayout;
    color->addWidget(ColorSample);
    color->addWidget(colorButton);
    auto* options = new QHBoxLayout;
    options->addWidget(values);
    options->addStretch();
    options->addLayout(color);

    LayOutRows({definition, groups, options}, HelpContext, DefinitionEdit);
}

void TAdd3DDlg::SetDependentVar(TVarSet depVar)
{
    // Every value other than vsYZ and vsXY is shown as vsXZ, including whatever else the object's
    // settings may hold.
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

void TAdd3DDlg::ReadDependentVarText()
{
    const QString text = DependentVarCombo->currentText();
    // An empty text gives a null character, which matches none of the letters and so keeps the
    // current variable.
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
    // The typed letter names the dependent variable, but the code names the two others: X stands
    // for X=f(y,z) and selects vsYZ.
    if (first == 'X')
        SetDependentVar(TVarSet::vsYZ);
    else if (first == 'Y')
        SetDependentVar(TVarSet::vsXZ);
    else if (first == 'Z')
        SetDependentVar(TVarSet::vsXY);
    // The item of the code, also over a text that chose the current one.
    DependentVarCombo->setCurrentIndex(ComboIndex(DepVar));
    // Replaces what was typed by the full item: "z" becomes "Z=f(x,y)=", and an unknown letter
    // brings back the current choice.
    DependentVarCombo->setEditText(DependentVarCombo->itemText(ComboIndex(DepVar)));
}

// A field that still has the focus may not have sent editingFinished yet, so its handler's work is
// done here directly. Doing it a second time changes nothing more.
void TAdd3DDlg::FinishEditing()
{
    ReadDependentVarText();
    ApplyWireDetailLimit(Var1LinesEdit, Var2DetailEdit);
    ApplyWireDetailLimit(Var2LinesEdit, Var1DetailEdit);
}

void TAdd3DDlg::ChooseColor()
{
    FinishEditing();
    ColorSample->ChooseColor();
}

bool TAdd3DDlg::StoreFields()
{
    // Must come before the check and the reads below: it can change DepVar, which the check uses,
    // and cut the detail values that are stored.
    FinishEditing();
    const TC3DTexts texts{Latin1(DefinitionEdit), Latin1(Var1LoEdit), Latin1(Var1HiEdit), Latin1(Var2LoEdit),
                          Latin1(Var2HiEdit)};
    const TC3DCheck check = CheckC3DFields(Object, DepVar, texts);
    if (!check.Ok) {
        // Indexed by check.Focus, so the entries must keep the order of its values. The last index
        // leads to the definition field again.
        QLineEdit* const fields[] = {DefinitionEdit, Var1LoEdit, Var1HiEdit, Var2LoEdit, Var2HiEdit, DefinitionEdit};
        RefuseField(check.Message, fields[static_cast<int>(check.Focus)]);
        return false;
    }
    // Starts from a copy of the present settings, so members this dialog does not set keep their
    // values.
    TC3DSettings settings = Object.Settings();
    settings.DepVar = DepVar;
    settings.Color = ColorSample->Color();
    // Takes the result of the check together with the texts it was made from, so both must come
    // from the same reading of the fields.
    StoreC3DBounds(texts, check, settings);
    settings.Var1Lines = Var1LinesEdit->Value();
    settings.Var1Detail = Var1DetailEdit->Value();
    settings.Var2Lines = Var2LinesEdit->Value();
    settings.Var2Detail = Var2DetailEdit->Value();
    settings.RoundDown = RoundDownButton->isChecked();
    Object.SetSettings(settings);
    return true;
}

bool RunAdd3DDialog(TC3DFuncObj& object, bool addMode)
{
    // The dialog keeps a reference to object and not a copy, so object has to exist for as long as
    // the dialog does.
    TAdd3DDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
