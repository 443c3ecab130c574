/*
 * Forwards each edit request for a 2D or polar curve or its settings to the function that runs the
 * matching Qt dialog, and returns that function's result unchanged, keeping no state of its own.
 */
#include "graph2d/qt_dialogs_2d.h"

#include "graph2d/add_2d_func_dlg.h"
#include "graph2d/add_polar_func_dlg.h"
#include "graph2d/settings_2d_dlg.h"
#include "graph2d/settings_polar_dlg.h"

namespace curvex {

bool TQtDialogs2D::EditFunction(TFunc2DObj& object, bool addMode) { return RunAdd2DFuncDialog(object, addMode); }

bool TQtDialogs2D::EditSettings(TSettings2D& settings, TFontSpec& labelFont)
{
    return EditSettings2D(settings, labelFont);
}

bool TQtDialogs2D::EditPolarFunction(TPolarFuncObj& object, bool addMode)
{
    return RunAddPolarFuncDialog(object, addMode);
}

bool TQtDialogs2D::EditPolarSettings(TSettingsPolar& settings, TFontSpec& labelFont)
{
    return EditSettingsPolar(settings, labelFont);
}

} // namespace curvex
