/*
 * Evaluates one definition at the given x and z and prints the outcome. The texts pass length
 * checks before they reach the engine, and go to it and come back as Latin-1. The outcome's text
 * goes to standard output whether or not it is a value; only the exit status, 0 or 1, tells the
 * two apart.
 */
#include "app/batch_commands.h"
#include "app/batch_text.h"

#include "engine/calculator.h"
#include "engine/compiler.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace curvex {

int RunCalcCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption xOption("x", "The value of x, an expression (default 0).", "TEXT", "0");
    const QCommandLineOption zOption("z", "The value of z, an expression (default 0).", "TEXT", "0");
    const QCommandLineOption sciOption("scientific", "Show the result in scientific notation.");
    if (const int status = ParseBatchArguments(parser, {xOption, zOption, sciOption}, usage, arguments); status >= 0)
        return status;
    // Indexing positional[0] relies on usage.MinArguments being at least 1, which
    // ParseBatchArguments has then enforced.
    const QStringList positional = parser.positionalArguments();
    if (!CheckLength(positional[0], "the definition") || !CheckLength(parser.value(xOption), "the value of x") ||
        !CheckLength(parser.value(zOption), "the value of z"))
        return 1;
    TFuncCalc calc;
    // The values of x and z are passed as text, since each is an expression; an option not given
    // yields its default "0".
    const TCalcOutcome outcome =
        CalculateFunction(calc, positional[0].toLatin1().toStdString(), parser.value(xOption).toLatin1().toStdString(),
                          parser.value(zOption).toLatin1().toStdString(),
                          parser.isSet(sciOption) ? TResultFormat::Scientific : TResultFormat::Decimal);
    ReleaseTokenList();
    QTextStream out(stdout);
    out << QString::fromLatin1(outcome.Text.c_str()) << '\n';
    return outcome.IsValue ? 0 : 1;
}

} // namespace curvex
