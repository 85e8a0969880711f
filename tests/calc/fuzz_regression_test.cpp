// Inputs that fuzzing of the number text and of the joint loss found on edge
// paths, kept with the behaviour they must show: raw bytes pasted into an
// edit, subnormal values shown and read again, and zero divisors meeting a
// tilt angle whose sine is NaN or whose radians are zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc_testing.h"
#include "errors.h"
#include "joint_loss.h"
#include "number_text.h"

namespace velarion {
namespace {

using testing::ForSeparator;
using testing::NotANumberMessage;
using testing::SameDouble;

// Bytes that no keyboard types but a paste can bring: a zero byte, bytes that
// are not UTF-8, a UTF-8 sequence cut short. None is a number, whatever
// digits stand around it. The message is a C string, so a text with a zero
// byte is named up to that byte.
TEST(FuzzRegressionNumberText, RawBytesAreNotNumbers) {
  const std::vector<std::string> texts = {
      std::string("1\0", 2),
      std::string("  1  \0", 6),
      std::string("\0"
                  "05E99",
                  6),
      std::string("0,5\0"
                  "0",
                  5),
      "\xff\xff",
      "6   \xe0",
      "\xd1        ",
      "1E0400\xff\xff",
      "\xea\xea\xea\xea\xea\xb0"
      "2E",
      "2,5E\xc3\xa9",
  };
  for (const std::string& raw : texts) {
    for (char separator : {',', '.'}) {
      const std::string text = ForSeparator(raw, separator);
      SCOPED_TRACE(::testing::PrintToString(text) + " with " + separator);
      try {
        const double value = ParseNumber(text, separator);
        ADD_FAILURE() << "read as " << value;
      } catch (const EConvertError& e) {
        const std::string message = NotANumberMessage(text);
        EXPECT_EQ(message.substr(0, message.find('\0')), e.what());
      }
    }
  }
}

// Subnormal values show a text that shows the same text again once read
// back, like normal values. The small ones have so few bits that their 15
// digits lie well inside half a unit of them (below about 5.9E-310, where a
// unit of 2^-1074 exceeds the rounding of the 15th digit): they come back as
// the very same double.
TEST(FuzzRegressionNumberText, SubnormalsReadBack) {
  const double smallest = std::numeric_limits<double>::denorm_min();
  const double largestSubnormal = std::nextafter(std::numeric_limits<double>::min(), 0.0);
  const struct {
    double value;
    bool exact;
  } cases[] = {
      {smallest, true},          {2 * smallest, true},       {3 * smallest, true},
      {1000 * smallest, true},   {0x1p-1060, true},          {0x1.fffp-1031, true},
      {-smallest, true},         {0x1p-1028, false},         {0x1.23456789abcdep-1023, false},
      {largestSubnormal, false}, {-largestSubnormal, false},
  };
  for (const auto& c : cases) {
    for (char separator : {',', '.'}) {
      const std::string text = FormatNumber(c.value, separator);
      SCOPED_TRACE(text);
      const double back = ParseNumber(text, separator);
      if (c.exact) {
        EXPECT_TRUE(SameDouble(c.value, back));
      }
      EXPECT_EQ(text, FormatNumber(back, separator));
    }
  }
}

// Typed texts near the smallest subnormal: they read as the nearest
// subnormal or as 0, and show as such.
TEST(FuzzRegressionNumberText, TextsNearTheSmallestSubnormal) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"4,40961246E-324", "4,94065645841247E-324"},
      {"9E-324", "9,88131291682493E-324"},
      {"0,9403E-324", "0"},
      {"0,494046E-324", "0"},
      {"-4,4E-324", "-4,94065645841247E-324"},
  };
  for (const auto& c : cases) {
    for (char separator : {',', '.'}) {
      SCOPED_TRACE(std::string(c.typed) + " with " + separator);
      EXPECT_EQ(ForSeparator(c.shown, separator),
                FormatNumber(ParseNumber(ForSeparator(c.typed, separator), separator), separator));
    }
  }
}

enum class Fault { kNone, kZeroDivide, kInvalidOp };

struct TiltCase {
  const char* name;
  TDeviationType model;
  TJointInputs inputs;
  Fault fault;
  const char* shown;  // the loss as shown when there is no fault
};

// The tilt models divide by an aperture or a wavelength, and their dividend
// holds the sine of the tilt. A sine of 2^53 radians or more is NaN, and NaN
// is not zero: a zero divisor then faults as a division by zero even though
// another factor of the dividend is 0. An angle so small that it is 0 in
// radians as a double has a sine of 0: the dividend is zero, and a zero
// divisor is an invalid operation.
const TiltCase kTiltCases[] = {
    {"MMNaNSineZeroIndexZeroAperture", dtMMAngular, {"0", "1E30", "0", ""}, Fault::kZeroDivide, ""},
    {"MMNaNSineZeroAperture", dtMMAngular, {"1", "1E18", "0", ""}, Fault::kZeroDivide, ""},
    {"MMTinyTiltZeroAperture", dtMMAngular, {"1", "4,9E-324", "0", ""}, Fault::kInvalidOp, ""},
    {"MMTinyTilt", dtMMAngular, {"1", "4,9E-324", "0,22", ""}, Fault::kNone, "0"},
    {"SMNaNSineZeroIndexZeroWavelength", dtSMAngular, {"0", "5,25E-6", "1E30", "0"}, Fault::kZeroDivide, ""},
    {"SMNaNSineZeroSpotZeroWavelength", dtSMAngular, {"1", "0", "1E18", "0"}, Fault::kZeroDivide, ""},
    {"SMTinyTiltZeroWavelength", dtSMAngular, {"1", "5,25E-6", "4,9E-324", "0"}, Fault::kInvalidOp, ""},
    {"SMTinyTilt", dtSMAngular, {"1", "5,25E-6", "4,9E-324", "1550E-9"}, Fault::kNone, "0"},
};

std::ostream& operator<<(std::ostream& out, const TiltCase& c) { return out << c.name; }

class FuzzRegressionTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(FuzzRegressionTilt, ZeroDivisorFaultFollowsTheDividend) {
  const TiltCase& c = GetParam();
  std::vector<std::string> notices;
  TJointNotifications notify;
  notify.OnMathError = [&](const std::string& text) { notices.push_back(text); };
  Fault fault = Fault::kNone;
  std::optional<double> loss;
  try {
    loss = JointLoss(jtConnector, c.model, c.inputs, ',', notify);
  } catch (const EZeroDivide&) {
    fault = Fault::kZeroDivide;
  } catch (const EInvalidOp&) {
    fault = Fault::kInvalidOp;
  }
  EXPECT_EQ(c.fault, fault);
  EXPECT_TRUE(notices.empty()) << notices.front();
  if (c.fault == Fault::kNone) {
    ASSERT_TRUE(loss.has_value());
    EXPECT_EQ(c.shown, FormatNumber(*loss, ','));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FuzzRegressionTilt, ::testing::ValuesIn(kTiltCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velarion
