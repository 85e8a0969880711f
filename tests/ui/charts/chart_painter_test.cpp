// The five loss charts are checked pixel by pixel against their published
// geometry: the plot area's frame, axes and grid, the ticks with their
// numbers, the arrows and titles, a marker of the curve's colour on the pixel
// of every point, which curve's markers lie on top where two meet, and white
// everywhere outside the drawn bounds. The published numbers are written out
// here, not read from the chart descriptions, so that a wrong description
// fails as surely as a wrong painter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ChartView.h"
#include "calc_testing.h"
#include "chart_curves.h"

namespace {

using velarion::TChartView;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kDarkBlue = 0xFF000080;
constexpr QRgb kMagenta = 0xFFFF00FF;

// Everything drawn lies within these columns and rows.
constexpr int kDrawnLeft = 11, kDrawnRight = 687, kDrawnTop = 74, kDrawnBottom = 430;

struct Scale {
  double From, To;  // values at the two ends of the plot area's side
  double FirstTick, Step, LastTick;
};

struct PublishedChart {
  int Left, Top, Right, Bottom;  // the plot area, axes on Left and Bottom
  Scale Horizontal, Vertical;
};

const PublishedChart kPublished[velarion::kChartCount]{
    {82, 90, 668, 335, {0.81, 1.01, 0.81, 0.02, 1.01}, {0, 1.8, 0, 0.2, 1.8}},
    {88, 100, 665, 340, {0.88, 1.01, 0.88, 0.02, 1.0}, {0, 1.2, 0, 0.2, 1.2}},
    {67, 82, 674, 381, {0, 25, 0, 5, 25}, {0, 6, 0, 1, 6}},
    {67, 82, 679, 364, {0, 10, 0, 1, 10}, {0, 14, 0, 2, 14}},
    {68, 80, 674, 370, {0, 250, 0, 50, 250}, {0, 8, 0, 1, 8}},
};

std::vector<double> TickValues(const Scale& scale) {
  std::vector<double> values;
  const int count = static_cast<int>(std::lround((scale.LastTick - scale.FirstTick) / scale.Step));
  for (int i = 0; i <= count; ++i) values.push_back(scale.FirstTick + i * scale.Step);
  return values;
}

int ColumnOf(const PublishedChart& chart, double x) {
  const Scale& s = chart.Horizontal;
  return static_cast<int>(std::lround(chart.Left + (x - s.From) / (s.To - s.From) * (chart.Right - chart.Left)));
}

int RowOf(const PublishedChart& chart, double loss) {
  const Scale& s = chart.Vertical;
  return static_cast<int>(std::lround(chart.Bottom - (loss - s.From) / (s.To - s.From) * (chart.Bottom - chart.Top)));
}

struct DrawnCurve {
  std::string Name;
  QRgb Ink;
  std::vector<QPoint> Points;  // the pixels the points map to, left to right
};

// The curves in drawing order, with the colour each must have: magenta for
// the single-mode curve, dark blue for the multimode one or a chart's only curve.
std::vector<DrawnCurve> CurvesOf(int chartIndex) {
  const PublishedChart& chart = kPublished[chartIndex];
  std::vector<DrawnCurve> curves;
  for (const velarion::TChartCurve& curve : velarion::ChartDescription(chartIndex).Curves) {
    DrawnCurve drawn{std::string(curve.Name), curve.Name == "SM" ? kMagenta : kDarkBlue, {}};
    for (const velarion::TChartPoint& point : velarion::ChartCurvePoints(curve))
      drawn.Points.push_back({ColumnOf(chart, point.X), RowOf(chart, point.Loss)});
    curves.push_back(std::move(drawn));
  }
  return curves;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
  const QPointF nearest = a + t * ab;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Pixels that a curve, its markers (reaching 4 pixels each way) or its name
// may cover, with a margin of reach pixels around each marker's centre.
bool NearAnyCurve(const std::vector<DrawnCurve>& curves, int x, int y, int reach = 5) {
  for (const DrawnCurve& curve : curves) {
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
      const QPoint& p = curve.Points[i];
      if (std::abs(x - p.x()) <= reach && std::abs(y - p.y()) <= reach) return true;
      if (i > 0 && DistanceToSegment(QPointF(x, y), curve.Points[i - 1], p) < 2.5) return true;
    }
    const QPoint& last = curve.Points.back();
    if (!curve.Name.empty() && x >= last.x() && x <= last.x() + 40 && std::abs(y - last.y()) <= 22) return true;
  }
  return false;
}

bool IsInkOf(QRgb pixel, QRgb ink) {
  // Antialiased text blends its colour with the white ground: the pixel lies
  // on the way from white to the ink, more than a third of the way along.
  const int dr = qRed(pixel) - 255, dg = qGreen(pixel) - 255, db = qBlue(pixel) - 255;
  const int ir = qRed(ink) - 255, ig = qGreen(ink) - 255, ib = qBlue(ink) - 255;
  const double inkLength2 = ir * ir + ig * ig + ib * ib;
  const double along = (dr * ir + dg * ig + db * ib) / inkLength2;
  const double off = std::hypot(std::hypot(dr - along * ir, dg - along * ig), db - along * ib);
  return along > 0.33 && off < 40;
}

int CountInk(const QImage& image, QRect box, QRgb ink) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) count += IsInkOf(image.pixel(x, y), ink) ? 1 : 0;
  return count;
}

