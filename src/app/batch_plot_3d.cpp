#include "app/batch_plot_3d.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"
#include "window/window_kind.h"

namespace curvex {
namespace {

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

bool ParseDependentVariable(const QString& text, TVarSet& depVar)
{
    const QString letter = text.toLower();
    if (letter == "x")
        depVar = TVarSet::vsYZ;
    else if (letter == "y")
        depVar = TVarSet::vsXZ;
    else if (letter == "z")
        depVar = TVarSet::vsXY;
    else {
        ShowError("Unknown Dependent Variable " + Latin1(text) + " (use x, y or z)");
        return false;
    }
    return true;
}

// Three angle expressions, checked and normalised as the view dialog does.
bool ParseAngles(const QString& text, TView3D& view)
{
    static constexpr const char* Fields[] = {"Rotate Parallel to X Axis", "Rotate Parallel to Y Axis",
                                             "Rotate Parallel to Z Axis"};
    const QStringList parts = text.split(',');
    if (parts.size() != 3) {
        ShowError("Angles Must be Given as AX,AY,AZ");
        return false;
    }
    long double* angles[] = {&view.AngleX, &view.AngleY, &view.AngleZ};
    for (int k = 0; k < 3; ++k) {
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

bool TPlot3DOptions::CheckUse(const QCommandLineParser& parser, bool hasDefinitions) const
{
    const bool threeD = parser.isSet(ThreeD);
    for (const QCommandLineOption* option : {&Surface, &Dep, &Rotate, &Angles, &Zoom}) {
        if (!threeD && parser.isSet(*option)) {
            ShowError("--" + Latin1(option->names().first()) + " Needs --3d");
            return false;
        }
    }
    if (threeD && hasDefinitions) {
        ShowError("A 3D Plot Takes Its Definitions With --surface and --rotate");
        return false;
    }
    return true;
}

std::unique_ptr<TFunc3DWin> Plot3D(const QCommandLineParser& parser, const TPlot3DOptions& options, int width,
                                   int height)
{
    TVarSet depVar = TVarSet::vsXY;
    TView3D view;
    bool zoomOk = false;
    view.Zoom = parser.value(options.Zoom).toInt(&zoomOk);
    if (!zoomOk || view.Zoom < MinZoom3D || view.Zoom > MaxZoom3D) {
        ShowError("Values Must be in (1 <= Zoom <= 1000)");
        return nullptr;
    }
    if (!ParseDependentVariable(parser.value(options.Dep), depVar) || !ParseAngles(parser.value(options.Angles), view))
        return nullptr;
    auto window = WindowOfKind<TFunc3DWin>(FindWindowKindByKey("3d")->NewWindow());
    window->MutableView() = view;
    window->ApplyBitmapSize(width, height);
    for (const QString& definition : parser.values(options.Surface)) {
        auto object = std::make_unique<TC3DFuncObj>();
        TC3DSettings settings = object->Settings();
        const TC3DTexts texts{Latin1(definition), settings.Var1LoStr, settings.Var1HiStr, settings.Var2LoStr,
                              settings.Var2HiStr};
        const TC3DCheck check = CheckC3DFields(*object, depVar, texts);
        settings.DepVar = depVar;
        object->SetSettings(settings);
        if (!Append(*window, std::move(object), check))
            return nullptr;
    }
    for (const QString& definition : parser.values(options.Rotate)) {
        auto object = std::make_unique<TRotFuncObj>();
        const TRotSettings& settings = object->Settings();
        const TRotTexts texts{Latin1(definition),  settings.BeginXStr,  settings.EndXStr,   settings.LineP1XStr,
                              settings.LineP1YStr, settings.LineP2XStr, settings.LineP2YStr};
        const TRotCheck check = CheckRotFields(*object, texts);
        if (!Append(*window, std::move(object), check))
            return nullptr;
    }
    return window;
}

} // namespace curvex
