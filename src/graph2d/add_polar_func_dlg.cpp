#include "graph2d/add_polar_func_dlg.h"

#include "graph2d/qt_func_dlg_parts.h"
#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace curvex {

TAddPolarFuncDlg::TAddPolarFuncDlg(TPolarFuncObj& object, bool addMode, QWidget* parent)
    : QDialog(parent), Object(object), AddMode(addMode)
{
    setObjectName("AddPolarFuncDlg");
    setWindowTitle(addMode ? "Add Polar Function" : "Modify Polar Function");
    DefinitionEdit = MakeFuncEdit("EUserFuncStr", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(420);
    LoBoundEdit = MakeFuncEdit("ELoBoundStr", 50, object.Settings().LoBoundStr, this);
    HiBoundEdit = MakeFuncEdit("EHiBoundStr", 50, object.Settings().HiBoundStr, this);
    SamplesEdit = Named(new TSpinEdit(this), "ESamples");
    SamplesEdit->setRange(MinPolarSamples, MaxPolarSamples);
    SamplesEdit->SetMaxDigits(5);
    SamplesEdit->setValue(object.Settings().Samples);
    const TCurvePenControls pen = MakeCurvePenControls(this, object.Settings().Color, object.Settings().LineWidth);
    ColorSample = pen.Sample;
    ColorButton = pen.ColorButton;
    LineWidthBar = pen.Width;
    LineWidthLabel = pen.WidthLabel;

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

    OKBtn = LayOutCurveDialog(this, {definition, bounds, options}, HelpContext);
}

void TAddPolarFuncDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (AddMode ? static_cast<QWidget*>(DefinitionEdit) : OKBtn)->setFocus();
}

void TAddPolarFuncDlg::accept()
{
    GuardEvent([this] {
        const TPolarFuncCheck check =
            CheckPolarFuncFields(Object, Latin1(DefinitionEdit), Latin1(LoBoundEdit), Latin1(HiBoundEdit));
        if (!check.Ok) {
            ShowFieldError(check.Message, check.Focus, LoBoundEdit, HiBoundEdit, DefinitionEdit);
            return;
        }
        TPolarFuncSettings settings = Object.Settings();
        StoreCurveFields(settings, LoBoundEdit, HiBoundEdit, ColorSample, LineWidthBar);
        settings.LoBound = check.LoBound;
        settings.HiBound = check.HiBound;
        settings.Samples = SamplesEdit->Value();
        Object.SetSettings(settings);
        QDialog::accept();
    });
}

bool RunAddPolarFuncDialog(TPolarFuncObj& object, bool addMode)
{
    TAddPolarFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
