#pragma once

// Helpers shared by the tests of the calculation core.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <ios>
#include <string>

#include "bit_pattern.h"

namespace velarion::testing {

// The same text for the other decimal separator: tables are written with a
// decimal comma, and for a full stop ',' and '.' trade places.
inline std::string ForSeparator(std::string text, char separator) {
  if (separator == ',') return text;
  for (char& c : text) {
    if (c == ',') {
      c = '.';
    } else if (c == '.') {
      c = ',';
    }
  }
  return text;
}

inline std::string NotANumberMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// Equal to the bit, so that -0 differs from 0.
inline ::testing::AssertionResult SameDouble(double expected, double actual) {
  if (DoubleBits(expected) == DoubleBits(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << "expected " << expected << ", got " << actual;
}

// The Czech locale of the C library, where it is installed: its decimal
// separator is a comma, so anything that formats or reads numbers through
// the C library's locale shows up under it.
inline constexpr const char* kCzechLocale = "cs_CZ.UTF-8";

// Sets the C library's whole locale for one scope and puts the previous one
// back at its end. Active() is false when the locale is not installed; the
// C library's locale is then left as it was.
class TCLocaleScope {
 public:
  explicit TCLocaleScope(const char* name) {
    if (const char* current = std::setlocale(LC_ALL, nullptr)) previous_ = current;
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~TCLocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
  TCLocaleScope(const TCLocaleScope&) = delete;
  TCLocaleScope& operator=(const TCLocaleScope&) = delete;

  bool Active() const { return active_; }

 private:
  std::string previous_ = "C";
  bool active_ = false;
};

}  // namespace velarion::testing
