#pragma once

// The three panels of the frame's status bar: zoom, view centre (or 3D
// rotation) and mouse position of the active graph window, in the forms the
// user picks with the status line settings dialog. Each window kind formats
// its own texts (status_2d.h, status_3d.h) and reports them through its
// host's listener.

#include <cstdint>
#include <string>
#include <vector>

namespace curvex {

enum : int { StatusPanelZoom = 0, StatusPanelCenter = 1, StatusPanelMouse = 2 };
inline constexpr int StatusPanelCount = 3;

// The forms a kind offers for its status texts, as the status line settings
// dialog shows them: a section box of the kind holding one group of choices
// per form (a section of one group without a box name shows the choices in
// the section box itself). A choice's value is its place in Choices.
struct TStatusFormChoice {
    std::string Name; // the radio button's objectName
    std::string Caption;
};

struct TStatusFormGroup {
    std::string Key; // the form's key in the window settings
    std::string BoxName;
    std::string Caption;
    std::vector<TStatusFormChoice> Choices;
    std::uint8_t Initial = 0;
};

struct TStatusFormSection {
    std::string BoxName;
    std::string Caption;
    std::vector<TStatusFormGroup> Groups;
};

// Fixed notation with 5 decimals, trimmed: "2.5", "-0.33333", "0".
std::string FormatValue15_5(long double x);

// The shortest text of x rounded to `significant` (1..19) digits, C locale.
// Plain decimals for 1E-5 <= |x| < 10^significant ("0", "35000", "0.5",
// "0.00001"), else a mantissa and a bare exponent ("1E20", "-2.5E-6"). -0
// gives "0"; infinities and NaN give "INF", "-INF" and "NAN".
std::string GeneralFloatText(long double x, int significant = 15);

} // namespace curvex
