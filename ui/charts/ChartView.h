#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "ChartPainter.h"

namespace velarion {

// One of the five loss charts of the tab "Graf" as a 705 x 489 picture box.
// Nothing is computed when the box is made: the chart's points are worked
// out on its first paint and kept, and every paint draws the chart afresh at
// the screen's own density.
class TChartView : public QWidget {
  Q_OBJECT

 public:
  // chartIndex 0 to 4, the item of the chart list; throws std::out_of_range otherwise.
  explicit TChartView(int chartIndex, QWidget* parent = nullptr);

  int ChartIndex() const { return chartIndex_; }

  // The chart drawn into an image of its size times devicePixelRatio.
  static QImage Render(int chartIndex, qreal devicePixelRatio = 1.0);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int chartIndex_;
  std::optional<TChartPainter> painter_;  // made on the first paint
};

}  // namespace velarion
