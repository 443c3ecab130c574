#pragma once

// The function calculator: type y = f(x, z), values for x and z, and read the
// value in decimal or scientific form.

#include "engine/func_calc.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace curvex {

class TCalculatorDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4050;

    explicit TCalculatorDlg(QWidget* parent = nullptr);
    ~TCalculatorDlg() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Compiles the definition with the dialog's own calculator, evaluates x
    // and z and runs it; the result field shows the value or a message, and
    // the focus goes to the field a failure names. Also run by both format
    // buttons, so that switching the format redisplays at once.
    void Calculate();

    TFuncCalc Calc;
    QLineEdit* DefinitionEdit;
    QLineEdit* XEdit;
    QLineEdit* ZEdit;
    QLineEdit* ResultEdit;
    QRadioButton* DecimalButton;
};

// Shows the calculator modally over parent.
void ShowFunctionCalculator(QWidget* parent = nullptr);

} // namespace curvex
