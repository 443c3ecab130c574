/*
 * Turns the command line of a 3D plot into a finished window of surfaces and rotated curves.
 * Definitions are themselves options here, so the raw words are walked in order and each
 * definition takes a copy of the options written before it. CheckUsage must have passed before
 * Plot3D runs, because later steps split texts and dereference colours without testing their form
 * again. Each definition then goes the same way: default settings, the given options laid over
 * them, a check of the texts with a new object, and the object appended to the window. The first
 * refusal ends the plot with null.
 */
#include "app/batch_plot_3d.h"

#include "app/batch_messages.h"
#include "app/batch_plot_2d.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"
#include "window/window_kind.h"

#include <QRegularExpression>

#include <optional>

namespace curvex {
namespace {

// The unnamed namespace keeps this apart from the function of the same name in batch_plot_2d.cpp.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// One of x, y or z, in either case; false for anything else.
bool ParseDependentVariable(const QString& text, TVarSet& depVar)
{
    // The set names the two other variables: x gives vsYZ, as x then depends on y and z. On
    // failure depVar is left untouched.
    const QString letter = text.toLower();
    if (letter == "x")
        depVar = TVarSet::vsYZ;
    else if (letter == "y")
        depVar = TVarSet::vsXZ;
    else if (letter == "z")
        depVar = TVarSet::vsXY;
    else
        return false;
    return true;
}

// Three angle expressions (the usage check has counted them), checked and
// normalised as the view dialog does.
bool ParseAngles(const QString& text, TView3D& view)
{
    // A bad expression is reported by the name of its field, an overlong one by its place in
    // --angles. Both lists run in the order X, Y, Z, as angles does below.
    static constexpr const char* Fields[] = {"Rotate Parallel to X Axis", "Rotate Parallel to Y Axis",
                                             "Rotate Parallel to Z Axis"};
    static constexpr const char* Names[] = {"the X angle of --angles", "the Y angle of --angles",
                                            "the Z angle of --angles"};
    const QStringList parts = text.split(',');
    // The pointers let one loop fill three members. Angles before a bad one are already stored by
    // then, so the caller must drop the view on false.
    long double* angles[] = {&view.AngleX, &view.AngleY, &view.AngleZ};
    for (int k = 0; k < 3; ++k) {
        if (!CheckLength(parts[k], Names[k]))
            return false;
        ExprError code = ErrNone;
        const long double value = EvalConstExpr(Latin1(parts[k]), code);
        if (code != ErrNone) {
            ShowError("Error: " + ErrorText(code) + "; in Field: \"" + Fields[k] + "\"");
            return false;
        }
        *angles[k] = NormalizeDegrees(value);
    }
    return true;
}

// A 3D definition with the options in force where it stands.
struct TDefinition3D {
    QString Definition;
    bool Rotated = false;
    // An unset optional leaves the matching setting at the default of the new object.
    std::optional<QString> Range1, Range2, Lines, Detail, RotRange, Axis, RotLines, RotDetail, Color;
};

// The --surface and --rotate definitions of arguments (program name first)
// in order, each with the options written before it. pending gets an option
// that no definition of its kind follows, if any.
QList<TDefinition3D> DefinitionsInOrder(const TPlot3DOptions& options, const QCommandLineOption& color,
                                        const QStringList& arguments, QString* pending = nullptr)
{
    QList<TDefinition3D> definitions;
    // Not reset between definitions, so --color=red --surface=x --surface=y makes both surfaces
    // red.
    TDefinition3D current;
    // Three are needed because the options reach different kinds: a colour is used up by the next
    // definition of either kind, the others by one of their own kind. --axis=y --surface=x still
    // has --axis pending at the end.
    QString surfacePending, rotatedPending, anyPending;
    // The fields point into current, so a value found below lands there and reaches the list when
    // current is copied into it.
    const std::pair<const QCommandLineOption*, std::optional<QString>*> surfaceTexts[] = {
        {&options.Range1, &current.Range1},
        {&options.Range2, &current.Range2},
        {&options.Lines, &current.Lines},
        {&options.Detail, &current.Detail}};
    const std::pair<const QCommandLineOption*, std::optional<QString>*> rotatedTexts[] = {
        {&options.RotRange, &current.RotRange},
        {&options.Axis, &current.Axis},
        {&options.RotLines, &current.RotLines},
        {&options.RotDetail, &current.RotDetail}};
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& word = arguments[k];
        // What follows "--" is taken as plain words, and a 3D definition is the value of an
        // option, so there is nothing more to find.
        if (word == "--")
            break;
        if (!word.startsWith('-') || word == "-")
            continue;
        const QString option = word.mid(word.startsWith("--") ? 2 : 1);
        const QString name = option.section('=', 0, 0);
        const QString value = option.section('=', 1);
        const bool surface = options.Surface.names().contains(name);
        if (surface || options.Rotate.names().contains(name)) {
            // The value is all that follows the first '=', so a definition may hold further ones.
            current.Definition = value;
            current.Rotated = !surface;
            // Appends a copy, so options read later do not alter definitions already in the list.
            definitions << current;
            (surface ? surfacePending : rotatedPending).clear();
            anyPending.clear();
        }
        for (const auto& [spelling, field] : surfaceTexts)
            if (spelling->names().contains(name)) {
                *field = value;
                surfacePending = "--" + name;
            }
        for (const auto& [spelling, field] : rotatedTexts)
            if (spelling->names().contains(name)) {
                *field = value;
                rotatedPending = "--" + name;
            }
        if (color.names().contains(name)) {
            current.Color = value;
            anyPending = "--" + name;
        }
    }
    // One leftover is reported: a colour first, then a surface option, then one for rotated
    // curves. CheckUsage adds the end of the sentence.
    if (pending)
        *pending = !anyPending.isEmpty()       ? anyPending + " applies to the definitions after it"
                   : !surfacePending.isEmpty() ? surfacePending + " applies to the surfaces after it"
                   : !rotatedPending.isEmpty() ? rotatedPending + " applies to the rotated curves after it"
                                               : QString();
    return definitions;
}

// Two whole numbers joined by a comma.
bool IsWholePair(const QString& text)
{
    // Tests the form alone; ReadWhole judges the size of the numbers later. The single comma also
    // means that a later split gives two parts.
    static const QRegularExpression form("^\\s*[+-]?[0-9]+\\s*,\\s*[+-]?[0-9]+\\s*$");
    return form.match(text).hasMatch();
}

// The bounds of option's usage-checked "A:B" into lo and hi, length checked.
bool SplitRange(const QCommandLineOption& option, const std::optional<QString>& text, std::string& lo, std::string& hi)
{
    // Without the option, lo and hi keep the default texts the caller has put in.
    if (!text)
        return true;
    const QStringList ends = text->split(':');
    for (const QString& end : ends)
        if (!CheckLength(end, "--" + option.names().constFirst()))
            return false;
    // Written after both ends have passed the length check, so a refusal leaves both texts alone.
    lo = Latin1(ends[0]);
    hi = Latin1(ends[1]);
    return true;
}

// Two wire line counts of option's usage-checked "N1,N2", 0 to MaxWireLines.
bool ReadLines(const QCommandLineOption& option, const std::optional<QString>& text, int& lines1, int& lines2)
{
    // Without the option the counts stay as the settings had them.
    if (!text)
        return true;
    const QStringList parts = text->split(',');
    return ReadWhole(option, parts[0], 0, MaxWireLines, "Lines", lines1) &&
           ReadWhole(option, parts[1], 0, MaxWireLines, "Lines", lines2);
}

// Two details of option's usage-checked "D1,D2", each within what the other
// family's lines allow; without the option, the details are cut to it as
// the dialogs cut them.
bool ReadDetails(const QCommandLineOption& option, const std::optional<QString>& text, int others1, int others2,
                 int& detail1, int& detail2)
{
    // The line counts passed in must already be final, since the limits follow from them. A
    // default that is too large is cut without a message, while a given value that is too large is
    // refused.
    if (!text) {
        detail1 = std::min(detail1, MaxWireDetail(others1));
        detail2 = std::min(detail2, MaxWireDetail(others2));
        return true;
    }
    const QStringList parts = text->split(',');
    return ReadWhole(option, parts[0], 0, MaxWireDetail(others1), "Detail", detail1) &&
           ReadWhole(option, parts[1], 0, MaxWireDetail(others2), "Detail", detail2);
}

// Appends a checked object in the colour given or else the next free one,
// as the add dialog's OK does.
template <class Object>
bool Append(TFunc3DWin& window, std::unique_ptr<Object> object, const std::optional<QString>& color)
{
    if (!window.CheckFunctionLimit())
        return false;
    // The settings are read back from the object, changed in the colour alone and stored again,
    // which keeps what the caller has set.
    auto settings = object->Settings();
    // The number of functions already in the window picks the colour, so with two present the next
    // one asks for index 2. The dereference relies on CheckUsage having parsed the colour.
    settings.Color =
        color ? *ParseColor(*color) : window.PickFunctionColor(static_cast<int>(window.Functions().size()));
    object->SetSettings(settings);
    window.AppendFunction(std::move(object));
    return true;
}

// The option whose text a failed check's field came from, if it was given.
const QCommandLineOption* SurfaceOption(const TPlot3DOptions& options, const TDefinition3D& definition, TC3DField field)
{
    // Lets the message name the option the user wrote. If the failing text is the definition or a
    // default bound there is no such option, and null leaves the message in the context of the
    // definition.
    if ((field == TC3DField::Var1Lo || field == TC3DField::Var1Hi) && definition.Range1)
        return &options.Range1;
    if ((field == TC3DField::Var2Lo || field == TC3DField::Var2Hi) && definition.Range2)
        return &options.Range2;
    return nullptr;
}

const QCommandLineOption* RotatedOption(const TPlot3DOptions& options, const TDefinition3D& definition, TRotField field)
{
    if ((field == TRotField::BeginX || field == TRotField::EndX) && definition.RotRange)
        return &options.RotRange;
    // A field other than the definition and the two ends is taken as part of the axis, so a new
    // field of another sort would need its own case.
    if (field != TRotField::BeginX && field != TRotField::EndX && field != TRotField::Definition && definition.Axis)
        return &options.Axis;
    return nullptr;
}

// False after a failed check's message, in the context of option if given.
bool Refuse(const QCommandLineOption* option, const std::string& message)
{
    // Accept returns true for an empty message, so a failed check has to bring some text for this
    // to return false.
    if (option)
        return Accept(*option, message);
    ShowError(message);
    return false;
}

bool AddSurface(TFunc3DWin& window, const TPlot3DOptions& options, const TDefinition3D& definition, TVarSet depVar)
{
    auto object = std::make_unique<TC3DFuncObj>();
    // The settings of the new object supply the defaults, so each option replaces just its own
    // values.
    TC3DSettings settings = object->Settings();
    TC3DTexts texts{Latin1(definition.Definition), settings.Var1LoStr, settings.Var1HiStr, settings.Var2LoStr,
                    settings.Var2HiStr};
    // The lines are read before the details, because they set the details' limits, and && keeps
    // that order. The counts are passed crosswise: Var2Lines limits Var1Detail, and Var1Lines
    // limits Var2Detail.
    if (!SplitRange(options.Range1, definition.Range1, texts.Var1Lo, texts.Var1Hi) ||
        !SplitRange(options.Range2, definition.Range2, texts.Var2Lo, texts.Var2Hi) ||
        !ReadLines(options.Lines, definition.Lines, settings.Var1Lines, settings.Var2Lines) ||
        !ReadDetails(options.Detail, definition.Detail, settings.Var2Lines, settings.Var1Lines, settings.Var1Detail,
                     settings.Var2Detail))
        return false;
    // The object receives the definition through this call. Given and default bounds both travel
    // in texts, so they are checked in the same way.
    const TC3DCheck check = CheckC3DFields(*object, depVar, texts);
    if (!check.Ok)
        return Refuse(SurfaceOption(options, definition, check.Focus), check.Message);
    StoreC3DBounds(texts, check, settings);
    settings.DepVar = depVar;
    // Append reads these settings back from the object to add the colour, so they must be stored
    // before it is called.
    object->SetSettings(settings);
    return Append(window, std::move(object), definition.Color);
}

bool AddRotated(TFunc3DWin& window, const TPlot3DOptions& options, const TDefinition3D& definition)
{
    auto object = std::make_unique<TRotFuncObj>();
    TRotSettings settings = object->Settings();
    // The initialisers go by position and are all strings, so a swapped pair would still compile.
    TRotTexts texts{Latin1(definition.Definition), settings.BeginXStr,  settings.EndXStr,   settings.LineP1XStr,
                    settings.LineP1YStr,           settings.LineP2XStr, settings.LineP2YStr};
    if (definition.Axis) {
        const QString axis = definition.Axis->trimmed().toLower();
        // CheckUsage has let through x, y or four parts, so a text that is neither letter is a
        // line given by two points.
        settings.RotAxis = axis == "x" ? RotAboutX : axis == "y" ? RotAboutY : RotAboutLine;
        if (settings.RotAxis == RotAboutLine) {
            const QStringList parts = definition.Axis->split(',');
            // --axis=0,0,1,2 sets LineP1X and LineP1Y to 0, LineP2X to 1 and LineP2Y to 2.
            std::string* points[] = {&texts.LineP1X, &texts.LineP1Y, &texts.LineP2X, &texts.LineP2Y};
            for (int k = 0; k < 4; ++k) {
                if (!CheckLength(parts[k], "--axis"))
                    return false;
                *points[k] = Latin1(parts[k]);
            }
        }
    }
    // As with surfaces, the lines come before the details and limit them crosswise: Circles limits
    // LineDetail, and Lines limits CircleDetail.
    if (!SplitRange(options.RotRange, definition.RotRange, texts.BeginX, texts.EndX) ||
        !ReadLines(options.RotLines, definition.RotLines, settings.Lines, settings.Circles) ||
        !ReadDetails(options.RotDetail, definition.RotDetail, settings.Circles, settings.Lines, settings.LineDetail,
                     settings.CircleDetail))
        return false;
    // The point texts go into the check for an axis of x or y as well, holding their defaults in
    // that case.
    const TRotCheck check = CheckRotFields(*object, texts);
    if (!check.Ok)
        return Refuse(RotatedOption(options, definition, check.Focus), check.Message);
    StoreRotNumbers(texts, check, settings);
    object->SetSettings(settings);
    return Append(window, std::move(object), definition.Color);
}

} // namespace

