#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "joint_loss.h"

namespace velarion {

// The five loss charts of the tab "Graf" as data: the scales and the curves
// with the loss model and parameters that every point is computed from.
// Where each element sits on the picture, and how it looks, is the
// painter's (ui/ChartLayout); nothing here knows about pixels.

inline constexpr int kChartCount = 5;

struct TChartAxis {
  double From = 0, To = 0;  // the values at the two ends of the plot area's side
  double Step = 0;          // a tick and a number every Step, from From ...
  double LastTick = 0;      // ... up to and including LastTick
  int Decimals = 0;         // the most decimals a tick number needs
};

struct TChartCurve {
  std::string_view Name;  // "MM", "SM", or empty for the only curve of a chart
  TDeviationType Model = dtNumericalAperture;
  TModelValues Inputs{};      // the model's inputs a to d; the varying one is set per point
  int VaryingInput = 0;       // which of a to d follows the horizontal axis
  double InputPerUnit = 1;    // that input = x * InputPerUnit (x in the axis' own unit)
  std::span<const double> X;  // the sample positions, in the horizontal axis' unit
};

struct TChartDescription {
  TChartAxis Horizontal, Vertical;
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
std::vector<TChartPoint> ChartCurvePoints(const TChartCurve& curve, const TJointNotifications& notify = {});

// The values that carry a tick (and on the vertical axis a grid line):
// From, From + Step, ... up to LastTick, each rounded to the axis' decimals.
std::vector<double> AxisTickValues(const TChartAxis& axis);

// A tick number as the charts write it: a decimal comma and no trailing
// zeros, so 0.9 is "0,9" and 1.0 is "1".
std::string TickText(double value, int decimals);

}  // namespace velarion
