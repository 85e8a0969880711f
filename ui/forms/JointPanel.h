#pragma once

#include <QGroupBox>
#include <QList>
#include <array>

#include "joint_loss.h"
#include "route_clicks.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velarion {

struct TJointChoiceText;

// One joint of the route: the group box "Spoj č. N" with the joint's type
// list, the connector's loss-model list, the inputs a to d with their labels,
// the button "Vypočítat" and the result. The panel keeps nothing of its own:
// its state is the state of its controls. The main window binds the lists'
// choices and the button to the methods below.
//
// The model list and the inputs are off view until a joint type is chosen,
// so they are built then, on the panel's first type choice, and not while
// the window opens; the panel announces them with InputsBuilt.
class TJointPanel : public QGroupBox {
  Q_OBJECT

 public:
  // number is 1 to 5; the controls are named after it (cbTyp3, edt3a, ...).
  explicit TJointPanel(int number, QWidget* parent = nullptr);

  int Number() const { return number_; }
  QComboBox* TypeList() const { return typeList_; }
  QPushButton* ComputeButton() const { return computeButton_; }
  // Null until InputsBuilt.
  QComboBox* DeviationList() const { return deviationList_; }
  // The edits a to d; empty until InputsBuilt.
  QList<QLineEdit*> InputEdits() const;

  // The panel's focus chain from its first control to its last, of the
  // controls built so far; the panel puts the later ones into the window's
  // chain itself.
  QList<QWidget*> TabOrder() const;

  // A joint type was chosen in cbTypN: the row of that type goes on view.
  void ChooseJointType(char decimalSeparator);

  // A loss model was chosen in cbOdchylkaN: its inputs go on view.
  void ChooseDeviation(char decimalSeparator);

  // The joint's choices and the texts of its four edits as they stand.
  TJointChoice Choice() const;

  // Writes a caption into lblVysledekN.
  void ShowResult(const QString& value);

 signals:
  // The model list and the edits exist from now on, still off view.
  void InputsBuilt();

 private:
  void BuildControls();
  void BuildInputs();
  // Shows the leading `count` inputs of `choice` with their captions, hints
  // and defaults; the others lose their caption and are hidden unchanged.
  void ShowInputs(const TJointChoiceText& choice, int count, char decimalSeparator);

  int number_;
  QComboBox* typeList_ = nullptr;
  QComboBox* deviationList_ = nullptr;
  std::array<QLabel*, kMaxJointInputs> inputLabels_{};
  std::array<QLineEdit*, kMaxJointInputs> inputEdits_{};
  QPushButton* computeButton_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* result_ = nullptr;
};

}  // namespace velarion
