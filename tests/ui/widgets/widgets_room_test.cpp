// The widgets room on its own: a plain label made a result label, driven
// directly, and the route diagram on a plain parent.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ResultLabel.h"
#include "RouteDiagram.h"
#include "room_test_support.h"

namespace velarion::testing {
namespace {

// A result label as the window lays one out: 209 x 16, right-aligned.
class ResultLabelRoomTest : public ::testing::Test {
 protected:
  ResultLabelRoomTest() {
    label_.resize(209, 16);
    label_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TResultLabel::Install(&label_);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  }

  // Where a character of the label's text starts, in label coordinates.
  QPoint TextPosition(int index) const {
    const QFontMetricsF metrics(label_.font());
    const QString text = label_.text();
    const double left = label_.contentsRect().right() + 1 - metrics.horizontalAdvance(text);
    return {static_cast<int>(left + metrics.horizontalAdvance(text.left(index))), label_.height() / 2};
  }

  // Opens the context menu as a right click does and picks `command` when
  // it is there and enabled; gives the commands offered with whether each
  // was enabled.
  std::vector<std::pair<QString, bool>> PickFromContextMenu(const QString& command) {
    std::vector<std::pair<QString, bool>> offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        offered.emplace_back(action->text(), action->isEnabled());
        if (action->text() == command && action->isEnabled()) chosen = action;
      }
      if (chosen != nullptr)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
      else
        menu->close();
    });
    const QPoint at = label_.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label_.mapToGlobal(at));
    QApplication::sendEvent(&label_, &event);
    return offered;
  }

  QLabel label_;
};

TEST_F(ResultLabelRoomTest, TheLabelTakesTheResultFontAndMouseSelectionOnly) {
  EXPECT_EQ(label_.font().pixelSize(), 13);
  EXPECT_TRUE(label_.font().bold());
  EXPECT_FALSE(label_.font().underline()) << "the label draws its underline itself";
  EXPECT_EQ(label_.textInteractionFlags(), Qt::TextSelectableByMouse);
  EXPECT_EQ(label_.focusPolicy(), Qt::ClickFocus) << "a click gives it the keyboard, Tab never does";
}

TEST_F(ResultLabelRoomTest, CtrlCCopiesTheSelectionOrElseTheWholeValue) {
  struct Case {
    const char* Text;
    std::optional<std::pair<int, int>> Selection;  // start and length
    const char* Copied;
  };
  const Case cases[] = {
      {"0,15", std::nullopt, "0,15"},
      {"0,15", std::pair{2, 2}, "15"},
      {"-1,5E-20", std::pair{0, 4}, "-1,5"},
      {"", std::nullopt, "kept"},  // nothing to copy: the clipboard keeps its text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    label_.setText(QString::fromUtf8(c.Text));
    if (c.Selection) label_.setSelection(c.Selection->first, c.Selection->second);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&label_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.Copied));
  }
}

// A value is one word to the user, across its comma, sign and exponent.
TEST_F(ResultLabelRoomTest, ADoubleClickAnywhereSelectsTheWholeValue) {
  for (const QString value : {"0,910407041500941", "-1,5E-20", "INF"}) {
    label_.setText(value);
    for (int index = 0; index < value.size(); ++index) {
      SCOPED_TRACE(::testing::Message() << value.toStdString() << " at character " << index);
      QTest::mouseDClick(&label_, Qt::LeftButton, {}, TextPosition(index) + QPoint(1, 0));
      EXPECT_EQ(label_.selectedText(), value);
    }
  }
}

TEST_F(ResultLabelRoomTest, TheContextMenuCopiesTheValueAndIsIdleWithoutOne) {
  using Offered = std::vector<std::pair<QString, bool>>;
  label_.setText(QStringLiteral("0,15"));
  EXPECT_EQ(PickFromContextMenu(QStringLiteral("Kopírovat")), (Offered{{QStringLiteral("Kopírovat"), true}}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0,15"));

  label_.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  EXPECT_EQ(PickFromContextMenu(QStringLiteral("Kopírovat")), (Offered{{QStringLiteral("Kopírovat"), false}}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// The label painted on white; ink is what is darker than mid grey.
struct Ink {
  QImage Image;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < Image.width() && y < Image.height() && qGray(Image.pixel(x, y)) < 128;
  }
};

// The underline runs under the text as the label places it, from the text's
// first column to its last, whichever way the label aligns it.
TEST_F(ResultLabelRoomTest, TheUnderlineSpansTheTextWhereverTheLabelAlignsIt) {
  label_.setText(QStringLiteral("-0,910407041500941"));
  const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(label_.font()).horizontalAdvance(label_.text())));
  const QRect content = label_.contentsRect();
  struct Case {
    const char* Name;
    Qt::Alignment Alignment;
    int Left;
  };
  const Case cases[] = {
      {"left", Qt::AlignLeft, content.left()},
      {"centre", Qt::AlignHCenter, content.left() + (content.width() - textWidth) / 2},
      {"right", Qt::AlignRight, content.right() + 1 - textWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    label_.setAlignment(c.Alignment | Qt::AlignVCenter);
    Ink ink{QImage(label_.size(), QImage::Format_RGB32)};
    ink.Image.fill(Qt::white);
    label_.render(&ink.Image);
    int underline = -1;  // the lowest row inked along most of the text
    for (int y = 0; y < ink.Image.height(); ++y) {
      int inked = 0;
      for (int x = 0; x < ink.Image.width(); ++x) inked += ink.At(x, y) ? 1 : 0;
      if (inked >= 0.9 * textWidth) underline = y;
    }
    ASSERT_GE(underline, 0) << "the value is underlined";
    int first = ink.Image.width(), last = -1;
    for (int x = 0; x < ink.Image.width(); ++x) {
      if (!ink.At(x, underline)) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
    EXPECT_EQ(first, c.Left);
    EXPECT_EQ(last, c.Left + textWidth - 1);
  }
}

// The diagram on its own: the size it asks for, and its white picture with
// the fibre drawn across it, centred in a larger box.
TEST(RouteDiagramRoomTest, ItsPictureStandsCentredInItsBox) {
  TRouteDiagram diagram;
  EXPECT_EQ(diagram.sizeHint(), QSize(873, 209));
  diagram.resize(873 + 20, 209 + 40);
  QImage image(diagram.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  diagram.render(&image, {}, {}, QWidget::DrawChildren);  // without a window's ground
  // The 866 x 200 picture's corner, 3 + 10 and 4 + 20 pixels in.
  const QPoint corner(13, 24);
  EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(corner + QPoint(865, 199)), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(corner - QPoint(1, 1)), QColor(Qt::magenta)) << "outside the picture nothing is painted";
  for (const int x : {47, 433, 819}) EXPECT_EQ(image.pixelColor(corner + QPoint(x, 115)), QColor(Qt::black)) << x;
}

}  // namespace
}  // namespace velarion::testing
