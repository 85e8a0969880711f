#include "ui/ChartView.h"

#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <exception>
#include <span>

#include "calc/chart_curves.h"
#include "ui/ChartLayout.h"

TChartView::TChartView(int chartIndex, QWidget* parent) : QWidget(parent), ChartIndex_(chartIndex) {
  velarion::ChartDescription(chartIndex);  // refuses an index that names no chart
  setFixedSize(velarion::kChartWidth, velarion::kChartHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the chart fills every pixel of the box
}

namespace {

// An axis title as it is spoken: a subscript stands apart from its base
// ("a NA [dB]"), where the picture sets it smaller and lower.
QString SpokenTitle(std::span<const velarion::TTitlePiece> pieces) {
  QString title;
  bool afterSubscript = false;
  for (const velarion::TTitlePiece& piece : pieces) {
    if (piece.Subscript || afterSubscript) title += QLatin1Char(' ');
    title += QString::fromUtf8(piece.Text.data(), static_cast<qsizetype>(piece.Text.size()));
    afterSubscript = piece.Subscript;
  }
  return title.simplified();
}

QString SpokenAxis(const char* which, const velarion::TChartAxis& axis,
                   std::span<const velarion::TTitlePiece> title) {
  return QString::fromUtf8(which) + QStringLiteral(", ") + SpokenTitle(title) + QStringLiteral(", od ") +
         QString::fromStdString(velarion::TickText(axis.From, axis.Decimals)) + QStringLiteral(" do ") +
         QString::fromStdString(velarion::TickText(axis.To, axis.Decimals)) + QLatin1Char('.');
}

}  // namespace

QString TChartView::Description(int chartIndex) {
  const velarion::TChartDescription& chart = velarion::ChartDescription(chartIndex);
  const velarion::TChartLayout& layout = velarion::ChartLayout(chartIndex);
  QStringList parts{SpokenAxis("Vodorovná osa", chart.Horizontal, layout.HorizontalTitle),
                    SpokenAxis("Svislá osa", chart.Vertical, layout.VerticalTitle)};
  QStringList curves;
  for (const velarion::TChartCurve& curve : chart.Curves)
    if (!curve.Name.empty())
      curves << QString::fromUtf8(curve.Name.data(), static_cast<qsizetype>(curve.Name.size()));
  curves.sort();
  if (!curves.isEmpty()) parts << QStringLiteral("Křivky, ") + curves.join(QStringLiteral(", ")) + QLatin1Char('.');
  return parts.join(QLatin1Char(' '));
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
