// The loss of one joint: which inputs are read and in what order, the range
// warnings at their exact limits, the faults of the single division, the
// notices of the math helpers in the order they come, and overflow where a
// value is handed on as a double. Inputs and shown results are written with
// a decimal comma; every case also runs with a full stop.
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
using Events = std::vector<std::string>;

// Warnings and notices as the recorder below writes them down.
const std::string kLateral = "warning: Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";
const std::string kMMTilt = "warning: Úhel posunutí os vláken volte do 15°!";
const std::string kSMTilt = "warning: Úhel posunutí os vláken volte do 90°!";
const std::string kLogSing = "notice: log10: SING error";
const std::string kLogDomain = "notice: log10: DOMAIN error";
const std::string kLogOverflow = "notice: log10: OVERFLOW error";
const std::string kPowOverflow = "notice: pow: OVERFLOW error";

// Writes every warning and notice into one list, so that their order shows.
class Recorder {
 public:
  Recorder() {
    notify.OnWarning = [this](const std::string& text) { events.push_back("warning: " + text); };
    notify.OnMathError = [this](const std::string& text) { events.push_back("notice: " + text); };
  }
  Events events;
  TJointNotifications notify;
};

TJointInputs ForSeparator(const TJointInputs& inputs, char separator) {
  return {ForSeparator(inputs.a, separator), ForSeparator(inputs.b, separator), ForSeparator(inputs.c, separator),
          ForSeparator(inputs.d, separator)};
}

// The texts that the joint panel puts into the edits of each model.
const TJointInputs kPanelDefaults[kDeviationTypeCount] = {
    {"0,22", "0,18", "", ""},         {"53E-6", "47E-6", "", ""},       {"0", "25E-6", "", ""},
    {"1", "0", "0,22", ""},           {"0", "0,22", "25E-6", "1"},      {"0", "5,25E-6", "", ""},
    {"1", "5,25E-6", "0", "1550E-9"}, {"0", "1550E-9", "1", "5,25E-6"},
};

enum class Outcome { kLoss, kNoLoss, kConvertError, kZeroDivide, kInvalidOp, kOverflow };

struct JointCase {
  const char* name;
  int type;
  int model;
  TJointInputs inputs;
  Outcome outcome;
  const char* detail;  // the loss as shown, or the text named by a conversion error
  Events events;       // before the loss or the fault
};

std::ostream& operator<<(std::ostream& out, const JointCase& c) { return out << c.name; }

constexpr int kNone = -1;

