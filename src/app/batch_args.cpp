#include "app/batch_args.h"

#include "app/batch_messages.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>

namespace curvex {
namespace {

// "-h, --help" or "--x=TEXT": the spelling of the usage lines.
QString OptionSpelling(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 && option.valueName().isEmpty() ? "-" : "--") + name;
    QString text = names.join(", ");
    if (!option.valueName().isEmpty())
        text += '=' + option.valueName();
    return text;
}

void PrintHelp(const QList<QCommandLineOption>& options, const TBatchUsage& usage)
{
    QTextStream out(stdout);
    out << BatchUsageLine(usage) << '\n' << usage.Summary << "\n\nOptions:\n";
    int width = 0;
    for (const auto& option : options)
        width = std::max(width, static_cast<int>(OptionSpelling(option).size()));
    for (const auto& option : options)
        out << "  " << OptionSpelling(option).leftJustified(width + 2) << option.description() << '\n';
}

QString RepeatedOption(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                       const QList<QCommandLineOption>& repeatable)
{
    const auto isRepeatable = [&](const QCommandLineOption& option) {
        return std::any_of(repeatable.begin(), repeatable.end(),
                           [&](const QCommandLineOption& other) { return other.names() == option.names(); });
    };
    for (const auto& option : options) {
        if (isRepeatable(option))
            continue;
        qsizetype count = 0;
        for (const QString& given : parser.optionNames())
            count += option.names().contains(given);
        if (count > 1)
            return OptionSpelling(option).section('=', 0, 0);
    }
    return {};
}

} // namespace

int ReportUsageError(const TBatchUsage& usage, const QString& message)
{
    QTextStream err(stderr);
    err << "curvex-batch " << usage.Command << ": " << message << '\n'
        << BatchUsageLine(usage) << '\n'
        << "Run 'curvex-batch " << usage.Command << " --help' for its options.\n";
    return BatchUsageError;
}

int ReportBadValue(const TBatchUsage& usage, const QCommandLineOption& option, const QString& value,
                   const QString& form)
{
    return ReportUsageError(usage, "Invalid value '" + PrintableArgument(value) + "' for --" +
                                       option.names().constFirst() + " (use " + form + ")");
}

QString BatchUsageLine(const TBatchUsage& usage)
{
    return "Usage: curvex-batch " + usage.Command + ' ' + usage.Synopsis;
}

int ParseBatchArguments(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const TBatchUsage& usage,
                        const QStringList& arguments, const QList<QCommandLineOption>& repeatable)
{
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    QList<QCommandLineOption> all = options;
    all << help;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        if (usage.Synopsis.contains("[--]") && parser.unknownOptionNames().size() > 0)
            message += " (put -- before an argument that starts with '-')";
        return ReportUsageError(usage, message);
    }
    if (parser.isSet(help)) {
        PrintHelp(all, usage);
        return 0;
    }
    if (const QString repeated = RepeatedOption(parser, all, repeatable); !repeated.isEmpty())
        return ReportUsageError(usage, "option " + repeated + " given more than once");
    const auto count = parser.positionalArguments().size();
    if (count < usage.MinArguments || (usage.MaxArguments >= 0 && count > usage.MaxArguments))
        return ReportUsageError(usage, QString("wrong number of arguments (%1 given)").arg(count));
    return -1;
}

} // namespace curvex
