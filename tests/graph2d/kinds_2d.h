/*
 * Lets one test body run against both kinds of window. Each struct names a window class and its
 * view class, and hands out the two kind entries and the way from view to window under the same
 * names, so a typed suite over TKinds2D can use either without knowing which it has.
 */
#pragma once

// The two window kinds with a TView2D, for tests typed over both.

#include "graph2d/func_2d_view.h"
#include "graph2d/func_polar_view.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"

#include <gtest/gtest.h>

#include <string>

namespace curvex::testing {

struct TCartesianKind {
    using Window = TFunc2DWin;
    using View = TFunc2DView;
    static constexpr const char* Name = "Cartesian";
    static const TWindowKindEntry& Entry() { return Cartesian2DKind(); }
    static TViewKindEntry ViewEntry() { return Cartesian2DViewKind(); }
    static Window& WindowOf(View& view) { return view.Window2D(); }
};

struct TPolarKind {
    using Window = TFuncPolarWin;
    using View = TFuncPolarView;
    static constexpr const char* Name = "Polar";
    static const TWindowKindEntry& Entry() { return PolarKind(); }
    static TViewKindEntry ViewEntry() { return PolarViewKind(); }
    static Window& WindowOf(View& view) { return view.WindowPolar(); }
};

using TKinds2D = ::testing::Types<TCartesianKind, TPolarKind>;

// Names the typed tests after the kind ("MouseZoom/Polar.KeepsThe...").
struct TKindNames {
    // The index is ignored, as Name already differs between the kinds.
    template <class Kind> static std::string GetName(int) { return Kind::Name; }
};

} // namespace curvex::testing
