/*
 * Answers a request for a chart's description with text worked out from the widget's chart index,
 * and leaves other kinds to Qt.
 */
#include "ui/AccessibleChart.h"

#include "ui/ChartView.h"

namespace velarion {

TAccessibleChart::TAccessibleChart(TChartView* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

QString TAccessibleChart::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description)
    return TChartView::Description(static_cast<const TChartView*>(widget())->ChartIndex());
  return QAccessibleWidget::text(kind);
}

}  // namespace velarion
