#pragma once

// The edit label text dialog: the text of a text label.

#include <QDialog>

#include <string>

class QLineEdit;
class QShowEvent;

namespace curvex {

class TEditTextDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4025;
    static constexpr int EditMaxLength = 250;

    explicit TEditTextDlg(QWidget* parent = nullptr);

    // Shows text (Latin-1), cut to EditMaxLength characters.
    void ShowText(const std::string& text);
    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* TextEdit;
};

// Shows text (Latin-1, at most EditMaxLength characters of it). True only for
// OK when the user changed the shown text and the result, cut to maxLength
// characters, differs from text; it is then returned in text.
bool EditLabelText(std::string& text, int maxLength, QWidget* parent = nullptr);

} // namespace curvex