// Plot3D builds on these tests of form when it splits ranges, pairs, angles and axis points
// without counting the parts again. Sizes and expressions are left to Plot3D, which reports them
// as messages and not as usage errors.
int TPlot3DOptions::CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, const QStringList& arguments,
                               const QCommandLineOption& color, bool hasDefinitions) const
{
    if (!parser.isSet(ThreeD)) {
        for (const QCommandLineOption* option : {&Surface, &Dep, &Rotate, &Angles, &Range1, &Range2, &Lines, &Detail,
                                                 &RotRange, &Axis, &RotLines, &RotDetail})
            if (parser.isSet(*option))
                return ReportUsageError(usage, "--" + option->names().constFirst() + " Needs --3d");
        return -1;
    }
    if (hasDefinitions)
        return ReportUsageError(usage, "A 3D Plot Takes Its Definitions With --surface and --rotate");
    // The variable is not used afterwards; the call serves as the test, and Plot3D parses the text
    // again.
    TVarSet depVar = TVarSet::vsXY;
    if (!ParseDependentVariable(parser.value(Dep), depVar))
        return ReportBadValue(usage, Dep, parser.value(Dep), "x, y or z");
    static const QRegularExpression wholeNumber("^\\s*[+-]?[0-9]+\\s*$");
    if (parser.isSet(Zoom) && !wholeNumber.match(parser.value(Zoom)).hasMatch())
        return ReportBadValue(usage, Zoom, parser.value(Zoom), "a whole number N");
    // Read without isSet, like Dep above, so the default value of the option must itself have two
    // commas.
    if (parser.value(Angles).count(',') != 2)
        return ReportBadValue(usage, Angles, parser.value(Angles), "AX,AY,AZ");
    QString pending;
    for (const TDefinition3D& definition : DefinitionsInOrder(*this, color, arguments, &pending)) {
        for (const auto& [option, value] :
             {std::pair{&Range1, definition.Range1}, std::pair{&Range2, definition.Range2},
              std::pair{&RotRange, definition.RotRange}})
            if (value && value->count(':') != 1)
                return ReportBadValue(usage, *option, *value, "A:B");
        // The option's value name doubles as the expected form in the message.
        for (const auto& [option, value] :
             {std::pair{&Lines, definition.Lines}, std::pair{&Detail, definition.Detail},
              std::pair{&RotLines, definition.RotLines}, std::pair{&RotDetail, definition.RotDetail}})
            if (value && !IsWholePair(*value))
                return ReportBadValue(usage, *option, *value, option->valueName());
        // An axis that was not given counts as x and passes, so the dereference in the refusal
        // below is reached only when there is a value.
        const QString axis = definition.Axis.value_or("x").trimmed().toLower();
        if (axis != "x" && axis != "y" && axis.count(',') != 3)
            return ReportBadValue(usage, Axis, *definition.Axis, "x, y or X1,Y1,X2,Y2");
        if (definition.Color && !ParseColor(*definition.Color))
            return ReportBadValue(usage, color, *definition.Color, "a palette name or #RRGGBB");
    }
    // An option after the last definition is in no entry of the list, so the loop above has not
    // tested its value. It is refused here instead of being ignored.
    if (!pending.isEmpty())
        return ReportUsageError(usage, pending + ", and none follows");
    return -1;
}

