/*
 * Formats a long double through std::to_chars, with the digit count held to 1..21 and -0 replaced
 * by 0.
 */
#include "numerics/number_digits.h"

#include <algorithm>
#include <charconv>

namespace curvex {

std::string DigitsText(long double x, int significant)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x == 0 ? 0.0L : x, std::chars_format::general,
                                   std::clamp(significant, 1, 21));
    return std::string(text, end.ptr);
}

} // namespace curvex
