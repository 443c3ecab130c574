/*
 * Turns the words of a batch command into a filled parser or an exit status, and carries arguments
 * between raw bytes and QString without loss. ParseBatchArguments looks for options that lack '=',
 * lets Qt parse, answers --help, then checks for repeated options and the number of positional
 * arguments. The first check that fails ends the run through ReportUsageError, so one message is
 * printed and its return value is the exit status. DecodeArgument and ArgumentBytes are inverses
 * and must change together.
 */
#include "app/batch_args.h"

#include "app/batch_text.h"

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
    // The first pass finds the longest spelling, so that the second can pad each one to that width
    // plus two and the descriptions line up.
    int width = 0;
    for (const auto& option : options)
        width = std::max(width, static_cast<int>(OptionSpelling(option).size()));
    for (const auto& option : options)
        out << "  " << OptionSpelling(option).leftJustified(width + 2) << option.description() << '\n';
    if (!usage.Examples.isEmpty())
        out << "\nExamples:\n";
    for (const QString& example : usage.Examples)
        out << "  curvex-batch " << usage.Command << ' ' << example << '\n';
}

// Returns the first option of options, in list order, that was given more than once, or an empty
// string. The parser's optionNames() holds one entry per occurrence, so "--size=1x1 --size=2x2"
// counts 2 and gives "--size"; different names of one option add to the same count.
QString RepeatedOption(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                       const QList<QCommandLineOption>& repeatable)
{
    // QCommandLineOption has no equality operator, so copies of an option are matched by their
    // lists of names.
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

// The option of options that a word before "--" names without '=' and its
// value ("--size", "-size"): a value must follow '=', so that the next word
// is never taken for it. An empty value ("--x=") is the option's own to judge.
const QCommandLineOption* OptionWithoutValue(const QList<QCommandLineOption>& options, const QStringList& arguments)
{
    // Word 0 is the program name, and the words after "--" are positional even when they start
    // with '-'.
    for (qsizetype k = 1; k < arguments.size() && arguments[k] != "--"; ++k) {
        const QString& word = arguments[k];
        if (!word.startsWith('-'))
            continue;
        const QString name = word.mid(word.startsWith("--") ? 2 : 1);
        if (name.contains('='))
            continue;
        // The pointer returned goes into options, so the caller's list must outlive it.
        for (const auto& option : options)
            if (!option.valueName().isEmpty() && option.names().contains(name))
                return &option;
    }
    return nullptr;
}

// The length of the well-formed UTF-8 sequence at text (1 to 4), or 0.
int Utf8SequenceLength(const unsigned char* text)
{
    // Leads 0x80 to 0xC1 and 0xF5 upwards begin no well-formed sequence: they are continuation
    // bytes, overlong forms or values that are too large.
    const unsigned char lead = text[0];
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    // The terminating zero is no continuation byte, so a sequence cut short by the end of the
    // string returns here and nothing past the terminator is read. The checks below rely on this
    // when they look at text[1].
    for (int k = 1; k < length; ++k)
        if ((text[k] & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && text[1] < 0xA0) || (lead == 0xED && text[1] >= 0xA0) || (lead == 0xF0 && text[1] < 0x90) ||
        (lead == 0xF4 && text[1] >= 0x90))
        return 0;
    return length;
}

} // namespace

QString DecodeArgument(const char* bytes)
{
    QString result;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    while (*text) {
        if (const int length = Utf8SequenceLength(text)) {
            result += QString::fromUtf8(reinterpret_cast<const char*>(text), length);
            text += length;
        } else {
            // Only bytes from 0x80 up get here, as ASCII is a sequence of length 1. A lone 0xE9
            // becomes U+DCE9, and just that one byte is consumed, so the next one is tried as a
            // new lead.
            result += QChar(static_cast<char16_t>(0xDC00 + *text++));
        }
    }
    return result;
}

std::string ArgumentBytes(const QString& argument)
{
    std::string bytes;
    for (qsizetype k = 0; k < argument.size(); ++k) {
        const char16_t code = argument[k].unicode();
        // A real character's low half may lie in the range used for kept bytes: U+10080 is D800
        // DC80. Recognising the pair at its high half and skipping both units keeps DC80 from
        // being written as byte 0x80.
        const bool pair = QChar::isHighSurrogate(code) && k + 1 < argument.size() && argument[k + 1].isLowSurrogate();
        if (code >= 0xDC80 && code <= 0xDCFF && !pair) {
            bytes += static_cast<char>(code - 0xDC00);
        } else {
            bytes += argument.mid(k, pair ? 2 : 1).toUtf8().toStdString();
            k += pair;
        }
    }
    return bytes;
}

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
    // Being part of all, help is accepted by the parser and listed by PrintHelp like the command's
    // own options.
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    QList<QCommandLineOption> all = options;
    all << help;
    // Makes "-size=600x400" mean the option size instead of a cluster of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    // This has to come before parse(), which would take the next word as the value and accept
    // "--size 600x400".
    if (const QCommandLineOption* option = OptionWithoutValue(all, arguments))
        return ReportUsageError(usage, "Missing value after '--" + option->names().constFirst() + "' (use " +
                                           OptionSpelling(*option) + ")");
    // parse() only reports failure, whereas process() would print Qt's own message and exit.
    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        // A definition such as "-sin(x)" is read as an unknown option; the hint is given only to
        // commands whose synopsis offers "--".
        if (usage.Synopsis.contains("[--]") && parser.unknownOptionNames().size() > 0)
            message += " (put -- before an argument that starts with '-')";
        return ReportUsageError(usage, message);
    }
    // Help is answered before the checks below, so it also works when required arguments are
    // absent.
    if (parser.isSet(help)) {
        PrintHelp(all, usage);
        return 0;
    }
    if (const QString repeated = RepeatedOption(parser, all, repeatable); !repeated.isEmpty())
        return ReportUsageError(usage, "option " + repeated + " given more than once");
    const auto count = parser.positionalArguments().size();
    if (count < usage.MinArguments || (usage.MaxArguments >= 0 && count > usage.MaxArguments))
        return ReportUsageError(usage, QString("wrong number of arguments (%1 given)").arg(count));
    // No exit status is negative, so callers stop on any status >= 0 and go on otherwise.
    return -1;
}

} // namespace curvex
