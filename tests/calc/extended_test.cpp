// The extended format must give the same bits on every platform, so these
// tests pin down the format itself: a 64-bit significand, ties to even, the
// exponent range and gradual underflow. A long double of another width, a
// plain double or an unbounded exponent each fail some of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "extended.h"
#include "mpfr_number.h"

namespace {

using velarion::Extended;
using velarion::testing::Mpfr;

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
  EXPECT_EQ(Difference(one + (Extended(std::ldexp(1.0, -64)) + std::ldexp(1.0, -100)), one), std::ldexp(1.0, -63));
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

// --- correct rounding against an independent reference -----------------------

// A value with all 64 significand bits in use, built from two doubles: hi
// with 53 bits and lo with the 11 below them. hi + lo is exact in the
// extended format whatever the rounding of the addition, and exact in MPFR.
struct Operand {
  double hi;
  double lo;
};

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  // A full-width value of magnitude 2^exponent to 2^(exponent+1), of either sign.
  Operand Next(int exponent) {
    const std::uint64_t bits = random_();
    const double significand = 1.0 + std::ldexp(static_cast<double>(bits >> 12), -52);
    const double extra = std::ldexp(static_cast<double>((random_() >> 53) | 1), -63);  // 11 bits, odd
    const double sign = (bits & 1) ? -1.0 : 1.0;
    return {sign * std::ldexp(significand, exponent), sign * std::ldexp(extra, exponent)};
  }

  int Exponent(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }

 private:
  std::mt19937_64 random_;
};

Extended ToExtended(const Operand& x) { return Extended(x.hi) + Extended(x.lo); }

constexpr mpfr_prec_t kReferencePrecision = 256;

void SetOperand(mpfr_ptr target, const Operand& x) {
  mpfr_set_d(target, x.hi, MPFR_RNDN);
  mpfr_add_d(target, target, x.lo, MPFR_RNDN);  // exact at the reference precision
}

enum class Rounded { kCorrectly, kWrongly, kExact, kUndecided };

// Compares an extended result with the reference: the exact result worked
// out by MPFR at 256 bits and only then rounded to 64 bits, once. The result
// is right when it is that very value; a reference too close to a midpoint
// for 256 bits to decide is left out, as is an exact one (every rounding
// gives it). Both values are split into a double and the rest below it, so
// that the comparison needs nothing of Extended but exact operations.
Rounded Compare(const Extended& result, mpfr_ptr reference) {
  if (!mpfr_can_round(reference, kReferencePrecision - 4, MPFR_RNDN, MPFR_RNDZ, 64 + 1)) return Rounded::kUndecided;
  Mpfr rounded(64);
  const int ternary = mpfr_set(rounded.get(), reference, MPFR_RNDN);
  const double hi = mpfr_get_d(rounded.get(), MPFR_RNDN);
  Mpfr rest(64);
  mpfr_sub_d(rest.get(), rounded.get(), hi, MPFR_RNDN);  // exact: 11 bits at most
  const Extended expected = Extended(hi) + Extended(mpfr_get_d(rest.get(), MPFR_RNDN));
  if (!(result - expected).IsZero()) return Rounded::kWrongly;
  return ternary == 0 ? Rounded::kExact : Rounded::kCorrectly;
}

struct Operation {
  const char* name;
  // The operation under test on extended values, and the same operation in
  // MPFR at the reference precision.
  Extended (*extended)(const Extended&, const Extended&);
  int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr);
  int lowExponent, highExponent;  // of the operands
  bool unary;
  bool positiveOnly;  // the logarithm of a negative value is NaN, not rounded
};

