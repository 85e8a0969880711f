#include "route_totals.h"

#include <cmath>

#include "errors.h"
#include "extended.h"

namespace velarion {
namespace {

// 0.001 rounded once to the extended format.
const Extended& KilometresPerMetre() {
  static const Extended value = Extended(1) / Extended(1000);
  return value;
}

// One addition of the totals: an infinite or NaN joint loss goes in
// unchanged; infinities of opposite signs and a finite sum beyond a double
// are faults.
double CheckedSum(double left, double right) {
  if (std::isinf(left) && std::isinf(right) && (left > 0) != (right > 0)) throw EInvalidOp();
  const double sum = left + right;
  if (std::isinf(sum) && std::isfinite(left) && std::isfinite(right)) throw EOverflow();
  return sum;
}

}  // namespace

double FibreSectionLoss(const TFibreSection& section) {
  // Worked out in the extended format and rounded once to a double.
  const Extended loss = Extended(section.SpecificAttenuation) * KilometresPerMetre() * Extended(section.Length);
  const double stored = loss.ToDouble();
  if (std::isinf(stored) && loss.IsFinite()) throw EOverflow();
  return stored;
}

double TotalFibreLoss(const std::array<TFibreSection, 4>& sections) {
  double total = FibreSectionLoss(sections[0]);
  for (std::size_t k = 1; k < sections.size(); ++k) total = CheckedSum(total, FibreSectionLoss(sections[k]));
  return total;
}

double TotalRouteLoss(const std::array<double, 5>& joints, double totalFibreLoss) {
  double total = joints[0];
  for (std::size_t n = 1; n < joints.size(); ++n) total = CheckedSum(total, joints[n]);
  return CheckedSum(total, totalFibreLoss);
}

}  // namespace velarion
