// The chart's picture box: a box of the chart's fixed size that paints what
// TChartView::Render draws, made only for an index that names a chart. The
// pictures themselves are checked pixel by pixel in chart_painter_test.cpp.

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <stdexcept>
#include <string>

#include "ChartLayout.h"
#include "ChartView.h"
#include "chart_curves.h"

namespace {

using velarion::TChartView;

TEST(ChartView, IsAFixedPictureBoxThatPaintsTheRenderedChart) {
  for (int chart = 0; chart < velarion::kChartCount; ++chart) {
    SCOPED_TRACE("chart " + std::to_string(chart + 1));
    TChartView view(chart);
    EXPECT_EQ(view.size(), QSize(velarion::kChartWidth, velarion::kChartHeight));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    const QImage painted = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(painted == TChartView::Render(chart)) << "the box shows what Render draws";
  }
}

TEST(ChartView, RefusesAnIndexThatNamesNoChart) {
  EXPECT_THROW(TChartView(-1), std::out_of_range);
  EXPECT_THROW(TChartView(velarion::kChartCount), std::out_of_range);
}

}  // namespace
