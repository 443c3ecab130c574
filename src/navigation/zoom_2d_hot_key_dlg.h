#pragma once

// The zoom increments of the 2D Cartesian and polar windows, one per band.

#include "navigation/zoom_2d.h"

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace curvex {

// Edits a copy of the increments; closing with OK checks the six fields in
// order and stays open, with a message and the focus on the field, at the
// first that fails. Only a passed OK writes all six back.
class TZoom2DHotKeyDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4015;

    explicit TZoom2DHotKeyDlg(TZoomIncrements2D& increments, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Index k - 1 holds the edit of increment k: Edit1 .. Edit6.
    std::array<QLineEdit*, 6> IncrementEdits;
    QPushButton* OkButton;
    TZoomIncrements2D& Increments;
    // The texts shown on opening; a field left as shown keeps its exact value.
    std::array<std::string, 6> ShownTexts;
};

// Runs the dialog on increments; true when closed with OK and stored.
bool ShowZoom2DHotKeyDlg(TZoomIncrements2D& increments, QWidget* parent = nullptr);

} // namespace curvex
