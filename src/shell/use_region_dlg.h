#pragma once

// The area query of bitmap export and the clipboard: the selected region or
// the whole bitmap.

#include <QDialog>

class QRadioButton;
class QShowEvent;

namespace curvex {

class TUseRegionDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4040;

    // The caller sets the caption.
    explicit TUseRegionDlg(QWidget* parent = nullptr);

    // True while "Selected Rectangle" is checked.
    bool SelectedChosen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* SelectedButton;
};

// Asks under "Area to Paste to Clipboard" (forClipboard) or "Area to Save to
// File". OK: useSelected := "Selected Rectangle" checked, true. Cancel: false,
// useSelected unchanged.
bool UseRegionQuery(bool forClipboard, bool& useSelected, QWidget* parent = nullptr);

} // namespace curvex
