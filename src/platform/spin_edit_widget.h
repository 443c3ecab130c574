#pragma once

// A whole-number spin box with the rules of the program's spin edits: at most
// MaxDigits characters may be typed (digits and a sign), a text that is not a
// whole number reads as the minimum, and any other text reads clamped to the
// range.

#include <QSpinBox>

namespace curvex {

class TSpinEdit : public QSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // 0 means no limit.
    void SetMaxDigits(int digits);
    int MaxDigits() const { return Digits; }

    // The value of the text as typed so far, also while it is being edited.
    int Value();

    // The value a text reads as.
    int ReadText(const QString& text) const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;

private:
    int Digits = 0;
};

} // namespace curvex
