#pragma once

// The polar axis list as the settings dialog edits it: memo lines of angles
// in degrees, sorted, without duplicates, and the standard lists.

#include "graph2d/settings_polar.h"

#include <array>
#include <string>
#include <vector>

namespace curvex {

struct TAxisList {
    int Count = 0;
    std::array<long double, MaxPolarAxes> Angles{};
};

TAxisList AxisListOf(const TSettingsPolar& settings);
void StoreAxisList(const TAxisList& list, TSettingsPolar& settings);

// Ascending by neighbour swaps, then exact duplicates removed.
void SortAxisList(TAxisList& list);

// The memo's lines, each a plain decimal angle brought into 0..360; empty
// lines are skipped, at most MaxPolarAxes angles are taken. On a line that
// is no number, BadLine is its zero-based index and the list is not usable.
// A line still as AxisListLines wrote it for an angle of shown gives that
// angle exactly, not its rounded text.
struct TAxisParse {
    bool Ok = true;
    int BadLine = -1;
    TAxisList List;
};
TAxisParse ParseAxisLines(const std::vector<std::string>& lines, const TAxisList& shown = {});

// One line per angle, as the memo shows them.
std::vector<std::string> AxisListLines(const TAxisList& list);

enum class TStdAxisList { None, Every90, Every45, Every30, Intervals };

// The standard list; for Intervals i * interval while below 360.
TAxisList StandardAxisList(TStdAxisList kind, long double interval);

} // namespace curvex
