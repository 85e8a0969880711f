#include "chart_curves.h"

#include <double-conversion/double-conversion.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace velarion {
namespace {

constexpr double kMicrometre = 1e-6;  // metres; the loss models take lengths in metres

// Chart 1: NA2/NA1 = n/44, that is NA2 from 0.18 to 0.22 in steps of 0.005
// against NA1 = 0.22.
constexpr std::array kApertureRatios{36.0 / 44, 37.0 / 44, 38.0 / 44, 39.0 / 44, 40.0 / 44,
                                     41.0 / 44, 42.0 / 44, 43.0 / 44, 44.0 / 44};
constexpr double kSourceAperture = 0.22;

// Chart 2: d2/d1 = n/106, that is d2 from 47 to 53 µm in steps of 0.5 µm
// against d1 = 53 µm.
constexpr std::array kDiameterRatios{94.0 / 106,  95.0 / 106,  96.0 / 106,  97.0 / 106,  98.0 / 106,
                                     99.0 / 106,  100.0 / 106, 101.0 / 106, 102.0 / 106, 103.0 / 106,
                                     104.0 / 106, 105.0 / 106, 106.0 / 106};
constexpr double kSourceDiameter = 53 * kMicrometre;

// Chart 3: lateral offsets in µm.
constexpr std::array kMMOffsets{0.0,  1.0,  2.0,  3.0,  4.0,  5.0,  6.0,  7.0,  8.0,  9.0, 10.0,
                                11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0};
constexpr std::array kSMOffsets{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};

// Chart 4: tilt angles in degrees, the same for both curves.
constexpr std::array kTiltAngles{0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};

// Chart 5: gaps in µm; the single-mode curve goes one point further.
constexpr std::array kMMGaps{0.0, 2.0, 6.0, 10.0, 20.0, 30.0, 50.0, 70.0, 90.0, 100.0, 120.0, 140.0, 180.0};
constexpr std::array kSMGaps{0.0, 2.0, 6.0, 10.0, 20.0, 30.0, 50.0, 70.0, 90.0, 100.0, 120.0, 140.0, 180.0, 200.0};

// Parameters that the captions of the charts name.
constexpr double kCoreRadius = 25 * kMicrometre;
constexpr double kSpotSize = 5.25 * kMicrometre;  // LP01 spot size w0
constexpr double kWavelength = 1550e-9;
constexpr double kMediumIndex = 1;
constexpr double kMMAperture = 0.22;

// Model inputs a to d; the slot that follows the horizontal axis holds 0 here.
constexpr TChartCurve kApertureCurves[]{
    {"", dtNumericalAperture, {kSourceAperture, 0, 0, 0}, 1, kSourceAperture, kApertureRatios},
};
constexpr TChartCurve kDiameterCurves[]{
    {"", dtCoreDiameter, {kSourceDiameter, 0, 0, 0}, 1, kSourceDiameter, kDiameterRatios},
};
// The single-mode markers cover the multimode ones at 0 and 1 µm.
constexpr TChartCurve kOffsetCurves[]{
    {"MM", dtMMLateral, {0, kCoreRadius, 0, 0}, 0, kMicrometre, kMMOffsets},
    {"SM", dtSMLateral, {0, kSpotSize, 0, 0}, 0, kMicrometre, kSMOffsets},
};
// The multimode markers cover the single-mode ones at 0 to 2°, so the
// single-mode curve is drawn first.
constexpr TChartCurve kAngleCurves[]{
    {"SM", dtSMAngular, {kMediumIndex, kSpotSize, 0, kWavelength}, 2, 1, kTiltAngles},
    {"MM", dtMMAngular, {kMediumIndex, 0, kMMAperture, 0}, 1, 1, kTiltAngles},
};
// The single-mode markers cover the multimode ones where they meet.
constexpr TChartCurve kGapCurves[]{
    {"MM", dtMMGap, {0, kMMAperture, kCoreRadius, kMediumIndex}, 0, kMicrometre, kMMGaps},
    {"SM", dtSMGap, {0, kWavelength, kMediumIndex, kSpotSize}, 0, kMicrometre, kSMGaps},
};

constexpr TChartDescription kCharts[kChartCount]{
    {{0.81, 1.01, 0.02, 1.01, 2}, {0, 1.8, 0.2, 1.8, 1}, kApertureCurves},
    {{0.88, 1.01, 0.02, 1.0, 2}, {0, 1.2, 0.2, 1.2, 1}, kDiameterCurves},
    {{0, 25, 5, 25, 0}, {0, 6, 1, 6, 0}, kOffsetCurves},
    {{0, 10, 1, 10, 0}, {0, 14, 2, 14, 0}, kAngleCurves},
    {{0, 250, 50, 250, 0}, {0, 8, 1, 8, 0}, kGapCurves},
};

}  // namespace

