#pragma once

// Helpers shared by the tests of the calculation core.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <string>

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
  if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << "expected " << expected << ", got "
                                       << actual;
}

}  // namespace velarion::testing
