/*
 * The event filter moves from the widget, at Show, to its native window, and comes off at the
 * first real Expose, so later exposures do not place the window again.
 */
#include "FramedPlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ScreenPlacement.h"

namespace velarion {

TFramedPlacement::TFramedPlacement(QWidget& window, TPlace place)
    : QObject(&window), window_(window), place_(std::move(place)) {}

void TFramedPlacement::Start(QWidget& window, TPlace place) {
  auto* placement = new TFramedPlacement(window, std::move(place));
  placement->place_(ExpectedFrame(window));
  placement->WatchFirstExposure();
}

// Showing creates the native window, whose first exposure brings the frame.
void TFramedPlacement::WatchFirstExposure() {
  if (QWindow* handle = window_.windowHandle()) {
    handle->installEventFilter(this);
  } else {
    window_.installEventFilter(this);
  }
}

bool TFramedPlacement::eventFilter(QObject* watched, QEvent* event) {
  QWindow* handle = window_.windowHandle();
  // Show reaches the widget when its native window exists but is not yet exposed, so the filter
  // moves in time.
  if (watched == &window_ && event->type() == QEvent::Show && handle != nullptr) {
    window_.removeEventFilter(this);
    handle->installEventFilter(this);
  } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
    handle->removeEventFilter(this);
    place_(handle->frameMargins());
  }
  // Events are only observed; their receivers still handle them.
  return false;
}

}  // namespace velarion
