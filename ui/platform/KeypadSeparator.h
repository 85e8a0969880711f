#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace velarion {

// The keypad's decimal key types the decimal separator in force into a
// number edit, as desktop programs for number entry do: on a Czech layout
// the key gives "." (X11 KP_Decimal), which the number rules would refuse
// under a decimal comma. The main keyboard's "." and "," type themselves,
// and what the edit then holds is read by the same rules as ever.
class TKeypadSeparator : public QObject {
 public:
  // `separator` gives the separator in force when the key is pressed.
  TKeypadSeparator(QObject* parent, std::function<char()> separator);

  void Watch(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<char()> separator_;
};

}  // namespace velarion
