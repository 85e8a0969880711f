// Arbitrary bytes as one joint. Byte 0 gives the joint type (byte % 5 - 1,
// so -1 to 3), byte 1 the loss model (byte % 10 - 1, so -1 to 8), byte 2 the
// decimal separator (bit 1 set: '.', else ','); the rest are the texts a to d,
// split at line feeds (d keeps any further ones, missing texts are empty).
//
// Each run checks JointLoss against the rules of a joint: which texts are
// read and in what order, which error a text or a zero divisor gives, when the
// range warning comes and that it comes first, which math notices exist, and
// that whatever loss comes out is shown by a text that reads back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "fuzz_checks.h"
#include "joint_loss.h"
#include "number_text.h"

namespace {

using namespace velarion;
using namespace velarion::fuzz;

constexpr const char* kLateralWarning = "Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";
constexpr const char* kMMTiltWarning = "Úhel posunutí os vláken volte do 15°!";
constexpr const char* kSMTiltWarning = "Úhel posunutí os vláken volte do 90°!";

const std::set<std::string> kMathNotices = {"log10: SING error", "log10: DOMAIN error", "log10: OVERFLOW error",
                                            "exp: OVERFLOW error", "pow: OVERFLOW error"};

// How many leading texts each choice reads.
int ReadCount(int type, int model) {
  if (type == jtSplice || type == jtMechanicalSplice) return 1;
  if (type != jtConnector || model < 0 || model >= kDeviationTypeCount) return 0;
  constexpr int kModelInputs[kDeviationTypeCount] = {2, 2, 2, 3, 4, 2, 4, 4};
  return kModelInputs[model];
}

std::string ExpectedWarning(int model, const TModelValues& v) {
  switch (model) {
    case dtMMLateral:
      return v[0] >= v[1] ? kLateralWarning : "";
    case dtMMAngular:
      return v[1] > 15 ? kMMTiltWarning : "";
    case dtSMLateral:
      return v[0] > 5e-6 ? kLateralWarning : "";
    case dtSMAngular:
      return v[2] >= 90 ? kSMTiltWarning : "";
    default:
      return "";
  }
}

enum class Fault { kNone, kZeroDivide, kInvalidOp };

// The angle reaches the sine in radians as a double: the tiniest angles in
// degrees become 0 on the way, and the sine of 2^53 radians or more is NaN.
double RadiansAsDouble(double degrees) {
  return static_cast<double>(static_cast<long double>(degrees) * 3.141592653589793 * (1.0L / 180.0L));
}
bool SineIsNaN(double degrees) { return !(std::fabs(RadiansAsDouble(degrees)) < 0x1p53); }
bool SineIsZero(double degrees) { return RadiansAsDouble(degrees) == 0; }

// The one division of each model: a zero divisor faults, as an invalid
// operation when the dividend is zero too. Products of a few doubles never
// vanish in the extended format, so each side is zero exactly when one of its
// factors is; a sine is zero only for an angle that is zero in radians, and a
// NaN sine makes the dividend NaN, which is not zero, whatever else is zero.
Fault ExpectedFault(int model, const TModelValues& v) {
  const double a = v[0], b = v[1], c = v[2], d = v[3];
  bool divisorZero = false, dividendZero = false;
  switch (model) {
    case dtNumericalAperture:
    case dtCoreDiameter:
      divisorZero = a == 0;
      dividendZero = b == 0;
      break;
    case dtMMLateral:
      divisorZero = b == 0;
      dividendZero = a == 0;
      break;
    case dtMMAngular:
      divisorZero = c == 0;
      dividendZero = !SineIsNaN(b) && (a == 0 || SineIsZero(b));
      break;
    case dtMMGap:
      divisorZero = c == 0 || d == 0;
      dividendZero = a == 0 || b == 0;
      break;
    case dtSMLateral:
      divisorZero = b == 0;
      dividendZero = a == 0;
      break;
    case dtSMAngular:
      divisorZero = d == 0;
      dividendZero = !SineIsNaN(c) && (a == 0 || b == 0 || SineIsZero(c));
      break;
    case dtSMGap:
      divisorZero = c == 0 || d == 0;
      dividendZero = a == 0 || b == 0;
      break;
    default:
      break;
  }
  if (!divisorZero) return Fault::kNone;
  return dividendZero ? Fault::kInvalidOp : Fault::kZeroDivide;
}

struct Event {
  bool warning;
  std::string text;
};

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TJointInputs SplitTexts(std::string_view rest) {
  TJointInputs inputs;
  std::string* texts[kMaxJointInputs] = {&inputs.a, &inputs.b, &inputs.c, &inputs.d};
  for (int i = 0; i < kMaxJointInputs; ++i) {
    const std::size_t end = i + 1 < kMaxJointInputs ? rest.find('\n') : std::string_view::npos;
    *texts[i] = std::string(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return inputs;
}

void CheckConnector(int model, const TModelValues& values, char separator, const std::optional<double>& loss,
                    const Exception* error, const std::vector<Event>& events, std::string_view input) {
  const std::string warning = ExpectedWarning(model, values);
  std::size_t notices = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].warning) {
      Check(i == 0, "a range warning after a math notice, or twice", input);
      Check(events[i].text == warning, "a range warning that does not apply", events[i].text);
    } else {
      Check(kMathNotices.count(events[i].text) == 1, "an unknown math notice", events[i].text);
      ++notices;
    }
  }
  Check(warning.empty() || (!events.empty() && events[0].warning), "a range warning was not given", input);

