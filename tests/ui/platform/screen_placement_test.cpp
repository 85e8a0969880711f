// Where a window goes on its screen's free area: the designed place kept
// where the whole frame fits, otherwise shrunk and moved in; a box centred
// with its frame, title bar included; the free area cut to whole device
// pixels at a fractional scale.

#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>
#include <cmath>
#include <ostream>

#include "ScreenPlacement.h"

namespace velarion {
namespace {

// The frame of a window manager with a title bar and a grip at the bottom.
constexpr QMargins kTitledFrame(1, 20, 1, 5);
constexpr QPoint kDesignedPosition(101, 29);
constexpr QSize kDesignedClient(1123, 672);

struct FitCase {
  const char* Name;
  QRect Area;
  QMargins Frame;
  QPoint FramePosition;
  QSize ClientSize;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.Name; }

class FitIntoAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitIntoAreaTest, KeepsTheDesignWhereItFitsAndMovesTheLeastOtherwise) {
  const FitCase& c = GetParam();
  const TWindowPlace place = FitIntoArea(c.Area, kDesignedPosition, kDesignedClient, c.Frame);
  EXPECT_EQ(place.FramePosition, c.FramePosition);
  EXPECT_EQ(place.ClientSize, c.ClientSize);
  EXPECT_TRUE(c.Area.contains(QRect(place.FramePosition, place.ClientSize.grownBy(c.Frame))));
}

const FitCase kFitCases[] = {
    {"LargeScreen", {0, 0, 1920, 1200}, kTitledFrame, {101, 29}, kDesignedClient},
    {"LargeScreenWithoutFrame", {0, 0, 1920, 1200}, {}, {101, 29}, kDesignedClient},
    // 1366 x 768 holds the design with its frame: nothing changes.
    {"Laptop", {0, 0, 1366, 768}, kTitledFrame, {101, 29}, kDesignedClient},
    // A panel at the top: the window moves down below it, at its size.
    {"PanelAtTheTop", {0, 40, 1920, 1160}, kTitledFrame, {101, 40}, kDesignedClient},
    // Only a few pixels too short: moved up, not shrunk.
    {"JustTallEnough", {0, 0, 1366, 700}, kTitledFrame, {101, 3}, kDesignedClient},
    // Too narrow: as wide as the area beside the frame, at its left edge.
    {"Narrow", {0, 0, 1024, 768}, kTitledFrame, {0, 29}, {1022, 672}},
    // 1366 x 768 at a scale of 1.25: too small both ways.
    {"LaptopScaled", {0, 0, 1093, 614}, kTitledFrame, {0, 0}, {1091, 589}},
    // A second monitor right of the first, with a panel at its bottom.
    {"SecondMonitor", {1920, 0, 1024, 728}, kTitledFrame, {1920, 29}, {1022, 672}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FitIntoAreaTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct CentreCase {
  const char* Name;
  QRect Area;
  QSize Client;
  QMargins Frame;
  QRect Placed;
};

void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.Name; }

class CentredClientRectTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentredClientRectTest, PutsTheFramesCentreOnTheAreasCentre) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(CentredClientRect(c.Area, c.Client, c.Frame), c.Placed);
}

const CentreCase kCentreCases[] = {
    {"NoFrame", {0, 0, 1920, 1200}, {410, 85}, {}, {755, 557, 410, 85}},
    {"EvenFrame", {0, 0, 1920, 1200}, {410, 85}, {2, 2, 2, 2}, {755, 557, 410, 85}},
    // The title bar pushes the client area down by half its height.
    {"TitleBar", {0, 0, 1920, 1200}, {410, 85}, {1, 20, 1, 1}, {755, 567, 410, 85}},
    {"AreaBelowAPanel", {0, 30, 1366, 738}, {410, 85}, {1, 20, 1, 1}, {478, 366, 410, 85}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, CentredClientRectTest, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A screen `devicePixels` wide in one direction, at `ratio` device pixels a
// logical one, as the platform gives it: its logical size rounded, and a
// logical extent mapped back rounded too.
int LogicalSize(int devicePixels, double ratio) { return static_cast<int>(std::lround(devicePixels / ratio)); }
int DeviceExtent(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// For every scale a desktop offers and every screen size from 600 to 2600
// device pixels: the cut area never reaches past the screen, and it gives
// up at most the one logical pixel that the rounding leaves in doubt (none
// at scale 1; at 2, an odd screen's last half pixel is rounded either way).
TEST(WholeDevicePixelsTest, NeverReachesPastTheScreenAndGivesUpAtMostOnePixel) {
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
    const int doubt = ratio == 1.0 ? 0 : 1;
    for (int device = 600; device <= 2600; ++device) {
      const int logical = LogicalSize(device, ratio);
      const QRect cut = WholeDevicePixels(QRect(0, 0, logical, logical), QPoint(0, 0), ratio);
      int largest = logical;
      while (DeviceExtent(largest, ratio) > device) --largest;
      ASSERT_LE(DeviceExtent(cut.width(), ratio), device) << device << " device pixels at " << ratio;
      ASSERT_LE(DeviceExtent(cut.height(), ratio), device) << device << " device pixels at " << ratio;
      ASSERT_GE(cut.width(), largest - doubt) << device << " device pixels at " << ratio;
      ASSERT_EQ(cut.height(), cut.width());
    }
  }
}

// The laptop screen of 1366 x 768 at 150 %: Qt makes it 911 x 512 logical
// pixels, and 911 of them come to 1366.5 device pixels. An area below a
// panel keeps its top; a second screen to the right is cut at its own edge.
TEST(WholeDevicePixelsTest, CutsTheLaptopScreenAt150PercentToWholePixels) {
  EXPECT_EQ(WholeDevicePixels(QRect(0, 0, 911, 512), QPoint(0, 0), 1.5), QRect(0, 0, 910, 512));
  EXPECT_EQ(WholeDevicePixels(QRect(0, 20, 911, 492), QPoint(0, 0), 1.5), QRect(0, 20, 910, 492));
  EXPECT_EQ(WholeDevicePixels(QRect(1280, 0, 911, 512), QPoint(1280, 0), 1.5), QRect(1280, 0, 910, 512));
  EXPECT_EQ(WholeDevicePixels(QRect(0, 0, 1366, 768), QPoint(0, 0), 1.0), QRect(0, 0, 1366, 768));
}

}  // namespace
}  // namespace velarion
