/*
 * Turns long double values into short text, either with fixed decimals or in whichever of plain
 * and exponent notation suits the magnitude. The general form leaves the rounding to to_chars and
 * then only rearranges the digits it returns.
 */
#include "window/status_line.h"

#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace curvex {

std::string FormatValue15_5(long double x)
{
    std::string text = RealToFixedText(x, 15, 5);
    TrimNumberText(text, MaxNumberText);
    return text;
}

std::string GeneralFloatText(long double x, int significant)
{
    significant = std::clamp(significant, 1, 19);
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0.0L)
        return "0";
    // "d.ddd...e+N" with that many significant digits, locale-independent.
    char buffer[64];
    // One digit stands before the point, hence significant - 1; even 19 digits with sign and
    // exponent fit well within the buffer.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, significant - 1);
    const std::string sci(buffer, result.ptr);
    const std::size_t ePos = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Read after rounding, so a carry is already in it: 99.9 to 2 digits arrives as 1.0e+02 and
    // gives "1E2".
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    const int count = static_cast<int>(digits.size());

    std::string text = negative ? "-" : "";
    if (exponent >= significant || exponent < -5) {
        text += digits[0];
        if (count > 1)
            text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    if (exponent < 0)
        return text + "0." + std::string(-exponent - 1, '0') + digits;
    // 35000 has the digits "35" and exponent 4, so three zeros are added.
    if (count <= exponent + 1)
        return text + digits + std::string(exponent + 1 - count, '0');
    return text + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

} // namespace curvex
