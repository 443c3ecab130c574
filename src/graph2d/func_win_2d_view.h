#pragma once

#include "graph2d/analysis_2d.h"
#include "graph2d/func_win_2d_base.h"
#include "window/graph_window_view.h"

#include <functional>

namespace curvex {

// The view of a window with a TView2D (2D Cartesian, polar) and its
// "F&unction", "&View" and "&Analyse" menus; the kinds differ only in a few
// names, in the view dialog and in what their analysis sees.
class TFuncWin2DView : public TGraphWindowView {
    Q_OBJECT
public:
    struct TKindMenuNames {
        const char* NewCaption;   // "&New 2D Function..."
        const char* FunctionList; // the list item's object name
    };
    // changeView runs the kind's view dialog; true when the view changed.
    using TChangeView = std::function<bool(TView2D& view, QWidget* parent)>;
    // analysed gives the window's curves as the Analyse commands take them.
    using TAnalysed = std::function<TAnalysisSubject(const TFuncWin2DBase& window)>;
    TFuncWin2DView(std::unique_ptr<TFuncWin2DBase> window, const TKindMenuNames& names, TChangeView changeView,
                   TAnalysed analysed, QWidget* parent = nullptr);
    ~TFuncWin2DView() override;

    TFuncWin2DBase& WindowBase() { return static_cast<TFuncWin2DBase&>(Window()); }
    QList<QMenu*> KindMenus() override { return {FunctionMenu, ViewMenu, AnalyseMenu}; }

private:
    void AddAnalyseItems(const TAnalysed& analysed);

    QMenu* FunctionMenu;
    QMenu* ViewMenu;
    QMenu* AnalyseMenu;
};

} // namespace curvex
