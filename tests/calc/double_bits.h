#pragma once

// A double's bits as 16 hex digits and back: the dump drivers' way of
// writing values that compare exactly between builds.

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velarion::testing {

inline std::string Hex(double value) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
  return buffer;
}

inline double FromHex(const std::string& hex) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

}  // namespace velarion::testing
