#pragma once

#include "graph2d/axis_list.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace curvex {

// "Standard Axis Lists": replaces the axis list by a list of fixed steps.
class TStdAxisListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 2005;
    explicit TStdAxisListDlg(QWidget* parent = nullptr);

    // The chosen list; meaningful after OK.
    TAxisList ChosenList() const;
    // With "Specified Intervals": the interval must be a plain number in 1..359.
    void accept() override;

private:
    bool RefuseInterval(const char* message);

    QRadioButton* NoneButton;
    QRadioButton* Every90Button;
    QRadioButton* Every45Button;
    QRadioButton* Every30Button;
    QRadioButton* IntervalsButton;
    QLineEdit* IntervalEdit;
    long double Interval = 15; // the last accepted interval
};

// Runs the dialog; on OK replaces list and returns true.
bool RunStdAxisListDlg(TAxisList& list, QWidget* parent);

} // namespace curvex
