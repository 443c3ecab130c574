#pragma once

// The settings dialog of a 3D Cartesian window: background and axis colours,
// which axis lines and automatic labels show, their signs and font.

#include "graph3d/settings_3d.h"
#include "platform/font.h"

#include <QDialog>

#include <array>

class QCheckBox;

namespace curvex {

class TColorSample;

class TSettings3DDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 3000;

    explicit TSettings3DDlg(QWidget* parent = nullptr);

    // Fills every control from settings and takes a private copy of labelFont.
    void LoadSettings(const TSettings3D& settings, const TFontSpec& labelFont);
    // Writes every control and the dialog's font back.
    void StoreSettings(TSettings3D& settings, TFontSpec& labelFont) const;
    const TFontSpec& DialogFont() const { return LabelFontCopy; }

private:
    // The check boxes with the flags they carry, in the record's order.
    std::array<std::pair<QCheckBox*, bool TSettings3D::*>, 11> Flags() const;
    void ChooseSampleColor(TColorSample* sample);

    TColorSample* BackColorSample;
    QCheckBox* ShowXAxisCheck;
    QCheckBox* ShowYAxisCheck;
    QCheckBox* ShowZAxisCheck;
    TColorSample* AxisColorSample;
    QCheckBox* LabelPlusXCheck;
    QCheckBox* LabelMinusXCheck;
    QCheckBox* LabelPlusYCheck;
    QCheckBox* LabelMinusYCheck;
    QCheckBox* LabelPlusZCheck;
    QCheckBox* LabelMinusZCheck;
    QCheckBox* ShowPlusSignsCheck;
    QCheckBox* ShowMinusSignsCheck;
    TFontSpec LabelFontCopy = CreateSystemFont();
};

// Shows settings and labelFont; on OK writes the edited values back into both
// and returns true. Cancel changes nothing.
bool EditSettings3D(TSettings3D& settings, TFontSpec& labelFont, QWidget* parent = nullptr);

} // namespace curvex
