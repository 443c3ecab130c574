#pragma once

// Controls the 2D and polar settings dialogs share: size bars with their
// numbers, pen style buttons, colour samples, the increment check.

#include <QPixmap>

#include <initializer_list>
#include <string>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QWidget;

namespace curvex {

class TColorSample;

inline constexpr int MaxSettingsTextLen = 50;

QLabel* MakeNamedLabel(const char* name, const char* caption, QWidget* parent);
// A 1..10 bar that takes the focus.
QScrollBar* MakeSizeBar(const char* name, QWidget* parent);
// The number beside a scroll bar, following its position.
QLabel* MakeSizeLabel(const char* name, QScrollBar* bar, QWidget* parent);
// The widgets side by side, then a stretch.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets);
// A checkable button showing the pen style, added to group with the style as id.
QToolButton* AddStyleButton(QButtonGroup* group, int style, const char* name, const char* hint, QWidget* parent);
// Runs the shared colour dialog on the sample's colour.
void ChooseSampleColor(TColorSample* sample);

std::string ToStd(const QString& text);

// Evaluates the edit's text as a constant. On an error shows name + ": " +
// the error text, on a value that positive (> 0) or else >= 0 refuses shows
// rangeMessage; both focus the edit and return false.
bool EvalSettingsValue(QLineEdit* edit, const char* name, bool positive, const char* rangeMessage,
                       long double& value);

} // namespace curvex
