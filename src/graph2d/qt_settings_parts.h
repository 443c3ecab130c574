#pragma once

// Controls the 2D and polar settings dialogs share: size bars with their
// numbers, pen style buttons, colour samples, the increment check.

#include "platform/color_sample_widget.h"
#include "platform/font.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

class QButtonGroup;
class QDialog;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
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

// Evaluates the edit's text as a constant. On an error shows name + ": " +
// the error text, on a value that positive (> 0) or else >= 0 refuses shows
// rangeMessage; both focus the edit and return false.
bool EvalSettingsValue(QLineEdit* edit, const char* name, bool positive, const char* rangeMessage, long double& value);

// Runs a settings dialog on settings and labelFont; on OK writes both back.
template <class Dialog, class Settings>
bool RunSettingsDialog(Settings& settings, TFontSpec& labelFont, QWidget* parent)
{
    Dialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.LoadSettings(settings, labelFont);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings(settings, labelFont);
    return true;
}

// The controls the 2D and polar settings dialogs both have, built alike; each
// dialog lays them out in its own group boxes.
class TCommonSettingsControls {
public:
    // The dialog's copy of the label font, which the font button edits.
    const TFontSpec& DialogFont() const { return LabelFontCopy; }

protected:
    // The boxes BuildCommonControls makes in the dialog itself.
    struct TCommonBoxes {
        QGroupBox* Labels;
        QGroupBox* Background;
    };
    // Makes the axis pen controls in axisBox, the tick colour and increment
    // in tickBox, the label and background boxes in dialog, and connects the
    // colour and font buttons.
    TCommonBoxes BuildCommonControls(QDialog* dialog, QGroupBox* axisBox, QGroupBox* tickBox);

    // The fields both records have, and the dialog's copy of the label font.
    template <class Settings> void LoadCommon(const Settings& settings, const TFontSpec& labelFont)
    {
        AxisColorSample->SetColor(settings.AxisColor);
        AxisWidthBar->setValue(settings.AxisWidth);
        // A style outside 0..4 presses no button and is stored as solid.
        if (QAbstractButton* style = AxisStyleGroup->button(settings.AxisStyle))
            style->setChecked(true);
        BackColorSample->SetColor(settings.BackColor);
        TickColorSample->SetColor(settings.TickColor);
        IncrementsEdit->setText(QString::fromLatin1(settings.TickIncrStr.c_str()));
        TickIncr = settings.TickIncr;
        ShowLabelsCheck->setChecked(settings.ShowLabels);
        DecimalsEdit->setValue(settings.LabelDecimals);
        LabelFontCopy = labelFont;
    }
    template <class Settings> void StoreCommon(Settings& settings, TFontSpec& labelFont) const
    {
        settings.AxisColor = AxisColorSample->Color();
        settings.AxisWidth = AxisWidthBar->value();
        settings.AxisStyle = static_cast<std::uint8_t>(std::max(AxisStyleGroup->checkedId(), 0));
        settings.BackColor = BackColorSample->Color();
        settings.TickColor = TickColorSample->Color();
        settings.TickIncrStr = Latin1(IncrementsEdit).substr(0, MaxSettingsTextLen);
        settings.TickIncr = TickIncr;
        settings.ShowLabels = ShowLabelsCheck->isChecked();
        settings.LabelDecimals = DecimalsEdit->Value();
        labelFont = LabelFontCopy;
    }
    // Evaluates the increment into TickIncr, or shows why not and focuses it.
    bool ValidateIncrement();

    // The five pen style buttons of one group, named prefix + "SolidPen" ...
    static QButtonGroup* MakeStyleButtons(QWidget* parent, const char* prefix, QToolButton* (&buttons)[5]);
    // The increment edit beside its caption.
    QHBoxLayout* IncrementRow() const;
    // The tick colour button beside its sample.
    QHBoxLayout* TickColorRow() const;
    // The axis colour, width and style rows, then a stretch.
    void AddAxisPenRows(QVBoxLayout* column) const;

private:
    QPushButton* AxisColorButton;
    TColorSample* AxisColorSample;
    QLabel* AxisWidthCaption;
    QScrollBar* AxisWidthBar;
    QLabel* AxisWidthLabel;
    QLabel* AxisStyleCaption;
    QToolButton* AxisStyleButtons[5]; // solid, dash, dot, dash dot, dash dot dot
    QButtonGroup* AxisStyleGroup;     // ids are the pen styles 0..4

    QPushButton* TickColorButton;
    TColorSample* TickColorSample;
    QLabel* IncrementsCaption;
    QLineEdit* IncrementsEdit;

    QCheckBox* ShowLabelsCheck;
    TSpinEdit* DecimalsEdit;
    TColorSample* BackColorSample;

    long double TickIncr = 1.0L;
    TFontSpec LabelFontCopy = CreateSystemFont();
};

} // namespace curvex
