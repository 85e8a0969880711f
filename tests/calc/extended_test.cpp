// The extended format must give the same bits on every platform, so these
// tests pin down the format itself: a 64-bit significand, ties to even, the
// exponent range and gradual underflow. A long double of another width, a
// plain double or an unbounded exponent each fail some of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "calc/extended.h"

namespace {

using velarion::Extended;

Extended Power2(int exponent) {
  // Built from exact products of doubles, so that the test depends on
  // nothing but the operations under test.
  Extended result = 1.0;
  const int step = exponent < 0 ? -1000 : 1000;
  for (; std::abs(exponent) >= 1000; exponent -= step) result = result * std::ldexp(1.0, step);
  return result * std::ldexp(1.0, exponent);
}

// x * 2^exponent for a small x and a large exponent, in two exact steps
// (2^exponent itself may lie beyond the range).
Extended ScaledUp(const Extended& x, int exponent) { return x * Power2(10000) * Power2(exponent - 10000); }

double Difference(const Extended& a, const Extended& b) { return (a - b).ToDouble(); }

TEST(ExtendedFormat, SixtyFourBitSignificandWithTiesToEven) {
  const Extended one = 1.0;
  // 1 + 2^-63 is the next value after 1.
  EXPECT_EQ(Difference(one + std::ldexp(1.0, -63), one), std::ldexp(1.0, -63));
  // 1 + 2^-64 lies halfway between 1 and 1 + 2^-63: to the even one, 1.
  EXPECT_EQ(Difference(one + std::ldexp(1.0, -64), one), 0.0);
  // (1 + 2^-63) + 2^-64 lies halfway again: to the even 1 + 2^-62.
  EXPECT_EQ(Difference(one + std::ldexp(1.0, -63) + std::ldexp(1.0, -64), one), std::ldexp(1.0, -62));
  // Just above halfway rounds up.
  EXPECT_EQ(Difference(one + (Extended(std::ldexp(1.0, -64)) + std::ldexp(1.0, -100)), one),
            std::ldexp(1.0, -63));
}

TEST(ExtendedFormat, RoundsToADoubleOnceMore) {
  const Extended one = 1.0;
  // 1 + 2^-53 is halfway between two doubles: to the even one, 1.
  EXPECT_EQ((one + std::ldexp(1.0, -53)).ToDouble(), 1.0);
  // Any extended value above that halfway point rounds up.
  EXPECT_EQ((one + std::ldexp(1.0, -53) + std::ldexp(1.0, -63)).ToDouble(), 1.0 + std::ldexp(1.0, -52));
  // Beyond the range of a double: an infinity, for the caller to report.
  EXPECT_TRUE(std::isinf(Power2(1024).ToDouble()));
  EXPECT_TRUE(Power2(1024).IsFinite());
}

TEST(ExtendedFormat, ExponentRangeEndsAtTwoToThe16384) {
  const Extended largestPower = Power2(16383);
  EXPECT_TRUE(largestPower.IsFinite());
  EXPECT_FALSE((largestPower * 2.0).IsFinite());
  // The largest finite value, (2 - 2^-63) * 2^16383, plus half its last step
  // overflows when rounded; a little less does not.
  const Extended largest = largestPower * (Extended(2.0) - std::ldexp(1.0, -63));
  EXPECT_TRUE(largest.IsFinite());
  EXPECT_FALSE((largest + Power2(16383 - 64)).IsFinite());
  EXPECT_TRUE((largest + Power2(16383 - 66)).IsFinite());
  EXPECT_EQ(Difference(largest / largestPower, 2.0), -std::ldexp(1.0, -63));
}

TEST(ExtendedFormat, GradualUnderflowDownToTwoToTheMinus16445) {
  const Extended smallest = Power2(-16445);
  EXPECT_FALSE(smallest.IsZero());
  EXPECT_EQ(ScaledUp(smallest, 16445).ToDouble(), 1.0);
  // Half the smallest subnormal is a tie: to the even neighbour, 0.
  EXPECT_TRUE((smallest * 0.5).IsZero());
  // One and a half of it: to the even neighbour, twice the smallest.
  EXPECT_EQ(ScaledUp(smallest * 1.5, 16445).ToDouble(), 2.0);
  // Near 2^-16440 a subnormal keeps six bits: 1 + 2^-60 becomes 1 there...
  const Extended nearlyOne = Extended(1.0) + std::ldexp(1.0, -60);
  EXPECT_EQ(Difference(ScaledUp(nearlyOne * Power2(-16440), 16440), 1.0), 0.0);
  // ...while among the normal values it keeps all 64.
  EXPECT_EQ(Difference(ScaledUp(nearlyOne * Power2(-16300), 16300), 1.0), std::ldexp(1.0, -60));
}

TEST(ExtendedFormat, DecimalValuesRoundOnceAndFailBeyondTheRange) {
  // 0.1 to 64 bits is 0xCCCCCCCCCCCCCCCD * 2^-67; as a double it is 0.1.
  const auto tenth = Extended::FromDecimal("1", -1);
  ASSERT_TRUE(tenth.has_value());
  EXPECT_EQ(tenth->ToDouble(), 0.1);
  EXPECT_EQ(Difference(*tenth * 10.0, 1.0), 0.0);
  // The double 0.1 is 0xCCCCCCCCCCCCD000 * 2^-67.
  EXPECT_EQ(Difference(*tenth, 0.1), std::ldexp(-0x333, -67));
  EXPECT_TRUE(Extended::FromDecimal("1", 4932).has_value());
  EXPECT_FALSE(Extended::FromDecimal("1", 4933).has_value());
  // The smallest subnormal is about 3.6E-4951.
  EXPECT_TRUE(Extended::FromDecimal("1", -4951)->IsZero());
  EXPECT_FALSE(Extended::FromDecimal("1", -4950)->IsZero());
}

TEST(ExtendedFormat, OneNaNOnEveryPlatform) {
  // Processors disagree on the sign of the NaN that 0/0 makes; the results
  // must not.
  const double nan = (Extended(0.0) / Extended(0.0)).ToDouble();
  const double expected = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(std::memcmp(&nan, &expected, sizeof nan), 0);
  const double logOfNegative = Extended::Log10(-1.0).ToDouble();
  EXPECT_EQ(std::memcmp(&logOfNegative, &expected, sizeof nan), 0);
}

TEST(ExtendedFormat, FunctionsAtExactPoints) {
  EXPECT_EQ(Extended::Log10(1000.0).ToDouble(), 3.0);
  EXPECT_EQ(Extended::Log10(1.0).ToDouble(), 0.0);
  EXPECT_EQ(Extended::Exp(0.0).ToDouble(), 1.0);
  EXPECT_TRUE(Extended::Sin(0.0).IsZero());
  EXPECT_TRUE(Extended::Log10(-1.0).IsNaN());
  EXPECT_FALSE(Extended::Exp(12000.0).IsFinite());
}

}  // namespace
