/*
 * Turns the command line of a 2D or polar plot into a finished graph window. Options of the whole
 * window are read through the parser, while those of a curve are gathered by walking the raw
 * words, since they apply to the definitions after them. CheckUsage must have passed before Plot2D
 * runs, because later steps index split texts and dereference parsed colours without testing them
 * again. The window is then built in a fixed order: template, size, view and settings, then the
 * curves one by one. The first refusal shows its message and ends the build with null.
 */
#include "app/batch_plot_2d.h"

#include "app/batch_messages.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph2d/settings_check.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"
#include "window/window_kind.h"

#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

namespace curvex {
namespace {

// Expressions are handed on as byte strings, one byte per character. A character outside Latin-1
// has no such byte and does not survive the conversion.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// The names of the colour grid's 16 colours.
constexpr std::array<std::pair<const char*, TColor>, 16> PaletteNames = {{
    {"black", clBlack},
    {"maroon", clMaroon},
    {"green", clGreen},
    {"olive", clOlive},
    {"navy", clNavy},
    {"purple", clPurple},
    {"teal", clTeal},
    {"gray", clGray},
    {"silver", clSilver},
    {"red", clRed},
    {"lime", clLime},
    {"yellow", clYellow},
    {"blue", clBlue},
    {"fuchsia", clFuchsia},
    {"aqua", clAqua},
    {"white", clWhite},
}};

} // namespace

// The palette is tried first, ignoring case, and then the # form. The text is not trimmed, so a
// name with a space before it gives nullopt.
std::optional<TColor> ParseColor(const QString& text)
{
    for (const auto& [name, color] : PaletteNames)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return color;
    static const QRegularExpression rgb("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$");
    const QRegularExpressionMatch match = rgb.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // toInt can not fail here, as the pattern has let only pairs of hex digits through: #FF8000
    // gives 255, 128 and 0.
    return MakeColor(match.captured(1).toInt(nullptr, 16), match.captured(2).toInt(nullptr, 16),
                     match.captured(3).toInt(nullptr, 16));
}

namespace {

// Tests the form and not the size: 99999999999 passes here and is refused later by ReadWhole,
// where toInt fails on it.
bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression form("^\\s*[+-]?[0-9]+\\s*$");
    return form.match(text).hasMatch();
}

// A definition with the curve options in force where it stands.
struct TCurveArguments {
    QString Definition;
    // Unset means the option was not given, so a default applies. A bound that is set but empty
    // comes from --from= or --to=.
    std::optional<QString> From, To, Color, Width, Samples;
    std::optional<bool> FixUp;
};

// The definitions of arguments (program name first) in order, each with the
// curve options written before it; lastOption is set to a curve option that
// no definition follows, if any. Words after "--" are all definitions, as
// the parser takes them.
QList<TCurveArguments> CurvesInOrder(const TPlot2DOptions& options, const QStringList& arguments,
                                     QString* lastOption = nullptr)
{
    QList<TCurveArguments> curves;
    // Not reset between definitions, so an option stays in force until it is given again. With
    // --color=red x --width=3 x^2 the first curve is red, and the second is red with width 3.
    TCurveArguments current;
    QString pending;
    bool afterDashes = false;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& word = arguments[k];
        // A word with a leading dash is read as an option, so a definition such as -x has to stand
        // after "--". A lone "-" counts as a definition.
        if (afterDashes || !word.startsWith('-') || word == "-") {
            current.Definition = word;
            curves << current;
            pending.clear();
            continue;
        }
        if (word == "--") {
            afterDashes = true;
            continue;
        }
        // The value is taken from the same word, after its first '='. Later ones stay in it, so
        // --from=a=b gives the name from and the value a=b.
        const QString option = word.mid(word.startsWith("--") ? 2 : 1);
        const QString name = option.section('=', 0, 0);
        const QString value = option.section('=', 1);
        const std::pair<const QCommandLineOption*, std::optional<QString>*> texts[] = {
            {&options.From, &current.From},
            {&options.To, &current.To},
            {&options.Color, &current.Color},
            {&options.Width, &current.Width},
            {&options.Samples, &current.Samples}};
        bool known = false;
        for (const auto& [spelling, field] : texts)
            if (spelling->names().contains(name)) {
                *field = value;
                known = true;
            }
        // Both switches write the same field, so the later one on the command line wins.
        if (options.FixUp.names().contains(name) || options.NoFixUp.names().contains(name)) {
            current.FixUp = options.FixUp.names().contains(name);
            known = true;
        }
        // Words that are not curve options leave pending alone, since they need no definition
        // after them.
        if (known)
            pending = "--" + name;
    }
    // Still set when a curve option stands after the last definition: x --color=red leaves --color
    // here.
    if (lastOption)
        *lastOption = pending;
    return curves;
}

} // namespace

