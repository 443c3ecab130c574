#include "app/window_kinds.h"

#include "frame/main_form.h"
#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph3d/func_3d_view.h"

namespace curvex {

void RegisterWindowViews(TMainForm& frame)
{
    RegisterWindowKinds();
    frame.RegisterWindowKind(Cartesian2DKind(), [] { return new TFunc2DView; });
    frame.RegisterWindowKind(PolarKind(), [] { return new TFuncPolarView; });
    frame.RegisterWindowKind(Cartesian3DKind(), [] { return new TFunc3DView; });
}

} // namespace curvex
