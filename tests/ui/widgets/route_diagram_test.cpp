// The route diagram is checked pixel by pixel against its designed geometry:
// a 866 x 200 white picture centred in the 873 x 209 box, black line work on
// exact pixels, and the five joint names centred under their joints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

#include "RouteDiagram.h"

namespace {

constexpr int kBoxWidth = 873;
constexpr int kBoxHeight = 209;
constexpr int kPictureLeft = 3;  // the picture's top left corner within the box
constexpr int kPictureTop = 4;
constexpr int kPictureWidth = 866;
constexpr int kPictureHeight = 200;
const QColor kWindowColour(0x3a, 0x6e, 0x9c);  // something no diagram pixel is

// A pixel rectangle of the drawing with inclusive edges, as the layout gives them.
struct PixelBox {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Every black pixel of the line work, written out from the layout.
std::vector<PixelBox> LineWork() {
  std::vector<PixelBox> lines = {
      {47, 115, 819, 116},  // fibre
      {30, 79, 30, 152},    // end face of joint 1
      {836, 79, 836, 152},  // end face of joint 5
  };
  auto frame = [&lines](int left, int right) {
    lines.push_back({left, 92, right, 92});
    lines.push_back({left, 139, right, 139});
    lines.push_back({left, 92, left, 139});
    lines.push_back({right, 92, right, 139});
  };
  frame(30, 47);    // joint 1
  frame(819, 836);  // joint 5
  for (int middle : {231, 433, 635}) {
    frame(middle - 8, middle);  // two 9-px halves sharing the middle edge
    frame(middle, middle + 8);
  }
  return lines;
}

bool IsLineWork(const std::vector<PixelBox>& lines, int x, int y) {
  for (const PixelBox& box : lines)
    if (box.Contains(x, y)) return true;
  return false;
}

// The diagram on a parent with a telling background, as it stands in the window.
class RouteDiagramTest : public ::testing::Test {
 protected:
  RouteDiagramTest() : diagram_(new velarion::TRouteDiagram(&window_)) {
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, kWindowColour);
    window_.setPalette(palette);
    window_.setAutoFillBackground(true);
    window_.resize(kBoxWidth, kBoxHeight);
    diagram_->setGeometry(0, 0, kBoxWidth, kBoxHeight);
  }

