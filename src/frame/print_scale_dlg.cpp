/*
 * Lets the user change the shared print scale percentage in a modal dialog. EditPrintScale runs
 * it: the constructor fills the spin box from PrintScalePercent, and the box is copied back when
 * the dialog ends with OK or Print. The return value tells the caller whether to go on and print.
 */
#include "frame/print_scale_dlg.h"

#include "frame/print_scale.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace curvex {

TPrintScaleDlg::TPrintScaleDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("PrintScaleDlg");
    setWindowTitle("Print Scale");

    ScaleBox = new QGroupBox("Stretch or Shrink Before Printing (Percentage)", this);
    ScaleBox->setObjectName("ScaleBox");
    EPercent = new TSpinEdit(ScaleBox);
    EPercent->setObjectName("EPercent");
    EPercent->setRange(MinPrintScalePercent, MaxPrintScalePercent);
    EPercent->SetMaxDigits(4);
    EPercent->setValue(PrintScalePercent);
    PercentLabel = new QLabel("%", ScaleBox);
    PercentLabel->setObjectName("PercentLabel");
    PercentLabel->setBuddy(EPercent);
    auto* row = new QHBoxLayout(ScaleBox);
    row->addStretch();
    row->addWidget(EPercent);
    row->addWidget(PercentLabel);
    row->addStretch();

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);
    // An ActionRole button neither accepts nor rejects the dialog by itself, so the click is
    // connected to done() with a result code that the caller can tell from OK.
    BPrint = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
    BPrint->setObjectName("BPrint");
    connect(BPrint, &QPushButton::clicked, this, [this] { done(PrintResult); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScaleBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool EditPrintScale(QWidget* parent)
{
    TPrintScaleDlg dialog(parent ? parent : QApplication::activeWindow());
    const int result = dialog.exec();
    // Cancel or Escape ends here, with the stored percentage untouched.
    if (result != QDialog::Accepted && result != TPrintScaleDlg::PrintResult)
        return false;
    // OK stores the new scale too but returns false; true is for Print alone.
    PrintScalePercent = dialog.EPercent->Value();
    return result == TPrintScaleDlg::PrintResult;
}

} // namespace curvex
