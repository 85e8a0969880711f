// Number reading takes a short road in double arithmetic for typical texts
// and the exact road (the decimal value rounded once to the extended format,
// then to a double) for the rest. The short road may only be taken where it
// gives the exact road's double. These tests hold both roads to a reference
// worked out here with MPFR, at the limits of the short road, and to each
// other on many generated texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc_testing.h"
#include "errors.h"
#include "mpfr_number.h"
#include "number_text.h"
#include "number_text_detail.h"

namespace velarion {
namespace {

using testing::Mpfr;
using testing::SameDouble;

// The digits and the power of ten of a text written "[-]digits[,digits][E[-]n]".
std::string DecimalForMpfr(const std::string& text) {
  std::string digits;
  long exponent = 0;
  long fractionDigits = 0;
  bool inFraction = false;
  std::size_t i = 0;
  if (text[0] == '-') {
    digits = "-";
    i = 1;
  }
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == ',') {
      inFraction = true;
      continue;
    }
    digits += text[i];
    if (inFraction) ++fractionDigits;
  }
  if (i < text.size()) exponent = std::stol(text.substr(i + 1));
  return digits + "e" + std::to_string(exponent - fractionDigits);
}

// What a text must read as: its exact decimal value rounded to nearest once
// to 64 significant bits (the 80-bit format's range and subnormals, which
// the values here never come near), then to a double.
double Reference(const std::string& text) {
  Mpfr extended(64);
  mpfr_strtofr(extended.get(), DecimalForMpfr(text).c_str(), nullptr, 10, MPFR_RNDN);
  return mpfr_get_d(extended.get(), MPFR_RNDN);
}

// The double nearest to the exact decimal value, with no extended step.
double Direct(const std::string& text) {
  Mpfr exact(53);
  mpfr_strtofr(exact.get(), DecimalForMpfr(text).c_str(), nullptr, 10, MPFR_RNDN);
  return mpfr_get_d(exact.get(), MPFR_RNDN);
}

void ExpectBothRoads(const std::string& text) {
  const double expected = Reference(text);
  EXPECT_TRUE(SameDouble(expected, ParseNumber(text, ','))) << text;
  EXPECT_TRUE(SameDouble(expected, detail::ParseNumberExactly(text, ','))) << text;
}

// The limits of the short road: the gathered digits (19 fit a 64-bit
// integer, 20 may not), the mantissa's 2^53 and the powers of ten up to 22.
const char* const kBoundaries[] = {
    // 19, 20 and 21 digits around 2^63 and 2^64, the separator anywhere.
    "9223372036854775807",
    "9223372036854775808",
    "9223372036854775809",
    "922337203685477580,9",
    "92233720368547758,09E2",
    "0,9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "1844674407370955,1617",
    "1844674407370955161,7",
    "0,18446744073709551617",
    "184467440737095516161",
    "184467440737095516170",
    "36893488147419103233",
    "1000000000000000000",
    "10000000000000000000",
    "10000000000000000001",
    "100000000000000000001",
    "9999999999999999999",
    "99999999999999999999",
    "999999999999999999999",
    "0,000000000000000000018446744073709551617",
    // Powers of ten at and beyond 22.
    "1E22",
    "1E23",
    "1E-22",
    "1E-23",
    "3E22",
    "3E23",
    "7E-22",
    "7E-23",
    "9007199254740991E22",
    "9007199254740991E23",
    "9007199254740991E-22",
    "9007199254740991E-23",
    "4503599627370497E22",
    "4503599627370497E-22",
    "0,1E23",
    "10E22",
    "123456789E-22",
    "123456789E-23",
    "1234567890123456E22",
    "-8,5E22",
    // Mantissas at 2^53 - 1, 2^53 and 2^53 + 1.
    "9007199254740991",
    "9007199254740992",
    "9007199254740993",
    "9007199254740993E1",
    "9007199254740993E-1",
    "9007199254740991E-1",
    "900719925474099,3",
    "9007199254740995",
    "18014398509481985",
    "9007199254740991E5",
    "9007199254740993E5",
    "9007199254740991E-5",
};

TEST(NumberReadingRoads, LimitsOfTheShortRoad) {
  for (const char* text : kBoundaries) ExpectBothRoads(text);
}

// Quotients by every power of ten the short road divides by, with mantissas
// of every length.
TEST(NumberReadingRoads, QuotientsByTenToTheOneToTwentyTwo) {
  const char* const mantissas[] = {
      "1", "3", "7", "25", "333", "1550", "123456789", "9007199254740991", "4503599627370497", "5000000000000001"};
  for (int k = 1; k <= 22; ++k) {
    for (const char* m : mantissas) ExpectBothRoads(std::string(m) + "E-" + std::to_string(k));
  }
}