const JointCase kCases[] = {
    // Nothing chosen, or an index outside its list: no loss, nothing read.
    {"NoType", kNone, dtNumericalAperture, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},
    {"ConnectorWithoutModel", jtConnector, kNone, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},
    {"TypeBelowList", -2, dtNumericalAperture, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},
    {"TypeAfterList", 3, dtNumericalAperture, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},
    {"ModelBelowList", jtConnector, -2, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},
    {"ModelAfterList", jtConnector, 8, {"x", "x", "x", "x"}, Outcome::kNoLoss, "", {}},

    // Splices: the loss is input a itself; the model is not looked at.
    {"SpliceDefault", jtSplice, kNone, {"0,01", "", "", ""}, Outcome::kLoss, "0,01", {}},
    {"SpliceTrailingZero", jtSplice, kNone, {"0,010", "", "", ""}, Outcome::kLoss, "0,01", {}},
    {"SpliceExponent", jtSplice, kNone, {"1E-2", "", "", ""}, Outcome::kLoss, "0,01", {}},
    {"MechanicalDefault", jtMechanicalSplice, kNone, {"0,1", "", "", ""}, Outcome::kLoss, "0,1", {}},
    {"SpliceNegative", jtSplice, kNone, {"-0,05", "", "", ""}, Outcome::kLoss, "-0,05", {}},
    {"SpliceMinusZero", jtSplice, kNone, {"-0", "", "", ""}, Outcome::kLoss, "0", {}},
    {"SpliceIgnoresModel", jtSplice, dtMMLateral, {"0,02", "x", "x", "x"}, Outcome::kLoss, "0,02", {}},
    {"SpliceNotANumber", jtSplice, kNone, {"abc", "", "", ""}, Outcome::kConvertError, "abc", {}},
    {"SpliceEmpty", jtMechanicalSplice, kNone, {"", "", "", ""}, Outcome::kConvertError, "", {}},
    {"SpliceOtherSeparator", jtSplice, kNone, {"0.01", "", "", ""}, Outcome::kConvertError, "0.01", {}},
    {"SpliceOverflow", jtSplice, kNone, {"1E400", "", "", ""}, Outcome::kOverflow, "", {}},
    {"SpliceUnderflow", jtSplice, kNone, {"1E-400", "", "", ""}, Outcome::kLoss, "0", {}},

    // dtNumericalAperture and dtCoreDiameter: x = b / a, T = x².
    {"ApertureDefaults", jtConnector, dtNumericalAperture, kPanelDefaults[0], Outcome::kLoss, "1,743003514378", {}},
    {"ApertureTenth", jtConnector, dtNumericalAperture, {"1", "0,1", "", ""}, Outcome::kLoss, "20", {}},
    {"ApertureGain", jtConnector, dtNumericalAperture, {"0,18", "0,22", "", ""}, Outcome::kLoss, "-1,743003514378", {}},
    {"ApertureReceivingZero",
     jtConnector,
     dtNumericalAperture,
     {"0,22", "0", "", ""},
     Outcome::kLoss,
     "INF",
     {kLogSing}},
    {"ApertureSourceZero", jtConnector, dtNumericalAperture, {"0", "0,18", "", ""}, Outcome::kZeroDivide, "", {}},
    {"ApertureBothZero", jtConnector, dtNumericalAperture, {"0", "0", "", ""}, Outcome::kInvalidOp, "", {}},
    // b/a = 1E200 fits a double, its square does not when handed to log10.
    {"ApertureSquareOverflows",
     jtConnector,
     dtNumericalAperture,
     {"1E-100", "1E100", "", ""},
     Outcome::kOverflow,
     "",
     {}},
    // b/a = 1E400 does not fit a double when handed to the square.
    {"ApertureRatioOverflows",
     jtConnector,
     dtNumericalAperture,
     {"1E-200", "1E200", "", ""},
     Outcome::kOverflow,
     "",
     {}},
    {"CoreDefaults", jtConnector, dtCoreDiameter, kPanelDefaults[1], Outcome::kLoss, "1,04356023330143", {}},
    {"CoreMismatch", jtConnector, dtCoreDiameter, {"62,5E-6", "50E-6", "", ""}, Outcome::kLoss, "1,93820026016113", {}},
    {"CoreSourceZero", jtConnector, dtCoreDiameter, {"0", "50E-6", "", ""}, Outcome::kZeroDivide, "", {}},
    {"CoreBothZero", jtConnector, dtCoreDiameter, {"0", "0", "", ""}, Outcome::kInvalidOp, "", {}},

    // dtMMLateral: warning when a >= b; q = 8a / (3π·b), T = 1 - q.
    {"MMLateralDefaults", jtConnector, dtMMLateral, kPanelDefaults[2], Outcome::kLoss, "0", {}},
    {"MMLateralOffset", jtConnector, dtMMLateral, {"10E-6", "25E-6", "", ""}, Outcome::kLoss, "1,80147262751637", {}},
    {"MMLateralJustBelowRadius",
     jtConnector,
     dtMMLateral,
     {"2,4999999999999998E-05", "25E-6", "", ""},
     Outcome::kLoss,
     "8,20523938806919",
     {}},
    {"MMLateralAtRadius",
     jtConnector,
     dtMMLateral,
     {"25E-6", "25E-6", "", ""},
     Outcome::kLoss,
     "8,20523938806919",
     {kLateral}},
    {"MMLateralNegativeTransmission",
     jtConnector,
     dtMMLateral,
     {"30E-6", "25E-6", "", ""},
     Outcome::kLoss,
     "NAN",
     {kLateral, kLogDomain}},
    {"MMLateralBothZero", jtConnector, dtMMLateral, {"0", "0", "", ""}, Outcome::kInvalidOp, "", {kLateral}},
    {"MMLateralRadiusZero", jtConnector, dtMMLateral, {"1E-6", "0", "", ""}, Outcome::kZeroDivide, "", {kLateral}},
    {"MMLateralNegativeOffsetRadiusZero",
     jtConnector,
     dtMMLateral,
     {"-1E-6", "0", "", ""},
     Outcome::kZeroDivide,
     "",
     {}},
    // q = 8.5E599 fits the extended format; T = 1 - q is handed to log10.
    {"MMLateralTransmissionOverflows",
     jtConnector,
     dtMMLateral,
     {"1E300", "1E-300", "", ""},
     Outcome::kOverflow,
     "",
     {kLateral}},

    // dtMMAngular: warning when b > 15; q = sin(b·π/180)·8a / (3π·c).
    {"MMAngularDefaults", jtConnector, dtMMAngular, kPanelDefaults[3], Outcome::kLoss, "0", {}},
    {"MMAngularFiveDegrees", jtConnector, dtMMAngular, {"1", "5", "0,22", ""}, Outcome::kLoss, "1,78010610775491", {}},
    {"MMAngularAtLimit", jtConnector, dtMMAngular, {"1", "15", "0,22", ""}, Outcome::kLoss, "28,5447697151409", {}},
    {"MMAngularJustAboveLimit",
     jtConnector,
     dtMMAngular,
     {"1", "15,000000000000002", "0,22", ""},
     Outcome::kLoss,
     "28,5447697151416",
     {kMMTilt}},
    {"MMAngularSixteenDegrees",
     jtConnector,
     dtMMAngular,
     {"1", "16", "0,22", ""},
     Outcome::kLoss,
     "NAN",
     {kMMTilt, kLogDomain}},
    {"MMAngularApertureZero", jtConnector, dtMMAngular, {"1", "5", "0", ""}, Outcome::kZeroDivide, "", {}},
    {"MMAngularNoTiltApertureZero", jtConnector, dtMMAngular, {"1", "0", "0", ""}, Outcome::kInvalidOp, "", {}},
    {"MMAngularNoIndexApertureZero", jtConnector, dtMMAngular, {"0", "5", "0", ""}, Outcome::kInvalidOp, "", {}},
    // The sine of 1E18 degrees is NaN; the logarithm of NaN gives no notice.
    {"MMAngularSineNaN", jtConnector, dtMMAngular, {"1", "1E18", "0,22", ""}, Outcome::kLoss, "NAN", {kMMTilt}},
    {"MMAngularTransmissionOverflows",
     jtConnector,
     dtMMAngular,
     {"1E300", "5", "1E-300", ""},
     Outcome::kOverflow,
     "",
     {}},

    // dtMMGap: no range test; q = a·b / (2·c·d).
    {"MMGapDefaults", jtConnector, dtMMGap, kPanelDefaults[4], Outcome::kLoss, "0", {}},
    {"MMGapTenth", jtConnector, dtMMGap, {"1E-200", "0,22", "1E-200", "1"}, Outcome::kLoss, "0,506099933550872", {}},
    {"MMGapRadiusZero", jtConnector, dtMMGap, {"0", "0,22", "0", "1"}, Outcome::kInvalidOp, "", {}},
    {"MMGapIndexZero", jtConnector, dtMMGap, {"0", "0,22", "25E-6", "0"}, Outcome::kInvalidOp, "", {}},
    {"MMGapIndexZeroWithGap", jtConnector, dtMMGap, {"1E-6", "0,22", "25E-6", "0"}, Outcome::kZeroDivide, "", {}},
    // a·b = 1E-400 is no double, but it is not zero: division by zero.
    {"MMGapTinyDividend", jtConnector, dtMMGap, {"1E-200", "1E-200", "0", "1"}, Outcome::kZeroDivide, "", {}},
    // Both products are beyond a double, their quotient is 0.5.
    {"MMGapTinyProducts",
     jtConnector,
     dtMMGap,
     {"1E-200", "1E-200", "1E-200", "1E-200"},
     Outcome::kLoss,
     "3,01029995663981",
     {}},
    {"MMGapHugeProducts",
     jtConnector,
     dtMMGap,
     {"1E200", "1E200", "1E200", "1E200"},
     Outcome::kLoss,
     "3,01029995663981",
     {}},

    // dtSMLateral: warning when a > 5E-6; x = a / b, T = exp(-x²).
    {"SMLateralDefaults", jtConnector, dtSMLateral, kPanelDefaults[5], Outcome::kLoss, "0", {}},
    {"SMLateralAtLimit", jtConnector, dtSMLateral, {"5E-6", "5E-6", "", ""}, Outcome::kLoss, "4,34294481903252", {}},
    {"SMLateralJustAboveLimit",
     jtConnector,
     dtSMLateral,
     {"5,000000000000001E-6", "5E-6", "", ""},
     Outcome::kLoss,
     "4,34294481903252",
     {kLateral}},
    {"SMLateralAboveLimit",
     jtConnector,
     dtSMLateral,
     {"6E-6", "6E-6", "", ""},
     Outcome::kLoss,
     "4,34294481903252",
     {kLateral}},
    {"SMLateralLargeLoss",
     jtConnector,
     dtSMLateral,
     {"2,6E-6", "0,1E-6", "", ""},
     Outcome::kLoss,
     "2935,83069766598",
     {}},
    {"SMLateralExpUnderflow",
     jtConnector,
     dtSMLateral,
     {"2,7E-6", "0,1E-6", "", ""},
     Outcome::kLoss,
     "INF",
     {kLogSing}},
    // The exponential's cut-off applies to -x² rounded to a double:
    // 708.3959960937499 still gives a value, 708.3959960937501 gives 0.
    {"SMLateralJustBelowExpCutOff",
     jtConnector,
     dtSMLateral,
     {"26,615709573365688", "1", "", ""},
     Outcome::kLoss,
     "3076,52472105873",
     {kLateral}},
    {"SMLateralAtExpCutOff",
     jtConnector,
     dtSMLateral,
     {"26,61570957336569", "1", "", ""},
     Outcome::kLoss,
     "INF",
     {kLateral, kLogSing}},
    {"SMLateralBothZero", jtConnector, dtSMLateral, {"0", "0", "", ""}, Outcome::kInvalidOp, "", {}},
    {"SMLateralSpotZero", jtConnector, dtSMLateral, {"1E-6", "0", "", ""}, Outcome::kZeroDivide, "", {}},
    // x = 1E200 fits; x² = 1E400 does not when handed to the exponential.
    {"SMLateralExpArgumentOverflows",
     jtConnector,
     dtSMLateral,
     {"1E100", "1E-100", "", ""},
     Outcome::kOverflow,
     "",
     {kLateral}},
    {"SMLateralSquareArgumentOverflows",
     jtConnector,
     dtSMLateral,
     {"1E200", "1E-200", "", ""},
     Outcome::kOverflow,
     "",
     {kLateral}},

    // dtSMAngular: warning when c >= 90; x = sin(c·π/180)·π·a·b / d.
    {"SMAngularDefaults", jtConnector, dtSMAngular, kPanelDefaults[6], Outcome::kLoss, "0", {}},
    {"SMAngularAtLimit",
     jtConnector,
     dtSMAngular,
     {"1", "5,25E-6", "90", "1550E-9"},
     Outcome::kLoss,
     "491,74422370262",
     {kSMTilt}},
    {"SMAngularJustBelowLimit",
     jtConnector,
     dtSMAngular,
     {"1", "5,25E-6", "89,99999999999999", "1550E-9"},
     Outcome::kLoss,
     "491,74422370262",
     {}},
    {"SMAngularBelowLimit",
     jtConnector,
     dtSMAngular,
     {"1", "5,25E-6", "89,9", "1550E-9"},
     Outcome::kLoss,
     "491,742725765574",
     {}},
    {"SMAngularNoTiltWavelengthZero",
     jtConnector,
     dtSMAngular,
     {"1", "5,25E-6", "0", "0"},
     Outcome::kInvalidOp,
     "",
     {}},
    {"SMAngularWavelengthZero", jtConnector, dtSMAngular, {"1", "5,25E-6", "10", "0"}, Outcome::kZeroDivide, "", {}},
    // The sine of 1E18 degrees is NaN: its square is +inf with the pow
    // notice, exp(-inf) = 0, then the logarithm's notice and INF.
    {"SMAngularSineNaN",
     jtConnector,
     dtSMAngular,
     {"1", "5,25E-6", "1E18", "1550E-9"},
     Outcome::kLoss,
     "INF",
     {kSMTilt, kPowOverflow, kLogSing}},
    // Where the sine gives up: the angle in radians just below 2^53 and at
    // it. With a = 0, a finite sine gives x = 0 and a loss of 0.
    {"SMAngularSineJustBelowLimit",
     jtConnector,
     dtSMAngular,
     {"0", "5,25E-6", "5,1607450253003923E17", "1550E-9"},
     Outcome::kLoss,
     "0",
     {kSMTilt}},
    {"SMAngularSineAtLimit",
     jtConnector,
     dtSMAngular,
     {"0", "5,25E-6", "5,160745025300393E17", "1550E-9"},
     Outcome::kLoss,
     "INF",
     {kSMTilt, kPowOverflow, kLogSing}},

    // dtSMGap: x = a·b / (d²·2π·c), T = 1 / (x² + 1).
    {"SMGapDefaults", jtConnector, dtSMGap, kPanelDefaults[7], Outcome::kLoss, "0", {}},
    {"SMGapTwentyMicrons",
     jtConnector,
     dtSMGap,
     {"20E-6", "1550E-9", "1", "5,25E-6"},
     Outcome::kLoss,
     "0,136975834890152",
     {}},
    {"SMGapIndexZero", jtConnector, dtSMGap, {"20E-6", "1550E-9", "0", "5,25E-6"}, Outcome::kZeroDivide, "", {}},
    {"SMGapIndexZeroNoGap", jtConnector, dtSMGap, {"0", "1550E-9", "0", "5,25E-6"}, Outcome::kInvalidOp, "", {}},
    {"SMGapSpotZero", jtConnector, dtSMGap, {"20E-6", "1550E-9", "1", "0"}, Outcome::kZeroDivide, "", {}},
    // x² = 2.5E398 stays in the extended format; T = 4E-399 becomes 0.
    {"SMGapTransmissionUnderflows",
     jtConnector,
     dtSMGap,
     {"1E100", "1E100", "1", "1"},
     Outcome::kLoss,
     "INF",
     {kLogSing}},
    {"SMGapSquareArgumentOverflows", jtConnector, dtSMGap, {"1E200", "1E200", "1", "1"}, Outcome::kOverflow, "", {}},

    // Conversions come first, in order, before any warning.
    {"BadBAfterGoodA", jtConnector, dtMMLateral, {"30E-6", "b?", "c?", "d?"}, Outcome::kConvertError, "b?", {}},
    {"BadAFirst", jtConnector, dtSMGap, {"a?", "b?", "c?", "d?"}, Outcome::kConvertError, "a?", {}},
    {"OverflowingABeforeBadB", jtConnector, dtNumericalAperture, {"1E400", "b?", "", ""}, Outcome::kOverflow, "", {}},
    {"BadABeforeOverflowingB",
     jtConnector,
     dtNumericalAperture,
     {"a?", "1E400", "", ""},
     Outcome::kConvertError,
     "a?",
     {}},
    {"OverflowingDWithWarning", jtConnector, dtSMAngular, {"1", "5,25E-6", "90", "1E400"}, Outcome::kOverflow, "", {}},
};

