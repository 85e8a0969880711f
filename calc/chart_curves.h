#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/joint_loss.h"

namespace velarion {

// The five loss charts of the tab "Graf" as data: where each element sits on
// the 705 x 489 picture, the scales, the axis titles and the curves with the
// loss model and parameters that every point is computed from. One painter
// draws any of them; nothing here knows how to draw.

inline constexpr int kChartCount = 5;
inline constexpr int kChartWidth = 705;
inline constexpr int kChartHeight = 489;

// A run of an axis title: text on the line, or a subscript set smaller and lower.
struct TTitlePiece {
  std::string_view Text;
  bool Subscript = false;
};

struct TChartAxis {
  double From = 0, To = 0;  // the values at the two ends of the plot area's side
  double Step = 0;          // a tick and a number every Step, from From ...
  double LastTick = 0;      // ... up to and including LastTick
  int Decimals = 0;         // the most decimals a tick number needs
  std::span<const TTitlePiece> Title;
};

// Pixel columns and rows of the picture, all inclusive: the left axis is the
// column Left, the bottom axis the row Bottom.
struct TPixelRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

enum TCurveInk : int { ciDarkBlue, ciMagenta };

// Where a curve's name stands beside its last point.
enum TCurveLabelPlace : int { lpNone, lpRightAbove, lpRight, lpRightBelow };

struct TChartCurve {
  std::string_view Name;  // "MM", "SM", or empty for the only curve of a chart
  TCurveInk Ink = ciDarkBlue;
  TCurveLabelPlace LabelPlace = lpNone;
  TDeviationType Model = dtNumericalAperture;
  TModelValues Inputs{};     // the model's inputs a to d; the varying one is set per point
  int VaryingInput = 0;      // which of a to d follows the horizontal axis
  double InputPerUnit = 1;   // that input = x * InputPerUnit (x in the axis' own unit)
  std::span<const double> X;  // the sample positions, in the horizontal axis' unit
};

// A thin arrow beside an axis title, drawn from its tail to its tip.
struct TAxisArrow {
  int Across = 0;  // the column of the vertical arrow, the row of the horizontal one
  int Tail = 0, Tip = 0;
};

struct TChartDescription {
  TPixelRect PlotArea;
  TChartAxis Horizontal, Vertical;
  TAxisArrow VerticalArrow, HorizontalArrow;
  // In drawing order: the markers of a later curve cover those of an earlier one.
  std::span<const TChartCurve> Curves;
};

// chartIndex 0 to 4 (the item of the chart list); throws std::out_of_range otherwise.
const TChartDescription& ChartDescription(int chartIndex);

struct TChartPoint {
  double X = 0;     // in the horizontal axis' unit
  double Loss = 0;  // dB
};

// Evaluates the curve's loss model at each sample position through
// ConnectorLoss, the same function that a joint's connector uses.
std::vector<TChartPoint> ChartCurvePoints(const TChartCurve& curve,
                                          const TJointNotifications& notify = {});

// The values that carry a tick (and on the vertical axis a grid line):
// From, From + Step, ... up to LastTick, each rounded to the axis' decimals.
std::vector<double> AxisTickValues(const TChartAxis& axis);

// A tick number as the charts write it: a decimal comma and no trailing
// zeros, so 0.9 is "0,9" and 1.0 is "1".
std::string TickText(double value, int decimals);

}  // namespace velarion
