/*
 * Composes accessible names and passes new results and closed-list choices to the announcer, which
 * speaks what a focus change would not.
 */
#include "ui/AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include "ui/ResultAnnouncer.h"

namespace velarion {

QString PartName(const QString& whole, const QString& part) {
  return whole + QStringLiteral(", ") + part;
}

void ShowResult(QLabel* label, const QString& heading, const QString& value) {
  label->setText(value);
  // The name is set before announcing, because the announcement reads it back; an empty value
  // leaves the bare heading and is not announced.
  label->setAccessibleName(value.isEmpty() ? heading : heading + QStringLiteral(", ") + value);
  if (!value.isEmpty()) TResultAnnouncer::Announce(label, label->accessibleName());
}

void AnnounceClosedListChoices(QComboBox* list) {
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
    // Only the user's own move: the list has the keyboard and is closed.
    if (index < 0 || !list->hasFocus() || list->view()->isVisible()) return;
    TResultAnnouncer::Announce(list, list->currentText());
    TResultAnnouncer::Present(*list->window());
  });
}

}  // namespace velarion
