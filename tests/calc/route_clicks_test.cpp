// What a click on a joint's button, on the fibre total and on the route total
// does, step by step: which texts are read in which order (seen from which
// error ends the click), each result label as soon as its value is known,
// warnings and notices at their joint's turn, and the fault that ends the
// click with every label after it left alone. Texts and captions are written
// with a decimal comma; every case also runs with a full stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc_testing.h"
#include "joint_loss.h"
#include "number_text.h"
#include "route_clicks.h"
#include "route_totals.h"

namespace velarion {
namespace {

using testing::ForSeparator;
using testing::NotANumberMessage;

std::string JointResult(int joint, const char* caption) { return "joint " + std::to_string(joint) + " = " + caption; }
std::string FibreTotal(const char* caption) { return std::string("fibre total = ") + caption; }
std::string RouteTotal(const char* caption) { return std::string("route total = ") + caption; }

// Steps written as one line each, so that a failure shows the whole click:
// "joint N = caption", "fibre total = caption", "route total = caption",
// "warning: ...", "notice: ...", "error: ...".
std::string Line(const TClickStep& step) {
  switch (step.Kind) {
    case TStepKind::kResult:
      switch (step.Slot) {
        case TResultSlot::kJointLoss:
          return JointResult(step.Joint, step.Text.c_str());
        case TResultSlot::kFibreTotal:
          return FibreTotal(step.Text.c_str());
        case TResultSlot::kRouteTotal:
          return RouteTotal(step.Text.c_str());
      }
      return "?";
    case TStepKind::kWarning:
      return "warning: " + step.Text;
    case TStepKind::kMathNotice:
      return "notice: " + step.Text;
    case TStepKind::kFault:
      return "error: " + step.Text;
  }
  return "?";
}

std::vector<std::string> Lines(const TClickSteps& steps) {
  std::vector<std::string> lines;
  for (const TClickStep& step : steps) lines.push_back(Line(step));
  return lines;
}

std::string NotANumber(const char* text) { return "error: " + NotANumberMessage(text); }

const std::string kLateral = "warning: Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";
const std::string kMMTilt = "warning: Úhel posunutí os vláken volte do 15°!";
const std::string kLogDomain = "notice: log10: DOMAIN error";
const std::string kLogSing = "notice: log10: SING error";
const std::string kOverflow = "error: Floating point overflow";
const std::string kZeroDivide = "error: Floating point division by zero";
const std::string kInvalidOp = "error: Invalid floating point operation";

constexpr int kNone = -1;
const TJointChoice kNoType{kNone, kNone, {"x", "x", "x", "x"}};
const TJointChoice kNoModel{jtConnector, kNone, {"x", "x", "x", "x"}};
const TJointChoice kSplice{jtSplice, kNone, {"0,01", "x", "x", "x"}};
const TJointChoice kMechanical{jtMechanicalSplice, kNone, {"0,1", "x", "x", "x"}};
const TJointChoice kLateralBeyondRadius{jtConnector, dtMMLateral, {"30E-6", "25E-6", "x", "x"}};
const TJointChoice kTiltBeyondLimit{jtConnector, dtMMAngular, {"1", "16", "0,22", "x"}};
const TJointChoice kTiltAtLimit{jtConnector, dtMMAngular, {"1", "15", "0,22", "x"}};

const TFibreTexts kStartFibres = {"0", "0", "0", "0", "0", "0", "0", "0"};
const TFibreTexts kTwoFibres = {"800", "0,5", "600", "0,25", "0", "0", "0", "0"};

// Each case runs with both separators: the texts handed in and the captions
// and messages expected are turned into the other separator's form.
class ClickTest : public ::testing::TestWithParam<char> {
 protected:
  char Separator() const { return GetParam(); }

  TJointChoice InLocale(TJointChoice joint) const {
    for (std::string* text : {&joint.Inputs.a, &joint.Inputs.b, &joint.Inputs.c, &joint.Inputs.d})
      *text = ForSeparator(*text, Separator());
    return joint;
  }

  TFibreTexts InLocale(TFibreTexts fibres) const {
    for (std::string& text : fibres) text = ForSeparator(text, Separator());
    return fibres;
  }

  std::vector<std::string> InLocale(std::vector<std::string> lines) const {
    for (std::string& line : lines) line = ForSeparator(line, Separator());
    return lines;
  }

