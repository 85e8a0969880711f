#include "ui/ResultAnnouncer.h"

#include <QApplication>
#include <QTimer>

namespace velarion {

TResultAnnouncer::TResultAnnouncer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("ResultAnnouncer"));
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();  // nothing to announce at start-up
}

void TResultAnnouncer::Announce(const QWidget* control, const QString& text) {
  auto* announcer =
      control->window()->findChild<TResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
  if (announcer == nullptr) return;
  announcer->pending_ = text;
  if (announcer->scheduled_) return;
  announcer->scheduled_ = true;
  QTimer::singleShot(0, announcer, [announcer] { announcer->Present(); });
}

void TResultAnnouncer::Present() {
  scheduled_ = false;
  const QString text = std::exchange(pending_, QString());
  // The box a later step of the click put up is read out instead.
  if (text.isEmpty() || QApplication::activeModalWidget() != nullptr) return;
  setAccessibleName(text);
  hide();
  show();
}

}  // namespace velarion
