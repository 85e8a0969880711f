// Number text: what ParseNumber reads and what FormatNumber writes, with a
// decimal comma and with a full stop. Tables are written with a comma; the
// full-stop variant of each row swaps ',' and '.' in its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "bit_pattern.h"
#include "calc_testing.h"
#include "errors.h"
#include "number_text.h"

namespace velarion {
namespace {

using testing::ForSeparator;
using testing::NotANumberMessage;
using testing::SameDouble;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// --- ParseNumber: texts that are numbers ------------------------------------

struct ReadCase {
  const char* text;
  double value;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << '"' << c.text << '"'; }

const ReadCase kReadCases[] = {
    // The typical inputs of the window.
    {"0", 0.0},
    {"0,01", 0.01},
    {"0,010", 0.01},
    {"1E-2", 0.01},
    {"25E-6", 25e-6},
    {"1550E-9", 1550e-9},
    {"5,25E-6", 5.25e-6},
    {"62,5E-6", 62.5e-6},
    {"-0,5", -0.5},
    {"  12345,678  ", 12345.678},
    // Blanks, signs and the separator on its own.
    {" 1", 1.0},
    {"1 ", 1.0},
    {"   +7   ", 7.0},
    {"+5", 5.0},
    {"-5", -5.0},
    {",5", 0.5},
    {"5,", 5.0},
    {"-,5", -0.5},
    {",", 0.0},
    {"+,", 0.0},
    {"-,", -0.0},
    {"-0", -0.0},
    {" -0,000 ", -0.0},
    {"00012", 12.0},
    // The exponent: either letter, a sign, digits that may be missing.
    {"1E", 1.0},
    {"1e", 1.0},
    {"1E+", 1.0},
    {"1E-", 1.0},
    {",E5", 0.0},
    {"2,5E3", 2500.0},
    {"2,5e+3", 2500.0},
    {"2,5E-3", 0.0025},
    {"1E0000000000000000005", 1e5},
    {"0E4999", 0.0},
    {"0E0500", 0.0},
    {"-0E499", -0.0},
    // The ends of the double range.
    {"1,7976931348623157E308", kMax},
    {"1,7976931348623158E308", kMax},
    {"2,2250738585072014E-308", kMinNormal},
    {"4,9406564584124654E-324", kMinSubnormal},
    {"2,4703282292062328E-324", kMinSubnormal},  // just above half the smallest subnormal
    {"2,4703282292062327E-324", 0.0},            // just below it
    {"1E-400", 0.0},
    {"-1E-400", -0.0},
    {"1E-4940", 0.0},  // a subnormal of the extended format
    {"-1E-4999", -0.0},
    // The exact decimal value is rounded once to the extended format and then
    // to a double. Here the first rounding lands on a midpoint of two
    // doubles, which the second rounding breaks to even; rounding straight to
    // a double would give the other neighbour.
    {"1905764272494477015E7", 0x1.f8739c3b53552p+83},
    {"2973922692003043997E-21", 0x1.85cc4967edb24p-9},
    {"2298676998,150913", 0x1.12060e0c4d448p+31},  // one division in doubles: ...447p+31
    {"1,000000000000000111035854989671722847788259969092905521392822265625", 1.0},
    {"1,000000000000000333053354860390893321664407267235219478607177734375", 0x1.0000000000002p+0},
    // A long mantissa is read exactly, not digit by digit in floating point
    // (which gives 0x1.c3244738a4c8dp+132 here).
    {"9594723093196184700260340692477900158545", 0x1.c3244738a4c8cp+132},
    {"9594723093196184700,260340692477900158545E21", 0x1.c3244738a4c8cp+132},
    {"0,0000000000000000000009594723093196184700260340692477900158545E61", 0x1.c3244738a4c8cp+132},
    {"9007199254740993", 9007199254740992.0},  // a midpoint, ties to even
    // The tail is below the extended format's precision, so this is the same
    // midpoint again (straight to a double it would be 9007199254740994).
    {"9007199254740993,00000000000000000001", 9007199254740992.0},
};

class ParseNumberReads : public ::testing::TestWithParam<std::tuple<ReadCase, char>> {};

TEST_P(ParseNumberReads, ExactValue) {
  const auto& [c, separator] = GetParam();
  EXPECT_TRUE(SameDouble(c.value, ParseNumber(ForSeparator(c.text, separator), separator)));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberReads,
                         ::testing::Combine(::testing::ValuesIn(kReadCases), ::testing::Values(',', '.')));

// --- ParseNumber: texts that are not numbers -----------------------------------

const char* const kNotNumbers[] = {
    "",
    " ",
    "   ",
    "+",
    "-",
    "+-1",
    "--1",
    "- 1",
    "1-",
    "1+1",
    "E5",
    "e",
    "-E5",
    ",,",
    "1,,5",
    "1,5,",
    "1,5,0",
    ",,5",
    "0.5",  // the other separator
    "1.000",
    "1 000",
    "1,000.5",
    "\t1",
    "1\t",
    " \t1",
    "1\n",
    ("\xc2\xa0"
     "1"),  // tab, new line, no-break space
    "1 E5",
    "1E 5",
    "1E5 5",
    "1E+-5",
    "1E--5",
    "1e1e1",
    "1E5,5",
    "1E,",
    "INF",
    "-INF",
    "NAN",
    "Inf",
    "nan",
    "1x",
    "x1",
    "0x10",
    "1f",
    "1D5",
    "\xef\xbc\x91",  // a full-width digit
    // Exponent digits are taken while the exponent is below 500.
    "1E5000",
    "0E5000",
    "1E-5000",
    "1E05000",
    "1E50000",
    "1E6000",
    ",E9999",
    // Fits the syntax, but the value is beyond the extended range.
    "1E4933",
    "-1E4933",
    "1E4999",
    "1,2E4932",
    "1,18973149535723176506E4932",  // rounds beyond the largest extended value
    "1,1897314953572317651E4932",
};

// --- ParseNumber: numbers that fit the extended range but not a double -------

const char* const kTooLargeForDouble[] = {
    "1E309",
    "1E400",
    "-1E400",
    "1E499",
    "1E500",
    "1E0500",
    "1E00000499",
    "1E4932",
    "1,7976931348623159E308",
    "1,797693134862315807937289714053034150799341327710E308",  // just above the midpoint
    "1,79769313486232E308",                                    // how FormatNumber shows the largest double
    "0,0001E313",
    "  -1E500  ",
    "1,18973149535723176505E4932",  // rounds to the largest extended value
};

// Every text of the two tables above fails with the error of its kind: a
// text that is no number names itself, a number beyond a double overflows.
struct FailingText {
  const char* Text;
  bool TooLarge;
};

void PrintTo(const FailingText& failing, std::ostream* out) {
  *out << '"' << failing.Text << '"' << (failing.TooLarge ? " (too large)" : " (not a number)");
}

std::vector<FailingText> FailingTexts() {
  std::vector<FailingText> texts;
  for (const char* text : kNotNumbers) texts.push_back({text, false});
  for (const char* text : kTooLargeForDouble) texts.push_back({text, true});
  return texts;
}

class ParseNumberFails : public ::testing::TestWithParam<std::tuple<FailingText, char>> {};

TEST_P(ParseNumberFails, WithTheErrorOfItsKind) {
  const auto& [failing, separator] = GetParam();
  const std::string text = ForSeparator(failing.Text, separator);
  try {
    const double value = ParseNumber(text, separator);
    ADD_FAILURE() << "read as " << value;
  } catch (const EOverflow& e) {
    EXPECT_TRUE(failing.TooLarge) << "an overflow for a text that is no number";
    EXPECT_STREQ("Floating point overflow", e.what());
  } catch (const EConvertError& e) {
    EXPECT_FALSE(failing.TooLarge) << "not a number, for a number too large for a double";
    EXPECT_EQ(NotANumberMessage(text), e.what());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberFails,
                         ::testing::Combine(::testing::ValuesIn(FailingTexts()), ::testing::Values(',', '.')));

// Texts too long to write out in a table: thousands of digits.
TEST(ParseNumberLongTexts, DigitsBeyondAnyExponentLimit) {
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    const std::string zeros400(400, '0');
    EXPECT_TRUE(SameDouble(1.0, ParseNumber("1" + zeros400 + "E-400", separator)));
    EXPECT_TRUE(SameDouble(1.0, ParseNumber("0" + std::string(1, separator) + zeros400 + "1E401", separator)));
    EXPECT_TRUE(SameDouble(1e300, ParseNumber("1" + std::string(300, '0'), separator)));
    // 10^4931 fits the extended format: the overflow comes when it becomes a double.
    EXPECT_THROW(ParseNumber("1" + std::string(4931, '0') + separator + "0", separator), EOverflow);
    // 10^4933 does not fit the extended format: not a number.
    const std::string huge = "1" + std::string(4933, '0');
    try {
      ParseNumber(huge, separator);
      ADD_FAILURE() << "10^4933 was read";
    } catch (const EConvertError& e) {
      EXPECT_EQ(NotANumberMessage(huge), e.what());
    }
    // Thousands of digits below the smallest subnormal: 0, silently.
    EXPECT_TRUE(
        SameDouble(-0.0, ParseNumber("-0" + std::string(1, separator) + std::string(5000, '0') + "7", separator)));
  }
}

// --- FormatNumber ------------------------------------------------------------------

struct ShowCase {
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const ShowCase& c) {
  return out << std::hexfloat << c.value << " -> \"" << c.text << '"';
}

const ShowCase kShowCases[] = {
    {kInf, "INF"},
    {-kInf, "-INF"},
    {kNaN, "NAN"},
    {-kNaN, "NAN"},
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {100.0, "100"},
    {0.5, "0,5"},
    {-0.5, "-0,5"},
    {0.01, "0,01"},
    {0.55, "0,55"},
    {1234.5, "1234,5"},
    {-123.456, "-123,456"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {-2.0 / 3.0, "-0,666666666666667"},
    {4.342944819032518, "4,34294481903252"},
    {0x1.0000000000001p+0, "1"},
    {0x1.fffffffffffffp-1, "1"},
    // Lower end of fixed notation: E = -3.
    {1e-4, "0,0001"},
    {0.0001234, "0,0001234"},
    {0.00012345678901234549, "0,000123456789012345"},
    {0x1.a36e2eb1c432cp-14, "0,0001"},  // the double below 1E-4 rounds up into fixed notation
    {9.99999999999995e-5, "9,99999999999995E-5"},
    {9e-5, "9E-5"},
    {1e-5, "1E-5"},
    {1.5e-5, "1,5E-5"},
    {1e-100, "1E-100"},
    // Upper end of fixed notation: E = 15.
    {999999999999999.0, "999999999999999"},
    {999999999999999.4, "999999999999999"},
    {999999999999999.5, "1E15"},  // the carry makes a sixteenth place
    {999999999999999.9, "1E15"},
    {1e15, "1E15"},
    {99999999999999.95, "100000000000000"},  // carries, but stays fixed
    {123456789012345.6, "123456789012346"},
    {12345678901234.56, "12345678901234,6"},
    {9999999999999994.0, "9,99999999999999E15"},
    {9999999999999995.0, "1E16"},  // stored as 9999999999999996
    {1e16, "1E16"},
    {1e21, "1E21"},
    {1e100, "1E100"},
    {1.234567890123456789e17, "1,23456789012346E17"},
    // Halfway cases on the exact binary value round away from zero (to even
    // would give ...00, ...02, ...2 and ...12 below).
    {1000000000000005.0, "1,00000000000001E15"},
    {-1000000000000005.0, "-1,00000000000001E15"},
    {1000000000000025.0, "1,00000000000003E15"},
    {12345678901234.25, "12345678901234,3"},
    {12345678901234.75, "12345678901234,8"},
    {123456789.0 / 1024.0, "120563,270507813"},
    {-123456789.0 / 1024.0, "-120563,270507813"},
    {13.0 / 1048576.0, "1,23977661132813E-5"},
    // The ends of the double range.
    {kMax, "1,79769313486232E308"},
    {-kMax, "-1,79769313486232E308"},
    {kMinNormal, "2,2250738585072E-308"},
    {kMinSubnormal, "4,94065645841247E-324"},
    {-kMinSubnormal, "-4,94065645841247E-324"},
    {0x0.00000000009c4p-1022, "1,23516411460312E-320"},
};

class FormatNumberShows : public ::testing::TestWithParam<std::tuple<ShowCase, char>> {};

TEST_P(FormatNumberShows, Text) {
  const auto& [c, separator] = GetParam();
  EXPECT_EQ(ForSeparator(c.text, separator), FormatNumber(c.value, separator));
}

INSTANTIATE_TEST_SUITE_P(Table, FormatNumberShows,
                         ::testing::Combine(::testing::ValuesIn(kShowCases), ::testing::Values(',', '.')));

// A typed number is shown back in the standard form.
TEST(NumberTextBothWays, TypedTextShownBack) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"0,010", "0,01"},
      {"1E-2", "0,01"},
      {"  -0,50  ", "-0,5"},
      {"-0", "0"},
      {",", "0"},
      {"1E15", "1E15"},
      {"1E-4", "0,0001"},
      {"0,00009", "9E-5"},
      {"1E-400", "0"},
      {"12345678901234567890", "1,23456789012346E19"},
  };
  for (const auto& c : cases) {
    for (char separator : {',', '.'}) {
      SCOPED_TRACE(std::string(c.typed) + " with " + separator);
      EXPECT_EQ(ForSeparator(c.shown, separator),
                FormatNumber(ParseNumber(ForSeparator(c.typed, separator), separator), separator));
    }
  }
}

// Any finite double shown with 15 digits reads back within half a unit of
// the 15th digit, and normal values show the same text again.
TEST(NumberTextBothWays, RoundTripWithinFifteenDigits) {
  std::mt19937_64 random(0x5eed);
  int checked = 0;
  while (checked < 20000) {
    const double value = DoubleFromBits(random());
    if (!std::isfinite(value) || value == 0 || std::fabs(value) > 1.797693134862315e308) continue;
    ++checked;
    const char separator = checked % 2 ? ',' : '.';
    const std::string text = FormatNumber(value, separator);
    const double back = ParseNumber(text, separator);
    const double ulp = std::nextafter(std::fabs(value), kInf) - std::fabs(value);
    ASSERT_LE(std::fabs(back - value), 5e-15 * std::fabs(value) + ulp) << text;
    if (std::fabs(value) >= kMinNormal) {
      ASSERT_EQ(text, FormatNumber(back, separator));
    }
  }
}

}  // namespace
}  // namespace velarion