  // Every result's caption is the number text of the value it carries.
  void ExpectCaptionsShowValues(const TClickSteps& steps) const {
    for (const TClickStep& step : steps) {
      if (step.Kind == TStepKind::kResult) {
        EXPECT_EQ(step.Text, FormatNumber(step.Value, Separator()));
      }
    }
  }

  std::vector<std::string> Joint(int panel, const TJointChoice& joint) const {
    const TClickSteps steps = JointClick(panel, InLocale(joint), Separator());
    ExpectCaptionsShowValues(steps);
    return Lines(steps);
  }

  std::vector<std::string> Fibre(const TFibreTexts& fibres) const {
    const TClickSteps steps = FibreTotalClick(InLocale(fibres), Separator());
    ExpectCaptionsShowValues(steps);
    return Lines(steps);
  }

  std::vector<std::string> Route(const TJointChoice (&joints)[kJointCount], const TFibreTexts& fibres) const {
    std::array<TJointChoice, kJointCount> inLocale;
    for (std::size_t n = 0; n < inLocale.size(); ++n) inLocale[n] = InLocale(joints[n]);
    const TClickSteps steps = RouteTotalClick(inLocale, InLocale(fibres), Separator());
    ExpectCaptionsShowValues(steps);
    return Lines(steps);
  }
};

struct JointClickCase {
  const char* name;
  int panel;
  TJointChoice joint;
  std::vector<std::string> steps;
};

const JointClickCase kJointClicks[] = {
    {"NoTypeDoesNothing", 1, kNoType, {}},
    {"ConnectorWithoutModelDoesNothing", 2, kNoModel, {}},
    {"SpliceWritesItsOwnJoint", 3, kSplice, {JointResult(3, "0,01")}},
    {"SpliceNotANumber", 4, {jtSplice, kNone, {"abc", "", "", ""}}, {NotANumber("abc")}},
    {"UnusedInputIsNotRead", 5, {jtConnector, dtNumericalAperture, {"1", "0,1", "abc", ""}}, {JointResult(5, "20")}},
    // The first bad text is named; no warning comes before all are read.
    {"BadSecondInputAfterGoodFirst", 1, {jtConnector, dtMMLateral, {"30E-6", "abc", "def", ""}}, {NotANumber("abc")}},
    {"WarningThenNoticeThenResult", 2, kLateralBeyondRadius, {kLateral, kLogDomain, JointResult(2, "NAN")}},
    {"WarningThenFault", 1, {jtConnector, dtMMLateral, {"0", "0", "", ""}}, {kLateral, kInvalidOp}},
    {"ZeroDivideWithoutWarning", 1, {jtConnector, dtNumericalAperture, {"0", "0,18", "", ""}}, {kZeroDivide}},
    {"NoticeThenInfinity",
     1,
     {jtConnector, dtNumericalAperture, {"0,22", "0", "", ""}},
     {kLogSing, JointResult(1, "INF")}},
    {"OverflowingInput", 1, {jtSplice, kNone, {"1E400", "", "", ""}}, {kOverflow}},
};

class JointClickTest : public ClickTest {};

TEST_P(JointClickTest, StepsOfEachCaseInOrder) {
  for (const JointClickCase& c : kJointClicks) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InLocale(c.steps), Joint(c.panel, c.joint));
  }
}

TEST_P(JointClickTest, ResultCarriesTheLossBitForBit) {
  const TJointChoice core{jtConnector, dtCoreDiameter, {"62,5E-6", "50E-6", "", ""}};
  const TClickSteps steps = JointClick(4, InLocale(core), Separator());
  ASSERT_EQ(1u, steps.size());
  const std::optional<double> loss = JointLoss(jtConnector, dtCoreDiameter, InLocale(core).Inputs, Separator(), {});
  EXPECT_TRUE(testing::SameDouble(*loss, steps[0].Value));
  EXPECT_EQ(TResultSlot::kJointLoss, steps[0].Slot);
  EXPECT_EQ(4, steps[0].Joint);
}

struct FibreClickCase {
  const char* name;
  TFibreTexts fibres;
  std::vector<std::string> steps;
};

