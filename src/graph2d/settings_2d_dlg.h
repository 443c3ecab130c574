#pragma once

// The settings dialog of a 2D Cartesian window: axes, background, tick marks,
// tick labels and the label font.

#include "graph2d/qt_settings_parts.h"
#include "graph2d/settings_2d.h"
#include "platform/font.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QScrollBar;

namespace curvex {

class TSettings2DDlg : public QDialog, public TCommonSettingsControls {
    Q_OBJECT

public:
    static constexpr int HelpContext = 1000;

    explicit TSettings2DDlg(QWidget* parent = nullptr);
    ~TSettings2DDlg() override;

    // Fills every control from settings and takes a private copy of labelFont.
    void LoadSettings(const TSettings2D& settings, const TFontSpec& labelFont);
    // Writes every control, the accepted increment and the dialog's font back;
    // only after a successful ValidateEntries.
    void StoreSettings(TSettings2D& settings, TFontSpec& labelFont) const;
    // Evaluates the increment; on failure shows the error, focuses the edit
    // and returns false.
    bool ValidateEntries() { return ValidateIncrement(); }

    // Closes only when ValidateEntries succeeds.
    void accept() override;

private:
    void LayOutAxisBox(QGroupBox* axisBox);
    void LayOutTickBox(QGroupBox* tickBox);

    QCheckBox* ShowAxisCheck;
    QCheckBox* ShowTicksCheck;
    QScrollBar* TickLengthBar;
};

// Shows settings and labelFont; on OK writes the edited values back into both
// and returns true. Cancel changes nothing.
bool EditSettings2D(TSettings2D& settings, TFontSpec& labelFont, QWidget* parent = nullptr);

} // namespace curvex