const Operation kOperations[] = {
    {"+", [](const Extended& a, const Extended& b) { return a + b; },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) { return mpfr_add(r, a, b, MPFR_RNDN); }, -8, 8, false, false},
    {"-", [](const Extended& a, const Extended& b) { return a - b; },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) { return mpfr_sub(r, a, b, MPFR_RNDN); }, -8, 8, false, false},
    {"*", [](const Extended& a, const Extended& b) { return a * b; },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) { return mpfr_mul(r, a, b, MPFR_RNDN); }, -200, 200, false, false},
    {"/", [](const Extended& a, const Extended& b) { return a / b; },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) { return mpfr_div(r, a, b, MPFR_RNDN); }, -200, 200, false, false},
    {"exp", [](const Extended& a, const Extended&) { return Extended::Exp(a); },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_exp(r, a, MPFR_RNDN); }, -10, 8, true, false},
    {"sin", [](const Extended& a, const Extended&) { return Extended::Sin(a); },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_sin(r, a, MPFR_RNDN); }, -10, 20, true, false},
    {"log10", [](const Extended& a, const Extended&) { return Extended::Log10(a); },
     [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_log10(r, a, MPFR_RNDN); }, -60, 60, true, true},
};

TEST(ExtendedRounding, EveryOperationIsCorrectlyRoundedToNearest) {
  constexpr int kCases = 3000;
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    OperandSource source(20261216);
    Mpfr a(kReferencePrecision), b(kReferencePrecision), reference(kReferencePrecision);
    int inexact = 0;
    for (int n = 0; n < kCases; ++n) {
      Operand x = source.Next(source.Exponent(operation.lowExponent, operation.highExponent));
      const Operand y = source.Next(source.Exponent(operation.lowExponent, operation.highExponent));
      if (operation.positiveOnly && x.hi < 0) x = {-x.hi, -x.lo};
      SetOperand(a.get(), x);
      SetOperand(b.get(), y);
      operation.reference(reference.get(), a.get(), b.get());
      const Rounded outcome = Compare(operation.extended(ToExtended(x), ToExtended(y)), reference.get());
      ASSERT_NE(outcome, Rounded::kWrongly) << "case " << n << ": " << std::hexfloat << x.hi << " + " << x.lo
                                            << (operation.unary ? std::string() : " with " + std::to_string(y.hi));
      if (outcome == Rounded::kCorrectly) ++inexact;
    }
    // Most cases need rounding (sums of operands of the same exponent are
    // often exact), so that each way of rounding wrongly shows.
    EXPECT_GT(inexact, kCases * 3 / 4);
  }
}

// Every operation narrows MPFR's exponent range to the extended format's
// for its own work: the caller's range, here narrower than the extended one,
// is given back after each, and does not cut the results short.
TEST(ExtendedRounding, TheCallersExponentRangeIsGivenBack) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  constexpr mpfr_exp_t kCallerMin = -3000;
  constexpr mpfr_exp_t kCallerMax = 3000;
  mpfr_set_emin(kCallerMin);
  mpfr_set_emax(kCallerMax);
  const auto expectCallersRange = [&](const char* operation) {
    EXPECT_EQ(mpfr_get_emin(), kCallerMin) << operation;
    EXPECT_EQ(mpfr_get_emax(), kCallerMax) << operation;
  };

  Extended huge = Power2(8000);
  expectCallersRange("product");
  EXPECT_TRUE(huge.IsFinite());
  static_cast<void>(huge + 1.0);
  expectCallersRange("sum");
  static_cast<void>(huge - 1.0);
  expectCallersRange("difference");
  const Extended ratio = huge / Power2(7999);
  expectCallersRange("quotient");
  EXPECT_EQ(ratio.ToDouble(), 2.0);
  static_cast<void>(-huge);
  expectCallersRange("negation");
  static_cast<void>(Extended::Exp(5000.0));
  expectCallersRange("exp");
  static_cast<void>(Extended::Sin(1.0));
  expectCallersRange("sin");
  EXPECT_EQ(Extended::Log10(huge).ToDouble(), Extended::Log10(Power2(8000)).ToDouble());
  expectCallersRange("log10");
  EXPECT_TRUE(Extended::FromDecimal("1", 4000).has_value());
  expectCallersRange("decimal");

  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
}

}  // namespace
