/*
 * Checks typed text in validate and turns it into a number through ReadText, which fixup and
 * valueFromText share, so correction and reading agree.
 */
#include "platform/spin_edit_widget.h"

#include <QLineEdit>

#include <algorithm>

namespace curvex {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(true);
}

void TSpinEdit::SetMaxDigits(int digits)
{
    Digits = std::max(digits, 0);
    // 32767 is QLineEdit's own default limit.
    lineEdit()->setMaxLength(Digits > 0 ? Digits : 32767);
}

int TSpinEdit::Value()
{
    interpretText();
    return value();
}

int TSpinEdit::ReadText(const QString& text) const
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // A number too large for int also fails here and reads as the minimum, not the maximum.
    if (!ok)
        return minimum();
    return std::clamp(number, minimum(), maximum());
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    if (Digits > 0 && input.size() > Digits)
        return QValidator::Invalid;
    for (const QChar c : input)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return QValidator::Invalid;
    bool ok = false;
    const int number = input.toInt(&ok);
    // Out of range is only Intermediate, so typing can go on: with a range of 10 to 50, "1" must
    // be allowed on the way to "12".
    return ok && number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const { input = textFromValue(ReadText(input)); }

int TSpinEdit::valueFromText(const QString& text) const { return ReadText(text); }

} // namespace curvex
