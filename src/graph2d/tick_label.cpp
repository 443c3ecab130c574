/*
 * Turns axis values into short localized texts and draws each one only where it does not crowd a
 * label already drawn. TickLabelText chooses fixed or scientific notation by the decimal exponent,
 * formats with a plain '.', then puts in the locale's separators and trims zeros. TTickLabelSet
 * keeps the drawn boxes in Drawn and finds them through the grid in Cells; where two labels
 * compete, the one drawn first wins. Clear has to run before a new redraw, or the old boxes keep
 * blocking labels.
 */
#include "graph2d/tick_label.h"

#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace curvex {
namespace {

constexpr int SignificantDigits = 12;
constexpr std::size_t MaxLabelLength = 75;
// The side of a cell of TTickLabelSet's grid, in pixels.
constexpr int CellSide = 64;
// The blank pixels a tick label's box keeps from the boxes already drawn.
constexpr int LabelGap = 1;

// One separator of the locale as a Latin-1 character; the no-break spaces
// some locales group with become Latin-1's own.
char LocaleChar(const QString& text, char fallback)
{
    if (text.isEmpty())
        return fallback;
    const char16_t c = text.at(0).unicode();
    if (c == 0x202F || c == 0x00A0)
        return '\xA0';
    // Labels are single-byte strings, so a separator outside Latin-1 gives way to the fallback.
    return c < 256 ? static_cast<char>(c) : fallback;
}

std::string Printf(const char* format, int precision, long double value)
{
    // Created once and kept for the life of the process. uselocale switches the calling thread
    // only, and the previous locale is put back after printing. The callers search the result for
    // '.', which another locale could replace.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    uselocale(previous);
    return buffer;
}

std::string GroupThousands(const std::string& digits, char separator)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, this one included, are a multiple
        // of three: 1234567 breaks at i = 1 and i = 4 and gives 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

// "d.dddE+15" with the mantissa's trailing zeros dropped.
std::string ScientificText(long double magnitude, char point)
{
    std::string text = Printf("%.*LE", SignificantDigits - 1, magnitude);
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, e);
    // 1.50000000000 becomes 1.5, and 1.00000000000 becomes "1." and then loses its point below.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.')
        mantissa.pop_back();
    std::replace(mantissa.begin(), mantissa.end(), '.', point);
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

std::string FixedText(long double magnitude, int decimals, int exponent, char group, char point)
{
    // Digits after the point that still lie within the 12 significant ones. For 1234567.5 with 8
    // decimals the exponent is 6, so 5 are printed and 3 zeros are appended.
    const int fraction = std::clamp(SignificantDigits - 1 - exponent, 0, decimals);
    std::string text = Printf("%.*Lf", fraction, magnitude);
    // With no fraction printf writes no point, and the padding zeros would then enlarge the
    // integer: 123456789012 with 2 decimals must become "123456789012.00".
    if (decimals > 0 && fraction == 0)
        text += '.';
    text.append(decimals - fraction, '0');
    const auto dot = text.find('.');
    std::string result = GroupThousands(text.substr(0, dot), group);
    if (dot != std::string::npos)
        result += point + text.substr(dot + 1);
    return result;
}

// Blanks go; a plain decimal loses its trailing zeros and then its point.
void TrimLabel(std::string& text, char point)
{
    std::erase(text, ' ');
    // Without a point the zeros belong to the number, as in 100. Scientific text is skipped
    // because its exponent may end in a zero: 1.5E+20 would turn into 1.5E+2.
    if (text.find(point) != std::string::npos && text.find_first_of("Ee") == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == point)
            text.pop_back();
    }
    if (text.empty())
        text = "0";
}

} // namespace

std::string TickLabelText(long double value, int decimals, const QLocale& locale)
{
    if (!std::isfinite(value))
        return "0";
    decimals = std::clamp(decimals, 0, 8);
    const char point = LocaleChar(locale.decimalPoint(), '.');
    const char group = LocaleChar(locale.groupSeparator(), ',');
    const long double magnitude = std::fabs(value);
    int exponent = 0;
    if (magnitude != 0.0L) {
        // The exponent is read from the rounded text, so a value that rounds up to the next power
        // of ten counts as that power: 999999999999.9 prints as 1.00000000000E+12 and goes to
        // scientific notation.
        const std::string rounded = Printf("%.*LE", SignificantDigits - 1, magnitude);
        exponent = std::atoi(rounded.c_str() + rounded.find('E') + 1);
    }
    std::string text = value < 0.0L ? "-" : "";
    text += exponent >= SignificantDigits ? ScientificText(magnitude, point)
                                          : FixedText(magnitude, decimals, exponent, group, point);
    if (text.size() > MaxLabelLength)
        text.resize(MaxLabelLength);
    TrimLabel(text, point);
    return text;
}

void TTickLabelSet::Clear()
{
    Drawn.clear();
    Cells.clear();
}

template <class F> void TTickLabelSet::ForEachCell(const QRect& box, F f)
{
    // Rounds down for negative coordinates too: -1 and -64 fall in cell -1, and -65 in cell -2.
    // Plain division would merge the cells on both sides of zero.
    const auto cell = [](int v) { return static_cast<std::int64_t>(v >= 0 ? v / CellSide : (v + 1) / CellSide - 1); };
    // bottom() and right() are the last pixels inside the box, hence <=. The key holds the row in
    // its upper 32 bits and the column in its lower 32; the mask keeps a negative column out of
    // the row's bits.
    for (std::int64_t row = cell(box.top()); row <= cell(box.bottom()); ++row)
        for (std::int64_t column = cell(box.left()); column <= cell(box.right()); ++column)
            f((row << 32) ^ (column & 0xFFFFFFFF));
}

bool TTickLabelSet::Overlaps(const QRect& box) const
{
    // Next to a box over columns 0 to 9, a new one starting at 10 grows to 9 and is refused; one
    // starting at 11 grows to 10 and passes.
    const QRect reach = box.adjusted(-LabelGap, -LabelGap, LabelGap, LabelGap);
    bool found = false;
    ForEachCell(reach, [&](std::int64_t key) {
        const auto it = Cells.find(key);
        // ForEachCell cannot stop early, so after a hit the remaining cells are just passed over.
        if (found || it == Cells.end())
            return;
        found = std::any_of(it->second.begin(), it->second.end(),
                            [&](std::size_t i) { return Drawn[i].intersects(reach); });
    });
    return found;
}

bool TTickLabelSet::Draw(TCanvas& canvas, int x, int y, const std::string& text)
{
    const QRect box(x, y, canvas.TextWidth(text), canvas.TextHeight(text));
    // A text without area is neither checked nor recorded.
    if (!box.isEmpty()) {
        if (Overlaps(box))
            return false;
        // Drawn.size() is the index the box gets on the next line, so the cells must be filled
        // before the push.
        ForEachCell(box, [&](std::int64_t key) { Cells[key].push_back(Drawn.size()); });
        Drawn.push_back(box);
    }
    canvas.TextOut(x, y, text);
    return true;
}

} // namespace curvex
