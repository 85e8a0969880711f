#include "ScreenFit.h"

#include <QMainWindow>
#include <QMargins>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "FramedPlacement.h"
#include "ScreenPlacement.h"

namespace velarion {

TScreenFit::TScreenFit(QMainWindow& window, QPoint designedPosition, QSize designedPagesSize)
    : QObject(&window), window_(window), designedPosition_(designedPosition), designedPagesSize_(designedPagesSize) {}

void TScreenFit::Place() {
  TFramedPlacement::Start(window_, [this](const QMargins& frame) { Fit(window_.screen(), frame); });
}

void TScreenFit::Fit(QScreen* screen, const QMargins& frame) {
  if (screen == nullptr) return;
  // The menu bar takes the height it needs at this width, whatever its style.
  const QSize designedClient =
      designedPagesSize_ + QSize(0, window_.menuBar()->heightForWidth(designedPagesSize_.width()));
  const QRect area =
      WholeDevicePixels(screen->availableGeometry(), screen->geometry().topLeft(), screen->devicePixelRatio());
  // A side that does not fit brings a scroll bar across the other one:
  // where the area has room for it, the window grows by the bar rather than
  // scroll that way too.
  const QSize room = area.size().shrunkBy(frame);
  const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
  QSize wanted = designedClient;
  if (room.width() < designedClient.width()) wanted.rheight() += bar;
  if (room.height() < designedClient.height()) wanted.rwidth() += bar;
  const TWindowPlace place = FitIntoArea(area, designedPosition_, wanted, frame);
  // A maximised or full-screen window is the window manager's to place.
  if (window_.windowState() != Qt::WindowNoState) return;
  if (window_.size() != place.ClientSize) window_.resize(place.ClientSize);
  if (window_.pos() != place.FramePosition) window_.move(place.FramePosition);
}

}  // namespace velarion
