#pragma once

// The status line settings dialog: the status forms of the window kinds, a
// box for each kind in the order given, two rows to a column, the buttons in
// the cell after the last box.

#include "window/status_line.h"
#include "window/window_settings.h"

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;

namespace curvex {

class TStatusLineDlg : public QDialog {
    Q_OBJECT

public:
    TStatusLineDlg(TWindowSettings& settings, const std::vector<TStatusFormSection>& sections,
                   QWidget* parent = nullptr);

    // Checks the button of each form's value; an out-of-range value checks
    // the button of the form's initial value. Runs again on every show.
    void LoadSettings();
    // Each form takes the value of its group's checked button; a group
    // without one keeps its value. Runs on OK.
    void StoreSettings();

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TFormButtons {
        QButtonGroup* Buttons;
        std::string Key;
        std::uint8_t Initial;
    };

    void AddRadioGroup(QGroupBox* box, const TStatusFormGroup& group);

    TWindowSettings& Settings;
    std::vector<TFormButtons> Groups;
};

// Shows the dialog modally; true when OK stored the settings.
bool RunStatusLineDialog(TWindowSettings& settings, const std::vector<TStatusFormSection>& sections,
                         QWidget* parent = nullptr);

} // namespace curvex
