#pragma once

// A double's bits as 16 hex digits and back: the dump drivers' way of
// writing values that compare exactly between builds.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bit_pattern.h"

namespace velarion::testing {

inline std::string Hex(double value) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64, DoubleBits(value));
  return buffer;
}

inline double FromHex(const std::string& hex) {
  return DoubleFromBits(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

}  // namespace velarion::testing
