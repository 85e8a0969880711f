#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <span>
#include <vector>

#include "ChartLayout.h"
#include "chart_curves.h"

class QPainter;

namespace velarion {

class TPixelGrid;

// Draws any of the five loss charts from its description and its layout: frame, axes, grid,
// ticks and numbers, the two titles with their arrows, then the curves in the
// description's order so that later markers cover earlier ones. Places are
// logical pixels; the lines and markers land on whole device pixels
// (TPixelGrid), so the picture stays crisp at any device pixel ratio.
// The curve points are computed once, when the painter is made; painting
// only reads them.
class TChartPainter {
 public:
  explicit TChartPainter(int chartIndex);

  void Paint(QPainter& painter) const;

 private:
  static QColor InkColour(TCurveInk ink);
  QPoint PixelOf(double x, double loss) const;
  int ColumnOf(double x) const;
  int RowOf(double loss) const;

  void PaintFrameAndGrid(const TPixelGrid& grid) const;
  void PaintHorizontalScale(QPainter& painter, const TPixelGrid& grid) const;
  void PaintVerticalScale(QPainter& painter, const TPixelGrid& grid) const;
  void PaintArrows(const TPixelGrid& grid) const;
  void PaintTitles(QPainter& painter) const;
  void PaintCurve(QPainter& painter, const TPixelGrid& grid, const TChartCurve& curve, const TCurveLook& look,
                  const std::vector<TChartPoint>& points) const;
  void PaintCurveName(QPainter& painter, const TChartCurve& curve, const TCurveLook& look, QPoint lastPoint) const;

  // Draws a title's pieces along the x axis from the origin, which lies on
  // the baseline; TitleWidth gives their length for placing them.
  void PaintTitlePieces(QPainter& painter, std::span<const TTitlePiece> title) const;
  int TitleWidth(std::span<const TTitlePiece> title) const;

  const TChartDescription& chart_;
  const TChartLayout& layout_;
  std::vector<std::vector<TChartPoint>> curvePoints_;  // one list per curve, in drawing order
  QFont numberFont_, titleFont_, subscriptFont_;
};

}  // namespace velarion
