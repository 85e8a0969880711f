#pragma once

#include <optional>
#include <string_view>

#include <mpfr.h>

namespace velarion {

// A value of the extended format in which the calculation carries a formula
// between its rounding points: a 64-bit significand, a binary exponent range
// of about 10^±4932 with gradual underflow (subnormals), and every operation
// correctly rounded to nearest with ties to even. The same bits come out on
// every platform, whatever the compiler makes of long double.
class Extended {
 public:
  Extended();  // +0
  // Every double is exact in the extended format; implicit, so that formulas
  // read as they are written.
  Extended(double value);  // NOLINT(google-explicit-constructor)
  Extended(const Extended& other);
  Extended& operator=(const Extended& other);
  ~Extended();

  static Extended Infinity(bool negative = false);
  static Extended NaN();

  // The decimal value digits * 10^exponent rounded once to the extended
  // format; digits are decimal digits without a leading zero. Empty when the
  // value lies beyond the extended range.
  static std::optional<Extended> FromDecimal(std::string_view digits, long exponent);

  // Rounded to the nearest double (ties to even); beyond the range of a
  // double this is an infinity.
  double ToDouble() const;

  bool IsZero() const;
  bool IsFinite() const;
  bool IsNaN() const;

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a);

  // Correctly rounded functions of the extended format.
  static Extended Exp(const Extended& x);
  static Extended Sin(const Extended& x);
  static Extended Log10(const Extended& x);

 private:
  // Runs one correctly rounded MPFR operation into a new value within the
  // extended range.
  template <class Operation>
  static Extended Rounded(Operation operation);

  mpfr_t value_;
};

}  // namespace velarion