int CountNotWhite(const QImage& image, QRect box) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) count += image.pixel(x, y) != kWhite ? 1 : 0;
  return count;
}

QRect InkBounds(const QImage& image, QRect box) {
  QRect bounds;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

std::string Hex(QRgb pixel) { return QColor(pixel).name().toStdString(); }

class ChartPicture : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    image_ = TChartView::Render(GetParam());
    curves_ = CurvesOf(GetParam());
  }
  const PublishedChart& Chart() const { return kPublished[GetParam()]; }
  QRgb At(int x, int y) const { return image_.pixel(x, y); }

  QImage image_;
  std::vector<DrawnCurve> curves_;
};

// The designed size, written out: every other check takes it from the code.
TEST_P(ChartPicture, HasThePictureBoxSize) { EXPECT_EQ(image_.size(), QSize(705, 489)); }

TEST_P(ChartPicture, IsWhiteOutsideTheDrawnBounds) {
  int stray = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x) {
      const bool inside = x >= kDrawnLeft && x <= kDrawnRight && y >= kDrawnTop && y <= kDrawnBottom;
      if (!inside && At(x, y) != kWhite) {
        if (stray++ == 0) first = {x, y};
      }
    }
  EXPECT_EQ(stray, 0) << "first at " << first.x() << "," << first.y();
}

TEST_P(ChartPicture, FramesThePlotAreaInGreyWithBlackAxes) {
  const PublishedChart& c = Chart();
  for (int y = c.Top; y <= c.Bottom; ++y) {
    if (NearAnyCurve(curves_, c.Left, y)) continue;
    ASSERT_EQ(At(c.Left, y), kBlack) << "left axis, row " << y;
  }
  for (int x = c.Left; x <= c.Right; ++x) {
    if (NearAnyCurve(curves_, x, c.Bottom)) continue;
    ASSERT_EQ(At(x, c.Bottom), kBlack) << "bottom axis, column " << x;
  }
  for (int x = c.Left + 1; x <= c.Right; ++x) {
    if (NearAnyCurve(curves_, x, c.Top)) continue;
    ASSERT_EQ(At(x, c.Top), kGrey) << "top of the frame, column " << x;
    ASSERT_EQ(At(x, c.Top - 1), kWhite) << "above the frame, column " << x;
  }
  for (int y = c.Top; y < c.Bottom; ++y) {
    if (NearAnyCurve(curves_, c.Right, y)) continue;
    ASSERT_EQ(At(c.Right, y), kGrey) << "right of the frame, row " << y;
    ASSERT_EQ(At(c.Right + 1, y), kWhite) << "beyond the frame, row " << y;
  }
}

