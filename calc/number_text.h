#pragma once

#include <string>
#include <string_view>

namespace velarion {

// Reads a number typed by the user: blanks, sign, digits with an optional
// decimal separator, optional exponent, blanks. The exact decimal value is
// rounded to the extended format (64-bit significand) and then to a double.
// Throws EConvertError naming the text when it is not a number, and
// EOverflow when the value fits the extended range but not a double.
double ParseNumber(std::string_view text, char decimalSeparator);

// Shows a value with 15 significant digits (ties away from zero), in fixed
// notation for 0.0001 <= |value| < 1E15 and in scientific notation otherwise;
// "INF", "-INF", "NAN", and "0" for both zeros.
std::string FormatNumber(double value, char decimalSeparator);

}  // namespace velarion
