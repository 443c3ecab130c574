/*
 * Answers the 3D dialog interface by forwarding: the caller's objects go by reference to one
 * dialog function per call, and its result comes straight back.
 */
#include "graph3d/qt_dialogs_3d.h"

#include "graph3d/add_3d_dlg.h"
#include "graph3d/add_rotate_dlg.h"
#include "graph3d/settings_3d_dlg.h"

namespace curvex {

bool TQtDialogs3D::EditSurface(TC3DFuncObj& object, bool addMode) { return RunAdd3DDialog(object, addMode); }

bool TQtDialogs3D::EditRotated(TRotFuncObj& object, bool addMode) { return RunAddRotateDialog(object, addMode); }

bool TQtDialogs3D::EditSettings(TSettings3D& settings, TFontSpec& labelFont)
{
    return EditSettings3D(settings, labelFont);
}

} // namespace curvex
