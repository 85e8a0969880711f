#pragma once

#include <array>

namespace velarion {

struct TFibreSection {
  double Length;               // metres
  double SpecificAttenuation;  // dB/km
};

// Loss of one section in dB; EOverflow when it does not fit a double.
double FibreSectionLoss(const TFibreSection& section);

// ((s1 + s2) + s3) + s4, every addition rounded to a double.
double TotalFibreLoss(const std::array<TFibreSection, 4>& sections);

// ((((j1 + j2) + j3) + j4) + j5) + fibre. Infinite or NaN joint losses are
// added unchanged; an overflowing sum raises EOverflow and infinities of
// opposite signs raise EInvalidOp.
double TotalRouteLoss(const std::array<double, 5>& joints, double totalFibreLoss);

}  // namespace velarion