class JointLossCases : public ::testing::TestWithParam<std::tuple<JointCase, char>> {};

TEST_P(JointLossCases, OutcomeAndEvents) {
  const auto& [c, separator] = GetParam();
  Recorder recorder;
  const TJointInputs inputs = ForSeparator(c.inputs, separator);
  const std::string detail = ForSeparator(c.detail, separator);
  try {
    const std::optional<double> loss = JointLoss(c.type, c.model, inputs, separator, recorder.notify);
    switch (c.outcome) {
      case Outcome::kLoss:
        ASSERT_TRUE(loss.has_value());
        EXPECT_EQ(detail, FormatNumber(*loss, separator));
        break;
      case Outcome::kNoLoss:
        EXPECT_FALSE(loss.has_value()) << *loss;
        break;
      default:
        ADD_FAILURE() << "no fault; loss " << (loss ? FormatNumber(*loss, separator) : "none");
    }
  } catch (const EConvertError& e) {
    EXPECT_EQ(Outcome::kConvertError, c.outcome) << e.what();
    EXPECT_EQ(NotANumberMessage(detail), e.what());
  } catch (const EZeroDivide& e) {
    EXPECT_EQ(Outcome::kZeroDivide, c.outcome) << e.what();
    EXPECT_STREQ("Floating point division by zero", e.what());
  } catch (const EInvalidOp& e) {
    EXPECT_EQ(Outcome::kInvalidOp, c.outcome) << e.what();
    EXPECT_STREQ("Invalid floating point operation", e.what());
  } catch (const EOverflow& e) {
    EXPECT_EQ(Outcome::kOverflow, c.outcome) << e.what();
    EXPECT_STREQ("Floating point overflow", e.what());
  }
  EXPECT_EQ(c.events, recorder.events);
}

