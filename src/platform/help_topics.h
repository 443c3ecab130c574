#pragma once

// Where each help context number leads in the manual: one Markdown page per
// topic, compiled into the program under HelpResourcePrefix.

#include <span>
#include <string>

namespace curvex {

inline constexpr const char* HelpResourcePrefix = ":/help/";

struct THelpTopic {
    int Context;
    const char* Page; // file name of the page in docs/
};

// Every context number the program uses, the contents (HelpContents) first.
std::span<const THelpTopic> HelpTopics();

// The page of a context; an unknown context gives the contents page.
std::string HelpTopicPage(int context);

} // namespace curvex