// The checks report success as an empty message. Turning that into a bool lets callers chain steps
// with && and stop at the first failure.
bool Accept(const QCommandLineOption& option, const std::string& message)
{
    if (message.empty())
        return true;
    // Has to be alive while ShowError runs, which is why it is a named local although nothing
    // reads it.
    const TMessageContext context("--" + option.names().constFirst().toStdString());
    ShowError(message);
    return false;
}

// value is written even when the text is refused, with 0 if toInt fails, as it does on overflow,
// so callers must drop it on false. A line width of 12 gives "Values Must be in (1 <= Line Width
// <= 10)".
bool ReadWhole(const QCommandLineOption& option, const QString& text, int lo, int hi, const char* name, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    if (ok && value >= lo && value <= hi)
        return true;
    return Accept(option, QString("Values Must be in (%1 <= %2 <= %3)").arg(lo).arg(name).arg(hi).toStdString());
}

namespace {

// Two expressions of the usage-checked form "A:B", with A <= B.
bool ReadRange(const QCommandLineOption& option, const QString& text, long double& lo, long double& hi)
{
    // CheckUsage has counted one colon, so there are two parts and ends[1] exists.
    const QStringList ends = text.split(':');
    for (const QString& end : ends)
        if (!CheckLength(end, "--" + option.names().constFirst()))
            return false;
    TCurveCheck check;
    if (!EvalCurveBound(Latin1(ends[0]), "Lower Bound", TFuncField::LoBound, check.LoBound, check) ||
        !EvalCurveBound(Latin1(ends[1]), "Upper Bound", TFuncField::HiBound, check.HiBound, check))
        return Accept(option, check.Message);
    if (!CheckCurveBoundOrder(check))
        return Accept(option, check.Message);
    // Written once both ends and their order have passed, so a refused range leaves the caller's
    // values as they were.
    lo = check.LoBound;
    hi = check.HiBound;
    return true;
}

// The centre (x, y) in graph units as the view dialog takes it: whole pixels at the view's zoom.
bool SetCenter(const QCommandLineOption& option, TView2D& view, long double x, long double y)
{
    // The pixel position depends on view.Zoom, so the zoom must be final before this call. The
    // centre changes when both coordinates fit, and not at all otherwise.
    if (const auto pixels = CenterToPixels2D(x, y, view.Zoom)) {
        view.CenterPixX = pixels->first;
        view.CenterPixY = pixels->second;
        return true;
    }
    // The joint conversion does not tell which coordinate was out of range, so x is tried again
    // with y at 0. If x fits alone, the message names y.
    const bool xFits = CenterToPixels2D(x, 0, view.Zoom).has_value();
    return Accept(option, xFits ? CenterRangeText("Cartesian Y Center Value", y, view.Zoom)
                                : CenterRangeText("Cartesian X Center Value", x, view.Zoom));
}

bool ApplyZoom(const QCommandLineOption& option, TView2D& view, long double zoom)
{
    if (!ViewZoomInRange(zoom))
        return Accept(option, ViewZoomRangeText);
    view.Zoom = zoom;
    return true;
}

// --zoom, then --center, or --xrange (and --yrange) on a bitmap of size.
bool ApplyView(const QCommandLineParser& parser, const TPlot2DOptions& options, const QCommandLineOption& zoom,
               QSize size, TView2D& view)
{
    // The zoom goes first because SetCenter converts with it. Without --zoom, --center works at
    // the zoom the view already has, which may come from the template.
    if (parser.isSet(zoom)) {
        long double value = 0;
        if (!CheckLength(parser.value(zoom), "--zoom") ||
            !Accept(zoom, EvalViewField("Zoom Value", Latin1(parser.value(zoom)), value)) ||
            !ApplyZoom(zoom, view, value))
            return false;
    }
    // Returning from here passes over --xrange, which CheckUsage does not allow beside --center.
    // It has also counted the one comma, so parts has two entries.
    if (parser.isSet(options.Center)) {
        const QStringList parts = parser.value(options.Center).split(',');
        long double x = 0, y = 0;
        return CheckLength(parts[0], "--center") && CheckLength(parts[1], "--center") &&
               Accept(options.Center, EvalViewField("Cartesian X Center Value", Latin1(parts[0]), x)) &&
               Accept(options.Center, EvalViewField("Cartesian Y Center Value", Latin1(parts[1]), y)) &&
               SetCenter(options.Center, view, x, y);
    }
    if (!parser.isSet(options.XRange))
        return true;
    long double a = 0, b = 0, c = 0, d = 0;
    if (!ReadRange(options.XRange, parser.value(options.XRange), a, b))
        return false;
    // The zoom is in pixels per graph unit: a width of 800 for -10:10 gives 800 / 20 = 40.
    long double value = size.width() / (b - a);
    const bool both = parser.isSet(options.YRange);
    if (both) {
        if (!ReadRange(options.YRange, parser.value(options.YRange), c, d))
            return false;
        // The smaller zoom shows both ranges whole. If a height of 600 has to cover -10:10 as
        // well, that is 600 / 20 = 30, so 30 is used and the width then shows about 26.7 units
        // instead of 20.
        value = std::min(value, size.height() / (d - c));
    }
    // A refusal is blamed on the range that decided the zoom, here --yrange as 30 < 40. On a tie
    // it is --xrange.
    const QCommandLineOption& named =
        both && size.height() / (d - c) < size.width() / (b - a) ? options.YRange : options.XRange;
    // The centre is the middle of each range. Without --yrange, y is centred on 0, even if the
    // template had another centre.
    return ApplyZoom(named, view, value) && SetCenter(named, view, (a + b) / 2, both ? (c + d) / 2 : 0.0L);
}

// --no-axes, --no-labels, --ticks and --background on settings of either kind.
template <class Settings>
bool ApplySettings(const QCommandLineParser& parser, const TPlot2DOptions& options, Settings& settings)
{
    if (parser.isSet(options.NoAxes)) {
        // One kind has a flag for its axis lines and the other a count of axes. The test is made
        // at compile time, so each instantiation keeps just the branch whose member exists.
        if constexpr (requires { settings.ShowAxisLines; })
            settings.ShowAxisLines = false;
        else
            settings.AxisCount = 0;
    }
    if (parser.isSet(options.NoLabels))
        settings.ShowLabels = false;
    // The dereference relies on CheckUsage having parsed this colour already.
    if (parser.isSet(options.Background))
        settings.BackColor = *ParseColor(parser.value(options.Background));
    if (!parser.isSet(options.Ticks))
        return true;
    const QString text = parser.value(options.Ticks);
    if (!CheckLength(text, "--ticks") || !Accept(options.Ticks, CheckTickIncrement(Latin1(text), settings.TickIncr)))
        return false;
    // The number and its text are kept side by side: the check above was given the whole text,
    // while the text stored here is cut to 50 characters.
    settings.TickIncrStr = Latin1(text).substr(0, 50);
    return true;
}

// The curve options that both kinds share, into settings, and the bound texts.
template <class Settings>
bool ReadCommonCurve(const TPlot2DOptions& options, const TCurveArguments& curve, Settings& settings)
{
    // Replaces the colour the caller has put in, so the caller must set its default before this
    // call.
    if (curve.Color)
        settings.Color = *ParseColor(*curve.Color);
    if (curve.Width && !ReadWhole(options.Width, *curve.Width, 1, 10, "Line Width", settings.LineWidth))
        return false;
    // The texts are checked for length alone. Each kind evaluates them itself, because the two
    // treat a bound that is not given differently.
    for (const auto& bound : {curve.From, curve.To})
        if (bound && !CheckLength(*bound, "a bound"))
            return false;
    return true;
}

std::unique_ptr<TFunc2DObj> NewCurve(const TPlot2DOptions& options, const TCurveArguments& curve, TColor color)
{
    auto object = std::make_unique<TFunc2DObj>();
    TFunc2DSettings settings;
    settings.Color = color;
    if (!ReadCommonCurve(options, curve, settings))
        return nullptr;
    settings.AsymFixUp = curve.FixUp.value_or(settings.AsymFixUp);
    const std::string lo = Latin1(curve.From.value_or("")), hi = Latin1(curve.To.value_or(""));
    // The object gets its definition through this call, the one place here where the text is
    // handed over along with it.
    const TFunc2DCheck check = CheckFunc2DFields(*object, Latin1(curve.Definition), lo, hi);
    if (!check.Ok) {
        ShowError(check.Message);
        return nullptr;
    }
    // Without bounds the fields keep the values a curve starts with.
    if (!check.NoLoBound || !check.NoHiBound) {
        // One given bound is enough to store both sides, and the flags then tell which side is
        // open.
        settings.LoBoundStr = lo.substr(0, 50);
        settings.HiBoundStr = hi.substr(0, 50);
        settings.NoLoBound = check.NoLoBound;
        settings.NoHiBound = check.NoHiBound;
        settings.LoBound = check.LoBound;
        settings.HiBound = check.HiBound;
    }
    object->SetSettings(settings);
    return object;
}

std::unique_ptr<TPolarFuncObj> NewPolarCurve(const TPlot2DOptions& options, const TCurveArguments& curve, TColor color)
{
    auto object = std::make_unique<TPolarFuncObj>();
    TPolarFuncSettings settings;
    settings.Color = color;
    if (!ReadCommonCurve(options, curve, settings))
        return nullptr;
    // CheckUsage has seen to the form of the number, so a refusal here is about its size.
    if (curve.Samples &&
        !ReadWhole(options.Samples, *curve.Samples, MinPolarSamples, MaxPolarSamples, "Samples", settings.Samples))
        return nullptr;
    // Unlike in NewCurve, a side that is not given falls back to its starting text, so --to=3
    // alone still hands the check both ends of a range.
    const std::string lo = Latin1(curve.From.value_or(QString::fromStdString(settings.LoBoundStr)));
    const std::string hi = Latin1(curve.To.value_or(QString::fromStdString(settings.HiBoundStr)));
    const TPolarFuncCheck check = CheckPolarFuncFields(*object, Latin1(curve.Definition), lo, hi);
    if (!check.Ok) {
        ShowError(check.Message);
        return nullptr;
    }
    // Bounds as a curve starts with keep the values it starts with.
    if (curve.From || curve.To) {
        settings.LoBoundStr = lo.substr(0, 50);
        settings.HiBoundStr = hi.substr(0, 50);
        settings.LoBound = check.LoBound;
        settings.HiBound = check.HiBound;
    }
    object->SetSettings(settings);
    return object;
}

std::unique_ptr<TGraphFuncObj> NewKindCurve(const TFuncWinAncestor& window, const TPlot2DOptions& options,
                                            const TCurveArguments& curve, TColor color)
{
    // A window that is not polar gets a Cartesian curve, so a further window kind would need its
    // own case here.
    if (dynamic_cast<const TFuncPolarWin*>(&window))
        return NewPolarCurve(options, curve, color);
    return NewCurve(options, curve, color);
}

// The window's view, settings and font from template, a window of the same
// kind; false after the message when it is of another kind.
template <class Window> bool CopyTemplate(Window& window, const TFuncWinAncestor& model, const QString& path)
{
    // The view and settings can be assigned only between windows of the same class. The pointer
    // cast gives null on a mismatch instead of throwing.
    const auto* same = dynamic_cast<const Window*>(&model);
    if (!same) {
        const TMessageContext context(FileContext(path));
        ShowError("A " + model.GetGraphKindName() + " graph file can not be the template of a " +
                  window.GetGraphKindName() + " window");
        return false;
    }
    // The template's curves are not taken over; its bitmap size is left to Plot2D, which knows
    // whether a size was given.
    window.MutableView() = same->View();
    window.MutableSettings() = same->Settings();
    window.MutableLabelFont() = same->LabelFont();
    return true;
}

// The view and settings options on window, a 2D or polar window of size.
bool ApplyWindowOptions(TFuncWinAncestor& window, const QCommandLineParser& parser, const TPlot2DOptions& options,
                        const QCommandLineOption& zoom, QSize size)
{
    if (auto* polar = dynamic_cast<TFuncPolarWin*>(&window))
        return ApplyView(parser, options, zoom, size, polar->MutableView()) &&
               ApplySettings(parser, options, polar->MutableSettings());
    // A reference cast throws std::bad_cast if the window is of neither kind.
    auto& cartesian = dynamic_cast<TFunc2DWin&>(window);
    return ApplyView(parser, options, zoom, size, cartesian.MutableView()) &&
           ApplySettings(parser, options, cartesian.MutableSettings());
}

} // namespace

