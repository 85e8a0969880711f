// Arbitrary bytes as a typed number. Byte 0 chooses the decimal separator
// (bit 1 set: '.', else ','), the rest is the text exactly as typed; its first
// eight bytes, when there are eight, are also taken as a double to format.
//
// Each text is read both by ParseNumber and by an independent reading of the
// same grammar that lets glibc's strtold round the exact decimal value to the
// extended format; the two must agree on the value, the error and its
// message. Each double is shown both by FormatNumber and by rounding glibc's
// exact decimal expansion to 15 digits, and what is shown must read back.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "errors.h"
#include "fuzz_checks.h"
#include "number_text.h"

namespace {

using namespace velarion;
using namespace velarion::fuzz;

enum class Outcome { kNumber, kNotANumber, kOverflow };

struct Reading {
  Outcome outcome = Outcome::kNotANumber;
  double value = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// Exponent digits are taken while the exponent is below 500, so a text is
// invalid exactly when its exponent digits, without leading zeros, have a
// prefix of all but the last digit worth 500 or more.
bool ExponentDigitsTaken(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return true;
  const std::string_view significant = digits.substr(first);
  if (significant.size() <= 1) return true;
  if (significant.size() >= 5) return false;
  return std::stoi(std::string(significant.substr(0, significant.size() - 1))) < 500;
}

Reading ReferenceRead(std::string_view text, char separator) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view body = text.substr(first, text.find_last_not_of(' ') - first + 1);

  std::size_t i = 0;
  std::string cForm;
  if (body[i] == '+' || body[i] == '-') cForm += body[i++];
  const std::size_t integerDigits = DigitRun(body, i);
  cForm.append("0").append(body.substr(i, integerDigits)).append(".");
  i += integerDigits;
  bool hasSeparator = false;
  std::size_t fractionDigits = 0;
  if (i < body.size() && body[i] == separator) {
    hasSeparator = true;
    fractionDigits = DigitRun(body, ++i);
    cForm.append(body.substr(i, fractionDigits));
    i += fractionDigits;
  }
  cForm.append("0e");
  if (integerDigits + fractionDigits == 0 && !hasSeparator) return {};
  if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) cForm += body[i++];
    const std::size_t exponentDigits = DigitRun(body, i);
    if (!ExponentDigitsTaken(body.substr(i, exponentDigits))) return {};
    cForm.append(body.substr(i, exponentDigits));
    i += exponentDigits;
  }
  if (i != body.size()) return {};
  // A missing exponent, or one without digits ("1E", "1E-"), reads as 0.
  if (!IsDigit(cForm.back())) cForm.push_back('0');

  errno = 0;
  const long double extended = std::strtold(cForm.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(extended)) return {};
  const double value = static_cast<double>(extended);
  if (std::isinf(value)) return {Outcome::kOverflow, 0};
  return {Outcome::kNumber, value};
}

// 15 significant digits rounded half away from zero on the exact binary value,
// laid out in fixed or scientific notation.
std::string ReferenceFormat(double value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  // 800 digits hold the whole exact expansion of any double (at most 767).
  static thread_local char exact[1024];
  std::snprintf(exact, sizeof exact, "%.799e", std::fabs(value));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 14);
  const char* exponentText = std::strchr(exact, 'e');
  int places = std::atoi(exponentText + 1) + 1;  // value = 0.d1d2... * 10^places
  if (exact[2 + 14] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++places;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = value < 0 ? "-" : "";
  if (places >= -3 && places <= 15) {
    if (places >= 1) {
      const auto whole = static_cast<std::size_t>(places);
      if (digits.size() <= whole) {
        text += digits + std::string(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole) + separator + digits.substr(whole);
      }
    } else {
      text += std::string("0") + separator + std::string(static_cast<std::size_t>(-places), '0') + digits;
    }
  } else {
    text += digits[0];
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += "E" + std::to_string(places - 1);
  }
  return text;
}

void CheckFormat(double value, char separator) {
  const std::string shown = FormatNumber(value, separator);
  const std::string expected = ReferenceFormat(value, separator);
  if (shown != expected) Fail("FormatNumber differs from the exact rounding", shown + " / " + expected);
  CheckFormatReadsBack(value, separator);
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 2) ? '.' : ',';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const Reading expected = ReferenceRead(text, separator);
  try {
    OnlyOwnExceptions(
        [&] {
          const double value = ParseNumber(text, separator);
          Check(expected.outcome == Outcome::kNumber, "a text that is not a number was read", text);
          Check(SameDouble(value, expected.value), "the value read is not the rounded value", text);
          CheckFormat(value, separator);
        },
        text);
  } catch (const EConvertError& e) {
    Check(expected.outcome == Outcome::kNotANumber, "a number was refused", text);
    Check(NamesText(e.what(), text), "conversion message does not name the text", e.what());
  } catch (const EOverflow&) {
    Check(expected.outcome == Outcome::kOverflow, "overflow of a value that fits a double", text);
  } catch (const Exception& e) {
    Fail("ParseNumber raised an error other than conversion or overflow", e.what());
  }

  if (text.size() >= sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, text.data(), sizeof raw);
    OnlyOwnExceptions([&] { CheckFormat(raw, separator); }, text);
  }
  return 0;
}
