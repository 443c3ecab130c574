#pragma once

// The status line settings dialog: the five forms of the status line.

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QGroupBox;

namespace curvex {

class TStatusLineDlg : public QDialog {
    Q_OBJECT

public:
    explicit TStatusLineDlg(QWidget* parent = nullptr);

    // Checks the button of each setting's value; an out-of-range value checks
    // the button of the setting's initial value. Runs again on every show.
    void LoadSettings();
    // Each setting takes the value of its group's checked button; a group
    // without one keeps its value. Runs on OK.
    void StoreSettings();

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TSettingGroup {
        QButtonGroup* Buttons;
        std::uint8_t* Setting;
        std::uint8_t Initial;
    };

    QButtonGroup* AddRadioGroup(QGroupBox* box, std::initializer_list<std::pair<const char*, const char*>> buttons);

    TSettingGroup Groups[5];
};

// Shows the dialog modally; true when OK stored the settings.
bool RunStatusLineDialog(QWidget* parent = nullptr);

} // namespace curvex
