// Where each element of a chart sits and how each curve looks: one look for
// every curve of the chart's description, and no layout for an index that
// names no chart.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ChartLayout.h"
#include "chart_curves.h"

namespace {

// The painter takes curve i's look for curve i of the description.
TEST(ChartLayout, GivesEveryCurveOfEveryChartItsLook) {
  for (int chart = 0; chart < velarion::kChartCount; ++chart)
    EXPECT_EQ(velarion::ChartLayout(chart).Curves.size(), velarion::ChartDescription(chart).Curves.size())
        << "chart " << chart + 1;
  EXPECT_THROW(velarion::ChartLayout(velarion::kChartCount), std::out_of_range);
}

}  // namespace
