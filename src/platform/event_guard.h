#pragma once

// Runs the body of an event handler or slot so that no exception escapes it:
// running out of memory is reported as "Out of Memory", anything else by its
// own text, and the program goes on.

#include "platform/prompt.h"

#include <exception>
#include <new>

namespace curvex {

template <class F> void GuardEvent(F&& body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError("Unexpected Error");
    }
}

} // namespace curvex