INSTANTIATE_TEST_SUITE_P(Table, JointLossCases,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(',', '.')),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == ',' ? "Comma" : "FullStop");
                         });

// Each choice reads a fixed leading run of the inputs: a bad text right after
// the run is never examined, a bad text at its end is reported, and with
// several bad texts the first one in the order a, b, c, d is named.
TEST(JointLossInputs, OnlyTheLeadingRunIsReadInOrder) {
  struct Choice {
    int type;
    int model;
    int inputsRead;
    TJointInputs defaults;
  };
  std::vector<Choice> choices = {{jtSplice, kNone, 1, {"0,01", "", "", ""}},
                                 {jtMechanicalSplice, kNone, 1, {"0,1", "", "", ""}}};
  const int inputsRead[kDeviationTypeCount] = {2, 2, 2, 3, 4, 2, 4, 4};
  for (int model = 0; model < kDeviationTypeCount; ++model)
    choices.push_back({jtConnector, model, inputsRead[model], kPanelDefaults[model]});

  const char* const bad[kMaxJointInputs] = {"a?", "b?", "c?", "d?"};
  for (const Choice& choice : choices) {
    for (char separator : {',', '.'}) {
      SCOPED_TRACE("type " + std::to_string(choice.type) + ", model " + std::to_string(choice.model) + ", separator " +
                   separator);
      EXPECT_EQ(choice.inputsRead, JointInputCount(choice.type, choice.model));
      auto field = [](TJointInputs& inputs, int k) -> std::string& {
        return k == 0 ? inputs.a : k == 1 ? inputs.b : k == 2 ? inputs.c : inputs.d;
      };
      // Every input after the run holds a bad text: none is examined.
      TJointInputs inputs = ForSeparator(choice.defaults, separator);
      for (int k = choice.inputsRead; k < kMaxJointInputs; ++k) field(inputs, k) = bad[k];
      Recorder recorder;
      EXPECT_TRUE(JointLoss(choice.type, choice.model, inputs, separator, recorder.notify).has_value());
      // Bad texts from input k on: the error names input k.
      for (int k = 0; k < choice.inputsRead; ++k) {
        TJointInputs spoiled = ForSeparator(choice.defaults, separator);
        for (int j = k; j < kMaxJointInputs; ++j) field(spoiled, j) = bad[j];
        try {
          JointLoss(choice.type, choice.model, spoiled, separator, recorder.notify);
          ADD_FAILURE() << "input " << k << " was not read";
        } catch (const EConvertError& e) {
          EXPECT_EQ(NotANumberMessage(bad[k]), e.what());
        }
      }
      EXPECT_TRUE(recorder.events.empty());
    }
  }
}

