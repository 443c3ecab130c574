#pragma once

// The bitmap size dialog: width and height of a graph window's bitmap.

#include <QDialog>

class QLabel;
class QPushButton;

namespace curvex {

class TSpinEdit;

inline constexpr int MinBitmapSide = 20;
inline constexpr int MaxBitmapSide = 2000;

class TBmpSizeDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4000;

    explicit TBmpSizeDlg(QWidget* parent = nullptr);

    QLabel* RangeLabel;
    QLabel* WidthLabel;
    TSpinEdit* WidthEdit;
    QLabel* HeightLabel;
    TSpinEdit* HeightEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

// Shows height and width; true only for OK when at least one value changed,
// and then both are returned, each within 20..2000.
bool EditBitmapSize(int& height, int& width, QWidget* parent = nullptr);

} // namespace curvex
