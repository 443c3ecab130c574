#pragma once

// The Analyse commands of the 2D Cartesian and polar windows: roots, extrema,
// intersections, areas and tables of a window's curves, as the rows their
// dialog lists, and the marks that show the points found over the bitmap.

#include "engine/func_calc.h"
#include "graph2d/view_2d.h"
#include "window/view_tools.h"

#include <QSize>

#include <string>
#include <vector>

namespace curvex {

class TFunc2DWin;
class TFuncPolarWin;

enum class TAnalysisKind { Roots, Extrema, Intersections, Area, Table };

// Significant digits of every number the results list.
inline constexpr int AnalysisDigits = 18;

struct TAnalysedCurve {
    std::string Name; // the curve's description, as the function list shows it
    const TFuncCalc* Calc;
    std::string From, To; // the interval a dialog starts with for this curve
};

// What an analysis needs of a window: its curves, and the view and bitmap
// that place the points found. Valid while the window is unchanged.
struct TAnalysisSubject {
    bool Polar = false;
    std::vector<TAnalysedCurve> Curves;
    TView2D View;
    QSize Bitmap;
};

// The 2D window's curves over the visible x range; the polar window's over their bounds of theta.
TAnalysisSubject AnalysisSubjectOf(const TFunc2DWin& window);
TAnalysisSubject AnalysisSubjectOf(const TFuncPolarWin& window);

// The commands a kind offers: all five for 2D; roots, extrema and tables of r(theta) for polar.
std::vector<TAnalysisKind> AnalysisKindsOf(const TAnalysisSubject& subject);

struct TAnalysisRequest {
    TAnalysisKind Kind = TAnalysisKind::Roots;
    int First = 0;  // index into the subject's curves
    int Second = 0; // the other curve of an intersection
    long double From = 0, To = 0, Step = 0;
    bool Shade = false; // shade an area between the curve and the x axis
};

struct TAnalysisOutcome {
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;
    std::string Error; // a refusal to show as an error, with no rows
    std::string Note;  // what the rows leave out
    TAnalysisMarks Marks;
};

// Scans with one interval per bitmap column, as the window's plot samples.
TAnalysisOutcome RunAnalysis(const TAnalysisSubject& subject, const TAnalysisRequest& request);

// The headers and rows as tab-separated lines, for the clipboard.
std::string AnalysisText(const TAnalysisOutcome& outcome);

} // namespace curvex
