#include "ChartView.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <exception>

#include "ChartLayout.h"
#include "chart_curves.h"

namespace velarion {

TChartView::TChartView(int chartIndex, QWidget* parent) : QWidget(parent), chartIndex_(chartIndex) {
  ChartDescription(chartIndex);  // refuses an index that names no chart
  setFixedSize(kChartWidth, kChartHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the chart fills every pixel of the box
}

QImage TChartView::Render(int chartIndex, qreal devicePixelRatio) {
  const TChartPainter chartPainter(chartIndex);
  QImage image(QSize(kChartWidth, kChartHeight) * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  chartPainter.Paint(painter);
  return image;
}

void TChartView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  try {
    if (!painter_) painter_.emplace(chartIndex_);
    painter_->Paint(painter);
  } catch (const std::exception&) {
    // The charts' parameters are fixed and checked by the tests; should a
    // point ever fail to compute, the box stays white rather than take the
    // event loop down.
    painter.fillRect(rect(), Qt::white);
  }
  // Reached by Tab, the chart shows the keyboard is on it, in the white
  // margin that no chart draws in.
  if (hasFocus()) {
    QStyleOptionFocusRect focusFrame;
    focusFrame.initFrom(this);
    focusFrame.rect = rect().adjusted(1, 1, -1, -1);
    focusFrame.backgroundColor = Qt::white;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusFrame, &painter, this);
  }
}

}  // namespace velarion
