#pragma once

// A double's bit pattern and the double of a bit pattern, as std::bit_cast
// gives them. Written with memcpy, because not every C++20 library has
// std::bit_cast yet (emscripten's libc++ lacks it); compilers make the copy
// a plain move.

#include <cstdint>
#include <cstring>

namespace velarion {

static_assert(sizeof(double) == sizeof(std::uint64_t), "a double is 64 bits");

inline std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double DoubleFromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace velarion
