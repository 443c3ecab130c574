/*
 * Escapes arguments for display in messages and refuses over-long expressions with a line on
 * standard error; the two functions are independent and keep no state.
 */
#include "app/batch_text.h"

#include "engine/compiler.h"

#include <QTextStream>

namespace curvex {

QString PrintableArgument(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        // A tab becomes \x09; a low surrogate U+DCE9 with no high one before it becomes \xE9,
        // while real pairs pass unchanged.
        const char16_t code = c.unicode();
        if (code < 32 || (code >= 127 && code <= 159))
            result += "\\x" + QString::number(code, 16).toUpper().rightJustified(2, '0');
        else if (code >= 0xDC80 && code <= 0xDCFF && !(result.size() > 0 && result.back().isHighSurrogate()))
            result += "\\x" + QString::number(code - 0xDC00, 16).toUpper();
        else
            result += c;
    }
    return result;
}

bool CheckLength(const QString& text, const QString& what)
{
    if (text.size() <= MaxExprLen)
        return true;
    QTextStream(stderr) << "curvex-batch: " << what << " is longer than " << MaxExprLen << " characters\n";
    return false;
}

} // namespace curvex