// Inside the plot area every pixel away from the curves is white, except
// whole black rows at the steps of the vertical scale.
TEST_P(ChartPicture, DrawsHorizontalGridLinesAtEveryVerticalStepAndNothingElse) {
  const PublishedChart& c = Chart();
  std::vector<int> gridRows;
  for (const double value : TickValues(c.Vertical)) gridRows.push_back(RowOf(c, value));
  int checkedGridPixels = 0;
  for (int y = c.Top + 1; y < c.Bottom; ++y) {
    const bool gridRow = std::find(gridRows.begin(), gridRows.end(), y) != gridRows.end();
    for (int x = c.Left + 1; x < c.Right; ++x) {
      if (NearAnyCurve(curves_, x, y)) continue;
      ASSERT_EQ(At(x, y), gridRow ? kBlack : kWhite) << "at " << x << "," << y;
      checkedGridPixels += gridRow ? 1 : 0;
    }
  }
  // All but the rows on the axis and on the frame are grid lines.
  EXPECT_GT(checkedGridPixels, (static_cast<int>(gridRows.size()) - 2) * (c.Right - c.Left) / 2);
}

TEST_P(ChartPicture, PutsTicksOutsideTheAxesWithANumberAtEachStep) {
  const PublishedChart& c = Chart();
  const std::vector<double> columns = TickValues(c.Horizontal);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int x = ColumnOf(c, columns[i]);
    SCOPED_TRACE("horizontal tick " + std::to_string(columns[i]));
    EXPECT_EQ(At(x, c.Bottom + 2), kBlack);
    EXPECT_EQ(At(x, c.Bottom + 4), kBlack);
    if (x > c.Left && x < c.Right && !NearAnyCurve(curves_, x, c.Bottom - 2)) {
      EXPECT_EQ(At(x, c.Bottom - 2), kWhite) << "ticks stand outside the axis";
    }
    // Where no number is drawn the box is blank; a lone thin digit such as
    // "7" of Windows's hinted face covers ten pixels (the offscreen
    // platform's numbers cover 20 and more).
    const int numberInk = CountNotWhite(image_, QRect(x - 10, c.Bottom + 7, 21, 12));
    EXPECT_GE(numberInk, 10) << "its number";
    if (i + 1 < columns.size()) {
      const int between = (x + ColumnOf(c, columns[i + 1])) / 2;
      EXPECT_EQ(At(between, c.Bottom + 2), kWhite) << "between ticks";
    }
  }
  const std::vector<double> rows = TickValues(c.Vertical);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int y = RowOf(c, rows[i]);
    SCOPED_TRACE("vertical tick " + std::to_string(rows[i]));
    EXPECT_EQ(At(c.Left - 2, y), kBlack);
    EXPECT_EQ(At(c.Left - 4, y), kBlack);
    EXPECT_GT(CountNotWhite(image_, QRect(c.Left - 30, y - 6, 23, 13)), 5) << "its number";
    if (i + 1 < rows.size()) {
      const int between = (y + RowOf(c, rows[i + 1])) / 2;
      EXPECT_EQ(At(c.Left - 2, between), kWhite) << "between ticks";
    }
  }
}

