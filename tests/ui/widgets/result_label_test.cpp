// Result labels as a user meets them: the value stays legible (the comma's
// tail clear of the underline) at every scale, it can be selected with the
// mouse and copied with Ctrl+C or the context menu "Kopírovat", and none of
// this puts a result into the Tab chain.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "ResultLabel.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

const QStringList kResultLabels{"lblVysledek1", "lblVysledek2", "lblVysledek3", "lblVysledek4",
                                "lblVysledek5", "lblVysledek6", "lblVysledek7"};

class ResultLabelTest : public WindowTest {
 protected:
  // The fibre total "0,15": one kilometre at 0,15 dB/km.
  QLabel* ShowFibreTotal() {
    SetText("edtVlakno1a", "1000");
    SetText("edtVlakno1b", "0,15");
    Click("btnVlakno");
    auto* label = Find<QLabel>("lblVysledek6");
    EXPECT_EQ(label->text(), "0,15");
    return label;
  }

  // Where a character of the label's text starts, in label coordinates.
  static QPoint TextPosition(const QLabel* label, int index) {
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    const double left = label->contentsRect().right() + 1 - metrics.horizontalAdvance(text);
    return QPoint(static_cast<int>(left + metrics.horizontalAdvance(text.left(index))), label->height() / 2);
  }

  // Presses the left button at one place, drags to the other and lets go.
  static void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
  }

  // Opens the label's context menu with the right mouse button and picks
  // `command` in it with a click; gives the commands the menu offered.
  static QStringList PickFromContextMenu(QLabel* label, const QString& command) {
    QStringList offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        offered << action->text();
        if (action->text() == command) chosen = action;
      }
      if (chosen != nullptr && chosen->isEnabled())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
      else
        menu->close();
    });
    // The event the window system sends for a right click on the label.
    const QPoint at = label->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &event);
    return offered;
  }

  // The controls Tab visits from the page control's tabs round to them again.
  QStringList TabChain() {
    Form1->findChild<QTabBar*>()->setFocus();
    QStringList chain;
    for (int step = 0; step < 100; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || qobject_cast<QTabBar*>(focus) != nullptr) break;
      chain << focus->objectName();
    }
    return chain;
  }
};

TEST_F(ResultLabelTest, DraggingAcrossAResultSelectsPartOfItAndCtrlCCopiesThatPart) {
  QLabel* label = ShowFibreTotal();
  QGuiApplication::clipboard()->clear();
  Drag(label, TextPosition(label, 0) + QPoint(1, 0), TextPosition(label, 2) + QPoint(1, 0));
  ASSERT_TRUE(label->hasSelectedText());
  EXPECT_EQ(label->selectedText(), "0,");
  EXPECT_EQ(QApplication::focusWidget(), label) << "a click gives the label the keyboard";
  QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,");
}

// A value is one word to the user: a double click anywhere on it selects it
// whole, also across its comma, sign and exponent, as does a triple click;
// Ctrl+C then copies it whole.
TEST_F(ResultLabelTest, ADoubleOrTripleClickSelectsTheWholeValue) {
  auto* label = Find<QLabel>("lblVysledek2");
  for (const QString value : {"0,910407041500941", "-1,5E-20", "INF", "NAN", "1.5E+300"}) {
    label->setText(value);
    for (int index = 0; index < value.size(); ++index) {
      SCOPED_TRACE(::testing::Message() << value.toStdString() << " at character " << index);
      const QPoint at = TextPosition(label, index) + QPoint(1, 0);
      QGuiApplication::clipboard()->clear();
      QTest::mouseDClick(label, Qt::LeftButton, {}, at);
      EXPECT_EQ(label->selectedText(), value) << "double click";
      QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), value);
      QTest::mouseClick(label, Qt::LeftButton, {}, at);
      EXPECT_EQ(label->selectedText(), value) << "triple click";
    }
  }
}

TEST_F(ResultLabelTest, CtrlCWithNothingSelectedCopiesTheWholeValue) {
  QLabel* label = ShowFibreTotal();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(label, Qt::LeftButton, {}, TextPosition(label, 1));
  ASSERT_EQ(QApplication::focusWidget(), label);
  EXPECT_FALSE(label->hasSelectedText());
  QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,15");
}

