#include "app/batch_plot_3d.h"

#include "app/batch_messages.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"
#include "window/window_kind.h"

#include <QRegularExpression>

namespace curvex {
namespace {

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// One of x, y or z, in either case; false for anything else.
bool ParseDependentVariable(const QString& text, TVarSet& depVar)
{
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
    static constexpr const char* Fields[] = {"Rotate Parallel to X Axis", "Rotate Parallel to Y Axis",
                                             "Rotate Parallel to Z Axis"};
    static constexpr const char* Names[] = {"the X angle of --angles", "the Y angle of --angles",
                                            "the Z angle of --angles"};
    const QStringList parts = text.split(',');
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

// Appends a checked object in the next free colour, as the add dialog's OK does.
template <class Object, class Check> bool Append(TFunc3DWin& window, std::unique_ptr<Object> object, const Check& check)
{
    if (!check.Ok) {
        ShowError(check.Message);
        return false;
    }
    if (!window.CheckFunctionLimit())
        return false;
    auto settings = object->Settings();
    settings.Color = window.PickFunctionColor(static_cast<int>(window.Functions().size()));
    object->SetSettings(settings);
    window.AppendFunction(std::move(object));
    return true;
}

} // namespace

int TPlot3DOptions::CheckUsage(const QCommandLineParser& parser, const TBatchUsage& usage, bool hasDefinitions) const
{
    if (!parser.isSet(ThreeD)) {
        for (const QCommandLineOption* option : {&Surface, &Dep, &Rotate, &Angles})
            if (parser.isSet(*option))
                return ReportUsageError(usage, "--" + option->names().constFirst() + " Needs --3d");
        return -1;
    }
    if (hasDefinitions)
        return ReportUsageError(usage, "A 3D Plot Takes Its Definitions With --surface and --rotate");
    TVarSet depVar = TVarSet::vsXY;
    if (!ParseDependentVariable(parser.value(Dep), depVar))
        return ReportBadValue(usage, Dep, parser.value(Dep), "x, y or z");
    static const QRegularExpression wholeNumber("^\\s*[+-]?[0-9]+\\s*$");
    if (parser.isSet(Zoom) && !wholeNumber.match(parser.value(Zoom)).hasMatch())
        return ReportBadValue(usage, Zoom, parser.value(Zoom), "a whole number N");
    if (parser.value(Angles).count(',') != 2)
        return ReportBadValue(usage, Angles, parser.value(Angles), "AX,AY,AZ");
    return -1;
}

std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options, int width,
                                   int height)
{
    TVarSet depVar = TVarSet::vsXY;
    ParseDependentVariable(parser.value(options.Dep), depVar);
    TView3D view;
    bool zoomOk = true;
    if (parser.isSet(options.Zoom))
        view.Zoom = parser.value(options.Zoom).toInt(&zoomOk);
    if (!zoomOk || view.Zoom < MinZoom3D || view.Zoom > MaxZoom3D) {
        ShowError("Values Must be in (1 <= Zoom <= 1000)");
        return nullptr;
    }
    if (!ParseAngles(parser.value(options.Angles), view))
        return nullptr;
    const QStringList surfaces = parser.values(options.Surface), rotated = parser.values(options.Rotate);
    // Each is named by its place among its kind once there are several.
    const qsizetype count = surfaces.size() + rotated.size();
    for (qsizetype k = 0; k < surfaces.size(); ++k)
        if (!CheckLength(surfaces[k], DefinitionName("surface", k, count)))
            return nullptr;
    for (qsizetype k = 0; k < rotated.size(); ++k)
        if (!CheckLength(rotated[k], DefinitionName("rotated curve", k, count)))
            return nullptr;
    auto window = WindowOfKind<TFunc3DWin>(FindWindowKindByKey("3d")->NewWindow());
    window->MutableView() = view;
    window->ApplyBitmapSize(width, height);
    const TStoreFullOnce fullOnce;
    for (qsizetype k = 0; k < surfaces.size(); ++k) {
        const TMessageContext context(DefinitionContext("surface", k, count, surfaces[k]));
        auto object = std::make_unique<TC3DFuncObj>();
        TC3DSettings settings = object->Settings();
        const TC3DTexts texts{Latin1(surfaces[k]), settings.Var1LoStr, settings.Var1HiStr, settings.Var2LoStr,
                              settings.Var2HiStr};
        const TC3DCheck check = CheckC3DFields(*object, depVar, texts);
        settings.DepVar = depVar;
        object->SetSettings(settings);
        if (!Append(*window, std::move(object), check))
            return nullptr;
    }
    for (qsizetype k = 0; k < rotated.size(); ++k) {
        const TMessageContext context(DefinitionContext("rotated curve", k, count, rotated[k]));
        auto object = std::make_unique<TRotFuncObj>();
        const TRotSettings& settings = object->Settings();
        const TRotTexts texts{Latin1(rotated[k]),  settings.BeginXStr,  settings.EndXStr,   settings.LineP1XStr,
                              settings.LineP1YStr, settings.LineP2XStr, settings.LineP2YStr};
        const TRotCheck check = CheckRotFields(*object, texts);
        if (!Append(*window, std::move(object), check))
            return nullptr;
    }
    return window;
}

} // namespace curvex
