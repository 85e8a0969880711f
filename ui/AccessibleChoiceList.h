#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace velarion {

// What a screen reader learns of a drop-down list: its name is its caption
// ("Spoj č. 2 – typ spoje") on every desktop, and the chosen item (or the
// prompt while nothing is chosen) is its value. Qt's own interface gives
// the chosen item as the name on Linux, so that "Konektor" would be read
// with nothing to say which list it is. The open list is its one child, as
// in Qt's own.
class TAccessibleChoiceList : public QAccessibleWidget {
 public:
  explicit TAccessibleChoiceList(QComboBox* list);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  QComboBox* List() const;
};

}  // namespace velarion
