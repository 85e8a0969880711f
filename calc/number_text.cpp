#include "number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <double-conversion/double-conversion.h>

#include "bit_pattern.h"
#include "errors.h"
#include "extended.h"
#include "number_text_detail.h"

namespace velarion {
namespace {

// Exponent digits are taken while the exponent is below this value; a digit
// left over after that makes the text invalid.
constexpr int kExponentDigitLimit = 500;

// Number of significant digits shown, and the range of fixed notation in
// terms of E, the count of digit places before the decimal point.
constexpr int kShownDigits = 15;
constexpr int kFixedMinPlaces = -3;
constexpr int kFixedMaxPlaces = 15;

// The first significant digits gathered while a text is scanned: 19 digits
// always fit a 64-bit integer.
constexpr std::size_t kGatheredDigits = 19;
static_assert(kGatheredDigits <= std::numeric_limits<std::uint64_t>::digits10);

// A short road for typical texts, in double arithmetic alone: a mantissa
// m < 2^53 and 10^k with k <= 22 are exact doubles, so m * 10^k and m / 10^k
// come out correctly rounded to a double. Rounding to the extended format
// first gives another double only where the exact value lies within half a
// step of the extended format (2^-11 of half a step of a double) of a
// midpoint between two doubles.
constexpr std::uint64_t kExactDoubleMantissa = std::uint64_t{1} << 53;
constexpr int kExactDoublePowerMax = 22;
constexpr auto kExactDoublePowersOfTen = [] {
  std::array<double, kExactDoublePowerMax + 1> powers{};
  double p = 1.0;
  for (auto& power : powers) {
    power = p;
    p *= 10.0;
  }
  return powers;
}();

// For a quotient m / 10^k with k <= 4 that never happens: such a quotient is
// either a double or no dyadic fraction, and its distance from a midpoint in
// the binade [2^e, 2^(e+1)) is at least 2^(e-53) / 5^k, more than 2^(e-64).
constexpr int kSafeDivisionPowerMax = 4;

// a * b as hi + lo exactly, hi being the rounded product (Dekker's product
// with Veltkamp's split: plain double operations, no fused multiply-add, and
// exact for the magnitudes read here).
struct ExactProduct {
  double hi;
  double lo;
};

ExactProduct MultiplyExactly(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const auto split = [](double x) {
    const double t = kSplitter * x;
    const double high = t - (t - x);
    return std::pair{high, x - high};
  };
  const auto [aHigh, aLow] = split(a);
  const auto [bHigh, bLow] = split(b);
  const double hi = a * b;
  const double lo = ((aHigh * bHigh - hi) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
  return {hi, lo};
}

constexpr int kSignificandBits = 52;
constexpr std::uint64_t kSignificandMask = (std::uint64_t{1} << kSignificandBits) - 1;

// Half a step of a double at a positive normal value that is no power of two.
double HalfStep(double value) {
  const std::uint64_t biasedExponent = DoubleBits(value) >> kSignificandBits;
  return DoubleFromBits((biasedExponent - kSignificandBits - 1) << kSignificandBits);
}

bool IsPowerOfTwo(double value) { return (DoubleBits(value) & kSignificandMask) == 0; }

// The double for m * 10^scale with |scale| <= 22 and 0 < m < 2^53, or
// nothing where its rounding might differ from rounding to the extended
// format first: the exact error of the quick result tells.
std::optional<double> QuickDouble(std::uint64_t m, long long scale) {
  const double mantissa = static_cast<double>(m);
  const double power = kExactDoublePowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  if (scale < 0 && scale >= -kSafeDivisionPowerMax) return mantissa / power;

  double value = 0.0;
  double error = 0.0;     // the exact value minus value...
  double halfStep = 0.0;  // ...and half a step of a double, both times 10^k for a quotient
  if (scale >= 0) {
    const ExactProduct product = MultiplyExactly(mantissa, power);
    value = product.hi;
    error = product.lo;
    if (error == 0.0) return value;
    if (IsPowerOfTwo(value)) return std::nullopt;  // a closer neighbour below
    halfStep = HalfStep(value);
  } else {
    // The remainder m - value * 10^k of a correctly rounded quotient is a
    // double, and both subtractions are exact.
    value = mantissa / power;
    const ExactProduct back = MultiplyExactly(value, power);
    error = (mantissa - back.hi) - back.lo;
    if (error == 0.0) return value;
    if (IsPowerOfTwo(value)) return std::nullopt;
    halfStep = HalfStep(value) * power;
  }
  // Rounding to the extended format lands on the midpoint itself, where the
  // double may come out otherwise, only within half a step of the extended
  // format of it: |error| >= halfStep * (1 - 2^-11). The band left to the
  // exact road here is twice as wide, so that no argument about the
  // rounding of the bound (halfStep * 10^k has up to 52 significant bits)
  // is needed; it costs a slower read of about one text in a thousand.
  if (std::fabs(error) >= halfStep - halfStep * 0x1p-10) return std::nullopt;
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowNotANumber(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The pieces of a number text that follows the grammar, with its significant
// digits gathered on the way; the value is worked out separately so that the
// digits are read exactly.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
  std::uint64_t mantissa = 0;   // the first kGatheredDigits significant digits
  std::size_t significant = 0;  // all significant digits (leading zeros are not)
};

// Reads a run of digits from position i, adding them to the significant digits.
inline std::string_view ScanDigits(std::string_view text, std::size_t& i, NumberParts& parts) {
  const std::size_t start = i;
  const std::size_t n = text.size();
  if (parts.significant == 0) {
    while (i < n && text[i] == '0') ++i;
  }
  for (; i < n && IsDigit(text[i]); ++i) {
    if (parts.significant < kGatheredDigits)
      parts.mantissa = parts.mantissa * 10 + static_cast<unsigned>(text[i] - '0');
    ++parts.significant;
  }
  return text.substr(start, i - start);
}

bool SplitNumber(std::string_view text, char separator, NumberParts& parts) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  parts.integerDigits = ScanDigits(text, i, parts);
  bool hasSeparator = false;
  if (i < n && text[i] == separator) {
    hasSeparator = true;
    ++i;
    parts.fractionDigits = ScanDigits(text, i, parts);
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty() && !hasSeparator) return false;

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    int exponent = 0;
    while (i < n && IsDigit(text[i]) && exponent < kExponentDigitLimit) {
      exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i < n && IsDigit(text[i])) return false;
    parts.exponent = negativeExponent ? -exponent : exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

// Rounds the exact decimal value of any length once to the extended format,
// then to a double.
double ReadExactly(const NumberParts& parts, long long scale, std::string_view text) {
  std::string digits;
  digits.reserve(parts.integerDigits.size() + parts.fractionDigits.size());
  digits.append(parts.integerDigits).append(parts.fractionDigits);
  digits.erase(0, digits.find_first_not_of('0'));
  const std::optional<Extended> extended = Extended::FromDecimal(digits, static_cast<long>(scale));
  if (!extended) ThrowNotANumber(text);
  const double value = extended->ToDouble();
  if (std::isinf(value)) throw EOverflow();
  return value;
}

// Reads a text by the short road where it gives the same double, else by
// the exact road; quickRoad false takes the exact road alone.
double Read(std::string_view text, char decimalSeparator, bool quickRoad) {
  NumberParts parts;
  if (!SplitNumber(text, decimalSeparator, parts)) ThrowNotANumber(text);
  if (parts.significant == 0) return parts.negative ? -0.0 : 0.0;

  // value = digits * 10^scale, the digits without leading zeros.
  const long long scale = static_cast<long long>(parts.exponent) - static_cast<long long>(parts.fractionDigits.size());
  std::optional<double> value;
  // A mantissa below 2^53 holds every significant digit of the text: with
  // more digits than were gathered it would be at least 10^(kGatheredDigits-1).
  static_assert(kExactDoubleMantissa <= [] {
    std::uint64_t smallest = 1;
    for (std::size_t k = 1; k < kGatheredDigits; ++k) smallest *= 10;
    return smallest;
  }());
  if (quickRoad && parts.mantissa < kExactDoubleMantissa && scale >= -kExactDoublePowerMax &&
      scale <= kExactDoublePowerMax) {
    value = QuickDouble(parts.mantissa, scale);
  }
  if (!value) value = ReadExactly(parts, scale, text);
  return parts.negative ? -*value : *value;
}

}  // namespace

double ParseNumber(std::string_view text, char decimalSeparator) { return Read(text, decimalSeparator, true); }

namespace detail {

double ParseNumberExactly(std::string_view text, char decimalSeparator) { return Read(text, decimalSeparator, false); }

}  // namespace detail

std::string FormatNumber(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";

  // 15 digits, halfway cases rounded away from zero on the exact binary value.
  char buffer[kShownDigits + 1];
  bool negative = false;
  int length = 0;
  int point = 0;  // value = 0.d1d2... * 10^point
  double_conversion::DoubleToStringConverter::DoubleToAscii(
      value, double_conversion::DoubleToStringConverter::PRECISION, kShownDigits, buffer, sizeof buffer, &negative,
      &length, &point);
  while (length > 1 && buffer[length - 1] == '0') --length;
  const std::string_view digits(buffer, static_cast<std::size_t>(length));

  std::string text;
  text.reserve(24);
  if (negative) text += '-';
  if (point >= kFixedMinPlaces && point <= kFixedMaxPlaces) {
    if (point >= 1) {
      const std::size_t places = static_cast<std::size_t>(point);
      if (digits.size() <= places) {
        text.append(digits).append(places - digits.size(), '0');
      } else {
        text.append(digits.substr(0, places)).append(1, decimalSeparator).append(digits.substr(places));
      }
    } else {
      text.append("0").append(1, decimalSeparator).append(static_cast<std::size_t>(-point), '0').append(digits);
    }
  } else {
    text += digits[0];
    if (digits.size() > 1) text.append(1, decimalSeparator).append(digits.substr(1));
    text += 'E';
    text += std::to_string(point - 1);
  }
  return text;
}

}  // namespace velarion
