/*
 * Holds the computed loss curves and axis numbers of the charts against tables written out below.
 * A curve is looked up by chart number and name, its points are computed, and each is compared
 * with the table row at the same index, so the order of points matters as much as their values. A
 * second route feeds the same parameters as typed texts through JointLoss and expects the same
 * loss. Tick numbers are compared as finished texts, once in the current C locale and once in a
 * Czech one.
 */
#include "chart_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc_testing.h"
#include "joint_loss.h"

namespace velarion {
namespace {

// The published value tables of the five charts, in dB rounded to two
// decimals, with the sample positions they belong to.
struct TCurveTable {
  // Zero-based, as ChartDescription takes it; the failure messages add 1.
  int Chart;
  // Empty for a chart with a single curve. Together with Chart it is the key by which tables and
  // curves are matched.
  std::string Name;
  // Runs parallel to Loss: index i of both describes point i of the curve.
  std::vector<double> X;
  std::vector<double> Loss;
};

// Each value is worked out from its index, not by repeated adding, so rounding errors do not build
// up. The count includes the start: Range(0, 0.5, 9) ends at 4, not 4.5.
std::vector<double> Range(double from, double step, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(from + i * step);
  return values;
}

// Both ends are included, so Ratios(36, 44, 44) gives 9 values from 36/44, about 0.818, to exactly
// 1.
std::vector<double> Ratios(int fromN, int toN, double denominator) {
  std::vector<double> values;
  for (int n = fromN; n <= toN; ++n) values.push_back(n / denominator);
  return values;
}

const std::vector<TCurveTable>& PublishedTables() {
  static const std::vector<TCurveTable> tables{
      {0, "", Ratios(36, 44, 44), {1.74, 1.51, 1.27, 1.05, 0.83, 0.61, 0.40, 0.20, 0}},
      {1, "", Ratios(94, 106, 106), {1.04, 0.95, 0.86, 0.77, 0.68, 0.59, 0.51, 0.42, 0.33, 0.25, 0.17, 0.08, 0}},
      {2, "MM", Range(0, 1, 21), {0,    0.15, 0.31, 0.47, 0.63, 0.81, 0.99, 1.18, 1.38, 1.58, 1.80,
                                  2.03, 2.27, 2.53, 2.80, 3.09, 3.40, 3.74, 4.10, 4.50, 4.94}},
      {2, "SM", Range(0, 0.5, 9), {0, 0.04, 0.16, 0.35, 0.63, 0.98, 1.42, 1.93, 2.52}},
      {3, "MM", Range(0, 1, 10), {0, 0.30, 0.63, 0.98, 1.36, 1.78, 2.24, 2.76, 3.34, 4.02}},
      {3, "SM", Range(0, 1, 10), {0, 0.15, 0.60, 1.35, 2.39, 3.74, 5.37, 7.30, 9.52, 12.03}},
      {4,
       "MM",
       {0, 2, 6, 10, 20, 30, 50, 70, 90, 100, 120, 140, 180},
       {0, 0.04, 0.12, 0.20, 0.40, 0.61, 1.08, 1.60, 2.19, 2.52, 3.26, 4.16, 6.82}},
      {4,
       "SM",
       {0, 2, 6, 10, 20, 30, 50, 70, 90, 100, 120, 140, 180, 200},
       {0, 0.00, 0.01, 0.03, 0.14, 0.30, 0.79, 1.44, 2.17, 2.56, 3.33, 4.10, 5.56, 6.24}},
  };
  return tables;
}

// The pointer leads into the description's own curve list, so the description must outlive this
// call. An unknown name gives null, which callers must rule out before use; a chart number out of
// range throws instead.
const TChartCurve* FindCurve(int chart, const std::string& name) {
  for (const TChartCurve& curve : ChartDescription(chart).Curves)
    if (curve.Name == name) return &curve;
  return nullptr;
}

// Whole hundredths compare exactly where doubles would not: 0.29 * 100 falls just short of 29 and
// still becomes 29. A tiny negative loss becomes 0 and so matches a tabled 0.
long long Hundredths(double value) { return std::llround(value * 100); }

TEST(ChartCurves, EveryCurveIsOneOfThePublishedTables) {
  int tabled = 0;
  for (int chart = 0; chart < kChartCount; ++chart) {
    for (const TChartCurve& curve : ChartDescription(chart).Curves) {
      bool found = false;
      for (const TCurveTable& table : PublishedTables())
        found = found || (table.Chart == chart && table.Name == curve.Name);
      EXPECT_TRUE(found) << "chart " << chart + 1 << " curve '" << curve.Name << "'";
      ++tabled;
    }
  }
  // The search above shows that no curve lacks a table; the equal count then shows that no table
  // is left without a curve.
  EXPECT_EQ(tabled, static_cast<int>(PublishedTables().size()));
}

TEST(ChartCurves, ComputedPointsRoundToThePublishedValues) {
  int pointCount = 0;
  for (const TCurveTable& table : PublishedTables()) {
    SCOPED_TRACE("chart " + std::to_string(table.Chart + 1) + " curve '" + table.Name + "'");
    const TChartCurve* curve = FindCurve(table.Chart, table.Name);
    ASSERT_NE(curve, nullptr);
    const std::vector<TChartPoint> points = ChartCurvePoints(*curve);
    // Both lengths are asserted, not just expected, because the loop below indexes all three lists
    // by the same i.
    ASSERT_EQ(points.size(), table.Loss.size());
    ASSERT_EQ(table.X.size(), table.Loss.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Positions get a small tolerance because the two sides may round differently in the last
      // bits; losses need agree only in the two published decimals.
      EXPECT_NEAR(points[i].X, table.X[i], 1e-12) << "point " << i;
      EXPECT_EQ(Hundredths(points[i].Loss), Hundredths(table.Loss[i])) << "point " << i << ": " << points[i].Loss;
    }
    pointCount += static_cast<int>(points.size());
  }
  // The points of the five charts, 99 in all. The sum is written out so that dropping a point from
  // both a curve and its table still fails.
  EXPECT_EQ(pointCount, 9 + 13 + 30 + 20 + 27);
}

TEST(ChartCurves, ParametersStayInsideEveryModelsRangeAndRaiseNoNotice) {
  std::vector<std::string> notices;
  // The first callback receives range warnings, the second math notices; the prefix tells them
  // apart in the failure message.
  const TJointNotifications notify{[&](const std::string& text) { notices.push_back("warning: " + text); },
                                   [&](const std::string& text) { notices.push_back("math: " + text); }};
  for (int chart = 0; chart < kChartCount; ++chart)
    for (const TChartCurve& curve : ChartDescription(chart).Curves)
      for (const TChartPoint& point : ChartCurvePoints(curve, notify))
        EXPECT_TRUE(std::isfinite(point.Loss)) << "chart " << chart + 1 << " x " << point.X;
  // The message is evaluated only on failure, when there is at least one notice, so front() is
  // never called on an empty list.
  EXPECT_TRUE(notices.empty()) << notices.front();
}

// A point of a chart is what a connector shows for the same inputs typed
// into a joint panel: the chart and the joint share one model.
TEST(ChartCurves, PointsAgreeWithAConnectorJointOfTheSameInputs) {
  struct Case {
    int Chart;
    std::string Curve;
    // Zero-based index into the curve's points. The typed inputs must describe that very position:
    // point 0 of the first chart is 36/44, the same ratio as 0,18 to 0,22, and point 10 of the
    // lateral MM curve lies at 10, typed as 10E-6.
    std::size_t Point;
    TDeviationType Model;
    TJointInputs Inputs;
  };
  const Case cases[]{
      {0, "", 0, dtNumericalAperture, {"0,22", "0,18", "", ""}},
      {1, "", 6, dtCoreDiameter, {"53E-6", "50E-6", "", ""}},
      {2, "MM", 10, dtMMLateral, {"10E-6", "25E-6", "", ""}},
      {2, "SM", 8, dtSMLateral, {"4E-6", "5,25E-6", "", ""}},
      {3, "MM", 5, dtMMAngular, {"1", "5", "0,22", ""}},
      {3, "SM", 9, dtSMAngular, {"1", "5,25E-6", "9", "1550E-9"}},
      {4, "MM", 12, dtMMGap, {"180E-6", "0,22", "25E-6", "1"}},
      {4, "SM", 1, dtSMGap, {"2E-6", "1550E-9", "1", "5,25E-6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chart " + std::to_string(c.Chart + 1) + " curve '" + c.Curve + "'");
    const TChartCurve* curve = FindCurve(c.Chart, c.Curve);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->Model, c.Model);
    const std::optional<double> joint = JointLoss(jtConnector, c.Model, c.Inputs, ',', {});
    ASSERT_TRUE(joint.has_value());
    // A tolerance is needed since typed texts and chart parameters can reach the model with
    // different last bits. A point index beyond the curve throws from at() and fails the test.
    EXPECT_NEAR(ChartCurvePoints(*curve).at(c.Point).Loss, *joint, 1e-12);
  }
}

TEST(ChartCurves, OnlyTheFiveChartsExist) {
  EXPECT_THROW(ChartDescription(-1), std::out_of_range);
  EXPECT_THROW(ChartDescription(kChartCount), std::out_of_range);
  EXPECT_NO_THROW(ChartDescription(kChartCount - 1));
}

// Joins the two steps under test, choosing the tick values and writing them with the axis's number
// of decimals, so a wrong value, count, order or format shows in one comparison.
std::vector<std::string> TickTexts(const TChartAxis& axis) {
  std::vector<std::string> texts;
  for (const double value : AxisTickValues(axis)) texts.push_back(TickText(value, axis.Decimals));
  return texts;
}

struct TPublishedTicks {
  int Chart;
  std::vector<std::string> Horizontal, Vertical;
};

const std::vector<TPublishedTicks>& PublishedTicks() {
  static const std::vector<TPublishedTicks> ticks{
      {0,
       {"0,81", "0,83", "0,85", "0,87", "0,89", "0,91", "0,93", "0,95", "0,97", "0,99", "1,01"},
       {"0", "0,2", "0,4", "0,6", "0,8", "1", "1,2", "1,4", "1,6", "1,8"}},
      {1, {"0,88", "0,9", "0,92", "0,94", "0,96", "0,98", "1"}, {"0", "0,2", "0,4", "0,6", "0,8", "1", "1,2"}},
      {2, {"0", "5", "10", "15", "20", "25"}, {"0", "1", "2", "3", "4", "5", "6"}},
      {3, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"0", "2", "4", "6", "8", "10", "12", "14"}},
      {4, {"0", "50", "100", "150", "200", "250"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
  };
  return ticks;
}

// Shared by two tests, so that the same expectations hold whatever locale the caller has set.
void ExpectPublishedTicks() {
  for (const TPublishedTicks& c : PublishedTicks()) {
    SCOPED_TRACE("chart " + std::to_string(c.Chart + 1));
    const TChartDescription& chart = ChartDescription(c.Chart);
    EXPECT_EQ(TickTexts(chart.Horizontal), c.Horizontal);
    EXPECT_EQ(TickTexts(chart.Vertical), c.Vertical);
  }
}

TEST(ChartAxes, TickNumbersAreThePublishedOnes) { ExpectPublishedTicks(); }

// A C library in a locale with a decimal comma must not change a tick number.
TEST(ChartAxes, TickNumbersIgnoreTheCLibrarysLocale) {
  // The scope object must live until the ticks are compared; its destructor puts the old locale
  // back, also when the test is skipped.
  const testing::TCLocaleScope czech(testing::kCzechLocale);
  if (!czech.Active()) GTEST_SKIP() << testing::kCzechLocale << " is not installed";
  ExpectPublishedTicks();
}

TEST(ChartAxes, TickTextRoundsAsPrintfWithADecimalCommaAndNoTrailingZeros) {
  struct Case {
    double Value;
    int Decimals;
    const char* Text;
  };
  // Exactly halfway between two texts (0.125 with 2 decimals): the even last
  // digit, as printf rounds; just above halfway: up.
  const Case cases[]{
      {0.9, 2, "0,9"},
      {1.0, 2, "1"},
      {0.81, 2, "0,81"},
      {0.8300000000000001, 2, "0,83"},
      {1.8, 1, "1,8"},
      {0.0, 1, "0"},
      {-0.0, 1, "0"},
      {250.0, 0, "250"},
      {10.0, 0, "10"},
      {-0.4, 1, "-0,4"},
      {100.0, 2, "100"},
      {-0.001, 1, "0"},
      {0.125, 2, "0,12"},
      {0.375, 2, "0,38"},
      {2.5, 0, "2"},
      {-2.5, 0, "-2"},
      {0.5, 0, "0"},
      {3.5, 0, "4"},
      {0.12500000000000003, 2, "0,13"},
  };
  // Zeros are dropped only after the comma, so 250 with 0 decimals keeps its own. A value that
  // rounds to zero also loses its sign: -0.001 with 1 decimal is 0, not -0.
  for (const Case& c : cases) EXPECT_EQ(TickText(c.Value, c.Decimals), c.Text) << c.Value << " with " << c.Decimals;
  // The exact value of the double, however many digits it takes.
  EXPECT_EQ(TickText(1e30, 0), "1000000000000000019884624838656");
  // Asking for 30 decimals brings out the binary value nearest to 0.1, which a shortest or
  // 17-digit conversion padded with zeros would miss.
  EXPECT_EQ(TickText(0.1, 30), "0,100000000000000005551115123126");
}

}  // namespace
}  // namespace velarion
