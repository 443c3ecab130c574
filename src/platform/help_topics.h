#pragma once

// Where each help context number leads in the manual: a section of one of the
// Markdown pages compiled into the program under HelpResourcePrefix.

#include <QString>

#include <span>

namespace curvex {

inline constexpr const char* HelpResourcePrefix = ":/help/";

struct THelpTopic {
    int Context;
    const char* Page;    // file name of the page in docs/
    const char* Section; // anchor of the page's heading the topic opens at
};

// Every context number the program uses, the contents (HelpContents) first.
std::span<const THelpTopic> HelpTopics();

// The topic of a context; an unknown context gives the contents.
const THelpTopic& HelpTopicFor(int context);
bool IsHelpTopic(int context);

// A heading's anchor as the manual links to it: lower case, spaces as
// hyphens, everything but letters, digits, hyphens and underscores dropped
// ("Surfaces: New 3D Function (X,Y,Z)" gives "surfaces-new-3d-function-xyz").
QString HeadingAnchor(const QString& heading);

} // namespace curvex
