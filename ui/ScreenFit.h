#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QMainWindow;
class QMargins;
class QScreen;
class QScrollArea;
class QWidget;

namespace velarion {

// Keeps a window laid out in fixed pixels usable on the screen it opens on.
// Where its designed place and size fit the screen's free area, frame
// included, nothing changes. Otherwise the window is made as large as that
// area allows and moved into it; when its client area had to shrink, the
// central widget scrolls, and the control that takes the keyboard focus is
// scrolled into view.
//
// The window manager's frame is known only once the window is on the
// screen: Place() works with what is known before showing, and the window
// is placed again when it is first exposed (TFramedPlacement).
class TScreenFit : public QObject {
 public:
  // `designedCentralSize` is the central widget's size; the menu bar comes
  // on top of it.
  TScreenFit(QMainWindow& window, QPoint designedPosition, QSize designedCentralSize);

  // Places the window; called before it is shown.
  void Place();

 private:
  void Fit(QScreen* screen, const QMargins& frame);
  void ScrollCentralWidget();
  void ShowWhole(QWidget* control);

  QMainWindow& window_;
  QPoint designedPosition_;
  QSize designedCentralSize_;
  QScrollArea* scrollBox_ = nullptr;
};

}  // namespace velarion
