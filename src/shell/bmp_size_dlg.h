#pragma once

// The bitmap size dialog: width and height of a graph window's bitmap.

#include <QDialog>
#include <QSize>

namespace curvex {

class TSpinEdit;

inline constexpr int MinBitmapSide = 20;
inline constexpr int MaxBitmapSide = 2000;

class TBmpSizeDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4000;

    explicit TBmpSizeDlg(QWidget* parent = nullptr);

    void ShowSize(int width, int height);
    // The width and height as typed, each within 20..2000.
    QSize ChosenSize();

private:
    TSpinEdit* WidthEdit;
    TSpinEdit* HeightEdit;
};

// Shows width and height; true only for OK when at least one value changed,
// and then both are returned, each within 20..2000.
bool EditBitmapSize(int& width, int& height, QWidget* parent = nullptr);

} // namespace curvex
