#pragma once

// The view dialog of a polar window: the 2D view dialog with the centre also
// in polar coordinates, theta in degrees or radians.

#include "navigation/change_2d_view_dlg.h"

class QRadioButton;

namespace curvex {

// The unit the theta field shows and reads; for the whole run, not saved. False
// is degrees.
inline bool ThetaInRadians = false;

class TChangePolarViewDlg : public TChange2DViewDlg {
    Q_OBJECT

public:
    static constexpr int HelpContext = 2015;

    explicit TChangePolarViewDlg(QWidget* parent = nullptr);

    void LoadView(const TView2D& view);

protected:
    void UpdateFromPixels() override;
    QWidget* FieldOf(QWidget* widget) const override;
    bool CommitField(QWidget* field) override;

private:
    bool CommitRField();
    bool CommitThetaField();
    // Shows theta in the unit just chosen.
    void ChangeThetaUnit();
    // Moves the centre to (r, theta); an out-of-range centre shows why, and
    // Cancel puts restore back into edit.
    bool MoveToPolar(long double r, long double theta, QLineEdit* edit, long double restore);
    std::string ThetaText(long double theta) const;

    QLineEdit* REdit;
    QLineEdit* ThetaEdit;
    QRadioButton* DegreesButton;
    QRadioButton* RadiansButton;
    long double PolarR = 0;
    long double PolarTheta = 0; // radians
};

bool ShowChangePolarViewDlg(TView2D& view, QWidget* parent = nullptr);

} // namespace curvex