TEST_F(ResultLabelTest, TheContextMenuCopiesTheSelectionOrTheWholeValue) {
  QLabel* label = ShowFibreTotal();
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(PickFromContextMenu(label, "Kopírovat"), QStringList{"Kopírovat"});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,15");

  Drag(label, TextPosition(label, 2) + QPoint(1, 0), TextPosition(label, 4));
  ASSERT_EQ(label->selectedText(), "15");
  PickFromContextMenu(label, "Kopírovat");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "15");
}

TEST_F(ResultLabelTest, AnEmptyResultOffersNothingToCopy) {
  auto* label = Find<QLabel>("lblVysledek3");
  ASSERT_EQ(label->text(), "");
  QGuiApplication::clipboard()->setText("kept");
  EXPECT_EQ(PickFromContextMenu(label, "Kopírovat"), QStringList{"Kopírovat"});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

// Every result, the joint panels' and the two totals', is selectable and
// copyable, and Tab never stops on one: the chain is the same before and
// after the results are shown, clicked and copied.
TEST_F(ResultLabelTest, ResultsStayOutOfTheTabChain) {
  Choose("cbTyp1", 0);
  const QStringList before = TabChain();
  ASSERT_GT(before.size(), 10);
  for (const QString& name : kResultLabels) EXPECT_FALSE(before.contains(name)) << name.toStdString();

  Click("Button1");
  ShowFibreTotal();
  for (const QString& name : kResultLabels) {
    SCOPED_TRACE(name.toStdString());
    auto* label = Find<QLabel>(name);
    EXPECT_EQ(label->textInteractionFlags(), Qt::TextSelectableByMouse);
    EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
    if (label->text().isEmpty()) continue;
    QTest::mouseClick(label, Qt::LeftButton, {}, TextPosition(label, 0));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), label->text());
  }
  EXPECT_EQ(TabChain(), before);
}

// The ink of a label painted at a scale, as device pixels darker than mid grey.
struct Ink {
  QImage Image;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < Image.width() && y < Image.height() && qGray(Image.pixel(x, y)) < 128;
  }
};

Ink Paint(QLabel* label, double scale) {
  QImage image((QSizeF(label->size()) * scale).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  label->render(&image);
  return {image};
}

// The underline lies on the rows where ink runs across most of the text;
// the comma's ink is what lies in its columns above them. No comma pixel
// may touch an underline pixel, not even at a corner.
TEST_F(ResultLabelTest, TheCommasTailStaysClearOfTheUnderlineAtEveryScale) {
  QLabel* label = ShowFibreTotal();
  const QFontMetricsF metrics(label->font());
  const double textLeft = TextPosition(label, 0).x();
  const double commaLeft = textLeft + metrics.horizontalAdvance("0");
  const double commaRight = textLeft + metrics.horizontalAdvance("0,");
  const double textWidth = metrics.horizontalAdvance(label->text());
  for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale);
    const Ink ink = Paint(label, scale);
    std::vector<int> underlineRows;
    for (int y = 0; y < ink.Image.height(); ++y) {
      int run = 0, longest = 0;
      for (int x = 0; x < ink.Image.width(); ++x) longest = std::max(longest, run = ink.At(x, y) ? run + 1 : 0);
      if (longest >= 0.9 * textWidth * scale) underlineRows.push_back(y);
    }
    ASSERT_FALSE(underlineRows.empty()) << "the result is underlined";
    const int underlineTop = underlineRows.front();
    EXPECT_EQ(underlineRows.back() - underlineTop + 1, static_cast<int>(underlineRows.size())) << "one underline";

    const int left = static_cast<int>(commaLeft * scale), right = static_cast<int>(commaRight * scale);
    int commaPixels = 0, touching = 0;
    for (int y = 0; y < underlineTop; ++y)
      for (int x = left; x <= right; ++x) {
        if (!ink.At(x, y)) continue;
        ++commaPixels;
        for (const int dx : {-1, 0, 1})
          if (ink.At(x + dx, y + 1) && y + 1 >= underlineTop) ++touching;
      }
    EXPECT_GT(commaPixels, 0) << "the comma is drawn";
    EXPECT_EQ(touching, 0) << "comma pixels that touch the underline";
    EXPECT_LT(underlineRows.back(), ink.Image.height()) << "the underline lies within the label";
  }
}

}  // namespace
}  // namespace velarion::testing
