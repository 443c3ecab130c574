/*
 * Pairs the 3D Cartesian kind's code with a factory that wraps a window in its view and a callback
 * that installs the Qt dialogs.
 */
#include "graph3d/graph3d_kind_view.h"

#include "graph3d/func_3d_view.h"
#include "graph3d/qt_dialogs_3d.h"

namespace curvex {

TViewKindEntry Cartesian3DViewKind()
{
    return {Cartesian3DKind().Code,
            [](std::unique_ptr<TFuncWinAncestor> window) {
        return new TFunc3DView(WindowOfKind<TFunc3DWin>(std::move(window)));
            },
            [] {
        // Static because SetDialogs3D is given its address, which must outlive this call.
        static TQtDialogs3D dialogs;
        SetDialogs3D(&dialogs);
    }};
}

void RegisterGraph3DKindView(TViewKinds& kinds) { kinds.AddViewKind(Cartesian3DViewKind()); }

} // namespace curvex
