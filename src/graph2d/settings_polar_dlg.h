#pragma once

// The settings dialog of a polar window: the axis list, axes, tick marks
// (dashes or circles), tick labels, the graph radius and the background.

#include "graph2d/axis_list.h"
#include "graph2d/qt_settings_parts.h"
#include "graph2d/settings_polar.h"
#include "platform/font.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace curvex {

class TSettingsPolarDlg : public QDialog, public TCommonSettingsControls {
    Q_OBJECT

public:
    static constexpr int HelpContext = 2000;

    explicit TSettingsPolarDlg(QWidget* parent = nullptr);
    ~TSettingsPolarDlg() override;

    // Fills every control from settings and takes private copies of the
    // values not shown as numbers, the axis list and labelFont.
    void LoadSettings(const TSettingsPolar& settings, const TFontSpec& labelFont);
    // Writes every control and the dialog's copies back; only after a
    // successful ValidateEntries.
    void StoreSettings(TSettingsPolar& settings, TFontSpec& labelFont);
    // The increment, then the radius; on failure shows the error, focuses
    // the edit and returns false.
    bool ValidateEntries();
    // Parses the axis list field into the working list (when it loses the focus); false
    // when a line is no number and the list was not reset.
    bool ParseAxisList();
    const TAxisList& WorkingList() const { return Working; }

    // Closes only when the axis list parses and ValidateEntries succeeds.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildAxisBox(QGroupBox* axisBox);
    void BuildTickBox(QGroupBox* tickBox);
    QGroupBox* BuildRadiusBox();
    // Runs the standard lists dialog on the working list.
    void ChooseStandardList();
    void ShowWorkingList();
    // Keeps the bar's position for the type that was current, then shows the checked type's.
    void TickTypeChanged();
    int CheckedTickType() const;

    QPlainTextEdit* AxisListEdit;
    QRadioButton* DashesButton;
    QRadioButton* CirclesButton;
    QRadioButton* NoTicksButton;
    QLabel* SizeTypeLabel;
    QScrollBar* TickSizeBar;
    QButtonGroup* CircleStyleGroup;
    QCheckBox* RestrictRadiusCheck;
    QLineEdit* RadiusEdit;

    long double RestrictAmt = 5.0L;
    int SizeSlots[2] = {5, 1}; // dash length, circle width
    int CurrentTickType = 0;
    TAxisList Working;
    TAxisList Starting;
    // The list the memo was last written from: its untouched lines read back exactly.
    TAxisList Shown;
    bool InAxisListParse = false;
};

// Shows settings and labelFont; on OK writes the edited values back into both
// and returns true. Cancel changes nothing.
bool EditSettingsPolar(TSettingsPolar& settings, TFontSpec& labelFont, QWidget* parent = nullptr);

} // namespace curvex