std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options,
                                   const QCommandLineOption& color, const QStringList& arguments, int width, int height)
{
    TVarSet depVar = TVarSet::vsXY;
    // The result can be dropped, as CheckUsage has refused anything but x, y or z.
    ParseDependentVariable(parser.value(options.Dep), depVar);
    TView3D view;
    // Stays true when no zoom is given, and the view's own starting zoom is then held against the
    // limits. A number too large for int makes toInt set it to false.
    bool zoomOk = true;
    if (parser.isSet(options.Zoom))
        view.Zoom = parser.value(options.Zoom).toInt(&zoomOk);
    if (!zoomOk || view.Zoom < MinZoom3D || view.Zoom > MaxZoom3D) {
        ShowError("Values Must be in (1 <= Zoom <= 1000)");
        return nullptr;
    }
    if (!ParseAngles(parser.value(options.Angles), view))
        return nullptr;
    // Each list keeps the order of the command line, but the surfaces are added first. With
    // --rotate=x --surface=y the surface goes in before the curve and picks its colour first.
    QList<TDefinition3D> surfaces, rotated;
    for (const TDefinition3D& definition : DefinitionsInOrder(options, color, arguments))
        (definition.Rotated ? rotated : surfaces) << definition;
    // Each is named by its place among its kind once there are several.
    const qsizetype count = surfaces.size() + rotated.size();
    // The lengths of both kinds are tested before a window is made.
    for (qsizetype k = 0; k < surfaces.size(); ++k)
        if (!CheckLength(surfaces[k].Definition, DefinitionName("surface", k, count)))
            return nullptr;
    for (qsizetype k = 0; k < rotated.size(); ++k)
        if (!CheckLength(rotated[k].Definition, DefinitionName("rotated curve", k, count)))
            return nullptr;
    // The "3d" key must be a known one, as the result is dereferenced at once.
    auto window = WindowOfKind<TFunc3DWin>(FindWindowKindByKey("3d")->NewWindow());
    window->MutableView() = view;
    window->ApplyBitmapSize(width, height);
    // A named local lives until the function returns and so spans both loops; an unnamed temporary
    // would end on this line.
    const TStoreFullOnce fullOnce;
    for (qsizetype k = 0; k < surfaces.size(); ++k) {
        // Lasts for one turn of the loop, so messages from the checks and from the function limit
        // are shown in the context of this definition.
        const TMessageContext context(DefinitionContext("surface", k, count, surfaces[k].Definition));
        if (!AddSurface(*window, options, surfaces[k], depVar))
            return nullptr;
    }
    // k starts at 0 again while count is the total of both kinds: one surface and one rotated
    // curve give count 2 and k 0 for each.
    for (qsizetype k = 0; k < rotated.size(); ++k) {
        const TMessageContext context(DefinitionContext("rotated curve", k, count, rotated[k].Definition));
        if (!AddRotated(*window, options, rotated[k]))
            return nullptr;
    }
    return window;
}

} // namespace curvex
