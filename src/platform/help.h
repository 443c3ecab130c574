#pragma once

// Help topics by context number: the in-program help window in the GUI, a
// recording double in tests.

namespace curvex {

inline constexpr int HelpContents = 0;
// The tour a new user starts with.
inline constexpr int HelpGettingStarted = 6015;

class THelp {
public:
    virtual ~THelp() = default;
    virtual void ShowTopic(int context) = 0;
};

// The installed help; without one, requests are ignored.
THelp& Help();
THelp* SetHelp(THelp* help);

} // namespace curvex