QList<QCommandLineOption> TPlot2DOptions::All() const
{
    // CheckUsage walks this list to refuse options with --3d, so a new option has to be listed
    // here too. The order decides which one is named first.
    return {Center,  XRange,  YRange, From,   To,       Color, Width,     FixUp,
            NoFixUp, Samples, Like,   NoAxes, NoLabels, Ticks, Background};
}

// Stops at the first problem. Plot2D builds on what is established here: one comma in --center,
// one colon in each range and colours that parse. Loosening a test means guarding the code that
// splits or dereferences the value.
int TPlot2DOptions::CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, const QStringList& arguments,
                               const QCommandLineOption& zoom, bool threeD, bool polar) const
{
    if (threeD) {
        // The colour is also the 3D definitions' own.
        for (const QCommandLineOption& option : All())
            if (parser.isSet(option) && option.names() != Color.names())
                return ReportUsageError(usage, "--" + option.names().constFirst() + " Can Not Be Used With --3d");
        return -1;
    }
    if (!polar && parser.isSet(Samples))
        return ReportUsageError(usage, "--samples Needs --polar");
    for (const QCommandLineOption* option : {&FixUp, &NoFixUp})
        if (polar && parser.isSet(*option))
            return ReportUsageError(usage, "--" + option->names().constFirst() + " Can Not Be Used With --polar");
    // ApplyView returns before it looks at --yrange when there is no --xrange.
    if (parser.isSet(YRange) && !parser.isSet(XRange))
        return ReportUsageError(usage, "--yrange Needs --xrange");
    for (const QCommandLineOption* option : {&zoom, &Center})
        if (parser.isSet(XRange) && parser.isSet(*option))
            return ReportUsageError(usage, "--" + option->names().constFirst() + " Can Not Be Used With --xrange");
    if (parser.isSet(Center) && parser.value(Center).count(',') != 1)
        return ReportBadValue(usage, Center, parser.value(Center), "X,Y");
    for (const QCommandLineOption* option : {&XRange, &YRange})
        if (parser.isSet(*option) && parser.value(*option).count(':') != 1)
            return ReportBadValue(usage, *option, parser.value(*option), option == &XRange ? "A:B" : "C:D");
    if (parser.isSet(Background) && !ParseColor(parser.value(Background)))
        return ReportBadValue(usage, Background, parser.value(Background), "a palette name or #RRGGBB");
    QString lastOption;
    // The parser's value() gives the last occurrence alone, so the words are walked to test the
    // options in force at each definition.
    for (const TCurveArguments& curve : CurvesInOrder(*this, arguments, &lastOption)) {
        if (curve.Color && !ParseColor(*curve.Color))
            return ReportBadValue(usage, Color, *curve.Color, "a palette name or #RRGGBB");
        for (const auto& [option, value] : {std::pair{&Width, curve.Width}, std::pair{&Samples, curve.Samples}})
            if (value && !IsWholeNumber(*value))
                return ReportBadValue(usage, *option, *value, "a whole number N");
    }
    // An option after the last definition belongs to no curve, so the loop has not seen it. It is
    // refused here instead of being ignored.
    if (!lastOption.isEmpty())
        return ReportUsageError(usage, lastOption + " applies to the definitions after it, and none follows");
    return -1;
}

