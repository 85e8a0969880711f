#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace velarion {

enum TJointType : int { jtSplice = 0, jtMechanicalSplice = 1, jtConnector = 2 };

enum TDeviationType : int {
  dtNumericalAperture = 0,
  dtCoreDiameter,
  dtMMLateral,
  dtMMAngular,
  dtMMGap,
  dtSMLateral,
  dtSMAngular,
  dtSMGap
};

inline constexpr int kJointTypeCount = 3;
inline constexpr int kDeviationTypeCount = 8;
inline constexpr int kMaxJointInputs = 4;

// The four input texts a to d of a joint, exactly as typed.
struct TJointInputs {
  std::string a, b, c, d;
};

// How a calculation tells its caller about a range warning or a notice of a
// math helper. The calculation waits for each call to return and goes on.
// An empty function is simply not called.
struct TJointNotifications {
  std::function<void(const std::string&)> OnWarning;
  std::function<void(const std::string&)> OnMathError;
};

// Converted inputs a to d of a loss model; only the leading inputs that the
// model reads are meaningful.
using TModelValues = std::array<double, kMaxJointInputs>;

// How many of the inputs a, b, c, d (a leading run) a choice reads:
// 1 for a splice, 2 to 4 for a connector model, 0 when nothing is computed
// (no type, a connector without a model, an index outside its list).
int JointInputCount(int jointType, int deviationType);

// The range warning of a model for the given values, or an empty string
// when the model's range test does not fire (or the model has none).
std::string RangeWarning(TDeviationType model, const TModelValues& values);

// L = -10 * log10(T) with the logarithm's notices; raises EOverflow only if L
// does not fit a double.
double LossFromTransmission(double transmission, const TJointNotifications& notify);

// Loss in dB of a connector model for converted values: range warning first,
// then transmission and loss. The charts evaluate the same models through it.
double ConnectorLoss(TDeviationType model, const TModelValues& values, const TJointNotifications& notify);

// jointType and deviationType are list indices; -1 means nothing chosen.
// Converts the inputs that the choice reads, in order a to d, then computes.
std::optional<double> JointLoss(int jointType, int deviationType, const TJointInputs& inputs, char decimalSeparator,
                                const TJointNotifications& notify);

}  // namespace velarion
