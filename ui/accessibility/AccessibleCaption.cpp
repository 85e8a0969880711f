/*
 * Gives a label its spoken name and cuts its relations when it has nothing to say. An explicit
 * accessible name wins over the label's text, and only the text goes through SpokenCaption.
 */
#include "AccessibleCaption.h"

#include <QLabel>

#include "AccessibleNames.h"

namespace velarion {

TAccessibleCaption::TAccessibleCaption(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* TAccessibleCaption::Label() const { return static_cast<QLabel*>(widget()); }

bool TAccessibleCaption::IsEmpty() const { return Label()->accessibleName().isEmpty() && Label()->text().isEmpty(); }

QString TAccessibleCaption::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
  const QString name = Label()->accessibleName();
  return name.isEmpty() ? SpokenCaption(Label()->text()) : name;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TAccessibleCaption::relations(
    QAccessible::Relation match) const {
  // Both name and text must be empty; a label with either one keeps the relations Qt finds.
  if (IsEmpty()) return {};
  return QAccessibleWidget::relations(match);
}

}  // namespace velarion
