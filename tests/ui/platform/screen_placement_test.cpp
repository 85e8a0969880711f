// Where a window goes on its screen's free area: the designed place kept
// where the whole frame fits, otherwise shrunk and moved in; a box centred
// with its frame, title bar included.

#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>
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

}  // namespace
}  // namespace velarion
