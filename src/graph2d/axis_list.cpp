/*
 * Converts polar axis angles between the settings, a fixed-size list and lines of text, and sorts
 * or generates such lists. Count tells how many leading entries of Angles are in use, and the
 * functions here keep it within 0..MaxPolarAxes when given a valid list. Parsing and sorting are
 * separate steps: ParseAxisLines keeps the order and duplicates of the lines, and SortAxisList
 * must be called to remove them.
 */
#include "graph2d/axis_list.h"

#include "engine/number_text.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace curvex {

TAxisList AxisListOf(const TSettingsPolar& settings)
{
    TAxisList list;
    // A stored count outside the array is brought back, -1 to 0 for instance, since the loops over
    // the list trust Count.
    list.Count = std::clamp(settings.AxisCount, 0, MaxPolarAxes);
    list.Angles = settings.AxisAngles;
    return list;
}

void StoreAxisList(const TAxisList& list, TSettingsPolar& settings)
{
    settings.AxisCount = list.Count;
    // Clears all entries first, so that angles of a longer earlier list do not remain behind the
    // new count.
    settings.AxisAngles = {};
    std::copy_n(list.Angles.begin(), list.Count, settings.AxisAngles.begin());
}

void SortAxisList(TAxisList& list)
{
    auto* angles = list.Angles.data();
    for (bool swapped = true; swapped && list.Count >= 2;) {
        swapped = false;
        for (int i = 1; i < list.Count; ++i)
            if (angles[i - 1] > angles[i]) {
                std::swap(angles[i - 1], angles[i]);
                swapped = true;
            }
    }
    // After a removal i stays, because the next angle has moved into its place. So 5, 5, 5 shrinks
    // to 5, 5 and then to 5.
    for (int i = 1; i < list.Count;) {
        if (angles[i - 1] == angles[i]) {
            std::copy(angles + i, angles + list.Count, angles + i - 1);
            --list.Count;
        } else {
            ++i;
        }
    }
}

TAxisParse ParseAxisLines(const std::vector<std::string>& lines, const TAxisList& shown)
{
    // Each shown line's angles, in order: two angles may share one text.
    std::map<std::string, std::deque<long double>> exact;
    const std::vector<std::string> shownLines = AxisListLines(shown);
    for (std::size_t i = 0; i < shownLines.size(); ++i)
        if (shown.Angles[i] >= 0 && shown.Angles[i] < 360) // as its text would read back
            exact[shownLines[i]].push_back(shown.Angles[i]);
    TAxisParse parse;
    // Once the list is full the remaining lines are not read, so a bad one among them raises no
    // error.
    for (std::size_t i = 0; i < lines.size() && parse.List.Count < MaxPolarAxes; ++i) {
        if (lines[i].empty())
            continue;
        long double angle = 0;
        // Each shown angle is handed out once. If two share a text, the first such line gets the
        // first angle and the next line the second; a further copy is parsed as text.
        if (auto same = exact.find(lines[i]); same != exact.end() && !same->second.empty()) {
            angle = same->second.front();
            same->second.pop_front();
        } else if (!ParseDegrees(lines[i], angle)) {
            parse.Ok = false;
            // The index counts empty lines as well: for "0", "", "x" it is 2.
            parse.BadLine = static_cast<int>(i);
            return parse;
        }
        parse.List.Angles[static_cast<std::size_t>(parse.List.Count++)] = angle;
    }
    return parse;
}

std::vector<std::string> AxisListLines(const TAxisList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count; ++i)
        lines.push_back(FormatDegrees360(list.Angles[static_cast<std::size_t>(i)]));
    return lines;
}

TAxisList StandardAxisList(TStdAxisList kind, long double interval)
{
    const long double step = kind == TStdAxisList::Every90   ? 90
                             : kind == TStdAxisList::Every45 ? 45
                             : kind == TStdAxisList::Every30 ? 30
                                                             : interval;
    TAxisList list;
    // Written as a negation so that a NaN interval gives the empty list too.
    if (kind == TStdAxisList::None || !(step > 0))
        return list;
    // Each angle is a multiple of step, not a running sum, so rounding errors do not add up. Count
    // has already grown in the body: a step of 90 gives 0, 90, 180, 270 and stops at 360.
    for (long double a = 0; a < 360 && list.Count < MaxPolarAxes; a = (list.Count) * step)
        list.Angles[static_cast<std::size_t>(list.Count++)] = a;
    return list;
}

} // namespace curvex
