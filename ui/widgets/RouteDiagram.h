#pragma once

#include <QWidget>

namespace velarion {

// The route diagram at the top of the route tab: the fibre with its five
// joints and their names, a 866 x 200 line drawing centred in the widget.
// It is painted afresh on every paint, its lines on whole device pixels, so
// it stays crisp at the screen's own density instead of enlarging a stored
// picture.
class TRouteDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit TRouteDiagram(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velarion
