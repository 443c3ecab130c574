/*
 * Maps help context numbers to a page and section of the manual, and turns heading text into the
 * anchors those sections are named by. Lookups go through FindTopic, a linear search of one
 * constant table, so the pointers, references and span handed out stay valid for the whole run.
 * HelpTopicFor puts the contents in place of an unknown number, while IsHelpTopic tells the two
 * apart.
 */
#include "platform/help_topics.h"

#include "platform/help.h"

#include <algorithm>
#include <iterator>

namespace curvex {
namespace {

// The contents entry must stay first, as HelpTopicFor falls back to element 0. Each section has to
// equal what HeadingAnchor makes of the page's heading, or the page opens without finding its
// place. If a context were listed twice, the first entry would win.
constexpr THelpTopic Topics[] = {
    {HelpContents, "index.md", "curvex-help"},
    {1000, "settings-2d.md", "2d-graph-settings"},
    {1005, "plotting.md", "plotting-functions"},
    {1010, "zoom-and-view.md", "change-view"},
    {2000, "polar-settings.md", "polar-graph-settings"},
    {2005, "polar-settings.md", "standard-axis-lists"},
    {2010, "polar-window.md", "adding-a-polar-curve"},
    {2015, "polar-window.md", "the-view"},
    {3000, "settings-3d.md", "3d-graph-settings"},
    {3005, "3d-functions.md", "rotated-curves-new-2d-rotation-xy"},
    {3010, "3d-functions.md", "surfaces-new-3d-function-xyz"},
    {3015, "3d-view.md", "change-view"},
    {4000, "bitmap-size.md", "bitmap-size"},
    {4005, "settings-2d.md", "the-function-list"},
    {4010, "status-line.md", "status-line-settings"},
    {4015, "zoom-and-view.md", "zoom-hot-key-settings"},
    {4020, "3d-view.md", "hot-key-settings"},
    {4025, "labels.md", "edit-label-text"},
    {4030, "labels.md", "flood-fill-style"},
    {4035, "printing.md", "print-scale"},
    {4040, "bitmap-region.md", "area-to-use"},
    {4045, "bitmap-region.md", "selected-bitmap-region"},
    {4050, "calculator.md", "the-function-calculator"},
    {5000, "bitmap-window.md", "the-bitmap-in-its-window-scrolling-and-centring"},
    {5010, "labels.md", "labels-and-flood-fills"},
    {5015, "bitmap-region.md", "selecting-a-bitmap-region"},
    {5020, "files.md", "files-graphs-bitmap-files-and-the-clipboard"},
    {6000, "cartesian-window.md", "the-2d-cartesian-window"},
    {6005, "polar-window.md", "the-polar-window"},
    {6010, "3d-window.md", "the-3d-window"},
    {7000, "analysis.md", "roots"},
    {7005, "analysis.md", "extrema"},
    {7010, "analysis.md", "intersections"},
    {7015, "analysis.md", "area"},
    {7020, "analysis.md", "table-of-values"},
    {HelpGettingStarted, "getting-started.md", "getting-started"},
};

const THelpTopic* FindTopic(int context)
{
    const auto found = std::find_if(std::begin(Topics), std::end(Topics),
                                    [context](const THelpTopic& topic) { return topic.Context == context; });
    return found != std::end(Topics) ? found : nullptr;
}

} // namespace

std::span<const THelpTopic> HelpTopics() { return Topics; }

const THelpTopic& HelpTopicFor(int context)
{
    const THelpTopic* topic = FindTopic(context);
    return topic ? *topic : Topics[0];
}

bool IsHelpTopic(int context) { return FindTopic(context) != nullptr; }

QString HeadingAnchor(const QString& heading)
{
    // Trimming keeps outer spaces from becoming hyphens. Inner spaces are not merged: "A & B"
    // loses the "&" but keeps a hyphen for each space, giving "a--b".
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == '-' || c == '_')
            anchor += c;
        else if (c.isSpace())
            anchor += '-';
    }
    return anchor;
}

} // namespace curvex