// The models' range tests on converted values, exactly at their limits.
TEST(JointLossRangeTests, ComparisonsAtTheLimits) {
  const double up = std::numeric_limits<double>::infinity();
  const struct {
    TDeviationType model;
    TModelValues values;
    bool warns;
  } cases[] = {
      {dtMMLateral, {25e-6, 25e-6, 0, 0}, true},
      {dtMMLateral, {std::nextafter(25e-6, 0.0), 25e-6, 0, 0}, false},
      {dtMMLateral, {0, 0, 0, 0}, true},
      {dtMMLateral, {-1, -1, 0, 0}, true},
      {dtMMAngular, {1, 15, 0.22, 0}, false},
      {dtMMAngular, {1, std::nextafter(15.0, up), 0.22, 0}, true},
      {dtMMAngular, {1, -90, 0.22, 0}, false},
      {dtSMLateral, {5e-6, 1, 0, 0}, false},
      {dtSMLateral, {std::nextafter(5e-6, up), 1, 0, 0}, true},
      {dtSMLateral, {6e-6, 1e-3, 0, 0}, true},  // the limit is fixed, not input b
      {dtSMAngular, {1, 5.25e-6, 90, 1550e-9}, true},
      {dtSMAngular, {1, 5.25e-6, std::nextafter(90.0, 0.0), 1550e-9}, false},
      {dtNumericalAperture, {1e300, 1e-300, 1e300, 1e300}, false},
      {dtCoreDiameter, {1e300, 1e-300, 1e300, 1e300}, false},
      {dtMMGap, {1e300, 1e300, 1e300, 1e300}, false},
      {dtSMGap, {1e300, 1e300, 1e300, 1e300}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("model " + std::to_string(c.model) + ", a " + std::to_string(c.values[0]));
    EXPECT_EQ(c.warns, !RangeWarning(c.model, c.values).empty());
  }
}

// L = -10·log10(T) with the logarithm's notices, for transmissions that the
// models can and cannot produce.
TEST(JointLossLogarithm, NoticesAndResults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tiny = std::ldexp(1.0, -1026);
  const struct {
    double transmission;
    const char* shown;
    Events events;
  } cases[] = {
      {1, "0", {}},
      {0.5, "3,01029995663981", {}},
      {0.01, "20", {}},
      {2, "-3,01029995663981", {}},
      {tiny, "3088,56775551245", {}},
      {std::nextafter(tiny, 0.0), "INF", {kLogSing}},
      {0.0, "INF", {kLogSing}},
      {-0.0, "INF", {kLogSing}},
      {-std::nextafter(tiny, 0.0), "INF", {kLogSing}},
      {-tiny, "NAN", {kLogDomain}},
      {-1, "NAN", {kLogDomain}},
      {-inf, "NAN", {kLogDomain}},
      {inf, "-INF", {kLogOverflow}},
      {nan, "NAN", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.transmission));
    Recorder recorder;
    EXPECT_EQ(c.shown, FormatNumber(LossFromTransmission(c.transmission, recorder.notify), ','));
    EXPECT_EQ(c.events, recorder.events);
  }
}

