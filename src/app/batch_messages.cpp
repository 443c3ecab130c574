/*
 * Puts the input's name in front of messages by standing in for the current prompt and forwarding
 * to it. Contexts may nest, each restoring its predecessor, so they must end in reverse order of
 * creation.
 */
#include "app/batch_messages.h"

#include "graph3d/graph_3d_func_obj.h"

namespace curvex {

// Members are initialised in declaration order, so Inner is bound to the old prompt before
// SetPrompt installs this one. The other way round, Show would call itself without end.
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
