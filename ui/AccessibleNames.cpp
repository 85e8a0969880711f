#include "ui/AccessibleNames.h"

#include <QLabel>

namespace velarion {

QString PartName(const QString& whole, const QString& part) {
  return whole + QStringLiteral(" – ") + part;
}

void ShowResult(QLabel* label, const QString& heading, const QString& value) {
  label->setText(value);
  label->setAccessibleName(value.isEmpty() ? heading : heading + QStringLiteral(": ") + value);
}

}  // namespace velarion
