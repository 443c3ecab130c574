/*
 * Runs five analyses of functions of x from the command line and prints their results as plain
 * text. Each command hands its arguments to ReadInput, which fills a TAnalysisInput with evaluated
 * bounds and compiled definitions, or gives an exit status that the command returns at once. The
 * command then calls one numerics routine and writes what it found. Results go to standard output
 * and messages to standard error, so piped output holds results alone.
 */
#include "app/batch_analysis.h"

#include "app/batch_text.h"
#include "engine/compiler.h"
#include "numerics/extrema.h"
#include "numerics/integral.h"
#include "numerics/number_digits.h"
#include "numerics/roots.h"
#include "numerics/sample_scan.h"
#include "numerics/value_table.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <array>
#include <memory>
#include <vector>

namespace curvex {
namespace {

// A long double with a 64-bit mantissa needs 21 significant digits to come back unchanged from its
// text.
constexpr int Digits = 21;

QString Number(long double x) { return QString::fromStdString(DigitsText(x, Digits)); }

void Complain(const QString& message) { QTextStream(stderr) << message << '\n'; }

// The parsed command line: the interval, the step and the compiled definitions.
struct TAnalysisInput {
    long double From = -10, To = 10, Step = 0;
    // Kept in command line order. The commands index entry 0, and intersect also entry 1, without
    // looking at the size, so enough definitions must have been given by then.
    std::vector<std::unique_ptr<TFuncCalc>> Functions;
};

// Optional lets --from and --to fall back on -10 and 10; Needed, used by area and table, insists
// that both are given.
enum class TBounds { Optional, Needed };

const QCommandLineOption& FromOption()
{
    static const QCommandLineOption option("from", "The first x, an expression such as -2pi (default -10).", "A",
                                           "-10");
    return option;
}

const QCommandLineOption& ToOption()
{
    static const QCommandLineOption option("to", "The last x, an expression (default 10).", "B", "10");
    return option;
}

const QCommandLineOption& StepOption()
{
    static const QCommandLineOption option("step", "The distance from one x to the next, an expression.", "S");
    return option;
}

// An expression of an option as the dialogs read it; false after the message.
bool ReadValue(const QCommandLineParser& parser, const QCommandLineOption& option, const char* label,
               long double& value)
{
    // An option that was not given yields its default text here, so "-10" is evaluated in the same
    // way as a typed expression.
    const QString text = parser.value(option);
    if (!CheckLength(text, "the value of --" + option.names().front()))
        return false;
    ExprError error = 0;
    // The value is stored even when evaluation fails, so a caller must not use it after false.
    value = EvalConstExpr(text.toLatin1().toStdString(), error);
    if (error != 0)
        Complain(QString(label) + ": " + QString::fromStdString(ErrorText(error, MaxExprLen)));
    return error == 0;
}

bool Compile(const QString& text, TAnalysisInput& input)
{
    if (!CheckLength(text, "the definition"))
        return false;
    auto calc = std::make_unique<TFuncCalc>();
    if (!calc->SetFunction(TVarSet::vsX, text.toLatin1().toStdString())) {
        Complain("Function Definition: " + QString::fromStdString(ErrorText(calc->ErrorCode(), MaxExprLen)));
        return false;
    }
    // Only a definition that compiled gets here, so Functions never holds a broken entry.
    input.Functions.push_back(std::move(calc));
    return true;
}

// -1 when the command should run with input filled in; otherwise the exit status.
int ReadInput(const TBatchUsage& usage, const QStringList& arguments, TBounds bounds, bool withStep,
              TAnalysisInput& input)
{
    QCommandLineParser parser;
    QList<QCommandLineOption> options{FromOption(), ToOption()};
    if (withStep)
        options << StepOption();
    // A status of 0 or more means the run ends here; a negative one means go on, the same
    // convention that ReadInput follows towards its callers.
    if (const int status = ParseBatchArguments(parser, options, usage, arguments); status >= 0)
        return status;
    for (const auto& option : options) {
        const bool needed = bounds == TBounds::Needed || &option == &StepOption();
        // isSet is false for an option that merely has a default, which is how a bound left out is
        // told from one typed as -10.
        if (needed && !parser.isSet(option))
            return ReportUsageError(usage, "option --" + option.names().front() + " is needed");
    }
    // The || stops at the first bad value, so one message is printed. Step is read only under
    // withStep, because otherwise the parser was never told of that option.
    if (!ReadValue(parser, FromOption(), "From", input.From) || !ReadValue(parser, ToOption(), "To", input.To) ||
        (withStep && !ReadValue(parser, StepOption(), "Step", input.Step)))
        return 1;
    for (const QString& definition : parser.positionalArguments())
        if (!Compile(definition, input))
            return 1;
    return -1;
}

void NoteTruncated(bool truncated, const char* what)
{
    // The first arg() fills both %1 places and the second fills %2. This is a notice only: the
    // callers still return 0.
    if (truncated)
        Complain(QString("curvex-batch: more than %1 %2; the first %1 are shown").arg(MaxFoundPoints).arg(what));
}

} // namespace

int RunRootsCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    TAnalysisInput input;
    if (const int status = ReadInput(usage, arguments, TBounds::Optional, false, input); status >= 0)
        return status;
    const TRoots roots = FindRoots(TAnalysedFunction(*input.Functions[0]), input.From, input.To, DenseScanIntervals);
    QTextStream out(stdout);
    for (const long double x : roots.X)
        out << Number(x) << '\n';
    // Flushed before the note, so that on a terminal, where both streams show, the roots come
    // ahead of the remark about them.
    out.flush();
    NoteTruncated(roots.Truncated, "roots");
    return 0;
}

int RunExtremaCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    TAnalysisInput input;
    if (const int status = ReadInput(usage, arguments, TBounds::Optional, false, input); status >= 0)
        return status;
    const TExtrema extrema =
        FindExtrema(TAnalysedFunction(*input.Functions[0]), input.From, input.To, DenseScanIntervals);
    QTextStream out(stdout);
    // One line per point, the kind first, as in "min X Y", so the two kinds can be told apart or
    // filtered by the first word.
    for (const TExtremum& point : extrema.Points)
        out << (point.Kind == TExtremumKind::Minimum ? "min " : "max ") << Number(point.X) << ' ' << Number(point.Y)
            << '\n';
    out.flush();
    NoteTruncated(extrema.Truncated, "extrema");
    return 0;
}

int RunIntersectCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    TAnalysisInput input;
    if (const int status = ReadInput(usage, arguments, TBounds::Optional, false, input); status >= 0)
        return status;
    // Unlike the other searches, this one takes the two compiled definitions themselves, in the
    // order they were typed.
    const TIntersections points =
        FindIntersections(*input.Functions[0], *input.Functions[1], input.From, input.To, DenseScanIntervals);
    QTextStream out(stdout);
    for (const TIntersection& point : points.Points)
        out << Number(point.X) << ' ' << Number(point.Y) << '\n';
    out.flush();
    NoteTruncated(points.Truncated, "intersections");
    return 0;
}

int RunAreaCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    TAnalysisInput input;
    if (const int status = ReadInput(usage, arguments, TBounds::Needed, false, input); status >= 0)
        return status;
    const TIntegral area = Integrate(TAnalysedFunction(*input.Functions[0]), input.From, input.To);
    // On failure nothing reaches standard output: the reason goes to standard error and the status
    // is 1.
    if (area.Status != TIntegralStatus::Ok) {
        Complain(QString::fromStdString(IntegralFailureText(area)));
        return 1;
    }
    // The temporary stream flushes as it is destroyed at the end of this statement.
    QTextStream(stdout) << Number(area.Value) << '\n';
    return 0;
}

int RunTableCommand(const TBatchUsage& usage, const QStringList& arguments)
{
    TAnalysisInput input;
    if (const int status = ReadInput(usage, arguments, TBounds::Needed, true, input); status >= 0)
        return status;
    std::vector<TTableRow> rows;
    const TTableStatus status =
        MakeValueTable(TAnalysedFunction(*input.Functions[0]), input.From, input.To, input.Step, rows);
    // A table that cannot be made as a whole ends the command here, before any row is printed. An
    // error at a single x is kept in its row instead.
    if (status != TTableStatus::Ok) {
        Complain(QString::fromStdString(TableStatusText(status)));
        return 1;
    }
    QTextStream out(stdout);
    // X and Y are parted by a tab. Where the function has no value, the error text stands in the Y
    // column, the later rows still follow, and the status remains 0.
    for (const TTableRow& row : rows)
        out << Number(row.X) << '\t'
            << (row.Error == 0 ? Number(row.Y) : QString::fromStdString(ErrorText(row.Error, MaxExprLen))) << '\n';
    return 0;
}

} // namespace curvex
