#include "ui/AccessibleNames.h"

#include <QLabel>

#include "ui/ResultAnnouncer.h"

namespace velarion {

QString PartName(const QString& whole, const QString& part) {
  return whole + QStringLiteral(" – ") + part;
}

void ShowResult(QLabel* label, const QString& heading, const QString& value) {
  label->setText(value);
  label->setAccessibleName(value.isEmpty() ? heading : heading + QStringLiteral(": ") + value);
  if (!value.isEmpty()) TResultAnnouncer::Announce(label, label->accessibleName());
}

}  // namespace velarion
