#pragma once

// Texts of extended values for dialogs, the status line and the calculator,
// angle normalisation in degrees and the polar form of a point.
// All conversions use the C locale whatever the process locale is.

#include <string>

namespace curvex {

// Longest text any of these routines produces.
inline constexpr int MaxNumberText = 255;

// Fixed-point text of x with `decimals` fraction digits, blank-padded on the left
// to at least `width` characters. |x| is first rounded to 18 digits (17 after the
// point below 10, 18 significant digits from 10 on) and then half up to the
// wanted digits. From 10^36 on the scientific form of RealToSciText is used.
// A negative x, including -0, always shows "-". width and decimals are
// clamped to 0..255, and the text is cut to 255 characters.
std::string RealToFixedText(long double x, int width, int decimals);

// Scientific text " d.dddE+0000" with width - 8 significant digits (2..18),
// rounded half up, padded on the left to `width`. inf and NaN give "INF", "-INF"
// and "NAN", also padded.
std::string RealToSciText(long double x, int width = 23);

// Removes every blank; for a plain decimal (a "." and no exponent) also trailing
// zeros and then a trailing "."; an empty result becomes "0". Cut to capacity.
void TrimNumberText(std::string& text, int capacity);

// Value texts of the view dialogs (15 decimals) and of the status line (6).
std::string FormatValue15(long double x, int capacity = MaxNumberText);
std::string FormatValue8_6(long double x);

// a with whole turns removed; the sign of a is kept and the result lies strictly
// within (-360, 360). inf and NaN give NaN.
long double NormalizeDegrees(long double a);

// Trimmed texts of the normalised angle with up to 6 decimals; the 360 variant
// shows a negative angle as its positive equivalent.
std::string FormatDegrees(long double a);
std::string FormatDegrees360(long double a);

// A plain decimal number as ParseDegrees reads it, not normalised; false (and
// 0) for anything else or a number too large to represent.
bool ParsePlainNumber(const std::string& text, long double& value);

// Parses a plain decimal number ("  -12.5e1", ".5", "5"; not "5." or an
// expression) into an angle in [0, 360). On failure, or for a number too large
// to represent, returns false and sets angle to 0.
bool ParseDegrees(const std::string& text, long double& angle);

// Polar form: r >= 0 and theta in [0, 2*pi) radians. If the computation raises
// an x87 fault, or gives no finite result, r and theta are 0. Leaves the x87
// exception flags clear.
void CartesianToPolar(long double x, long double y, long double& r, long double& theta);

} // namespace curvex
