#pragma once

#include <QAccessibleWidget>

namespace velarion {

class TChartView;

// What a screen reader says of a chart besides its title: the two axes with
// their titles and ranges, and the curves' names.
QString SpokenChartDescription(int chartIndex);

// A chart as a screen reader meets it: a chart named by its title, with
// its axes and curves as its description. The description is worked out
// only when asked for, not while the window starts.
class TAccessibleChart : public QAccessibleWidget {
 public:
  explicit TAccessibleChart(TChartView* chart);

  QString text(QAccessible::Text kind) const override;
};

}  // namespace velarion
