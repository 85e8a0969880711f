#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QMainWindow;
class QMargins;
class QScreen;

namespace velarion {

// Places a main window on the screen it opens on: at its designed place and
// size where the screen's free area holds them, frame included; otherwise
// as large as that area allows, with room for the one scroll bar it needs,
// and moved into it. The window manager's frame is known only once the
// window is on the screen, so the window is placed again when it is first
// exposed (TFramedPlacement).
class TScreenFit : public QObject {
 public:
  // `designedPagesSize` is the size of the central widget; the menu bar
  // comes on top of it. Belongs to `window` from then on.
  TScreenFit(QMainWindow& window, QPoint designedPosition, QSize designedPagesSize);

  // Places the window; called before it is shown.
  void Place();

 private:
  void Fit(QScreen* screen, const QMargins& frame);

  QMainWindow& window_;
  QPoint designedPosition_;
  QSize designedPagesSize_;
};

}  // namespace velarion
