#include "engine/number_text.h"

#include "engine/x87.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string_view>

namespace curvex {
namespace {

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Puts the calling thread into the C locale while it lives.
class CLocaleScope {
public:
    CLocaleScope() : Previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(Previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t Previous;
};

// One value through a printf format with a "*" precision. glibc converts exactly.
std::string Print(const char* format, int precision, long double value)
{
    CLocaleScope scope;
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
    if (length < static_cast<int>(sizeof buffer))
        return std::string(buffer, length);
    std::string text(length, '\0');
    std::snprintf(text.data(), length + 1, format, precision, value);
    return text;
}

std::string Padded(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

void Cut(std::string& text, int capacity)
{
    if (static_cast<int>(text.size()) > capacity)
        text.resize(std::max(capacity, 0));
}

// Decimal digits of a value >= 0; Digits[0, IntLen) is the integer part.
struct TDecimal {
    std::string Digits;
    int IntLen = 1;
};

// a = m * 2^k with m odd has max(0, -k) fraction digits in decimal.
int ExactFractionDigits(long double a)
{
    if (a == 0)
        return 0;
    int exponent;
    const long double mantissa = std::frexp(a, &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
    return std::max(0, 64 - exponent - std::countr_zero(bits));
}

// Exact whenever a has at most 200 fraction digits; smaller values are below
// 2^-136, where the rounding at the 200th decimal cannot matter to us.
TDecimal Expand(long double a)
{
    const std::string text = Print("%.*Lf", std::min(ExactFractionDigits(a), 200), a);
    const auto point = text.find('.');
    if (point == std::string::npos)
        return {text, static_cast<int>(text.size())};
    return {text.substr(0, point) + text.substr(point + 1), static_cast<int>(point)};
}

// Keeps the first `keep` digits, half up on the next; a carry out of the first
// digit adds an integer digit.
void RoundHalfUp(TDecimal& d, std::size_t keep)
{
    if (d.Digits.size() <= keep)
        return;
    const bool up = d.Digits[keep] >= '5';
    d.Digits.resize(keep);
    if (!up)
        return;
    std::size_t i = keep;
    while (i > 0 && d.Digits[i - 1] == '9')
        d.Digits[--i] = '0';
    if (i > 0) {
        ++d.Digits[i - 1];
    } else {
        d.Digits.insert(d.Digits.begin(), '1');
        ++d.IntLen;
    }
}

// n significant digits of a finite a > 0, half up, and the decimal exponent.
void SciDigits(long double a, int n, std::string& digits, int& exponent)
{
    // Outside these bounds a has more than 19 significant digits, so there is no
    // tie and printf's nearest rounding is the half-up one.
    if (a < 1e47L && ExactFractionDigits(a) <= 200) {
        const TDecimal d = Expand(a);
        const auto first = d.Digits.find_first_not_of('0');
        TDecimal significant{d.Digits.substr(first), 1};
        RoundHalfUp(significant, n);
        exponent = d.IntLen - 1 - static_cast<int>(first) + significant.IntLen - 1;
        digits = significant.Digits.substr(0, n);
        digits.resize(n, '0');
        return;
    }
    const std::string text = Print("%.*Le", n - 1, a); // d.ddde+x
    digits = text.substr(0, 1) + text.substr(2, n - 1);
    const auto e = text.find('e') + 1;
    std::from_chars(text.data() + e + (text[e] == '+'), text.data() + text.size(), exponent);
}

std::string TrimmedFixedText(long double x, int width, int decimals, int capacity)
{
    std::string text = RealToFixedText(x, width, decimals);
    TrimNumberText(text, capacity);
    return text;
}

bool SkipDigits(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    return i > start;
}

// Blanks, sign, digits with an optional point followed by digits, optional
// exponent, and nothing else.
bool IsPlainNumber(std::string_view s)
{
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    const bool intDigits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        if (!SkipDigits(s, ++i))
            return false;
    } else if (!intDigits) {
        return false;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (!SkipDigits(s, i))
            return false;
    }
    return i == s.size();
}

// Stops the compiler from moving floating-point work across the flag accesses.
void Fence(long double& v) { asm volatile("" : "+m"(v)); }

long double PolarAngle(long double x, long double y)
{
    constexpr long double pi = x87::Pi;
    if (x == 0)
        return y == 0 ? 0 : (y > 0 ? pi / 2 : 3 * pi / 2);
    if (y == 0)
        return x > 0 ? 0 : pi;
    const long double t = x87::Atan(std::fabs(y) / std::fabs(x));
    if (x > 0)
        return y > 0 ? t : 2 * pi - t;
    return y > 0 ? pi - t : pi + t;
}

} // namespace

std::string RealToFixedText(long double x, int width, int decimals)
{
    width = std::clamp(width, 0, MaxNumberText);
    decimals = std::clamp(decimals, 0, MaxNumberText);
    const long double a = std::fabs(x);
    if (!std::isfinite(x) || a >= 1e37L)
        return RealToSciText(x, width);
    TDecimal d = Expand(a);
    if (a >= 10 && d.IntLen - 1 > 35)
        return RealToSciText(x, width);
    RoundHalfUp(d, 18);
    RoundHalfUp(d, d.IntLen + decimals);
    d.Digits.resize(d.IntLen + decimals, '0');

    std::string text = std::signbit(x) ? "-" : "";
    text += d.Digits.substr(0, d.IntLen);
    if (decimals > 0)
        text += '.' + d.Digits.substr(d.IntLen);
    text = Padded(std::move(text), width);
    Cut(text, MaxNumberText);
    return text;
}

std::string RealToSciText(long double x, int width)
{
    width = std::clamp(width, 0, MaxNumberText);
    if (std::isnan(x))
        return Padded("NAN", width);
    if (std::isinf(x))
        return Padded(x < 0 ? "-INF" : "INF", width);
    const int n = std::clamp(width - 8, 2, 18);
    std::string digits(n, '0');
    int exponent = 0;
    if (x != 0)
        SciDigits(std::fabs(x), n, digits, exponent);

    const std::string exponentDigits = std::to_string(std::abs(exponent));
    std::string text = std::signbit(x) ? "-" : " ";
    text += digits[0];
    text += '.';
    text += digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    text += std::string(4 - std::min<std::size_t>(4, exponentDigits.size()), '0') + exponentDigits;
    return Padded(std::move(text), width);
}

void TrimNumberText(std::string& text, int capacity)
{
    std::erase(text, ' ');
    const bool plainDecimal = text.find('.') != std::string::npos && text.find_first_of("Ee") == std::string::npos;
    if (plainDecimal) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text.empty())
        text = "0";
    Cut(text, capacity);
}

std::string FormatValue15(long double x, int capacity) { return TrimmedFixedText(x, 15, 15, capacity); }

std::string FormatValue8_6(long double x) { return TrimmedFixedText(x, 8, 6, MaxNumberText); }

long double NormalizeDegrees(long double a)
{
    if (!std::isfinite(a))
        return std::numeric_limits<long double>::quiet_NaN();
    constexpr long double perTurn = 1.0L / 360.0L;
    const long double k = x87::Trunc(a * perTurn);
    const long double r = std::fabs(k) >= 1 ? a - k * 360 : a;
    if (r > -360 && r < 360)
        return r;
    // perTurn is rounded, so exact multiples such as 360 and 720 land on +-360,
    // and huge a lose every digit of the remainder; fmod is exact.
    return std::fmod(a, 360.0L);
}

std::string FormatDegrees(long double a) { return TrimmedFixedText(NormalizeDegrees(a), 11, 6, MaxNumberText); }

std::string FormatDegrees360(long double a)
{
    long double angle = NormalizeDegrees(a);
    if (angle < 0)
        angle += 360;
    if (angle == 0)
        angle = 0; // a non-negative angle is never shown as "-0"
    return TrimmedFixedText(angle, 11, 6, MaxNumberText);
}

bool ParsePlainNumber(const std::string& text, long double& value)
{
    value = 0;
    if (!IsPlainNumber(text))
        return false;
    const long double read = strtold_l(text.c_str(), nullptr, CLocale());
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ParseDegrees(const std::string& text, long double& angle)
{
    angle = 0;
    long double value = 0;
    if (!ParsePlainNumber(text, value))
        return false;
    long double normalized = NormalizeDegrees(value);
    if (normalized < 0)
        normalized += 360;
    // -0 becomes 0, and a tiny negative angle plus 360 rounds to 360.
    if (normalized > 0 && normalized < 360)
        angle = normalized;
    return true;
}

void CartesianToPolar(long double x, long double y, long double& r, long double& theta)
{
    x87::ClearFlags();
    Fence(x);
    Fence(y);
    long double radius = x87::Sqrt(x * x + y * y);
    long double angle = PolarAngle(x, y);
    Fence(radius);
    Fence(angle);
    const bool fault = (x87::StatusWord() & x87::FaultFlags) != 0 || !std::isfinite(radius) || !std::isfinite(angle);
    x87::ClearFlags();
    r = fault ? 0 : radius;
    // 2*pi - t rounds to 2*pi for a tiny t; that direction is angle 0.
    theta = fault || angle >= 2 * x87::Pi ? 0 : angle;
}

} // namespace curvex
