#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include <double-conversion/double-conversion.h>

#include "calc/errors.h"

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

// Clinger's fast path: up to 19 digits fit a 64-bit integer exactly, and
// 10^n is exact in the 64-bit significand of the extended format for n <= 27.
constexpr std::size_t kExactMantissaDigits = 19;
constexpr int kExactPowerMax = 27;
constexpr auto kExactPowersOfTen = [] {
  std::array<long double, kExactPowerMax + 1> powers{};
  long double p = 1.0L;
  for (auto& power : powers) {
    power = p;
    p *= 10.0L;
  }
  return powers;
}();

// A shorter road for the most common texts, in double arithmetic alone, where
// it provably gives the same double as rounding to the extended format first.
// For m < 2^53 and q = m / 10^k, q is never a midpoint of two doubles (it is
// either a double or no dyadic fraction), and its distance from one is at
// least 2^(e-53) / 5^k in the binade [2^e, 2^(e+1)). For k <= 4 that exceeds
// half a step of the extended format, 2^(e-64), so rounding to the extended
// format cannot land on a midpoint, and one correctly rounded division gives
// the same double as the two roundings.
constexpr std::uint64_t kExactDoubleMantissa = std::uint64_t{1} << 53;
constexpr int kSafeDoubleDivisionPower = 4;
constexpr std::array<double, kSafeDoubleDivisionPower + 1> kSmallPowersOfTen = {1, 10, 100, 1000,
                                                                                 10000};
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
  std::uint64_t mantissa = 0;    // the first kExactMantissaDigits significant digits
  std::size_t significant = 0;   // all significant digits (leading zeros are not)
};

// Reads a run of digits from position i, adding them to the significant digits.
// Inlined: it runs for every number typed, and a call costs as much as the scan.
[[gnu::always_inline]] inline std::string_view ScanDigits(std::string_view text, std::size_t& i, NumberParts& parts) {
  const std::size_t start = i;
  const std::size_t n = text.size();
  if (parts.significant == 0) {
    while (i < n && text[i] == '0') ++i;
  }
  for (; i < n && IsDigit(text[i]); ++i) {
    if (parts.significant < kExactMantissaDigits)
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

// Rounds the exact decimal value of any length to the extended format.
// std::from_chars is locale-free and correctly rounded for long double.
long double ReadExtended(const NumberParts& parts, long long scale, std::size_t significant,
                         std::string_view text) {
  std::string normalized;
  normalized.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 8);
  normalized.append(parts.integerDigits).append(parts.fractionDigits);
  normalized.erase(0, normalized.find_first_not_of('0'));
  normalized += 'e';
  normalized += std::to_string(scale);
  long double extended = 0.0L;
  const auto [end, ec] =
      std::from_chars(normalized.data(), normalized.data() + normalized.size(), extended);
  if (ec == std::errc::result_out_of_range) {
    // The decimal exponent of the leading digit tells overflow from underflow.
    const long long leadingExponent = scale + static_cast<long long>(significant) - 1;
    if (leadingExponent > 0) ThrowNotANumber(text);
    return 0.0L;
  }
  if (ec != std::errc() || end != normalized.data() + normalized.size()) ThrowNotANumber(text);
  return extended;
}

}  // namespace

double ParseNumber(std::string_view text, char decimalSeparator) {
  NumberParts parts;
  if (!SplitNumber(text, decimalSeparator, parts)) ThrowNotANumber(text);
  if (parts.significant == 0) return parts.negative ? -0.0 : 0.0;

  // value = digits * 10^scale, the digits without leading zeros.
  const long long scale =
      static_cast<long long>(parts.exponent) - static_cast<long long>(parts.fractionDigits.size());
  const std::uint64_t mantissa = parts.mantissa;
  double value = 0.0;
  if (parts.significant <= kExactMantissaDigits && scale >= -kExactPowerMax && scale <= kExactPowerMax) {
    if (scale <= 0 && scale >= -kSafeDoubleDivisionPower && mantissa < kExactDoubleMantissa) {
      value = static_cast<double>(mantissa) / kSmallPowersOfTen[static_cast<std::size_t>(-scale)];
    } else {
      // Both operands are exact in the extended format, so one multiplication
      // or division rounds the exact decimal value correctly; at most
      // 10^19 * 10^27, it always fits a double.
      const long double power = kExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
      value = static_cast<double>(scale < 0 ? static_cast<long double>(mantissa) / power
                                            : static_cast<long double>(mantissa) * power);
    }
  } else {
    value = static_cast<double>(ReadExtended(parts, scale, parts.significant, text));
    if (std::isinf(value)) throw EOverflow();
  }
  return parts.negative ? -value : value;
}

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
      value, double_conversion::DoubleToStringConverter::PRECISION, kShownDigits, buffer,
      sizeof buffer, &negative, &length, &point);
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
