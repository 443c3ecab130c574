/*
 * Edits one polar curve: its definition, the two Theta bounds, the number of samples, colour and
 * line width. The controls start with the object's present values; StoreFields checks the texts
 * and then replaces the object's settings in a single call. RunAddPolarFuncDialog runs the dialog
 * modally and returns whether it was accepted.
 */
#include "graph2d/add_polar_func_dlg.h"

#include "graph2d/qt_func_dlg_parts.h"
#include "platform/color_sample_widget.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace curvex {

TAddPolarFuncDlg::TAddPolarFuncDlg(TPolarFuncObj& object, bool addMode, QWidget* parent)
    : TAddFuncDlg("AddPolarFuncDlg", "Add Polar Function", "Modify Polar Function", addMode, parent), Object(object)
{
    DefinitionEdit = MakeLineEdit("EUserFuncStr", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(420);
    LoBoundEdit = MakeLineEdit("ELoBoundStr", 50, object.Settings().LoBoundStr, this);
    HiBoundEdit = MakeLineEdit("EHiBoundStr", 50, object.Settings().HiBoundStr, this);
    // The permitted sample range is handed to the control here, since StoreFields takes the number
    // without a check of its own.
    SamplesEdit = MakeSpinEdit("ESamples", MinPolarSamples, MaxPolarSamples, 5, object.Settings().Samples, this);
    const TCurvePenControls pen = MakeCurvePenControls(this, object.Settings().Color, object.Settings().LineWidth);
    ColorSample = pen.Sample;
    LineWidthBar = pen.Width;

    auto* definition = new QGridLayout;
    definition->addWidget(new QLabel("R=", this), 0, 0);
    definition->addWidget(DefinitionEdit, 0, 1);
    definition->addWidget(new QLabel("The Word 'Theta' or an 'X' Can be Used as The Variable Here.", this), 1, 1);

    QGridLayout* bounds =
        MakeBoundsGrid("Lower Bound (Radians)", "Upper Bound", "<= Theta <=", LoBoundEdit, HiBoundEdit, this);

    auto* samples = new QHBoxLayout;
    auto* samplesLabel = new QLabel("Samples", this);
    samplesLabel->setBuddy(SamplesEdit);
    samples->addWidget(samplesLabel);
    samples->addWidget(SamplesEdit);

    auto* options = new QHBoxLayout;
    options->addLayout(samples);
    options->addStretch();
    options->addLayout(pen.Layout);

    LayOutRows({definition, bounds, options}, HelpContext, DefinitionEdit);
}

bool TAddPolarFuncDlg::StoreFields()
{
    // The check gets the three texts but not the sample count. It is also the one step that
    // receives the definition, which the settings below do not take from its field.
    const TPolarFuncCheck check =
        CheckPolarFuncFields(Object, Latin1(DefinitionEdit), Latin1(LoBoundEdit), Latin1(HiBoundEdit));
    if (!check.Ok) {
        RefuseField(check.Message, FieldOf(check.Focus, LoBoundEdit, HiBoundEdit, DefinitionEdit));
        return false;
    }
    // A copy of the present settings, so that whatever the dialog does not show survives the
    // SetSettings call.
    TPolarFuncSettings settings = Object.Settings();
    StoreCurveFields(settings, LoBoundEdit, HiBoundEdit, ColorSample, LineWidthBar);
    // Unlike in the 2D dialog, no flags for missing bounds are stored; the curve gets two numbers.
    settings.LoBound = check.LoBound;
    settings.HiBound = check.HiBound;
    settings.Samples = SamplesEdit->Value();
    Object.SetSettings(settings);
    return true;
}

// Blocks until the dialog closes; false means it was not accepted.
bool RunAddPolarFuncDialog(TPolarFuncObj& object, bool addMode)
{
    TAddPolarFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
