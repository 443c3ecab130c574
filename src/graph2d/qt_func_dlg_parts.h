#pragma once

// Controls the add/modify dialogs of the 2D and polar curves share.

#include "platform/color.h"

#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace curvex {

class TColorSample;

QLineEdit* MakeFuncEdit(const char* name, int maxLength, const std::string& text, QWidget* parent);
QLabel* MakeCenteredLabel(const char* text, QWidget* parent);
std::string Latin1(const QLineEdit* edit);

// The colour sample with its "Color" button (the main window's colour
// dialog), and the line width bar with the number that follows it.
struct TCurvePenControls {
    TColorSample* Sample;
    QPushButton* ColorButton;
    QScrollBar* Width;
    QLabel* WidthLabel;
    QGridLayout* Layout;
};
TCurvePenControls MakeCurvePenControls(QWidget* dialog, TColor color, int width);

} // namespace curvex