TEST_P(ChartPicture, MarksEveryPointWithACrossOfItsCurvesColour) {
  for (std::size_t k = 0; k < curves_.size(); ++k) {
    const DrawnCurve& curve = curves_[k];
    for (const QPoint& p : curve.Points) {
      // A later curve's marker may lie on this one's arms; those meetings are
      // checked on their own.
      bool coveredLater = false;
      for (std::size_t later = k + 1; later < curves_.size(); ++later)
        coveredLater = coveredLater || NearAnyCurve({curves_[later]}, p.x(), p.y(), 8);
      if (coveredLater) continue;
      SCOPED_TRACE(curve.Name + " point at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
      for (const QPoint arm : {QPoint(0, 0), QPoint(-3, -3), QPoint(3, 3), QPoint(-3, 3), QPoint(3, -3)})
        EXPECT_EQ(Hex(At(p.x() + arm.x(), p.y() + arm.y())), Hex(curve.Ink)) << "arm " << arm.x() << "," << arm.y();
    }
  }
}

TEST_P(ChartPicture, NamesEachCurveOfTwoBesideItsLastPoint) {
  if (curves_.size() < 2) {
    EXPECT_EQ(CountInk(image_, image_.rect(), kMagenta), 0) << "one curve, dark blue only";
    return;
  }
  for (const DrawnCurve& curve : curves_) {
    SCOPED_TRACE(curve.Name);
    const QPoint last = curve.Points.back();
    // The name's letters in the curve's colour, right of the marker.
    EXPECT_GT(CountInk(image_, QRect(last.x() + 6, last.y() - 20, 30, 40), curve.Ink), 15);
  }
}

INSTANTIATE_TEST_SUITE_P(AllCharts, ChartPicture, ::testing::Range(0, velarion::kChartCount),
                         [](const auto& info) { return "Chart" + std::to_string(info.param + 1); });

// Where markers of the two curves share pixels, the curve that the chart puts
// on top shows there.
TEST(ChartCovering, TheTopCurvesMarkersCoverTheOthersWhereTheyMeet) {
  struct Case {
    int Chart;
    std::string Top, Under;
    std::vector<int> SamePixelPoints;  // indices of the top curve's points on the same pixel
  };
  const Case cases[]{
      {2, "SM", "MM", {0}},  // at 0 µm; at 1 µm they lie a pixel apart
      {3, "MM", "SM", {0}},  // at 0°
      {4, "SM", "MM", {0}},  // at 0 µm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chart " + std::to_string(c.Chart + 1));
    const QImage image = TChartView::Render(c.Chart);
    const std::vector<DrawnCurve> curves = CurvesOf(c.Chart);
    ASSERT_EQ(curves.size(), 2u);
    const bool topFirst = curves[0].Name == c.Top;
    const DrawnCurve& top = curves[topFirst ? 0 : 1];
    const DrawnCurve& under = curves[topFirst ? 1 : 0];
    ASSERT_EQ(top.Name, c.Top);
    ASSERT_EQ(under.Name, c.Under);

    for (const int index : c.SamePixelPoints) {
      const QPoint p = top.Points.at(static_cast<std::size_t>(index));
      EXPECT_NE(std::find(under.Points.begin(), under.Points.end(), p), under.Points.end())
          << "both curves have a point at " << p.x() << "," << p.y();
      EXPECT_EQ(Hex(image.pixel(p)), Hex(top.Ink)) << "at " << p.x() << "," << p.y();
    }

    // Every pixel that lies on both crosses shows the top curve's colour.
    const auto onCross = [](QPoint centre, QPoint pixel) {
      const QPoint d = pixel - centre;
      return std::abs(d.x()) <= 4 && std::abs(d.x()) == std::abs(d.y());
    };
    int shared = 0;
    for (const QPoint& t : top.Points)
      for (const QPoint& u : under.Points)
        for (int dy = -4; dy <= 4; ++dy)
          for (int dx = -4; dx <= 4; ++dx) {
            const QPoint pixel = t + QPoint(dx, dy);
            if (!onCross(t, pixel) || !onCross(u, pixel)) continue;
            ++shared;
            EXPECT_EQ(Hex(image.pixel(pixel)), Hex(top.Ink)) << "at " << pixel.x() << "," << pixel.y();
          }
    EXPECT_GT(shared, 0);
  }
}

// The titles and arrows of chart 1 stand where the published picture has them;
// the other charts have arrows of the same length beside their axes.
TEST(ChartTitles, ChartOneTitlesAndArrowsStandAtTheirPublishedPlaces) {
  const QImage image = TChartView::Render(0);
  for (int y = 90; y <= 140; ++y) EXPECT_EQ(image.pixel(33, y), kBlack) << "vertical arrow, row " << y;
  for (int x = 612; x <= 662; ++x) EXPECT_EQ(image.pixel(x, 379), kBlack) << "horizontal arrow, column " << x;
  EXPECT_EQ(image.pixel(33, 150), kWhite) << "the vertical arrow ends near row 143";
  EXPECT_EQ(image.pixel(600, 379), kWhite) << "the horizontal arrow starts near column 610";

  const QRect verticalTitle = InkBounds(image, QRect(0, 0, 30, image.height()));
  EXPECT_GE(verticalTitle.left(), 13);
  EXPECT_LE(verticalTitle.right(), 29);
  EXPECT_NEAR(verticalTitle.top(), 139, 4);
  EXPECT_NEAR(verticalTitle.bottom(), 187, 4);

  const QRect horizontalTitle = InkBounds(image, QRect(540, 384, 165, 105));
  EXPECT_NEAR(horizontalTitle.left(), 586, 4);
  EXPECT_NEAR(horizontalTitle.right(), 659, 4);
  EXPECT_NEAR(horizontalTitle.top(), 394, 3);
  EXPECT_NEAR(horizontalTitle.bottom(), 405, 3);
}

int LongestBlackRun(const QImage& image, QPoint from, QPoint step, int length) {
  int longest = 0, run = 0;
  for (int i = 0; i < length; ++i) {
    const QPoint p = from + i * step;
    run = image.pixel(p) == kBlack ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(ChartTitles, EveryChartHasTwoArrowsOfAboutSixtyPixelsBesideItsTitles) {
  for (int chart = 0; chart < velarion::kChartCount; ++chart) {
    SCOPED_TRACE("chart " + std::to_string(chart + 1));
    const PublishedChart& c = kPublished[chart];
    const QImage image = TChartView::Render(chart);
    int vertical = 0;
    for (int x = 28; x <= 40; ++x)
      vertical = std::max(vertical, LongestBlackRun(image, {x, 0}, {0, 1}, image.height()));
    EXPECT_GE(vertical, 50);
    EXPECT_LE(vertical, 65);
    int horizontal = 0;
    const int from = c.Right - 120;
    for (int y = c.Bottom + 15; y <= kDrawnBottom; ++y)
      horizontal = std::max(horizontal, LongestBlackRun(image, {from, y}, {1, 0}, image.width() - from));
    EXPECT_GE(horizontal, 50);
    EXPECT_LE(horizontal, 65);
    const QRect leftOfTheArrow(kDrawnLeft, c.Top + 30, 28 - kDrawnLeft, 150);
    EXPECT_GT(CountNotWhite(image, leftOfTheArrow), 40) << "vertical title";
    const QRect underTheArrow(c.Right - 100, c.Bottom + 40, 100, kDrawnBottom - c.Bottom - 39);
    EXPECT_GT(CountNotWhite(image, underTheArrow), 40) << "horizontal title";
  }
}

// At twice the density the straight parts still cover whole device pixels.
TEST(ChartDensity, AxesAndMarkersStayCrispAtTwiceTheDensity) {
  for (int chart = 0; chart < velarion::kChartCount; ++chart) {
    SCOPED_TRACE("chart " + std::to_string(chart + 1));
    const PublishedChart& c = kPublished[chart];
    const QImage image = TChartView::Render(chart, 2.0);
    ASSERT_EQ(image.size(), QSize(1410, 978));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    const int row = 2 * RowOf(c, c.Vertical.Step / 2);  // between two grid lines
    EXPECT_EQ(image.pixel(2 * c.Left - 1, row), kWhite);
    EXPECT_EQ(image.pixel(2 * c.Left, row), kBlack);
    EXPECT_EQ(image.pixel(2 * c.Left + 1, row), kBlack);
    EXPECT_EQ(image.pixel(2 * c.Left + 2, row), kWhite);

    const DrawnCurve last = CurvesOf(chart).back();
    const QPoint p = last.Points.at(last.Points.size() / 2);
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
      EXPECT_EQ(Hex(image.pixel(2 * p + d)), Hex(last.Ink));
  }
}

// At 1.25 or 1.5 device pixels to the logical pixel, a logical pixel covers
// one or two device pixels by turns; lines and markers must not follow that.
constexpr double kFractionalScales[] = {1.25, 1.5};

// How many device pixels of `colour` run through (x, y) along `step`, both ways.
int RunThrough(const QImage& image, QPoint at, QPoint step, QRgb colour) {
  const auto inside = [&](QPoint p) { return image.rect().contains(p) && image.pixel(p) == colour; };
  if (!inside(at)) return 0;
  int run = 1;
  for (QPoint p = at + step; inside(p); p += step) ++run;
  for (QPoint p = at - step; inside(p); p -= step) ++run;
  return run;
}

// The device pixel in the middle of a logical pixel.
QPoint DeviceMiddle(int x, int y, double scale) {
  return {static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale)};
}

// Every grid row, the bottom axis and the frame's top are equally thick
// wherever they are measured, and so are the left axis and the frame's right.
TEST(ChartDensity, EveryStraightLineIsEquallyThickAtFractionalScales) {
  for (const double scale : kFractionalScales) {
    std::set<int> rowThickness, columnThickness;
    for (int chart = 0; chart < velarion::kChartCount; ++chart) {
      SCOPED_TRACE("chart " + std::to_string(chart + 1) + " at " + std::to_string(scale));
      const PublishedChart& c = kPublished[chart];
      const QImage image = TChartView::Render(chart, scale);
      const std::vector<DrawnCurve> curves = CurvesOf(chart);
      // The frame's top in grey, the grid and the bottom axis in black.
      std::vector<std::pair<int, QRgb>> rows{{c.Top, kGrey}};
      for (const double value : TickValues(c.Vertical))
        if (RowOf(c, value) > c.Top) rows.push_back({RowOf(c, value), kBlack});
      std::vector<int> tickColumns;
      for (const double value : TickValues(c.Horizontal)) tickColumns.push_back(ColumnOf(c, value));
      const auto nearTick = [&](int x) {
        return std::any_of(tickColumns.begin(), tickColumns.end(), [x](int t) { return std::abs(x - t) <= 1; });
      };
      for (const auto& [row, colour] : rows)
        for (int x = c.Left + 2; x < c.Right - 1; x += 3) {
          if (NearAnyCurve(curves, x, row, 6) || nearTick(x)) continue;
          rowThickness.insert(RunThrough(image, DeviceMiddle(x, row, scale), {0, 1}, colour));
        }
      const std::vector<double> steps = TickValues(c.Vertical);
      for (std::size_t i = 1; i < steps.size(); ++i) {
        const int between = (RowOf(c, steps[i - 1]) + RowOf(c, steps[i])) / 2;
        for (const auto& [column, colour] : {std::pair{c.Left, kBlack}, std::pair{c.Right, kGrey}}) {
          if (NearAnyCurve(curves, column, between, 6)) continue;
          columnThickness.insert(RunThrough(image, DeviceMiddle(column, between, scale), {1, 0}, colour));
        }
      }
    }
    SCOPED_TRACE("scale " + std::to_string(scale));
    EXPECT_EQ(rowThickness.size(), 1u) << "different thicknesses of rows, thinnest " << *rowThickness.begin()
                                       << ", thickest " << *rowThickness.rbegin();
    EXPECT_EQ(columnThickness, rowThickness) << "columns as thick as rows";
    EXPECT_GE(*rowThickness.begin(), 1);
  }
}

// Each arm of a point's cross is a diagonal of equal steps: every device row
// crosses it in one run of the curve's colour, and all runs are equally
// long. Measured on the arms that point away from the curve's segments: the
// left ones of a curve's first point, the right ones of its last point.
TEST(ChartDensity, EveryCrossHasArmsOfEvenThicknessAtFractionalScales) {
  for (const double scale : kFractionalScales) {
    std::set<int> runLengths;
    for (int chart = 0; chart < velarion::kChartCount; ++chart) {
      const QImage image = TChartView::Render(chart, scale);
      const std::vector<DrawnCurve> curves = CurvesOf(chart);
      for (std::size_t k = 0; k < curves.size(); ++k) {
        const DrawnCurve& curve = curves[k];
        std::vector<std::pair<QPoint, int>> arms{{curve.Points.back(), +1}};
        // A first point may lie under a later curve's marker; only the top one shows.
        if (k + 1 == curves.size()) arms.push_back({curve.Points.front(), -1});
        for (const auto& [point, side] : arms) {
          SCOPED_TRACE("chart " + std::to_string(chart + 1) + ", " + curve.Name + " at " + std::to_string(point.x()) +
                       "," + std::to_string(point.y()) + ", scale " + std::to_string(scale));
          const double cx = (point.x() + 0.5) * scale, cy = (point.y() + 0.5) * scale;
          const double band = 1.5 * scale, reach = 5 * scale;
          const int nearX = static_cast<int>(cx + side * band), farX = static_cast<int>(cx + side * reach);
          for (const int up : {-1, +1}) {
            int rowsWithArm = 0;
            const int nearY = static_cast<int>(cy + up * band), farY = static_cast<int>(cy + up * reach);
            for (int y = std::min(nearY, farY); y <= std::max(nearY, farY); ++y) {
              // A run cut by the edge of the measured box is counted but not measured.
              int runs = 0, run = 0;
              const int minX = std::min(nearX, farX), maxX = std::max(nearX, farX);
              for (int x = minX; x <= maxX + 1; ++x) {
                const bool ink = x <= maxX && image.pixel(x, y) == curve.Ink;
                if (ink) ++run;
                if (!ink && run > 0) {
                  ++runs;
                  if (x - run > minX && x - 1 < maxX) runLengths.insert(run);
                  run = 0;
                }
              }
              EXPECT_LE(runs, 1) << "device row " << y;
              rowsWithArm += runs;
            }
            EXPECT_GE(rowsWithArm, static_cast<int>(2 * scale)) << "the arm is there";
          }
        }
      }
    }
    EXPECT_EQ(runLengths.size(), 1u) << "scale " << scale << ": arm runs of " << runLengths.size() << " lengths, "
                                     << *runLengths.begin() << " to " << *runLengths.rbegin();
  }
}

// A chart is a picture: the C library's locale (set from the environment by
// the application object) must not change one pixel of it.
TEST(ChartLocale, EveryChartHasTheSamePixelsInTheCzechLocaleAsInC) {
  std::vector<QImage> inC;
  {
    const velarion::testing::TCLocaleScope c("C");
    for (int chart = 0; chart < velarion::kChartCount; ++chart) inC.push_back(TChartView::Render(chart));
  }
  const velarion::testing::TCLocaleScope czech(velarion::testing::kCzechLocale);
  if (!czech.Active()) GTEST_SKIP() << velarion::testing::kCzechLocale << " is not installed";
  for (int chart = 0; chart < velarion::kChartCount; ++chart) {
    const QImage inCzech = TChartView::Render(chart);
    int differing = 0;
    for (int y = 0; y < inCzech.height(); ++y)
      for (int x = 0; x < inCzech.width(); ++x) differing += inCzech.pixel(x, y) != inC[chart].pixel(x, y);
    EXPECT_EQ(differing, 0) << "chart " << chart + 1 << ": pixels that differ";
  }
}

}  // namespace
