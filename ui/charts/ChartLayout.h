#pragma once

#include <span>
#include <string_view>

#include "chart_curves.h"

namespace velarion {

// Where each element of the five loss charts sits on the picture and how
// it looks: the plot area, the axis titles with their arrows, and each
// curve's colour and the place of its name. The scales and the curves
// themselves are the calculation's (calc/chart_curves.h).

inline constexpr int kChartWidth = 705;
inline constexpr int kChartHeight = 489;

// A run of an axis title: text on the line, or a subscript set smaller and lower.
struct TTitlePiece {
  std::string_view Text;
  bool Subscript = false;
};

// Pixel columns and rows of the picture, all inclusive: the left axis is the
// column Left, the bottom axis the row Bottom.
struct TPixelRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A thin arrow beside an axis title, drawn from its tail to its tip.
struct TAxisArrow {
  int Across = 0;  // the column of the vertical arrow, the row of the horizontal one
  int Tail = 0, Tip = 0;
};

enum class TCurveInk { kDarkBlue, kMagenta };

// Where a curve's name stands beside its last point.
enum class TCurveLabelPlace { kNone, kRightAbove, kRight, kRightBelow };

struct TCurveLook {
  TCurveInk Ink = TCurveInk::kDarkBlue;
  TCurveLabelPlace LabelPlace = TCurveLabelPlace::kNone;
};

struct TChartLayout {
  TPixelRect PlotArea;
  std::span<const TTitlePiece> HorizontalTitle, VerticalTitle;
  TAxisArrow VerticalArrow, HorizontalArrow;
  // One per curve of the chart's description, in the same (drawing) order.
  std::span<const TCurveLook> Curves;
};

// chartIndex 0 to 4 (the item of the chart list); throws std::out_of_range otherwise.
const TChartLayout& ChartLayout(int chartIndex);

}  // namespace velarion
