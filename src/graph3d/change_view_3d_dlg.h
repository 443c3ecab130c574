#pragma once

// The rotation angles and the zoom of a 3D window's view.

#include "graph3d/view_3d.h"

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;

namespace curvex {

class TSpinEdit;

// Works on private copies of the angles; OK evaluates the three angle texts
// in the order X, Y, Z and stays open, with the message and the focus on the
// field, at the first that does not evaluate.
class TChangeView3DDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 3015;

    explicit TChangeView3DDlg(const TView3D& view, QWidget* parent = nullptr);

    // The view after OK: each angle normalised, the zoom as set.
    TView3D Result() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // X, Y, Z (objectNames ERotateX, ERotateY, ERotateZ).
    std::array<QLineEdit*, 3> AngleEdits;
    TSpinEdit* ZoomEdit;
    std::array<long double, 3> Angles;
    // The texts shown on opening; one left as shown keeps its exact angle.
    std::array<std::string, 3> ShownTexts;
};

// Runs the dialog on view; true when closed with OK and written back.
bool ShowChangeView3DDlg(TView3D& view, QWidget* parent = nullptr);

} // namespace curvex
