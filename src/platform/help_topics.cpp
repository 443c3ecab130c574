#include "platform/help_topics.h"

#include "platform/help.h"

#include <algorithm>
#include <iterator>

namespace curvex {
namespace {

constexpr THelpTopic Topics[] = {
    {HelpContents, "index.md"},  {1000, "settings-2d.md"},    {1005, "plotting.md"},     {1010, "zoom-and-view.md"},
    {2000, "polar-settings.md"}, {2005, "polar-settings.md"}, {2010, "polar-window.md"}, {2015, "polar-window.md"},
    {3000, "settings-3d.md"},    {3005, "3d-functions.md"},   {3010, "3d-functions.md"}, {3015, "3d-view.md"},
    {4000, "bitmap-size.md"},    {4010, "status-line.md"},    {4005, "settings-2d.md"},  {4015, "zoom-and-view.md"},
    {4020, "3d-view.md"},        {4035, "printing.md"},       {4050, "calculator.md"},   {5000, "bitmap-window.md"},
    {5010, "labels.md"},         {5015, "bitmap-region.md"},  {5020, "files.md"},        {6000, "cartesian-window.md"},
    {6005, "polar-window.md"},   {6010, "3d-window.md"},
};

} // namespace

std::span<const THelpTopic> HelpTopics() { return Topics; }

std::string HelpTopicPage(int context)
{
    const auto found = std::find_if(std::begin(Topics), std::end(Topics),
                                    [context](const THelpTopic& topic) { return topic.Context == context; });
    return found != std::end(Topics) ? found->Page : Topics[0].Page;
}

} // namespace curvex
