#pragma once

#include <QLocale>

#include <string>

namespace curvex {

// The text of a tick label: 12 significant digits with decimals digits after
// the point, grouped thousands, in the given locale's separators; trailing
// zeros and a trailing decimal point dropped. Integer parts beyond 12 digits
// come out in scientific notation.
std::string TickLabelText(long double value, int decimals, const QLocale& locale = QLocale::system());

} // namespace curvex
