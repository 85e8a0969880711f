#include "route_clicks.h"

#include <optional>

#include "errors.h"
#include "number_text.h"
#include "route_totals.h"

namespace velarion {
namespace {

void AddResult(TClickSteps& steps, TResultSlot slot, int joint, double value, char decimalSeparator) {
  steps.push_back({TStepKind::kResult, FormatNumber(value, decimalSeparator), slot, joint, value});
}

// One joint's step: its warning and notices as the loss model reports them,
// then its loss. Errors run on to the caller.
std::optional<double> JointStep(int panelNumber, const TJointChoice& joint, char decimalSeparator, TClickSteps& steps) {
  TJointNotifications notify;
  notify.OnWarning = [&steps](const std::string& text) { steps.push_back({TStepKind::kWarning, text}); };
  notify.OnMathError = [&steps](const std::string& text) { steps.push_back({TStepKind::kMathNotice, text}); };
  const std::optional<double> loss =
      JointLoss(joint.JointType, joint.DeviationType, joint.Inputs, decimalSeparator, notify);
  if (loss) AddResult(steps, TResultSlot::kJointLoss, panelNumber, *loss, decimalSeparator);
  return loss;
}

// The fibre total's step. Each text is converted right after it is read and
// each section's loss worked out after its pair, so that a section that does
// not fit a double ends the click before the next text is looked at.
double FibreStep(const TFibreTexts& fibres, char decimalSeparator, TClickSteps& steps) {
  std::array<TFibreSection, kFibreSectionCount> sections{};
  for (std::size_t k = 0; k < sections.size(); ++k) {
    sections[k].Length = ParseNumber(fibres[2 * k], decimalSeparator);
    sections[k].SpecificAttenuation = ParseNumber(fibres[2 * k + 1], decimalSeparator);
    static_cast<void>(FibreSectionLoss(sections[k]));
  }
  const double total = TotalFibreLoss(sections);
  AddResult(steps, TResultSlot::kFibreTotal, 0, total, decimalSeparator);
  return total;
}

// Runs a click's steps; the first error of the program ends them and becomes
// the click's last step. Anything else is no calculation's error and runs on.
template <class Click>
TClickSteps Steps(Click click) {
  TClickSteps steps;
  try {
    click(steps);
  } catch (const Exception& error) {
    steps.push_back({TStepKind::kFault, error.what()});
  }
  return steps;
}

}  // namespace

TClickSteps JointClick(int panelNumber, const TJointChoice& joint, char decimalSeparator) {
  return Steps([&](TClickSteps& steps) { JointStep(panelNumber, joint, decimalSeparator, steps); });
}

TClickSteps FibreTotalClick(const TFibreTexts& fibres, char decimalSeparator) {
  return Steps([&](TClickSteps& steps) { FibreStep(fibres, decimalSeparator, steps); });
}

TClickSteps RouteTotalClick(const std::array<TJointChoice, kJointCount>& joints, const TFibreTexts& fibres,
                            char decimalSeparator) {
  return Steps([&](TClickSteps& steps) {
    std::array<double, kJointCount> losses{};
    for (std::size_t n = 0; n < losses.size(); ++n)
      losses[n] = JointStep(static_cast<int>(n) + 1, joints[n], decimalSeparator, steps).value_or(0.0);
    const double fibre = FibreStep(fibres, decimalSeparator, steps);
    AddResult(steps, TResultSlot::kRouteTotal, 0, TotalRouteLoss(losses, fibre), decimalSeparator);
  });
}

}  // namespace velarion