// Notifications that the caller leaves empty are skipped, not called.
TEST(JointLossNotifications, EmptyNotificationsAreSkipped) {
  const TJointNotifications none;
  std::optional<double> loss;
  ASSERT_NO_THROW(loss = JointLoss(jtConnector, dtMMLateral, {"30E-6", "25E-6", "", ""}, ',', none));
  ASSERT_TRUE(loss.has_value());
  EXPECT_TRUE(std::isnan(*loss));
  ASSERT_NO_THROW(loss = JointLoss(jtConnector, dtSMAngular, {"1", "5,25E-6", "1E18", "1550E-9"}, ',', none));
  EXPECT_EQ(std::numeric_limits<double>::infinity(), *loss);
}

// Nothing is kept from one call to the next.
TEST(JointLossNotifications, CallsAreIndependent) {
  Recorder first;
  Recorder second;
  const TJointInputs warned = {"25E-6", "25E-6", "", ""};
  const TJointInputs quiet = {"10E-6", "25E-6", "", ""};
  const auto a = JointLoss(jtConnector, dtMMLateral, warned, ',', first.notify);
  const auto b = JointLoss(jtConnector, dtMMLateral, quiet, ',', second.notify);
  const auto c = JointLoss(jtConnector, dtMMLateral, warned, ',', second.notify);
  EXPECT_EQ(Events{kLateral}, first.events);
  EXPECT_EQ(Events{kLateral}, second.events);
  EXPECT_EQ(*a, *c);
  EXPECT_EQ("1,80147262751637", FormatNumber(*b, ','));
}

}  // namespace
}  // namespace velarion
