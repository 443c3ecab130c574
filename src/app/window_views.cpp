#include "app/window_kinds.h"

#include "frame/main_form.h"
#include "graph2d/func_2d_view.h"

namespace curvex {

void RegisterWindowViews(TMainForm& frame)
{
    RegisterWindowKinds();
    frame.RegisterWindowKind(Cartesian2DKind(), [] { return new TFunc2DView; });
}

} // namespace curvex
