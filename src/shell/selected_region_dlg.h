#pragma once

// The selected region dialog: the corners of the bitmap region typed in.

#include <QDialog>
#include <QPoint>

class QShowEvent;

namespace curvex {

class TSpinEdit;

class TSelectedRegionDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4045;

    // The X fields accept 0..bmpWidth - 1, the Y fields 0..bmpHeight - 1.
    TSelectedRegionDlg(int bmpWidth, int bmpHeight, QWidget* parent = nullptr);

    void SetCorners(QPoint topLeft, QPoint bottomRight);
    // The values as typed so far, each within its range.
    QPoint TopLeft();
    QPoint BottomRight();

    // Closes only when the bottom right corner lies at least 5 pixels right of
    // and below the top left one; otherwise shows why and stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSpinEdit* TopXEdit;
    TSpinEdit* TopYEdit;
    TSpinEdit* BottomXEdit;
    TSpinEdit* BottomYEdit;
};

// Shows the corners when hasRegion (else zeros). OK: hasRegion := true, the
// corners returned, true. Cancel: nothing changes, false.
bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight,
                QWidget* parent = nullptr);

} // namespace curvex
