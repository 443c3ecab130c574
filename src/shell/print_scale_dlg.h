#pragma once

// The print scale dialog: the percentage the page is stretched or shrunk by.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace curvex {

class TSpinEdit;
struct TWindowSettings;

class TPrintScaleDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4035;
    // The result of exec() when the dialog was closed with PrintButton.
    static constexpr int PrintResult = 2;

    // Shows percent.
    explicit TPrintScaleDlg(int percent, QWidget* parent = nullptr);

    // The percentage shown, within the limits.
    int Percent() const;

private:
    QGroupBox* ScaleBox;
    TSpinEdit* PercentEdit;
    QLabel* PercentLabel;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* PrintButton;
};

// Shows the settings' print scale; OK and Print store the value. True only
// for Print.
bool EditPrintScale(TWindowSettings& settings, QWidget* parent = nullptr);

} // namespace curvex
