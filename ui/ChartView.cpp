#include "ui/ChartView.h"

#include <QPainter>
#include <exception>

#include "calc/chart_curves.h"
#include "ui/ChartLayout.h"

TChartView::TChartView(int chartIndex, QWidget* parent) : QWidget(parent), ChartIndex_(chartIndex) {
  velarion::ChartDescription(chartIndex);  // refuses an index that names no chart
  setFixedSize(velarion::kChartWidth, velarion::kChartHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the chart fills every pixel of the box
}

QImage TChartView::Render(int chartIndex, qreal devicePixelRatio) {
  const velarion::TChartPainter chartPainter(chartIndex);
  QImage image(QSize(velarion::kChartWidth, velarion::kChartHeight) * devicePixelRatio,
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  chartPainter.Paint(painter);
  return image;
}

void TChartView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  try {
    if (!Painter_) Painter_.emplace(ChartIndex_);
    Painter_->Paint(painter);
  } catch (const std::exception&) {
    // The charts' parameters are fixed and checked by the tests; should a
    // point ever fail to compute, the box stays white rather than take the
    // event loop down.
    painter.fillRect(rect(), Qt::white);
  }
}
