#pragma once

// File error messages: the program's text, then the system's reason on a
// second line when the file has one ("Permission denied", "No space left on
// device" ...).

#include <QFileDevice>

#include <string>

namespace curvex {

std::string WithSystemReason(const std::string& text, const QFileDevice& file);

} // namespace curvex
