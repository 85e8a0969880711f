#include "joint_loss.h"

#include <cmath>

#include "errors.h"
#include "extended.h"
#include "number_text.h"

namespace velarion {
namespace {

// A formula is carried in the extended format between its rounding points;
// the values handed to the math helpers and the loss are doubles.
using Wide = Extended;

constexpr double kPi = 3.141592653589793;
constexpr double kThreePi = 9.42477796076938;
constexpr double kTwoPi = 6.283185307179586;

// 1/180 rounded once to the extended format.
const Wide& OneEightieth() {
  static const Wide value = Wide(1) / Wide(180);
  return value;
}

constexpr double kMMTiltLimit = 15.0;    // degrees; warning above it
constexpr double kSMTiltLimit = 90.0;    // degrees; warning at it and above
constexpr double kSMOffsetLimit = 5e-6;  // metres; warning above it

// The exponential gives 0 at or below this argument and overflows at or above
// the other; the logarithm treats magnitudes below 2^-1026 as zero.
constexpr double kExpUnderflowArgument = -708.39599609375;
constexpr double kExpOverflowArgument = 709.7822265625;
const double kLogTinyMagnitude = std::ldexp(1.0, -1026);

constexpr const char* kLateralWarning = "Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";
constexpr const char* kMMTiltWarning = "Úhel posunutí os vláken volte do 15°!";
constexpr const char* kSMTiltWarning = "Úhel posunutí os vláken volte do 90°!";

void Notify(const TJointNotifications& notify, const char* helper, const char* kind) {
  if (notify.OnMathError) notify.OnMathError(std::string(helper) + ": " + kind + " error");
}

// Stores an extended value as a double: a finite value beyond the range of a
// double is the overflow fault; infinities and NaN pass unchanged.
double ToDouble(const Wide& value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored) && value.IsFinite()) throw EOverflow();
  return stored;
}

// The single division of a model. A zero divisor faults: division by zero,
// or an invalid operation when the dividend is zero as well.
Wide Divide(const Wide& dividend, const Wide& divisor) {
  if (divisor.IsZero()) {
    if (dividend.IsZero()) throw EInvalidOp();
    throw EZeroDivide();
  }
  return dividend / divisor;
}

Wide Square(const Wide& argument, const TJointNotifications& notify) {
  const double x = ToDouble(argument);
  if (!std::isfinite(x)) {
    Notify(notify, "pow", "OVERFLOW");
    return Wide::Infinity();
  }
  return Wide(x) * Wide(x);
}

Wide Exp(const Wide& argument, const TJointNotifications& notify) {
  const double x = ToDouble(argument);
  if (x <= kExpUnderflowArgument) return 0;
  if (x >= kExpOverflowArgument) {
    Notify(notify, "exp", "OVERFLOW");
    return Wide::Infinity();
  }
  return Wide::Exp(Wide(x));
}

Wide Sin(const Wide& argument) {
  const double x = ToDouble(argument);
  if (!(std::fabs(x) < 0x1p53)) return Wide::NaN();
  return Wide::Sin(Wide(x));
}

Wide Log10(const Wide& argument, const TJointNotifications& notify) {
  const double x = ToDouble(argument);
  if (std::isnan(x)) return Wide::NaN();
  if (std::fabs(x) < kLogTinyMagnitude) {
    Notify(notify, "log10", "SING");
    return Wide::Infinity(true);
  }
  if (x < 0) {
    Notify(notify, "log10", "DOMAIN");
    return Wide::NaN();
  }
  if (std::isinf(x)) {
    Notify(notify, "log10", "OVERFLOW");
    return Wide::Infinity();
  }
  return Wide::Log10(Wide(x));
}

Wide DegreesToRadians(double degrees) { return Wide(degrees) * Wide(kPi) * OneEightieth(); }

// The transmission T of a connector model, as a double (the argument of the
// logarithm). Raises EZeroDivide, EInvalidOp or EOverflow; reports notices of
// the square and the exponential through notify.OnMathError.
double ConnectorTransmission(TDeviationType model, const TModelValues& v, const TJointNotifications& notify) {
  const Wide a = v[0], b = v[1], c = v[2], d = v[3];
  const Wide one = 1, two = 2, eight = 8;
  Wide t;
  switch (model) {
    case dtNumericalAperture:
    case dtCoreDiameter:
      t = Square(Divide(b, a), notify);
      break;
    case dtMMLateral:
      t = one - Divide(eight * a, Wide(kThreePi) * b);
      break;
    case dtMMAngular:
      t = one - Divide(Sin(DegreesToRadians(v[1])) * eight * a, Wide(kThreePi) * c);
      break;
    case dtMMGap:
      t = one - Divide(a * b, two * c * d);
      break;
    case dtSMLateral:
      t = Exp(-Square(Divide(a, b), notify), notify);
      break;
    case dtSMAngular:
      t = Exp(-Square(Divide(Sin(DegreesToRadians(v[2])) * Wide(kPi) * a * b, d), notify), notify);
      break;
    case dtSMGap:
      t = one / (Square(Divide(a * b, d * d * Wide(kTwoPi) * c), notify) + one);
      break;
  }
  return ToDouble(t);
}

}  // namespace

int JointInputCount(int jointType, int deviationType) {
  if (jointType == jtSplice || jointType == jtMechanicalSplice) return 1;
  if (jointType != jtConnector || deviationType < 0 || deviationType >= kDeviationTypeCount) return 0;
  // No default: a new model without its count here is a compiler warning.
  switch (static_cast<TDeviationType>(deviationType)) {
    case dtNumericalAperture:
    case dtCoreDiameter:
    case dtMMLateral:
    case dtSMLateral:
      return 2;
    case dtMMAngular:
      return 3;
    case dtMMGap:
    case dtSMAngular:
    case dtSMGap:
      return 4;
  }
  return 0;
}

std::string RangeWarning(TDeviationType model, const TModelValues& v) {
  switch (model) {
    case dtMMLateral:
      return v[0] >= v[1] ? kLateralWarning : "";
    case dtMMAngular:
      return v[1] > kMMTiltLimit ? kMMTiltWarning : "";
    case dtSMLateral:
      return v[0] > kSMOffsetLimit ? kLateralWarning : "";
    case dtSMAngular:
      return v[2] >= kSMTiltLimit ? kSMTiltWarning : "";
    case dtNumericalAperture:
    case dtCoreDiameter:
    case dtMMGap:
    case dtSMGap:
      return "";  // no range test
  }
  return "";
}

double LossFromTransmission(double transmission, const TJointNotifications& notify) {
  return ToDouble(Wide(-10) * Log10(transmission, notify));
}

double ConnectorLoss(TDeviationType model, const TModelValues& values, const TJointNotifications& notify) {
  const std::string warning = RangeWarning(model, values);
  if (!warning.empty() && notify.OnWarning) notify.OnWarning(warning);
  return LossFromTransmission(ConnectorTransmission(model, values, notify), notify);
}

std::optional<double> JointLoss(int jointType, int deviationType, const TJointInputs& inputs, char decimalSeparator,
                                const TJointNotifications& notify) {
  const int count = JointInputCount(jointType, deviationType);
  if (count == 0) return std::nullopt;

  const std::string* texts[kMaxJointInputs] = {&inputs.a, &inputs.b, &inputs.c, &inputs.d};
  TModelValues values{};
  for (int i = 0; i < count; ++i) values[i] = ParseNumber(*texts[i], decimalSeparator);

  if (jointType != jtConnector) return values[0];
  return ConnectorLoss(static_cast<TDeviationType>(deviationType), values, notify);
}

}  // namespace velarion
