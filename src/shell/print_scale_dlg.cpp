/*
 * Builds a modal dialog around one percentage field and hands the value back to the window
 * settings. It can end with OK, Cancel or Print, and EditPrintScale turns the result code into two
 * decisions: whether to store the percentage and whether to tell the caller to print.
 */
#include "shell/print_scale_dlg.h"

#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace curvex {

TPrintScaleDlg::TPrintScaleDlg(int percent, QWidget* parent) : QDialog(parent)
{
    setObjectName("PrintScaleDlg");
    setWindowTitle("Print Scale");
    CenterOnScreenWhenShown(this);

    ScaleBox = new QGroupBox("Stretch or Shrink Before Printing (Percentage)", this);
    ScaleBox->setObjectName("ScaleBox");
    PercentEdit = new TSpinEdit(ScaleBox);
    PercentEdit->setObjectName("EPercent");
    PercentEdit->setRange(MinPrintScalePercent, MaxPrintScalePercent);
    PercentEdit->SetMaxDigits(4);
    PercentEdit->setValue(percent);
    PercentLabel = new QLabel("%", ScaleBox);
    PercentLabel->setObjectName("PercentLabel");
    PercentLabel->setBuddy(PercentEdit);
    auto* row = new QHBoxLayout(ScaleBox);
    row->addStretch();
    row->addWidget(PercentEdit);
    row->addWidget(PercentLabel);
    row->addStretch();

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);
    // A button with ActionRole neither accepts nor rejects the dialog, so its click has to end
    // exec() itself, through done with a code that differs from Accepted and Rejected.
    PrintButton = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
    PrintButton->setObjectName("BPrint");
    connect(PrintButton, &QPushButton::clicked, this, [this] { done(PrintResult); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScaleBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TPrintScaleDlg::Percent() const { return PercentEdit->Value(); }

bool EditPrintScale(TWindowSettings& settings, QWidget* parent)
{
    TPrintScaleDlg dialog(settings.PrintScalePercent, parent ? parent : QApplication::activeWindow());
    const int result = dialog.exec();
    // Any other result, such as Cancel, leaves the settings untouched. After OK the percentage is
    // stored as well, but the function still returns false.
    if (result != QDialog::Accepted && result != TPrintScaleDlg::PrintResult)
        return false;
    settings.PrintScalePercent = dialog.Percent();
    return result == TPrintScaleDlg::PrintResult;
}

} // namespace curvex
