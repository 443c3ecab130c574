#pragma once

// The command line of curvex-batch: one usage line per command, shared by the
// top-level usage and each command's --help, and one parse that tells usage
// errors (exit 2) from the program's messages (exit 1).

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class QCommandLineParser;
class QTextStream;

namespace curvex {

inline constexpr int BatchUsageError = 2;

struct TBatchUsage {
    QString Command;  // "calc"
    QString Synopsis; // what follows the command in the usage line
    QString Summary;  // one line on what the command does
    int MinArguments = 0;
    int MaxArguments = -1; // -1: no limit
    QStringList Examples;  // command lines --help shows after the options
};

// An argument as the program got it: UTF-8 where its bytes are, each other
// byte B kept as the lone surrogate U+DC00+B, so that ArgumentBytes gives
// back the very bytes (a file name need not be UTF-8).
QString DecodeArgument(const char* bytes);
std::string ArgumentBytes(const QString& argument);

// "Usage: curvex-batch calc [--x=TEXT] ..."
QString BatchUsageLine(const TBatchUsage& usage);

// Parses a command's arguments (program name first, command removed) into
// parser, which gets options and --help added. Returns -1 when the command
// should run, 0 after printing its help, BatchUsageError after printing a
// usage error: an unknown or repeated option, a missing value, the wrong
// number of arguments. Options in repeatable may be given more than once.
int ParseBatchArguments(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const TBatchUsage& usage,
                        const QStringList& arguments, const QList<QCommandLineOption>& repeatable = {});

// Prints message, the usage line and the pointer to --help on standard error;
// returns BatchUsageError.
int ReportUsageError(const TBatchUsage& usage, const QString& message);
// The usage error of a value that is not of its option's form:
// "Invalid value 'abc' for --size (use WxH)".
int ReportBadValue(const TBatchUsage& usage, const QCommandLineOption& option, const QString& value,
                   const QString& form);

} // namespace curvex
