#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace velarion {

// A text label as a screen reader meets it: named by its own name or its
// text as spoken (its unit in words). An empty label has no name and is
// labelled by nothing, where Qt's own interface would lend it the title of
// its group box and read each empty input label of a joint panel as
// "Spoj č. N".
class TAccessibleCaption : public QAccessibleWidget {
 public:
  explicit TAccessibleCaption(QLabel* label);

  QString text(QAccessible::Text kind) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

 private:
  QLabel* Label() const;
  bool IsEmpty() const;
};

}  // namespace velarion
