#pragma once

// The rotation amount and zoom increments shared by the 3D windows.

#include "navigation/zoom_2d.h"

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace curvex {

class TSpinEdit;

// Edits copies of the settings; closing with OK checks the rotation amount
// and stays open, with a message and the focus on it, when it fails.
class THotKey3DDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4020;

    THotKey3DDlg(long double& rotationAmount, TZoomIncrements3D& increments, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* RotationEdit;
    // Index k - 1 holds the spin edit of increment k: SpinEdit1 .. SpinEdit4.
    std::array<TSpinEdit*, 4> IncrementEdits;
    QPushButton* OkButton;
    long double& RotationAmount;
    TZoomIncrements3D& Increments;
    // The text shown on opening; left as shown it keeps the exact amount.
    std::string ShownAmount;
};

// The rotation amount typed, or the message that refuses it.
bool CheckRotationAmount(const std::string& text, long double& value, std::string& message);

// Runs the dialog on rotationAmount and increments; true when closed with OK
// and stored.
bool ShowHotKey3DDlg(long double& rotationAmount, TZoomIncrements3D& increments, QWidget* parent = nullptr);

} // namespace curvex
