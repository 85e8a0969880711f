// The calculation core against the standard library on the same inputs:
// ParseNumber against std::from_chars, FormatNumber against
// snprintf("%.15g"), JointLoss for each loss model with the texts the
// joint panel starts with, and the steps of a joint's click and of a
// route-total click. scripts/bench.sh turns the pairs into ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "joint_loss.h"
#include "number_text.h"
#include "route_clicks.h"

namespace {

using namespace velarion;

// The best of the repetitions, beside the median: on a shared machine the
// fastest run is the one least disturbed by other work.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Typical texts typed into the window, with a decimal comma.
constexpr std::array<std::string_view, 5> kTypedTexts = {"0,01", "25E-6", "1550E-9", "-0,5", "  12345,678  "};

// The same texts with a full stop, and without the blanks, which
// std::from_chars does not skip (the trimming is timed with it).
std::string WithFullStop(std::string_view text) {
  std::string copy(text);
  for (char& c : copy)
    if (c == ',') c = '.';
  return copy;
}

void BM_ParseNumber(benchmark::State& state) {
  const std::string_view text = kTypedTexts[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(ParseNumber(text, ','));
  }
  state.SetLabel(std::string(text));
}
BENCHMARK(BM_ParseNumber)->DenseRange(0, kTypedTexts.size() - 1)->ComputeStatistics("min", Fastest);

void BM_FromChars(benchmark::State& state) {
  const std::string text = WithFullStop(kTypedTexts[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    std::string_view view(text);
    const std::size_t first = view.find_first_not_of(' ');
    view = view.substr(first, view.find_last_not_of(' ') - first + 1);
    double value = 0;
    std::from_chars(view.data(), view.data() + view.size(), value);
    benchmark::DoNotOptimize(value);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_FromChars)->DenseRange(0, kTypedTexts.size() - 1)->ComputeStatistics("min", Fastest);

// Sets of values to show: results the program typically shows, random bit
// patterns (every exponent), and random values of everyday magnitude.
std::vector<double> ValueSet(std::int64_t which) {
  if (which == 0) {
    return {0.01,
            0.1,
            0.55,
            0.66,
            1.93820026016113,
            20,
            -1.743003514378,
            4.34294481903252,
            0.136975834890152,
            491.74422370262,
            2935.83069766598,
            1.80147262751637,
            8.20523938806919,
            3.01029995663981,
            0.4,
            1.04356023330143};
  }
  std::mt19937_64 random(0xca1c + static_cast<std::uint64_t>(which));
  std::vector<double> values;
  while (values.size() < 1024) {
    double value = 0;
    if (which == 1) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      std::uniform_real_distribution<double> exponent(-6, 6);
      value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    }
    values.push_back(value);
  }
  return values;
}
const char* const kValueSetNames[] = {"typical results", "random bits", "random 1E-6..1E6"};

void BM_FormatNumber(benchmark::State& state) {
  const std::vector<double> values = ValueSet(state.range(0));
  for (auto _ : state) {
    for (double value : values) benchmark::DoNotOptimize(FormatNumber(value, ','));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
  state.SetLabel(kValueSetNames[state.range(0)]);
}
BENCHMARK(BM_FormatNumber)->DenseRange(0, 2)->ComputeStatistics("min", Fastest);

// The standard's general format with 15 digits, into a string as FormatNumber gives.
void BM_Snprintf(benchmark::State& state) {
  const std::vector<double> values = ValueSet(state.range(0));
  for (auto _ : state) {
    for (double value : values) {
      char buffer[32];
      const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
      benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(length)));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
  state.SetLabel(kValueSetNames[state.range(0)]);
}
BENCHMARK(BM_Snprintf)->DenseRange(0, 2)->ComputeStatistics("min", Fastest);

// The texts the joint panel puts into the edits of each model.
const TJointInputs kPanelDefaults[kDeviationTypeCount] = {
    {"0,22", "0,18", "", ""},         {"53E-6", "47E-6", "", ""},       {"0", "25E-6", "", ""},
    {"1", "0", "0,22", ""},           {"0", "0,22", "25E-6", "1"},      {"0", "5,25E-6", "", ""},
    {"1", "5,25E-6", "0", "1550E-9"}, {"0", "1550E-9", "1", "5,25E-6"},
};
const char* const kModelNames[kDeviationTypeCount] = {"dtNumericalAperture", "dtCoreDiameter", "dtMMLateral",
                                                      "dtMMAngular",         "dtMMGap",        "dtSMLateral",
                                                      "dtSMAngular",         "dtSMGap"};

void BM_JointLoss(benchmark::State& state) {
  const int model = static_cast<int>(state.range(0));
  const TJointInputs& inputs = kPanelDefaults[model];
  const TJointNotifications notify;
  for (auto _ : state) benchmark::DoNotOptimize(JointLoss(jtConnector, model, inputs, ',', notify));
  state.SetLabel(kModelNames[model]);
}
BENCHMARK(BM_JointLoss)->DenseRange(0, kDeviationTypeCount - 1)->ComputeStatistics("min", Fastest);

// A joint's button: the loss and its caption, as steps for the window.
void BM_JointClick(benchmark::State& state) {
  const TJointChoice joint{jtConnector, dtSMAngular, kPanelDefaults[dtSMAngular]};
  for (auto _ : state) benchmark::DoNotOptimize(JointClick(1, joint, ','));
  state.SetLabel("dtSMAngular");
}
BENCHMARK(BM_JointClick)->ComputeStatistics("min", Fastest);

// The route total with five connectors and four fibre sections: the
// heaviest click of the window.
void BM_RouteTotalClick(benchmark::State& state) {
  std::array<TJointChoice, kJointCount> joints;
  for (int n = 0; n < kJointCount; ++n) {
    const int model = (n * 3) % kDeviationTypeCount;
    joints[static_cast<std::size_t>(n)] = {jtConnector, model, kPanelDefaults[model]};
  }
  const TFibreTexts fibres = {"800", "0,5", "600", "0,25", "1200", "0,4", "350", "0,35"};
  for (auto _ : state) benchmark::DoNotOptimize(RouteTotalClick(joints, fibres, ','));
  state.SetLabel("five connectors");
}
BENCHMARK(BM_RouteTotalClick)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