const FibreClickCase kFibreClicks[] = {
    {"AllZero", kStartFibres, {FibreTotal("0")}},
    {"TwoSections", kTwoFibres, {FibreTotal("0,55")}},
    {"NegativeValuesLowerTheSum", {"800", "0,5", "-200", "0,5", "0", "0", "100", "-1"}, {FibreTotal("0,2")}},
    {"EmptyEdit", {"800", "0,5", "600", "0,25", "", "0", "0", "0"}, {NotANumber("")}},
    // Read in order 1a, 1b, 2a, ...: the first bad text is the one named.
    {"FirstBadTextNamed", {"0", "0", "0", "abc", "def", "0", "0", "0"}, {NotANumber("abc")}},
    // A section is computed right after its pair is read: its overflow ends
    // the click before a bad text further on is looked at...
    {"SectionOverflowBeforeLaterText", {"1E300", "1E300", "abc", "0", "0", "0", "0", "0"}, {kOverflow}},
    // ...while a bad text of the same section comes first.
    {"BadTextOfTheOverflowingSection", {"1E300", "abc", "0", "0", "0", "0", "0", "0"}, {NotANumber("abc")}},
    // The sections are added after the last text: a bad text at the end
    // wins over a sum that would overflow.
    {"SumAfterTheLastText", {"1E308", "1000", "1E308", "1000", "0", "0", "0", "abc"}, {NotANumber("abc")}},
    {"SumOverflows", {"1E308", "1000", "1E308", "1000", "0", "0", "0", "0"}, {kOverflow}},
};

class FibreClickTest : public ClickTest {};

TEST_P(FibreClickTest, StepsOfEachCaseInOrder) {
  for (const FibreClickCase& c : kFibreClicks) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InLocale(c.steps), Fibre(c.fibres));
  }
}

struct RouteClickCase {
  const char* name;
  TJointChoice joints[kJointCount];
  TFibreTexts fibres;
  std::vector<std::string> steps;
};

const RouteClickCase kRouteClicks[] = {
    {"AtStartUp", {kNoType, kNoType, kNoType, kNoType, kNoType}, kStartFibres, {FibreTotal("0"), RouteTotal("0")}},
    // Joints without a loss count 0 dB and their labels are left alone.
    {"TwoSplicesAndTwoSections",
     {kSplice, kMechanical, kNoType, kNoModel, kNoType},
     kTwoFibres,
     {JointResult(1, "0,01"), JointResult(2, "0,1"), FibreTotal("0,55"), RouteTotal("0,66")}},
    // A connector switched to a splice and back computes its earlier model
    // from the hidden edits, input a holding the splice default.
    {"HiddenModelOfAConnector",
     {{jtConnector, dtMMLateral, {"0,01", "25E-6", "", ""}}, kNoType, kNoType, kNoType, kNoType},
     kStartFibres,
     {kLateral, kLogDomain, JointResult(1, "NAN"), FibreTotal("0"), RouteTotal("NAN")}},
    // Each warning at its joint's turn, between the labels of the joints
    // before and after it; the click goes on.
    {"WarningsOfTwoJointsInJointOrder",
     {kSplice, kTiltBeyondLimit, kTiltAtLimit, kLateralBeyondRadius, kNoType},
     kTwoFibres,
     {JointResult(1, "0,01"), kMMTilt, kLogDomain, JointResult(2, "NAN"), JointResult(3, "28,5447697151409"), kLateral,
      kLogDomain, JointResult(4, "NAN"), FibreTotal("0,55"), RouteTotal("NAN")}},
    // A bad text of joint 2 ends the click: joints 3 to 5 (a warning would
    // show) and the fibre edits are never read.
    {"BadJointEndsTheClick",
     {kSplice, {jtConnector, dtNumericalAperture, {"0,22", "abc", "", ""}}, kLateralBeyondRadius, kNoType, kNoType},
     {"x", "x", "x", "x", "x", "x", "x", "x"},
     {JointResult(1, "0,01"), NotANumber("abc")}},
    {"FaultOfAJointAfterItsWarning",
     {kSplice, {jtConnector, dtMMLateral, {"0", "0", "", ""}}, kSplice, kNoType, kNoType},
     kTwoFibres,
     {JointResult(1, "0,01"), kLateral, kInvalidOp}},
    // A bad fibre edit after every joint label is rewritten.
    {"BadFibreAfterTheJoints",
     {kSplice, kMechanical, kNoType, kNoType, kNoType},
     {"800", "0,5", "600", "0,25", "", "0", "0", "0"},
     {JointResult(1, "0,01"), JointResult(2, "0,1"), NotANumber("")}},
    // An infinite or NaN joint reaches the route total but not the fibre total.
    {"InfiniteJoint",
     {{jtConnector, dtNumericalAperture, {"0,22", "0", "", ""}}, kSplice, kNoType, kNoType, kNoType},
     kTwoFibres,
     {kLogSing, JointResult(1, "INF"), JointResult(2, "0,01"), FibreTotal("0,55"), RouteTotal("INF")}},
    // The fibre total is written before the route sum overflows.
    {"RouteSumOverflowsAfterTheFibreTotal",
     {{jtSplice, kNone, {"1E308", "", "", ""}}, {jtSplice, kNone, {"1E308", "", "", ""}}, kNoType, kNoType, kNoType},
     kStartFibres,
     {JointResult(1, "1E308"), JointResult(2, "1E308"), FibreTotal("0"), kOverflow}},
    {"NegativeRoute",
     {kSplice, kNoType, kNoType, kNoType, kNoType},
     {"800", "0,5", "-200", "0,5", "0", "0", "100", "-1"},
     {JointResult(1, "0,01"), FibreTotal("0,2"), RouteTotal("0,21")}},
};