// Texts whose exact value m * 10^k or m / 10^k lies within half a step of
// the extended format of a midpoint between two doubles: the extended
// format rounds them onto the midpoint, and a road in double arithmetic
// alone would often give the other double. They are searched for among
// mantissas below 2^53 with a fixed seed.
std::vector<std::string> NearMidpointTexts(bool quotients, int* roundedOtherwise) {
  std::mt19937_64 random(quotients ? 2026 : 1216);
  std::vector<std::string> texts;
  Mpfr exact(256), midpoint(256), distance(256), step(256);
  *roundedOtherwise = 0;
  for (int attempt = 0; attempt < 400000 && texts.size() < 200; ++attempt) {
    const int k = quotients ? 5 + static_cast<int>(random() % 18) : static_cast<int>(random() % 23);
    const std::uint64_t m = (random() >> (11 + random() % 20)) | 1;
    const std::string text = std::to_string(m) + (quotients ? "E-" : "E") + std::to_string(k);
    mpfr_strtofr(exact.get(), DecimalForMpfr(text).c_str(), nullptr, 10, MPFR_RNDN);
    // The nearest double d and half its step h: the midpoints are d +- h.
    const double d = mpfr_get_d(exact.get(), MPFR_RNDN);
    const int e = mpfr_get_exp(exact.get());  // exact = 0.1b... * 2^e
    mpfr_set_ui_2exp(step.get(), 1, e - 54, MPFR_RNDN);
    mpfr_sub_d(distance.get(), exact.get(), d, MPFR_RNDN);
    mpfr_abs(distance.get(), distance.get(), MPFR_RNDN);
    mpfr_sub(midpoint.get(), step.get(), distance.get(), MPFR_RNDN);  // h - |exact - d|
    // Within h * 2^-10 of the midpoint: twice the extended format's half step.
    mpfr_mul_2si(step.get(), step.get(), -10, MPFR_RNDN);
    // Exact midpoints (products with many factors of two) are ties that
    // both roads settle alike; the search is for the values beside them.
    if (mpfr_cmp(midpoint.get(), step.get()) > 0 || mpfr_zero_p(midpoint.get())) continue;
    texts.push_back(text);
    if (!SameDouble(Reference(text), Direct(text))) ++*roundedOtherwise;
  }
  return texts;
}

// Products (m E k) and quotients (m E-k) alike.
class NearMidpoint : public ::testing::TestWithParam<bool> {};

TEST_P(NearMidpoint, BothRoadsGiveTheSameDouble) {
  int roundedOtherwise = 0;
  const std::vector<std::string> texts = NearMidpointTexts(GetParam(), &roundedOtherwise);
  ASSERT_EQ(texts.size(), 200u);
  // Enough of them round otherwise through the extended format to matter.
  EXPECT_GE(roundedOtherwise, 10);
  for (const std::string& text : texts) ExpectBothRoads(text);
}

INSTANTIATE_TEST_SUITE_P(NumberReadingRoads, NearMidpoint, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Quotients" : "Products";
                         });

// Many generated texts of the kinds people type and of every length, read
// by both roads: the same double every time.
TEST(NumberReadingRoads, ShortRoadGivesTheExactRoadsDouble) {
  std::mt19937_64 random(20261216);
  const auto below = [&random](std::uint64_t n) { return random() % n; };
  for (int n = 0; n < 200000; ++n) {
    std::string text = below(8) == 0 ? "-" : "";
    const std::uint64_t digitCount = 1 + below(below(4) == 0 ? 25 : 17);
    std::string digits = std::to_string(1 + below(9));
    for (std::uint64_t i = 1; i < digitCount; ++i) digits += static_cast<char>('0' + below(10));
    const std::uint64_t point = below(digitCount + 1);
    text += digits.substr(0, point) + (point < digitCount ? "," + digits.substr(point) : "");
    if (below(2) == 0) text += "E" + std::to_string(static_cast<int>(below(61)) - 30);
    const double quick = ParseNumber(text, ',');
    const double exact = detail::ParseNumberExactly(text, ',');
    ASSERT_TRUE(SameDouble(exact, quick)) << text;
  }
}

TEST(NumberReadingRoads, ExactRoadHasTheSameErrors) {
  EXPECT_THROW(detail::ParseNumberExactly("abc", ','), EConvertError);
  EXPECT_THROW(detail::ParseNumberExactly("1E400", ','), EOverflow);
  EXPECT_TRUE(SameDouble(-0.0, detail::ParseNumberExactly("-0", ',')));
}

}  // namespace
}  // namespace velarion
