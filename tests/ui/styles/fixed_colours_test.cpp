// Under a dark desktop palette (light text on dark grounds) every control
// that keeps a fixed background colour of its own must keep text that can
// be read on it: its palette pairs the two, and its painted text stands out.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

// A dark palette as desktops set it: dark grounds, light text.
QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35));  // button and window grounds
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
  return dark;
}

double Luminance(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The usual contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

// The controls of the main window that paint a background colour of their own.
QList<QWidget*> FixedBackgrounds() {
  QList<QWidget*> fixed;
  for (QWidget* widget : Form1->findChildren<QWidget*>())
    if (widget->autoFillBackground() && widget->palette().isBrushSet(QPalette::Active, widget->backgroundRole()))
      fixed << widget;
  return fixed;
}

// Whether the dark palette is in force before the window is built (a dark
// desktop at start-up) or comes while it is open (the user switches theme).
class DarkPaletteTest : public WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    light_ = QApplication::palette();
    if (GetParam()) QApplication::setPalette(DarkPalette());
    WindowTest::SetUp();
    if (!GetParam()) {
      QApplication::setPalette(DarkPalette());
      QCoreApplication::sendPostedEvents();
    }
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setPalette(light_);
  }

  QPalette light_;
};

TEST_P(DarkPaletteTest, EveryFixedBackgroundHasATextColourThatContrastsWithIt) {
  ASSERT_LT(Form1->palette().color(QPalette::Window).lightnessF(), 0.5) << "the window has gone dark";
  ASSERT_GT(Find<QLabel>("lblNadpis6")->palette().color(QPalette::WindowText).lightnessF(), 0.5)
      << "and its other labels have light text";
  const QList<QWidget*> fixed = FixedBackgrounds();
  QStringList names;
  for (const QWidget* widget : fixed) names << widget->objectName();
  for (const char* section : {"1", "2", "3", "4"}) {
    EXPECT_TRUE(names.contains(QString("lblVlakno%1a").arg(section))) << section;
    EXPECT_TRUE(names.contains(QString("lblVlakno%1b").arg(section))) << section;
  }
  for (QWidget* widget : fixed) {
    SCOPED_TRACE(widget->objectName().toStdString());
    const QPalette& palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      EXPECT_GE(
          Contrast(palette.color(group, widget->foregroundRole()), palette.color(group, widget->backgroundRole())),
          kReadable)
          << "colour group " << group;
    }
  }
}

// What the user sees: the label's darkest and lightest pixels, that is its
// text against its ground, are far enough apart.
TEST_P(DarkPaletteTest, EveryFixedBackgroundLabelIsPaintedReadably) {
  int labels = 0;
  for (QWidget* widget : FixedBackgrounds()) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr || label->text().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString());
    ++labels;
    const QImage image = label->grab().toImage();
    const QColor ground = label->palette().color(label->backgroundRole());
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) strongest = std::max(strongest, Contrast(image.pixelColor(x, y), ground));
    EXPECT_EQ(image.pixelColor(0, 0), ground) << "the fixed ground is painted";
    EXPECT_GE(strongest, kReadable) << "the text against its ground";
  }
  EXPECT_EQ(labels, 8) << "the eight fibre labels over the diagram";
}

INSTANTIATE_TEST_SUITE_P(Desktop, DarkPaletteTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DarkAtStartUp" : "SwitchedToDarkWhileOpen"; });

}  // namespace
}  // namespace velarion::testing
