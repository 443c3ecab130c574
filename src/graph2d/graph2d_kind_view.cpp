/*
 * Makes the entries that tie each kind's code to a function creating its view and to the installer
 * of the dialogs both kinds use.
 */
#include "graph2d/graph2d_kind_view.h"

#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph2d/qt_dialogs_2d.h"

namespace curvex {
namespace {

// One set for both kinds.
void InstallDialogs2D()
{
    // Static because SetDialogs2D gets its address, which must stay valid after this returns.
    static TQtDialogs2D dialogs;
    SetDialogs2D(&dialogs);
}

} // namespace

TViewKindEntry Cartesian2DViewKind()
{
    return {Cartesian2DKind().Code,
            [](std::unique_ptr<TFuncWinAncestor> window) {
        // Ownership of the window passes through the conversion to the view.
        return new TFunc2DView(WindowOfKind<TFunc2DWin>(std::move(window)));
            },
            InstallDialogs2D};
}

TViewKindEntry PolarViewKind()
{
    return {PolarKind().Code,
            [](std::unique_ptr<TFuncWinAncestor> window) {
        return new TFuncPolarView(WindowOfKind<TFuncPolarWin>(std::move(window)));
            },
            InstallDialogs2D};
}

void RegisterGraph2DKindView(TViewKinds& kinds)
{
    kinds.AddViewKind(Cartesian2DViewKind());
    kinds.AddViewKind(PolarViewKind());
}

} // namespace curvex
