#pragma once

// The checks of the settings dialogs' number fields, which the batch tool's
// options share.

#include <string>

namespace curvex {

// Evaluates text into value and checks it is > 0 (positive) or >= 0; the
// message ("NAME: error", or rangeMessage) when it is refused, else empty.
std::string CheckSettingsValue(const std::string& text, const char* name, bool positive, const char* rangeMessage,
                               long double& value);

// The tick mark increment of both settings dialogs.
std::string CheckTickIncrement(const std::string& text, long double& value);

} // namespace curvex
