#include "app/batch_messages.h"

#include "engine/compiler.h"
#include "graph3d/graph_3d_func_obj.h"

#include <QTextStream>

namespace curvex {

QString PrintableArgument(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 32 || (code >= 127 && code <= 159))
            result += "\\x" + QString::number(code, 16).toUpper().rightJustified(2, '0');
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

TMessageContext::TMessageContext(std::string context)
    : Context(std::move(context)), Inner(Prompt()), Previous(SetPrompt(this))
{
}

TMessageContext::~TMessageContext() { SetPrompt(Previous); }

TMsgResult TMessageContext::Show(TMsgKind kind, const std::string& text, unsigned buttons)
{
    if (Context.empty() || text == StoreFullText)
        return Inner.Show(kind, text, buttons);
    return Inner.Show(kind, Context + ": " + text, buttons);
}

std::string FileContext(const QString& path) { return PrintableArgument(path).toLocal8Bit().toStdString(); }

QString DefinitionName(const char* what, qsizetype index, qsizetype count)
{
    return count > 1 ? QString("%1 %2").arg(what).arg(index + 1) : QString("a ") + what;
}

std::string DefinitionContext(const char* what, qsizetype index, qsizetype count, const QString& text)
{
    if (count <= 1)
        return {};
    return (DefinitionName(what, index, count) + " \"" + PrintableArgument(text) + '"').toLocal8Bit().toStdString();
}

} // namespace curvex
