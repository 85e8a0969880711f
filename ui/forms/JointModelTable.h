#pragma once

#include <array>

#include "joint_loss.h"

namespace velarion {

// What one input a to d of a joint panel shows: the caption of its label, the
// text its edit gets when the choice is made, and the edit's hint; then the
// hint as a screen reader speaks it, in words where the shown hint has
// units, ranges and colons that a speech engine would read out as signs.
// Default texts are written with a decimal comma; JointDefaultText puts the
// decimal separator in force in its place.
struct TJointInputText {
  const char* Label;
  const char* Default;
  const char* Hint;
  const char* SpokenHint;
};

// One item of a joint panel's list with the inputs it puts on view. Only the
// leading JointInputCount() entries of Inputs are used: which inputs a choice
// reads is decided by the calculation, never by this table.
struct TJointChoiceText {
  const char* Item;
  std::array<TJointInputText, kMaxJointInputs> Inputs;
};

// The items of the type list ("Svár", "Mechanická spojka", "Konektor"), in
// the order of TJointType.
const std::array<TJointChoiceText, kJointTypeCount>& JointTypeTexts();

// The items of the loss-model list, in the order of TDeviationType.
const std::array<TJointChoiceText, kDeviationTypeCount>& DeviationTexts();

// A default text as the user's number format writes it: the decimal comma of
// the table replaced by the separator in force.
std::string JointDefaultText(const char* tableText, char decimalSeparator);

}  // namespace velarion
