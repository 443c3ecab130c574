#include "app/window_kinds.h"

#include "shell/main_form.h"
#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph2d/qt_dialogs_2d.h"
#include "graph3d/func_3d_view.h"
#include "graph3d/qt_dialogs_3d.h"

namespace curvex {

void RegisterWindowViews(TMainForm& frame)
{
    RegisterWindowKinds();
    // The kinds' dialogs as the GUI shows them, for the rest of the process.
    static TQtDialogs2D dialogs2D;
    static TQtDialogs3D dialogs3D;
    SetDialogs2D(&dialogs2D);
    SetDialogs3D(&dialogs3D);
    frame.RegisterWindowKind(Cartesian2DKind(), [] { return new TFunc2DView; });
    frame.RegisterWindowKind(PolarKind(), [] { return new TFuncPolarView; });
    frame.RegisterWindowKind(Cartesian3DKind(), [] { return new TFunc3DView; });
}

} // namespace curvex
