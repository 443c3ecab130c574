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
    EUserFuncStr = MakeFuncEdit("EUserFuncStr", 250, object.Calc.FuncStr, this);
    EUserFuncStr->setMinimumWidth(420);
    ELoBoundStr = MakeFuncEdit("ELoBoundStr", 50, object.LoBoundStr, this);
    EHiBoundStr = MakeFuncEdit("EHiBoundStr", 50, object.HiBoundStr, this);
    EAsymFixUp = new QCheckBox("Vertical Asymptote Fix up.", this);
    EAsymFixUp->setObjectName("EAsymFixUp");
    EAsymFixUp->setChecked(object.AsymFixUp);
    const TCurvePenControls pen = MakeCurvePenControls(this, object.Color, object.LineWidth);
    EFuncColorSample = pen.Sample;
    ColorButton1 = pen.ColorButton;
    ELineWidth = pen.Width;
    LineWidthLabel = pen.WidthLabel;

    auto* definition = new QHBoxLayout;
    definition->addWidget(new QLabel("Y=f(x)=", this));
    definition->addWidget(EUserFuncStr);

    QGridLayout* bounds = MakeBoundsGrid("Lower Bound (Optional)", "Upper Bound (Optional)", "<= X <=", ELoBoundStr, EHiBoundStr, this);

    auto* fixUp = new QVBoxLayout;
    fixUp->addWidget(new QLabel("Attempt Positive to Negative", this));
    fixUp->addWidget(EAsymFixUp);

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
        EUserFuncStr->setFocus();
    else
        OKBtn->setFocus();
}

void TAdd2DFuncDlg::accept()
{
    GuardEvent([this] {
        const TFunc2DCheck check = CheckFunc2DFields(Object, Latin1(EUserFuncStr), Latin1(ELoBoundStr), Latin1(EHiBoundStr));
        if (!check.Ok) {
            ShowFieldError(check.Message, check.Focus, ELoBoundStr, EHiBoundStr, EUserFuncStr);
            return;
        }
        StoreCurveFields(Object, ELoBoundStr, EHiBoundStr, EFuncColorSample, ELineWidth);
        Object.NoLoBound = check.NoLoBound;
        Object.NoHiBound = check.NoHiBound;
        Object.LoBound = check.LoBound;
        Object.HiBound = check.HiBound;
        Object.AsymFixUp = EAsymFixUp->isChecked();
        QDialog::accept();
    });
}

bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode)
{
    TAdd2DFuncDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
