#include "graph2d/add_2d_func_dlg.h"

#include "graph2d/qt_func_dlg_parts.h"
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

TAdd2DFuncDlg::TAdd2DFuncDlg(TFunc2DObj& object, bool addMode, QWidget* parent)
    : QDialog(parent), Object(object), AddMode(addMode)
{
    setObjectName("Add2DFuncDlg");
    setWindowTitle(addMode ? "Add 2D Function" : "Modify 2D Function");
    DefinitionEdit = MakeFuncEdit("EUserFuncStr", 250, object.Calc().FuncStr(), this);
    DefinitionEdit->setMinimumWidth(420);
    LoBoundEdit = MakeFuncEdit("ELoBoundStr", 50, object.Settings().LoBoundStr, this);
    HiBoundEdit = MakeFuncEdit("EHiBoundStr", 50, object.Settings().HiBoundStr, this);
    AsymptoteFixCheck = new QCheckBox("Vertical Asymptote Fix up.", this);
    AsymptoteFixCheck->setObjectName("EAsymFixUp");
    AsymptoteFixCheck->setChecked(object.Settings().AsymFixUp);
    const TCurvePenControls pen = MakeCurvePenControls(this, object.Settings().Color, object.Settings().LineWidth);
    ColorSample = pen.Sample;
    ColorButton = pen.ColorButton;
    LineWidthBar = pen.Width;
    LineWidthLabel = pen.WidthLabel;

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

    OKBtn = LayOutCurveDialog(this, {definition, bounds, options}, HelpContext);
}

void TAdd2DFuncDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (AddMode)
        DefinitionEdit->setFocus();
    else
        OKBtn->setFocus();
}

void TAdd2DFuncDlg::accept()
{
    GuardEvent([this] {
        const TFunc2DCheck check =
            CheckFunc2DFields(Object, Latin1(DefinitionEdit), Latin1(LoBoundEdit), Latin1(HiBoundEdit));
        if (!check.Ok) {
            ShowFieldError(check.Message, check.Focus, LoBoundEdit, HiBoundEdit, DefinitionEdit);
            return;
        }
        TFunc2DSettings settings = Object.Settings();
        StoreCurveFields(settings, LoBoundEdit, HiBoundEdit, ColorSample, LineWidthBar);
        settings.NoLoBound = check.NoLoBound;
        settings.NoHiBound = check.NoHiBound;
        settings.LoBound = check.LoBound;
        settings.HiBound = check.HiBound;
        settings.AsymFixUp = AsymptoteFixCheck->isChecked();
        Object.SetSettings(settings);
        QDialog::accept();
    });
}

bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode)
{
    TAdd2DFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
