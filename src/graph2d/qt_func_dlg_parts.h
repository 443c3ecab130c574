#pragma once

// Controls the add/modify dialogs of the 2D and polar curves share.

#include "graph2d/func_2d_obj.h"
#include "platform/color_sample_widget.h"
#include "platform/qt_dialog_util.h"

#include <QLineEdit>
#include <QScrollBar>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace curvex {

class TColorSample;

// The colour sample with its "Color" button (the main window's colour
// dialog), and the line width bar with the number that follows it.
struct TCurvePenControls {
    TColorSample* Sample;
    QScrollBar* Width;
    QGridLayout* Layout;
};
TCurvePenControls MakeCurvePenControls(QWidget* dialog, TColor color, int width);

// The bound edits under their captions, with the range text between them.
QGridLayout* MakeBoundsGrid(const char* loCaption, const char* hiCaption, const char* between, QLineEdit* lo,
                            QLineEdit* hi, QWidget* dialog);

// The edit a curve check names.
QLineEdit* FieldOf(TFuncField field, QLineEdit* lo, QLineEdit* hi, QLineEdit* definition);

// The fields both curve objects have: bound texts (cut to 50), colour, width.
template <class Settings> void StoreCurveFields(Settings& object, const QLineEdit* lo, const QLineEdit* hi,
                                                const TColorSample* sample, const QScrollBar* width)
{
    object.LoBoundStr = Latin1(lo).substr(0, 50);
    object.HiBoundStr = Latin1(hi).substr(0, 50);
    object.Color = sample->Color();
    object.LineWidth = width->value();
}

} // namespace curvex
