/*
 * Builds the spoken description of a chart from the same description and layout tables, looked up
 * by chart index, and serves it through the chart's accessible interface. SpokenChartDescription
 * joins one sentence per axis with a sentence of curve names.
 */
#include "AccessibleChart.h"

#include <QStringList>
#include <span>

#include "AccessibleNames.h"
#include "ChartLayout.h"
#include "ChartView.h"
#include "chart_curves.h"

namespace velarion {

namespace {

// An axis title as it is spoken: a subscript stands apart from its base
// ("a NA v decibelech"), where the picture sets it smaller and lower.
QString SpokenTitle(std::span<const TTitlePiece> pieces) {
  QString title;
  bool afterSubscript = false;
  for (const TTitlePiece& piece : pieces) {
    // A space goes before a subscript and before whatever follows one: the pieces "a", subscript
    // "NA" and "[dB]" become "a NA [dB]" before SpokenCaption rewrites the whole.
    if (piece.Subscript || afterSubscript) title += QLatin1Char(' ');
    title += QString::fromUtf8(piece.Text.data(), static_cast<qsizetype>(piece.Text.size()));
    afterSubscript = piece.Subscript;
  }
  return SpokenCaption(title);
}

// Both ends of the range use the axis's own number of decimals, and the closing full stop lets the
// sentences be joined with a plain space.
QString SpokenAxis(const char* which, const TChartAxis& axis, std::span<const TTitlePiece> title) {
  return QString::fromUtf8(which) + QStringLiteral(", ") + SpokenTitle(title) + QStringLiteral(", od ") +
         QString::fromStdString(TickText(axis.From, axis.Decimals)) + QStringLiteral(" do ") +
         QString::fromStdString(TickText(axis.To, axis.Decimals)) + QLatin1Char('.');
}

}  // namespace

QString SpokenChartDescription(int chartIndex) {
  const TChartDescription& chart = ChartDescription(chartIndex);
  const TChartLayout& layout = ChartLayout(chartIndex);
  QStringList parts{SpokenAxis("Vodorovná osa", chart.Horizontal, layout.HorizontalTitle),
                    SpokenAxis("Svislá osa", chart.Vertical, layout.VerticalTitle)};
  QStringList curves;
  for (const TChartCurve& curve : chart.Curves)
    if (!curve.Name.empty()) curves << QString::fromUtf8(curve.Name.data(), static_cast<qsizetype>(curve.Name.size()));
  // Sorting makes the spoken order independent of the order of the curves in the table. Curves
  // without a name were skipped above, and if none has one the sentence is left out.
  curves.sort();
  if (!curves.isEmpty()) parts << QStringLiteral("Křivky, ") + curves.join(QStringLiteral(", ")) + QLatin1Char('.');
  return parts.join(QLatin1Char(' '));
}

TAccessibleChart::TAccessibleChart(TChartView* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

QString TAccessibleChart::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description)
    return SpokenChartDescription(static_cast<const TChartView*>(widget())->ChartIndex());
  return QAccessibleWidget::text(kind);
}

}  // namespace velarion