const TChartDescription& ChartDescription(int chartIndex) {
  if (chartIndex < 0 || chartIndex >= kChartCount) throw std::out_of_range("no chart " + std::to_string(chartIndex));
  return kCharts[chartIndex];
}

std::vector<TChartPoint> ChartCurvePoints(const TChartCurve& curve, const TJointNotifications& notify) {
  std::vector<TChartPoint> points;
  points.reserve(curve.X.size());
  TModelValues inputs = curve.Inputs;
  for (const double x : curve.X) {
    inputs[curve.VaryingInput] = x * curve.InputPerUnit;
    points.push_back({x, ConnectorLoss(curve.Model, inputs, notify)});
  }
  return points;
}

std::vector<double> AxisTickValues(const TChartAxis& axis) {
  // 10^Decimals by exact products, not through the platform's pow.
  double scale = 1.0;
  for (int i = 0; i < axis.Decimals; ++i) scale *= 10.0;
  const long long count = std::llround((axis.LastTick - axis.From) / axis.Step);
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(count + 1));
  for (long long i = 0; i <= count; ++i)
    values.push_back(std::round((axis.From + static_cast<double>(i) * axis.Step) * scale) / scale);
  return values;
}

std::string TickText(double value, int decimals) {
  // What printf's "%.*f" writes in the "C" locale, but never following the
  // C library's locale, and with the same digits from every C++ library: a
  // chart is the same picture under every locale and on every platform.
  // double-conversion rounds the exact value of the double to the nearest
  // text, as printf does, but a value exactly halfway between two texts goes
  // away from zero where printf takes the even last digit. Halfway values are
  // those j / 2^(decimals + 1) with j odd; for them the neighbour of the
  // value towards zero gives the text below, which is then the even one.
  using double_conversion::DoubleToStringConverter;
  static const DoubleToStringConverter converter(DoubleToStringConverter::NO_FLAGS, "inf", "nan", 'e', 0, 0, 0, 0);
  constexpr int kLength = 1 + DoubleToStringConverter::kMaxFixedDigitsBeforePoint + 1 +
                          DoubleToStringConverter::kMaxFixedDigitsAfterPoint + 1;
  char buffer[kLength];
  // printf takes a negative precision as none given, which is 6.
  if (decimals < 0) decimals = 6;
  // Adding 0.0 turns a negative zero into "0" rather than "-0".
  value += 0.0;
  const auto fixed = [&](double v) {
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    // A value too large or too many decimals for the conversion give no text.
    if (!converter.ToFixed(v, decimals, &builder)) return std::string();
    const int length = builder.position();
    return std::string(builder.Finalize(), static_cast<std::size_t>(length));
  };
  std::string text = fixed(value);
  if (std::isfinite(value) && !text.empty()) {
    const double scaled = std::ldexp(value, decimals + 1);
    const bool halfway = std::isfinite(scaled) && std::trunc(scaled) == scaled && std::fmod(scaled, 2.0) != 0.0;
    if (halfway && (text.back() - '0') % 2 != 0) text = fixed(std::nextafter(value, 0.0));
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  for (char& c : text)
    if (c == '.') c = ',';
  if (text == "-0") text = "0";
  return text;
}

}  // namespace velarion