class RouteClickTest : public ClickTest {};

TEST_P(RouteClickTest, StepsOfEachCaseInOrder) {
  for (const RouteClickCase& c : kRouteClicks) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InLocale(c.steps), Route(c.joints, c.fibres));
  }
}

// A route-total click leaves as the joints' losses and the fibre total what
// clicks on Button1 to Button5 and then on btnVlakno would leave, after the
// same boxes in the same order.
TEST_P(RouteClickTest, SameStepsAsTheButtonsOneAfterAnother) {
  for (const RouteClickCase& c : kRouteClicks) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> oneByOne;
    for (std::size_t n = 0; n < std::size(c.joints); ++n) {
      const std::vector<std::string> joint = Joint(static_cast<int>(n) + 1, c.joints[n]);
      oneByOne.insert(oneByOne.end(), joint.begin(), joint.end());
      if (!joint.empty() && joint.back().starts_with("error: ")) break;
    }
    if (oneByOne.empty() || !oneByOne.back().starts_with("error: ")) {
      const std::vector<std::string> fibre = Fibre(c.fibres);
      oneByOne.insert(oneByOne.end(), fibre.begin(), fibre.end());
    }
    // What comes after the fibre total belongs to the route sum alone.
    std::vector<std::string> route = Route(c.joints, c.fibres);
    const auto fibreTotal = std::find_if(route.begin(), route.end(),
                                         [](const std::string& line) { return line.starts_with("fibre total = "); });
    if (fibreTotal != route.end()) route.erase(fibreTotal + 1, route.end());
    EXPECT_EQ(oneByOne, route);
  }
}

TEST_P(RouteClickTest, RouteTotalIsTheSumOfTheShownValuesBitForBit) {
  const std::array<TJointChoice, kJointCount> joints = {
      {kSplice, {jtConnector, dtCoreDiameter, {"62,5E-6", "50E-6", "", ""}}, kMechanical, kNoType, kTiltAtLimit}};
  std::array<TJointChoice, kJointCount> inLocale;
  for (std::size_t n = 0; n < joints.size(); ++n) inLocale[n] = InLocale(joints[n]);
  const TClickSteps steps = RouteTotalClick(inLocale, InLocale(kTwoFibres), Separator());
  std::array<double, kJointCount> losses{};
  double fibre = 0.0;
  double route = 0.0;
  for (const TClickStep& step : steps) {
    ASSERT_EQ(TStepKind::kResult, step.Kind) << Line(step);
    if (step.Slot == TResultSlot::kJointLoss) losses[static_cast<std::size_t>(step.Joint - 1)] = step.Value;
    if (step.Slot == TResultSlot::kFibreTotal) fibre = step.Value;
    if (step.Slot == TResultSlot::kRouteTotal) route = step.Value;
  }
  EXPECT_TRUE(testing::SameDouble(TotalRouteLoss(losses, fibre), route));
  EXPECT_TRUE(testing::SameDouble(TotalFibreLoss({{{800, 0.5}, {600, 0.25}, {0, 0}, {0, 0}}}), fibre));
}

const auto kSeparatorName = [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; };
INSTANTIATE_TEST_SUITE_P(BothSeparators, JointClickTest, ::testing::Values(',', '.'), kSeparatorName);
INSTANTIATE_TEST_SUITE_P(BothSeparators, FibreClickTest, ::testing::Values(',', '.'), kSeparatorName);
INSTANTIATE_TEST_SUITE_P(BothSeparators, RouteClickTest, ::testing::Values(',', '.'), kSeparatorName);

}  // namespace
}  // namespace velarion
