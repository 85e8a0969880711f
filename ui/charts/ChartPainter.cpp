#include "ChartPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <cmath>

#include "AppFonts.h"
#include "PixelGrid.h"

namespace velarion {
namespace {

const QColor kFrameGrey(0x80, 0x80, 0x80);
const QColor kAxisBlack(Qt::black);

constexpr int kTickLength = 5;   // ticks stand outside the axes
constexpr int kNumberGap = 8;    // from the axis to the near edge of a number
constexpr int kMarkerReach = 4;  // the cross spans 2 * 4 + 1 pixels each way
constexpr int kArrowHeadLength = 7;
constexpr double kArrowHeadHalfWidth = 3;
constexpr int kNameGap = 7;   // from a last point to the left end of its curve's name
constexpr int kNameRise = 4;  // a name above its point has its baseline this high
constexpr int kNameDrop = 4;  // a name below its point has its capitals this low

// Where the titles stand against their arrows: the horizontal title's right
// end 12 pixels short of the arrow's tip and its capitals 15 pixels below the
// arrow; the vertical title's baseline 9 pixels left of its arrow, reaching
// 4 pixels above the arrow's tail.
constexpr int kTitleShortOfTip = 12;
constexpr int kTitleBelowArrow = 15;
constexpr int kTitleBaselineLeftOfArrow = 9;
constexpr int kTitleAboveTail = 4;

constexpr int kNumberPixels = 10;
constexpr int kTitlePixels = 13;
constexpr int kSubscriptPixels = 10;
constexpr int kSubscriptDrop = 3;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TChartPainter::TChartPainter(int chartIndex)
    : chart_(ChartDescription(chartIndex)),
      layout_(ChartLayout(chartIndex)),
      numberFont_(SansFont(kNumberPixels, false)),
      titleFont_(SerifFont(kTitlePixels)),
      subscriptFont_(SerifFont(kSubscriptPixels)) {
  curvePoints_.reserve(chart_.Curves.size());
  for (const TChartCurve& curve : chart_.Curves) curvePoints_.push_back(ChartCurvePoints(curve));
}

QColor TChartPainter::InkColour(TCurveInk ink) {
  return ink == TCurveInk::kMagenta ? QColor(0xFF, 0x00, 0xFF) : QColor(0x00, 0x00, 0x80);
}

// A value maps linearly onto the pixels from the axis' first to its last
// pixel; the point then sits on the nearest whole pixel so that its marker
// is crisp.
int TChartPainter::ColumnOf(double x) const {
  const TChartAxis& axis = chart_.Horizontal;
  const TPixelRect& area = layout_.PlotArea;
  return static_cast<int>(std::lround(area.Left + (x - axis.From) / (axis.To - axis.From) * (area.Right - area.Left)));
}

int TChartPainter::RowOf(double loss) const {
  const TChartAxis& axis = chart_.Vertical;
  const TPixelRect& area = layout_.PlotArea;
  return static_cast<int>(
      std::lround(area.Bottom - (loss - axis.From) / (axis.To - axis.From) * (area.Bottom - area.Top)));
}

QPoint TChartPainter::PixelOf(double x, double loss) const { return {ColumnOf(x), RowOf(loss)}; }

void TChartPainter::Paint(QPainter& painter) const {
  painter.save();
  const TPixelGrid grid(painter);
  grid.FillArea(QRect(0, 0, kChartWidth, kChartHeight), Qt::white);
  PaintFrameAndGrid(grid);
  PaintHorizontalScale(painter, grid);
  PaintVerticalScale(painter, grid);
  PaintArrows(grid);
  PaintTitles(painter);
  for (std::size_t i = 0; i < chart_.Curves.size(); ++i)
    PaintCurve(painter, grid, chart_.Curves[i], layout_.Curves[i], curvePoints_[i]);
  painter.restore();
}

void TChartPainter::PaintFrameAndGrid(const TPixelGrid& grid) const {
  const TPixelRect& area = layout_.PlotArea;
  grid.FillRow(area.Top, area.Left, area.Right, kFrameGrey);
  grid.FillColumn(area.Right, area.Top, area.Bottom, kFrameGrey);
  // The lowest step lies on the bottom axis and the highest on the frame,
  // which marks it; the grid fills the steps between.
  for (const double value : AxisTickValues(chart_.Vertical)) {
    const int row = RowOf(value);
    if (row > area.Top && row < area.Bottom) grid.FillRow(row, area.Left + 1, area.Right - 1, kAxisBlack);
  }
  grid.FillColumn(area.Left, area.Top, area.Bottom, kAxisBlack);
  grid.FillRow(area.Bottom, area.Left, area.Right, kAxisBlack);
}

void TChartPainter::PaintHorizontalScale(QPainter& painter, const TPixelGrid& grid) const {
  const TChartAxis& axis = chart_.Horizontal;
  const int axisRow = layout_.PlotArea.Bottom;
  const QFontMetrics metrics(numberFont_);
  const int baseline = axisRow + kNumberGap + metrics.capHeight();
  painter.setFont(numberFont_);
  painter.setPen(kAxisBlack);
  for (const double value : AxisTickValues(axis)) {
    const int column = ColumnOf(value);
    grid.FillColumn(column, axisRow + 1, axisRow + kTickLength, kAxisBlack);
    const QString text = QString::fromStdString(TickText(value, axis.Decimals));
    painter.drawText(column - metrics.horizontalAdvance(text) / 2, baseline, text);
  }
}

void TChartPainter::PaintVerticalScale(QPainter& painter, const TPixelGrid& grid) const {
  const TChartAxis& axis = chart_.Vertical;
  const int axisColumn = layout_.PlotArea.Left;
  const QFontMetrics metrics(numberFont_);
  painter.setFont(numberFont_);
  painter.setPen(kAxisBlack);
  for (const double value : AxisTickValues(axis)) {
    const int row = RowOf(value);
    grid.FillRow(row, axisColumn - kTickLength, axisColumn - 1, kAxisBlack);
    const QString text = QString::fromStdString(TickText(value, axis.Decimals));
    painter.drawText(axisColumn - kNumberGap - metrics.horizontalAdvance(text), row + (metrics.capHeight() + 1) / 2,
                     text);
  }
}

void TChartPainter::PaintArrows(const TPixelGrid& grid) const {
  const TAxisArrow& up = layout_.VerticalArrow;
  const TAxisArrow& right = layout_.HorizontalArrow;
  grid.FillColumn(up.Across, up.Tip + kArrowHeadLength - 1, up.Tail, kAxisBlack);
  grid.FillRow(right.Across, right.Tail, right.Tip - kArrowHeadLength + 1, kAxisBlack);
  grid.FillArrowHead(QPoint(up.Across, up.Tip), QPoint(0, -1), kArrowHeadLength, kArrowHeadHalfWidth, kAxisBlack);
  grid.FillArrowHead(QPoint(right.Tip, right.Across), QPoint(1, 0), kArrowHeadLength, kArrowHeadHalfWidth, kAxisBlack);
}

int TChartPainter::TitleWidth(std::span<const TTitlePiece> title) const {
  const QFontMetrics line(titleFont_), subscript(subscriptFont_);
  int width = 0;
  for (const TTitlePiece& piece : title)
    width += (piece.Subscript ? subscript : line).horizontalAdvance(ToQString(piece.Text));
  return width;
}

void TChartPainter::PaintTitlePieces(QPainter& painter, std::span<const TTitlePiece> title) const {
  int x = 0;
  for (const TTitlePiece& piece : title) {
    const QString text = ToQString(piece.Text);
    const QFont& font = piece.Subscript ? subscriptFont_ : titleFont_;
    painter.setFont(font);
    painter.drawText(x, piece.Subscript ? kSubscriptDrop : 0, text);
    x += QFontMetrics(font).horizontalAdvance(text);
  }
}

void TChartPainter::PaintTitles(QPainter& painter) const {
  painter.setPen(kAxisBlack);

  const TAxisArrow& right = layout_.HorizontalArrow;
  const int horizontalWidth = TitleWidth(layout_.HorizontalTitle);
  painter.save();
  painter.translate(right.Tip - kTitleShortOfTip - horizontalWidth,
                    right.Across + kTitleBelowArrow + QFontMetrics(titleFont_).capHeight());
  PaintTitlePieces(painter, layout_.HorizontalTitle);
  painter.restore();

  // Turned a quarter to the left, the title reads from bottom to top and its
  // subscripts drop towards the plot area.
  const TAxisArrow& up = layout_.VerticalArrow;
  const int verticalWidth = TitleWidth(layout_.VerticalTitle);
  painter.save();
  painter.translate(up.Across - kTitleBaselineLeftOfArrow, up.Tail - kTitleAboveTail + verticalWidth);
  painter.rotate(-90);
  PaintTitlePieces(painter, layout_.VerticalTitle);
  painter.restore();
}

void TChartPainter::PaintCurve(QPainter& painter, const TPixelGrid& grid, const TChartCurve& curve,
                               const TCurveLook& look, const std::vector<TChartPoint>& points) const {
  if (points.empty()) return;
  const QColor ink = InkColour(look.Ink);

  std::vector<QPoint> pixels;
  pixels.reserve(points.size());
  for (const TChartPoint& point : points) pixels.push_back(PixelOf(point.X, point.Loss));

  // Segments join the centres of the points' pixels; the markers go on top.
  grid.DrawPolyline(pixels, ink);
  for (const QPoint& centre : pixels) grid.FillCross(centre, kMarkerReach, ink);

  PaintCurveName(painter, curve, look, pixels.back());
}

void TChartPainter::PaintCurveName(QPainter& painter, const TChartCurve& curve, const TCurveLook& look,
                                   QPoint lastPoint) const {
  if (look.LabelPlace == TCurveLabelPlace::kNone || curve.Name.empty()) return;
  const int capHeight = QFontMetrics(titleFont_).capHeight();
  int baseline = lastPoint.y() + (capHeight + 1) / 2;  // level with the point
  if (look.LabelPlace == TCurveLabelPlace::kRightAbove) baseline = lastPoint.y() - kNameRise;
  if (look.LabelPlace == TCurveLabelPlace::kRightBelow) baseline = lastPoint.y() + kNameDrop + capHeight;
  painter.setFont(titleFont_);
  painter.setPen(InkColour(look.Ink));
  painter.drawText(lastPoint.x() + kNameGap, baseline, ToQString(curve.Name));
}

}  // namespace velarion
