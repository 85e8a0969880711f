#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <vector>

class QMainWindow;
class QMargins;
class QScreen;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace velarion {

// Keeps a window laid out in fixed pixels usable at any size. Each page of
// its page control scrolls inside the page, under the tabs, whenever the
// page is smaller than designed, at whatever moment that happens (a resize,
// maximising, a move to another screen, a change of scale); at the designed
// size and above, the page is what it always was. The scroll boxes are made
// the first time the pages are too small, so that a window that always has
// room starts without them.
//
// On the screen it opens on, the window keeps its designed place and size
// where the screen's free area holds them, frame included; otherwise it is
// made as large as that area allows, with room for the one scroll bar it
// needs, and moved into it. The control that takes the keyboard focus is
// scrolled into view.
//
// The window manager's frame is known only once the window is on the
// screen: Place() works with what is known before showing, and the window
// is placed again when it is first exposed (TFramedPlacement).
class TScreenFit : public QObject {
 public:
  // `designedPagesSize` is the page control's size, the central widget; the
  // menu bar comes on top of it.
  TScreenFit(QMainWindow& window, QTabWidget& pages, QPoint designedPosition, QSize designedPagesSize);

  // Places the window; called before it is shown.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollPages();
  void KeepDesignedPageSize(QScrollArea& box);
  void Fit(QScreen* screen, const QMargins& frame);
  void ShowWhole(QWidget* control);

  QMainWindow& window_;
  QTabWidget& pages_;
  QPoint designedPosition_;
  QSize designedPagesSize_;
  std::vector<QScrollArea*> scrollBoxes_;
};

}  // namespace velarion
