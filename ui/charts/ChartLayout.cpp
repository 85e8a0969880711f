#include "ChartLayout.h"

#include <stdexcept>
#include <string>

namespace velarion {
namespace {

constexpr TTitlePiece kApertureRatioTitle[]{{"NA"}, {"2", true}, {" / NA"}, {"1", true}, {" [-]"}};
constexpr TTitlePiece kApertureLossTitle[]{{"a"}, {"NA", true}, {" [dB]"}};
constexpr TTitlePiece kDiameterRatioTitle[]{{"d"}, {"2", true}, {" / d"}, {"1", true}, {" [µm]"}};
constexpr TTitlePiece kDiameterLossTitle[]{{"a"}, {"jádra", true}, {" [dB]"}};
constexpr TTitlePiece kOffsetTitle[]{{"x [µm]"}};
constexpr TTitlePiece kOffsetLossTitle[]{{"a"}, {"RAD", true}, {"[dB]"}};
constexpr TTitlePiece kAngleTitle[]{{"Θ [°]"}};
constexpr TTitlePiece kAngleLossTitle[]{{"a"}, {"úhl", true}, {"[dB]"}};
constexpr TTitlePiece kGapTitle[]{{"z [µm]"}};
constexpr TTitlePiece kGapLossTitle[]{{"a"}, {"axial", true}, {" [dB]"}};

// The single-mode curve in magenta, the multimode one (or a chart's only
// curve) in dark blue; in the order in which the charts draw their curves.
constexpr TCurveLook kOnlyCurve[]{{TCurveInk::kDarkBlue, TCurveLabelPlace::kNone}};
constexpr TCurveLook kOffsetLooks[]{{TCurveInk::kDarkBlue, TCurveLabelPlace::kRightAbove},
                                    {TCurveInk::kMagenta, TCurveLabelPlace::kRight}};
constexpr TCurveLook kAngleLooks[]{{TCurveInk::kMagenta, TCurveLabelPlace::kRightAbove},
                                   {TCurveInk::kDarkBlue, TCurveLabelPlace::kRightAbove}};
constexpr TCurveLook kGapLooks[]{{TCurveInk::kDarkBlue, TCurveLabelPlace::kRightAbove},
                                 {TCurveInk::kMagenta, TCurveLabelPlace::kRightBelow}};

// The arrows sit alike on every chart: the vertical one at column 33 ending
// 8 pixels above the plot area (never above row 74), the horizontal one
// ending 3 pixels right of the axis, as low as the numbers and the title
// under it allow within row 430.
constexpr TChartLayout kLayouts[kChartCount]{
    {{82, 90, 668, 335}, kApertureRatioTitle, kApertureLossTitle, {33, 143, 82}, {379, 610, 671}, kOnlyCurve},
    {{88, 100, 665, 340}, kDiameterRatioTitle, kDiameterLossTitle, {33, 153, 92}, {384, 607, 668}, kOnlyCurve},
    {{67, 82, 674, 381}, kOffsetTitle, kOffsetLossTitle, {33, 135, 74}, {401, 616, 677}, kOffsetLooks},
    {{67, 82, 679, 364}, kAngleTitle, kAngleLossTitle, {33, 135, 74}, {392, 621, 682}, kAngleLooks},
    {{68, 80, 674, 370}, kGapTitle, kGapLossTitle, {33, 135, 74}, {396, 616, 677}, kGapLooks},
};

}  // namespace

const TChartLayout& ChartLayout(int chartIndex) {
  if (chartIndex < 0 || chartIndex >= kChartCount) throw std::out_of_range("no chart " + std::to_string(chartIndex));
  return kLayouts[chartIndex];
}

}  // namespace velarion
