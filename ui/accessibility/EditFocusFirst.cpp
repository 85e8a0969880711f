/*
 * Splits a keyboard focus on an edit in two: a plain focus event delivered at once in place of the
 * original, and a selection queued for the event loop.
 */
#include "EditFocusFirst.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace velarion {

TEditFocusFirst::TEditFocusFirst(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

bool TEditFocusFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || edit->hasSelectedText() || !edit->inputMask().isEmpty()) return false;
  // The reasons for which the edit selects all it holds.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
    return false;
  QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
  // This event passes through the filter again; its OtherFocusReason lets it through to the edit,
  // which ends the recursion.
  QCoreApplication::sendEvent(edit, &plain);
  const QPointer<QLineEdit> focused(edit);
  QMetaObject::invokeMethod(
      edit,
      [focused] {
        // By now the edit may be deleted, have lost the focus or hold a selection.
        if (focused != nullptr && focused->hasFocus() && !focused->hasSelectedText()) focused->selectAll();
      },
      Qt::QueuedConnection);
  return true;
}

}  // namespace velarion