// The order of the steps matters: the template is copied first so that the options override it,
// and the size is settled before --xrange is turned into a zoom.
std::unique_ptr<TFuncWinAncestor> Plot2D(const TWindowKindEntry& kind, const QCommandLineParser& parser,
                                         const TPlot2DOptions& options, const QCommandLineOption& zoom,
                                         const QStringList& arguments, QSize size, bool sizeGiven)
{
    auto window = kind.NewWindow();
    if (parser.isSet(options.Like)) {
        const QString path = parser.value(options.Like);
        std::unique_ptr<TFuncWinAncestor> model;
        {
            // The inner scope ends this context before CopyTemplate opens its own for the same
            // path.
            const TMessageContext context(FileContext(path));
            model = OpenGraph(ArgumentBytes(path));
        }
        if (!model)
            return nullptr;
        const bool copied = dynamic_cast<TFuncPolarWin*>(window.get())
                                ? CopyTemplate(static_cast<TFuncPolarWin&>(*window), *model, path)
                                : CopyTemplate(dynamic_cast<TFunc2DWin&>(*window), *model, path);
        if (!copied)
            return nullptr;
        // A --size on the command line outranks the size of the template.
        if (!sizeGiven)
            size = model->BitmapSize();
    }
    if (!ApplyWindowOptions(*window, parser, options, zoom, size))
        return nullptr;
    window->ApplyBitmapSize(size.width(), size.height());
    const QList<TCurveArguments> curves = CurvesInOrder(options, arguments);
    for (qsizetype k = 0; k < curves.size(); ++k) {
        const TMessageContext context(DefinitionContext("definition", k, curves.size(), curves[k].Definition));
        // The number of curves already added picks the colour, so the third curve asks for index 2
        // whether or not those before it had a --color.
        const TColor color = window->PickFunctionColor(static_cast<int>(window->Functions().size()));
        auto object = NewKindCurve(*window, options, curves[k], color);
        // The limit is tested before adding. Returning null destroys the window along with the
        // curves it already holds.
        if (!object || !window->CheckFunctionLimit())
            return nullptr;
        window->AddFunction(std::move(object));
    }
    return window;
}

} // namespace curvex