  const Fault fault = ExpectedFault(model, values);
  if (fault != Fault::kNone) {
    Check(error != nullptr, "a zero divisor gave a loss", input);
    Check(fault == Fault::kZeroDivide ? dynamic_cast<const EZeroDivide*>(error) != nullptr
                                      : dynamic_cast<const EInvalidOp*>(error) != nullptr,
          "a zero divisor gave the wrong fault", error->what());
    Check(notices == 0, "a math notice before the division", input);
    return;
  }
  if (error) {
    Check(dynamic_cast<const EOverflow*>(error) != nullptr, "a fault other than overflow without a zero divisor",
          error->what());
    return;
  }
  Check(loss.has_value(), "a connector with a model gave no loss", input);
  const double value = *loss;
  const std::string last = notices > 0 ? events.back().text : "";
  if (std::isinf(value)) {
    Check(last == (value > 0 ? "log10: SING error" : "log10: OVERFLOW error"),
          "an infinite loss without the logarithm's notice", input);
  }
  CheckFormatReadsBack(value, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int type = data[0] % 5 - 1;
  const int model = data[1] % 10 - 1;
  const char separator = (data[2] & 2) ? '.' : ',';
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const TJointInputs inputs = SplitTexts(input.substr(3));

  const int count = ReadCount(type, model);
  Check(JointInputCount(type, model) == count, "wrong number of texts read", input);

  // The texts are read in order a to d; the first that is not a number, or
  // does not fit a double, ends the joint with its own error.
  const std::string* texts[kMaxJointInputs] = {&inputs.a, &inputs.b, &inputs.c, &inputs.d};
  TModelValues values{};
  std::optional<std::string> conversionError;
  bool conversionOverflow = false;
  for (int i = 0; i < count && !conversionError && !conversionOverflow; ++i) {
    try {
      values[i] = ParseNumber(*texts[i], separator);
    } catch (const EConvertError& e) {
      conversionError = e.what();
    } catch (const EOverflow&) {
      conversionOverflow = true;
    }
  }

  std::vector<Event> events;
  TJointNotifications notify;
  notify.OnWarning = [&](const std::string& text) { events.push_back({true, text}); };
  notify.OnMathError = [&](const std::string& text) { events.push_back({false, text}); };

  std::optional<double> loss;
  try {
    OnlyOwnExceptions([&] { loss = JointLoss(type, model, inputs, separator, notify); }, input);
  } catch (const Exception& error) {
    Check(count > 0, "a joint without a choice raised an error", error.what());
    if (conversionError) {
      Check(error.what() == *conversionError, "the error does not name the first bad text", error.what());
      Check(events.empty(), "a notification before all texts were read", input);
      return 0;
    }
    if (conversionOverflow) {
      Check(dynamic_cast<const EOverflow*>(&error) != nullptr, "a text beyond a double did not overflow", error.what());
      Check(events.empty(), "a notification before all texts were read", input);
      return 0;
    }
    Check(type == jtConnector, "a splice raised a fault of its own", error.what());
    CheckConnector(model, values, separator, loss, &error, events, input);
    return 0;
  }

  Check(!conversionError && !conversionOverflow, "a bad text was not reported", input);
  if (count == 0) {
    Check(!loss.has_value() && events.empty(), "a joint without a choice gave something", input);
    return 0;
  }
  if (type != jtConnector) {
    Check(loss.has_value() && SameDouble(*loss, values[0]) && events.empty(), "a splice's loss is not its typed number",
          input);
    CheckFormatReadsBack(*loss, separator);
    return 0;
  }
  CheckConnector(model, values, separator, loss, nullptr, events, input);
  return 0;
}
