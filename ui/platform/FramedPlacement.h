#pragma once

#include <QObject>
#include <functional>

class QMargins;
class QWidget;

namespace velarion {

// Places a window in two steps. The window manager frames a window only
// once it is on the screen, so it is placed at once with the frame it is
// expected to get (ExpectedFrame), and again with its own frame when it is
// first exposed.
class TFramedPlacement : public QObject {
 public:
  using TPlace = std::function<void(const QMargins& frame)>;

  // Runs the first step now and watches for the second; the helper belongs
  // to the window from then on. Before the window is shown the second step
  // waits for its native window to be created.
  static void Start(QWidget& window, TPlace place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFramedPlacement(QWidget& window, TPlace place);
  void WatchFirstExposure();

  QWidget& window_;
  TPlace place_;
};

}  // namespace velarion
