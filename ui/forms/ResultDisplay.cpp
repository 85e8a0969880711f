/*
 * Sets a label's text, then its accessible name, which the announcement reads back.
 */
#include "ResultDisplay.h"

#include <QLabel>

#include "AccessibleNames.h"
#include "ResultAnnouncer.h"

namespace velarion {

void ShowResult(QLabel* label, const QString& heading, const QString& value) {
  label->setText(value);
  label->setAccessibleName(value.isEmpty() ? SpokenCaption(heading) : PartName(heading, value));
  // An empty value stays silent, as when both totals are named at start-up.
  if (!value.isEmpty()) TResultAnnouncer::Announce(label, label->accessibleName());
}

}  // namespace velarion
