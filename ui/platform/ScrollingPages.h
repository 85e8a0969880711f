#pragma once

#include <QObject>
#include <QSize>
#include <vector>

class QScrollArea;
class QTabWidget;
class QWidget;

namespace velarion {

// Keeps the pages of a page control laid out in fixed pixels usable at any
// size: each page scrolls inside itself, under the tabs, whenever the page
// control is smaller than designed, at whatever moment that happens (a
// resize, maximising, a move to another screen, a change of scale). At the
// designed size and above a page is what it always is; the scroll boxes
// come the first time the pages are too small, so that a window that always
// has room never has them. The control that takes the keyboard focus is
// scrolled into view.
class TScrollingPages : public QObject {
 public:
  // Belongs to `pages` from then on.
  TScrollingPages(QTabWidget& pages, QSize designedPagesSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollPages();
  void KeepDesignedPageSize(QScrollArea& box);
  void ShowWhole(QWidget* control);

  QTabWidget& pages_;
  QSize designedPagesSize_;
  std::vector<QScrollArea*> scrollBoxes_;
};

}  // namespace velarion
