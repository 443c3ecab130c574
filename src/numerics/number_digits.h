#pragma once

#include <string>

namespace curvex {

// x with `significant` digits (1 to 21) in the C locale, trailing zeros
// dropped, an exponent only for very large or small values: "3.14159265358979323851",
// "1e-25". -0 reads "0"; inf and NaN "inf", "-inf", "nan".
std::string DigitsText(long double x, int significant);

} // namespace curvex
