#pragma once

#include <array>
#include <string>
#include <vector>

#include "joint_loss.h"

namespace velarion {

// What a click on one of the route tab's buttons does, in the order the user
// sees it. The window reads its controls, hands their texts and choices to
// one of the three functions below and plays the steps it gets back: it
// writes each caption and shows each box in turn, and holds no rule of its
// own about what comes when.
enum class TStepKind {
  kResult,      // a result label gets its new caption
  kWarning,     // the range warning of a loss model
  kMathNotice,  // a notice of a math helper
  kFault,       // the error that ends the click; always the last step
};

// The results a click writes: a joint's loss, or one of the two totals.
enum class TResultSlot {
  kJointLoss,
  kFibreTotal,
  kRouteTotal,
};

struct TClickStep {
  TStepKind Kind = TStepKind::kResult;
  // The caption of a result, the text of a warning or notice, or the
  // message of the error.
  std::string Text;
  TResultSlot Slot = TResultSlot::kJointLoss;  // kResult: the result it writes
  int Joint = 0;                               // kResult of kJointLoss: the joint's number, 1 to 5
  double Value = 0.0;                          // kResult: the value that the caption shows
};

using TClickSteps = std::vector<TClickStep>;

// One joint panel's choices and texts as they stand at the click.
struct TJointChoice {
  int JointType = -1;      // selected index of cbTypN; -1 for none
  int DeviationType = -1;  // selected index of cbOdchylkaN; -1 for none
  TJointInputs Inputs;     // texts of edtNa to edtNd
};

inline constexpr int kJointCount = 5;
inline constexpr int kFibreSectionCount = 4;

// Texts of edtVlakno1a, edtVlakno1b, edtVlakno2a, ..., edtVlakno4b: each
// section's length, then its specific attenuation.
using TFibreTexts = std::array<std::string, 2 * kFibreSectionCount>;

// ButtonN of panel N (1 to 5): the joint's warning and notices, then its
// loss; nothing at all without a type, or for a connector without a model.
TClickSteps JointClick(int panelNumber, const TJointChoice& joint, char decimalSeparator);

// btnVlakno: the eight texts read and converted in order, each section's
// loss after its pair, then their sum, the fibre total.
TClickSteps FibreTotalClick(const TFibreTexts& fibres, char decimalSeparator);

// btnCelkovy: each joint's step as on its own button (a joint without a
// loss counts 0 dB), then the fibre total, then the route total.
TClickSteps RouteTotalClick(const std::array<TJointChoice, kJointCount>& joints, const TFibreTexts& fibres,
                            char decimalSeparator);

}  // namespace velarion