  // The box as painted on a device of the given pixel density.
  QImage Render(double scale) {
    QImage image((QSizeF(kBoxWidth, kBoxHeight) * scale).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    window_.render(&image);
    return image;
  }

  // A pixel of the 866 x 200 picture, in the picture's own coordinates.
  static QColor PicturePixel(const QImage& image, int x, int y) {
    return image.pixelColor(kPictureLeft + x, kPictureTop + y);
  }

  QWidget window_;
  velarion::TRouteDiagram* diagram_;
};

TEST_F(RouteDiagramTest, OutsideThePictureTheWindowBackgroundShows) {
  const QImage image = Render(1);
  for (int y = 0; y < kBoxHeight; ++y) {
    for (int x = 0; x < kBoxWidth; ++x) {
      const bool inPicture =
          x >= kPictureLeft && x < kPictureLeft + kPictureWidth && y >= kPictureTop && y < kPictureTop + kPictureHeight;
      if (inPicture) continue;
      ASSERT_EQ(image.pixelColor(x, y), kWindowColour) << "at " << x << "," << y;
    }
  }
  EXPECT_EQ(PicturePixel(image, 0, 0), QColor(Qt::white));
  EXPECT_EQ(PicturePixel(image, kPictureWidth - 1, kPictureHeight - 1), QColor(Qt::white));
}

// Above the names every pixel is pure black where the layout puts a line and
// pure white elsewhere, at the ordinary density and on a doubled one, where
// each logical pixel must come out as a sharp 2 x 2 block, never a grey edge.
TEST_F(RouteDiagramTest, LineWorkLiesOnExactlyTheDesignedPixels) {
  const std::vector<PixelBox> lines = LineWork();
  constexpr int kAboveNames = 160;
  for (int scale : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "device pixel ratio " << scale);
    const QImage image = Render(scale);
    int mismatches = 0;
    for (int dy = 0; dy < kAboveNames * scale; ++dy) {
      for (int dx = 0; dx < kPictureWidth * scale; ++dx) {
        const int x = dx / scale, y = dy / scale;
        const QColor expected = IsLineWork(lines, x, y) ? QColor(Qt::black) : QColor(Qt::white);
        const QColor actual = image.pixelColor(kPictureLeft * scale + dx, kPictureTop * scale + dy);
        if (actual != expected && ++mismatches <= 5)
          ADD_FAILURE() << "picture pixel " << x << "," << y << " (device " << dx << "," << dy << ") is "
                        << actual.name().toStdString() << ", expected " << expected.name().toStdString();
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

// At 1.25 and 1.5 device pixels to the logical pixel, where a logical pixel
// covers one or two device pixels by turns, every one-pixel line of the
// drawing is equally thick, and so is every part of the two-pixel fibre.
// Measured across each line at every logical pixel along it where no other
// line meets it.
TEST_F(RouteDiagramTest, LinesOfOneWeightAreEquallyThickAtFractionalScales) {
  const std::vector<PixelBox> lines = LineWork();
  for (const double scale : {1.25, 1.5}) {
    SCOPED_TRACE(testing::Message() << "device pixel ratio " << scale);
    const QImage image = Render(scale);
    const auto black = [&](int dx, int dy) {
      return image.rect().contains(dx, dy) && image.pixelColor(dx, dy) == QColor(Qt::black);
    };
    std::map<int, std::set<int>> thicknessByWeight;
    for (const PixelBox& line : lines) {
      const bool horizontal = line.right - line.left > line.bottom - line.top;
      const int weight = horizontal ? line.bottom - line.top + 1 : line.right - line.left + 1;
      const int from = horizontal ? line.left : line.top, to = horizontal ? line.right : line.bottom;
      for (int along = from + 1; along < to; ++along) {
        const int x = horizontal ? along : line.left, y = horizontal ? line.top : along;
        // Skip where another line meets or runs beside this one.
        bool crossed = false;
        for (const PixelBox& other : lines)
          if (&other != &line &&
              (horizontal ? other.left <= x + 1 && other.right >= x - 1 && other.top <= y + 1 && other.bottom >= y - 1
                          : other.top <= y + 1 && other.bottom >= y - 1 && other.left <= x + 1 && other.right >= x - 1))
            crossed = true;
        if (crossed) continue;
        int dx = static_cast<int>((kPictureLeft + x + 0.5) * scale);
        int dy = static_cast<int>((kPictureTop + y + 0.5) * scale);
        const int stepX = horizontal ? 0 : 1, stepY = horizontal ? 1 : 0;
        while (black(dx - stepX, dy - stepY)) dx -= stepX, dy -= stepY;
        int thickness = 0;
        while (black(dx + stepX * thickness, dy + stepY * thickness)) ++thickness;
        thicknessByWeight[weight].insert(thickness);
      }
    }
    ASSERT_EQ(thicknessByWeight.size(), 2u);
    for (const auto& [weight, thicknesses] : thicknessByWeight)
      EXPECT_EQ(thicknesses.size(), 1u) << weight << "-pixel lines come out " << thicknesses.size() << " ways thick, "
                                        << *thicknesses.begin() << " to " << *thicknesses.rbegin() << " device pixels";
    EXPECT_GT(*thicknessByWeight[2].begin(), *thicknessByWeight[1].rbegin()) << "the fibre is heavier";
  }
}

// The inked extent of one joint name in the picture.
struct Ink {
  int left = kPictureWidth, right = -1, top = kPictureHeight, bottom = -1;
  bool Found() const { return right >= 0; }
};

TEST_F(RouteDiagramTest, EachJointNameStandsCentredUnderItsJoint) {
  const QImage image = Render(1);
  const int centres[] = {41, 231, 432, 634, 823};  // designed centre of each name
  constexpr int kHalfSlot = 60;                    // names are about 45 px wide and 200 px apart
  constexpr int kBandTop = 153, kBandBottom = kPictureHeight - 1;

  std::vector<Ink> inks(std::size(centres));
  for (int y = kBandTop; y <= kBandBottom; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      if (qGray(PicturePixel(image, x, y).rgb()) >= 128) continue;
      bool claimed = false;
      for (size_t i = 0; i < std::size(centres); ++i) {
        if (std::abs(x - centres[i]) > kHalfSlot) continue;
        Ink& ink = inks[i];
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        claimed = true;
      }
      ASSERT_TRUE(claimed) << "stray ink at " << x << "," << y;
    }
  }
  for (size_t i = 0; i < std::size(centres); ++i) {
    SCOPED_TRACE(testing::Message() << "Spoj č. " << i + 1);
    const Ink& ink = inks[i];
    ASSERT_TRUE(ink.Found());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, centres[i], 3.0);
    EXPECT_GE(ink.right - ink.left, 30) << "an 11-px name is some 45 px wide";
    EXPECT_LE(ink.right - ink.left, 60);
    EXPECT_GE(ink.top, 167) << "names stand on one line at y 170 to 180";
    EXPECT_LE(ink.bottom, 183);
    EXPECT_GE(ink.bottom - ink.top, 7) << "about 11 px high with accents and descenders";
    EXPECT_EQ(ink.bottom, inks[0].bottom) << "all names share one baseline";
  }
}

}  // namespace
