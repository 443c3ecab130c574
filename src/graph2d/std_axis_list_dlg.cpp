/*
 * Lets the user pick a preset list of axis angles or an even step in degrees, and hands the caller
 * the resulting list. RunStdAxisListDlg shows the dialog modally. OK goes through accept, which
 * parses and range-checks the step text and stores it in Interval; only after that does ChosenList
 * build the list from the checked button and the stored number. A refused step keeps the dialog
 * open, and cancelling leaves the caller's list untouched.
 */
#include "graph2d/std_axis_list_dlg.h"

#include "engine/number_text.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace curvex {

TStdAxisListDlg::TStdAxisListDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("StdAxisListDlg");
    setWindowTitle("Standard Axis Lists");
    auto* quickBox = Named(new QGroupBox("Quick Lists (Degrees)", this), "QuickBox");
    NoneButton = Named(new QRadioButton("None", quickBox), "ERadioNone");
    Every90Button = Named(new QRadioButton("0, 90, 180, 270", quickBox), "ERadio90");
    Every45Button = Named(new QRadioButton("0, 45, 90, 135, 180, 225, 270, 315", quickBox), "ERadio45");
    Every30Button = Named(new QRadioButton("0,30,60,90,120,150,180,210,240,270,300,330", quickBox), "ERadio30");
    IntervalsButton = Named(new QRadioButton("Specified Intervals", quickBox), "ERadioIntervals");
    Every45Button->setChecked(true);
    auto* quick = new QVBoxLayout(quickBox);
    for (QRadioButton* button : {NoneButton, Every90Button, Every45Button, Every30Button, IntervalsButton})
        quick->addWidget(button);

    auto* intervalBox = Named(new QGroupBox("Interval  Amount (Degrees)", this), "IntervalBox");
    IntervalEdit = Named(new QLineEdit("15", intervalBox), "EIntervalAmt");
    IntervalEdit->setMaxLength(50);
    (new QVBoxLayout(intervalBox))->addWidget(IntervalEdit);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(quickBox);
    layout->addWidget(intervalBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TAxisList TStdAxisListDlg::ChosenList() const
{
    // Intervals is what remains when none of the other four buttons is checked. Interval is passed
    // along for each kind.
    const TStdAxisList kind = NoneButton->isChecked()      ? TStdAxisList::None
                              : Every90Button->isChecked() ? TStdAxisList::Every90
                              : Every30Button->isChecked() ? TStdAxisList::Every30
                              : Every45Button->isChecked() ? TStdAxisList::Every45
                                                           : TStdAxisList::Intervals;
    return StandardAxisList(kind, Interval);
}

// Cancel in the message box puts back the last accepted interval (15 until one has been accepted),
// while OK leaves the typed text for correction.
bool TStdAxisListDlg::RefuseInterval(const char* message)
{
    if (Prompt().Show(TMsgKind::Error, message, mbOK | mbCancel) == TMsgResult::Cancel)
        IntervalEdit->setText(QString::fromLatin1(FormatDegrees(Interval).c_str()));
    IntervalEdit->setFocus();
    return false;
}

void TStdAxisListDlg::accept()
{
    GuardEvent([this] {
        // The text is read only for this choice, so an unreadable interval does not block a
        // preset.
        if (IntervalsButton->isChecked()) {
            long double value = 0;
            if (!ParsePlainNumber(Latin1(IntervalEdit), value)) {
                RefuseInterval("Invalid Numeric Format in Interval Amount");
                // This leaves only the lambda and so skips QDialog::accept at its end, which is
                // what keeps the dialog open.
                return;
            }
            if (value < 1 || value > 359) {
                RefuseInterval("The Interval Amount Must be >= 1 and <= 359");
                return;
            }
            // Stored only after both checks, because RefuseInterval restores this number and
            // ChosenList uses it.
            Interval = value;
        }
        QDialog::accept();
    });
}

bool RunStdAxisListDlg(TAxisList& list, QWidget* parent)
{
    TStdAxisListDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    list = dialog.ChosenList();
    return true;
}

} // namespace curvex
