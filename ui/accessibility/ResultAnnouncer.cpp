/*
 * Holds one pending text per window until it is presented. Announce overwrites it, Withdraw
 * empties it and Present speaks it; in a window without an announcer all three do nothing.
 */
#include "ResultAnnouncer.h"

#include <utility>

namespace velarion {

TResultAnnouncer::TResultAnnouncer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("ResultAnnouncer"));
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();  // nothing to announce at start-up
}

TResultAnnouncer* TResultAnnouncer::Of(const QWidget& control) {
  return control.window()->findChild<TResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
}

void TResultAnnouncer::Announce(const QWidget* control, const QString& text) {
  if (TResultAnnouncer* announcer = Of(*control)) announcer->pending_ = text;
}

void TResultAnnouncer::Withdraw(const QWidget& window) {
  if (TResultAnnouncer* announcer = Of(window)) announcer->pending_.clear();
}

void TResultAnnouncer::Present(const QWidget& window) {
  TResultAnnouncer* announcer = Of(window);
  if (announcer == nullptr) return;
  // Taking the text out also clears it, so a second Present stays silent.
  const QString text = std::exchange(announcer->pending_, QString());
  if (text.isEmpty()) return;
  announcer->setAccessibleName(text);
  // show() does nothing on a visible widget, so hiding it first makes each announcement a fresh
  // appearance.
  announcer->hide();
  announcer->show();
}

}  // namespace velarion
