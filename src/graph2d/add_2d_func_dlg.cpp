/*
 * Edits one 2D curve: its definition, optional bounds, asymptote option, colour and line width.
 * The constructor copies the object's present values into the controls, and StoreFields checks
 * them and writes them back as one settings value. RunAdd2DFuncDialog wraps both in a modal run
 * and reports whether the dialog was accepted.
 */
#include "graph2d/add_2d_func_dlg.h"

#include "graph2d/qt_func_dlg_parts.h"
#include "platform/color_sample_widget.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace curvex {

TAdd2DFuncDlg::TAdd2DFuncDlg(TFunc2DObj& object, bool addMode, QWidget* parent)
    : TAddFuncDlg("Add2DFuncDlg", "Add 2D Function", "Modify 2D Function", addMode, parent), Object(object)
{
    DefinitionEdit = MakeLineEdit("EUserFuncStr", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(420);
    LoBoundEdit = MakeLineEdit("ELoBoundStr", 50, object.Settings().LoBoundStr, this);
    HiBoundEdit = MakeLineEdit("EHiBoundStr", 50, object.Settings().HiBoundStr, this);
    AsymptoteFixCheck = Named(new QCheckBox("Vertical Asymptote Fix up.", this), "EAsymFixUp");
    AsymptoteFixCheck->setChecked(object.Settings().AsymFixUp);
    const TCurvePenControls pen = MakeCurvePenControls(this, object.Settings().Color, object.Settings().LineWidth);
    ColorSample = pen.Sample;
    LineWidthBar = pen.Width;

    auto* definition = new QHBoxLayout;
    definition->addWidget(new QLabel("Y=f(x)=", this));
    definition->addWidget(DefinitionEdit);

    QGridLayout* bounds =
        MakeBoundsGrid("Lower Bound (Optional)", "Upper Bound (Optional)", "<= X <=", LoBoundEdit, HiBoundEdit, this);

    auto* fixUp = new QVBoxLayout;
    fixUp->addWidget(new QLabel("Attempt Positive to Negative", this));
    fixUp->addWidget(AsymptoteFixCheck);

    auto* options = new QHBoxLayout;
    options->addLayout(fixUp);
    options->addStretch();
    options->addLayout(pen.Layout);

    LayOutRows({definition, bounds, options}, HelpContext, DefinitionEdit);
}

bool TAdd2DFuncDlg::StoreFields()
{
    // The definition text is handed over only here, together with the object; the settings stored
    // below do not take it from its field.
    const TFunc2DCheck check =
        CheckFunc2DFields(Object, Latin1(DefinitionEdit), Latin1(LoBoundEdit), Latin1(HiBoundEdit));
    if (!check.Ok) {
        // Returning false after the message keeps the dialog open, with the settings not yet
        // written.
        RefuseField(check.Message, FieldOf(check.Focus, LoBoundEdit, HiBoundEdit, DefinitionEdit));
        return false;
    }
    // Starting from a copy keeps the settings that have no control in this dialog.
    TFunc2DSettings settings = Object.Settings();
    StoreCurveFields(settings, LoBoundEdit, HiBoundEdit, ColorSample, LineWidthBar);
    // The bounds are optional, so each number comes with a flag telling that it was left out. Both
    // come from the check, which saves evaluating the texts again.
    settings.NoLoBound = check.NoLoBound;
    settings.NoHiBound = check.NoHiBound;
    settings.LoBound = check.LoBound;
    settings.HiBound = check.HiBound;
    settings.AsymFixUp = AsymptoteFixCheck->isChecked();
    Object.SetSettings(settings);
    return true;
}

// The dialog keeps a reference to object, which must therefore outlive the modal run.
bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode)
{
    TAdd2DFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
