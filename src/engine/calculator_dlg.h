#pragma once

// The function calculator: type y = f(x, z), values for x and z, and read the
// value in decimal or scientific form.

#include "engine/func_calc.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace curvex {

class TCaculatorDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4050;

    explicit TCaculatorDlg(QWidget* parent = nullptr);
    ~TCaculatorDlg() override;

    // Compiles the definition with the dialog's own calculator, evaluates x
    // and z and runs it; the result field shows the value or a message, and
    // the focus goes to the field a failure names. Also run by both format
    // buttons, so that switching the format redisplays at once.
    void CalculateButtonClick();

    QGroupBox* DefinitionBox;
    QLabel* DefinitionLabel;
    QLineEdit* DefinitionEdit;
    QLabel* XLabel;
    QLabel* XCaption;
    QLineEdit* XEdit;
    QLabel* ZLabel;
    QLabel* ZCaption;
    QLineEdit* ZEdit;
    QGroupBox* ResultBox;
    QLabel* ResultLabel;
    QLineEdit* ResultEdit;
    QGroupBox* FormatBox;
    QRadioButton* DecimalButton;
    QRadioButton* ScientificButton;
    QPushButton* CalculateButton;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    TFuncCalc Calc;
};

// Shows the calculator modally over parent.
void ShowFunctionCalculator(QWidget* parent = nullptr);

} // namespace curvex
