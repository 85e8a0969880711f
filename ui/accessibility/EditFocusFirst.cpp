#include "EditFocusFirst.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>

namespace velarion {

TEditFocusFirst::TEditFocusFirst(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

bool TEditFocusFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || !edit->hasFocus()) return false;
  // The reasons for which the edit selects all it holds.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
    return false;
  QAccessibleEvent focus(edit, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  return false;
}

}  // namespace velarion
