// The main window on the screen it opens on and at any size the user gives it
// (TScreenFit). CTest runs this program once per screen size and scale
// (tests/ui/CMakeLists.txt) and says whether that screen holds the
// window as designed. On every screen the frame lies in the screen's free
// area and every control of the joint panels and the totals can be brought
// into view; where the screen holds the design, the window keeps its designed
// place and size. Smaller than designed, the pages scroll under their tabs;
// at the designed size and above they are the same pixels.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <sstream>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

constexpr QPoint kDesignedPosition(101, 29);
constexpr QSize kDesignedPageControl = TForm1::kDesignedPageControlSize;

std::string Describe(const QRect& rect) {
  std::ostringstream text;
  text << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
  return text.str();
}

// The whole control on view: not cut off by the window or any container
// (a scroll box's viewport among them), and inside the screen's free area.
::testing::AssertionResult WhollyOnView(const QWidget* control) {
  if (!control->isVisible()) return ::testing::AssertionFailure() << "hidden";
  const QWidget* window = control->window();
  const QRect place(control->mapTo(window, QPoint()), control->size());
  QRect shown = place & window->rect();
  for (const QWidget* parent = control->parentWidget(); parent != window; parent = parent->parentWidget())
    shown &= QRect(parent->mapTo(window, QPoint()), parent->size());
  if (shown != place)
    return ::testing::AssertionFailure() << "only " << Describe(shown) << " of " << Describe(place) << " on view";
  const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
  const QRect area = window->screen()->availableGeometry();
  if (!area.contains(onScreen))
    return ::testing::AssertionFailure() << Describe(onScreen) << " outside the free area " << Describe(area);
  return ::testing::AssertionSuccess();
}

class ScreenFitTest : public WindowTest {
 protected:
  void SetUp() override {
    const QString expected = qEnvironmentVariable("VELARION_EXPECTED_PLACE");
    ASSERT_TRUE(expected == "designed" || expected == "fitted") << "run by CTest with a screen and a place";
    designFits_ = expected == "designed";
    WindowTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QCoreApplication::processEvents();
  }

  static QRect FreeArea() { return Form1->screen()->availableGeometry(); }
  // The scroll box of the route tab, the page on view; none while the
  // window has never been smaller than designed.
  static QScrollArea* ScrollBox() { return Form1->findChild<QScrollArea*>("ScrollBox1"); }
  static QSize DesignedClient() { return kDesignedPageControl + QSize(0, Form1->menuBar()->height()); }

  // Whether each of the route tab's scroll bars is on view.
  static std::pair<bool, bool> ScrollBars() {
    QScrollArea* box = ScrollBox();
    if (box == nullptr) return {false, false};
    return {box->horizontalScrollBar()->isVisible(), box->verticalScrollBar()->isVisible()};
  }

  // The layouts and scroll bars follow from posted events, each of which may
  // post more (the scroll boxes come right after the resize that needs them):
  // they are handled round after round, however slow the machine, rather
  // than for a fixed time.
  static void ResizeClient(QSize size) {
    Form1->resize(size);
    for (int round = 0; round < 10; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  // Every panel a connector with all four inputs on view and a result, and
  // both totals computed, so that every control has its largest extent.
  void FillEveryPanel() {
    for (int n = 1; n <= 5; ++n) {
      Choose(QString("cbTyp%1").arg(n), 2);
      Choose(QString("cbOdchylka%1").arg(n), 4);
      Click(QString("Button%1").arg(n));
    }
    Click("btnVlakno");
    Click("btnCelkovy");
    ASSERT_TRUE(boxes_.Boxes().empty());
  }

  static QStringList PanelAndTotalControls() {
    QStringList names;
    for (int n = 1; n <= 5; ++n) {
      const QString id = QString::number(n);
      names << "GroupBox" + id << "cbTyp" + id << "cbOdchylka" + id;
      for (const char* letter : {"a", "b", "c", "d"}) names << "lbl" + id + letter << "edt" + id + letter;
      names << "Button" + id << "lblNadpis" + id << "lblVysledek" + id;
    }
    names << "Panel3"
          << "lblNadpis6"
          << "lblVysledek6"
          << "btnVlakno";
    names << "Panel1"
          << "lblNadpis7"
          << "lblVysledek7"
          << "btnCelkovy";
    return names;
  }

  // Scrolls as the user does with the scroll bars: to the top left corner,
  // or to the bottom right one.
  static void ScrollToCorner(QScrollArea& box, bool topLeft) {
    for (QScrollBar* bar : {box.horizontalScrollBar(), box.verticalScrollBar()})
      bar->setValue(topLeft ? bar->minimum() : bar->maximum());
  }

  bool designFits_ = false;
};

TEST_F(ScreenFitTest, TheFrameLiesInTheScreensFreeAreaAsLargeAsItAllows) {
  const QRect frame = Form1->frameGeometry();
  const QRect client = Form1->geometry();
  ASSERT_GT(frame.height(), client.height()) << "the window has no frame to check";
  EXPECT_TRUE(FreeArea().contains(frame)) << Describe(frame) << " outside " << Describe(FreeArea());
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  // A side that cannot fit scrolls; the other side takes the room of that
  // scroll bar where the free area has it, so that it need not scroll too.
  const QSize room = FreeArea().size().shrunkBy(margins);
  const int bar = Form1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form1);
  QSize wanted = DesignedClient();
  if (room.width() < wanted.width()) wanted.rheight() += bar;
  if (room.height() < DesignedClient().height()) wanted.rwidth() += bar;
  // Scaled, the fit may give up the one logical pixel whose device pixels
  // are in doubt (TheFrameLiesOnTheScreensDevicePixels).
  const double ratio = Form1->devicePixelRatio();
  const int doubt = ratio == 1.0 ? 0 : 1;
  const QSize largest = wanted.grownBy(margins).boundedTo(FreeArea().size());
  EXPECT_LE(frame.width(), largest.width());
  EXPECT_LE(frame.height(), largest.height());
  EXPECT_GE(frame.width(), largest.width() - doubt);
  EXPECT_GE(frame.height(), largest.height() - doubt);
  if (!designFits_) {
    const auto [horizontal, vertical] = ScrollBars();
    EXPECT_FALSE(horizontal && vertical && room.height() >= DesignedClient().height() + bar)
        << "a vertical scroll bar although the free area had room below";
  }
}

// As the platform maps the frame to device pixels (its corner and its size
// each rounded), it ends inside the screen that CTest made, even where the
// screen's logical size is rounded up (1366 device pixels at 1.5 are
// 910.67 logical ones, given as 911).
TEST_F(ScreenFitTest, TheFrameLiesOnTheScreensDevicePixels) {
  const QStringList size = qEnvironmentVariable("VELARION_SCREEN_DEVICE_PIXELS").split('x');
  ASSERT_EQ(size.size(), 2) << "run by CTest with the screen's size in device pixels";
  const double ratio = Form1->devicePixelRatio();
  const QRect frame = Form1->frameGeometry();
  EXPECT_LE(qRound(frame.x() * ratio) + qRound(frame.width() * ratio), size[0].toInt()) << Describe(frame);
  EXPECT_LE(qRound(frame.y() * ratio) + qRound(frame.height() * ratio), size[1].toInt()) << Describe(frame);
}

TEST_F(ScreenFitTest, TheDesignStandsWhereTheScreenHoldsItAndScrollsWhereNot) {
  auto* pages = Find<QTabWidget>("PageControl1");
  EXPECT_EQ(Form1->centralWidget(), pages);
  if (designFits_) {
    EXPECT_EQ(Form1->pos(), kDesignedPosition);
    EXPECT_EQ(pages->size(), kDesignedPageControl);
    EXPECT_EQ(ScrollBox(), nullptr) << "a window with room starts with its plain pages";
    EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet1");
    return;
  }
  QScrollArea* box = ScrollBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(pages->widget(0), box) << "the tabs stay on view while the page scrolls";
  EXPECT_EQ(box->widget()->objectName(), "TabSheet1");
  EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << "the scroll box stays out of the tab chain";
  // A scroll bar wherever the page overflows, for the mouse.
  const QSize view = box->viewport()->size();
  const QSize page = box->widget()->minimumSize();
  EXPECT_EQ(box->horizontalScrollBar()->isVisible(), view.width() < page.width());
  EXPECT_EQ(box->verticalScrollBar()->isVisible(), view.height() < page.height());
  EXPECT_TRUE(box->horizontalScrollBar()->isVisible() || box->verticalScrollBar()->isVisible());
}

// The window resized by the user after start-up: smaller than designed in
// either direction the page scrolls; back at the designed size or larger
// the scroll bars are gone and every pixel of the designed area is as it was.
TEST_F(ScreenFitTest, ResizingBelowToAndAboveTheDesignScrollsOnlyBelowIt) {
  ResizeClient(DesignedClient());
  const QImage designed = Form1->grab(QRect(QPoint(), DesignedClient())).toImage();
  auto* routeTab = Find<QWidget>("TabSheet1");
  const QRect pageArea(QPoint(), routeTab->size());
  const QImage designedPage = routeTab->grab(pageArea).toImage();
  EXPECT_EQ(ScrollBars(), std::make_pair(false, false));
  struct Case {
    QSize Delta;
    std::pair<bool, bool> Bars;  // horizontal, vertical
  };
  // One side short brings its scroll bar, which takes room from the other
  // side: that scrolls too unless the window has the bar's room to spare.
  const int bar = Form1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form1);
  const Case cases[] = {
      {{-300, -200}, {true, true}},  // snapped to half a screen
      {{-1, 0}, {true, true}},      {{0, -1}, {true, true}},  {{-1, bar}, {true, false}},
      {{bar, -1}, {false, true}},   {{0, 0}, {false, false}}, {{200, 150}, {false, false}},
  };
  for (const Case& c : cases) {
    const QSize size = DesignedClient() + c.Delta;
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    ResizeClient(size);
    ASSERT_EQ(Form1->size(), size);
    EXPECT_EQ(ScrollBars(), c.Bars);
    EXPECT_TRUE(Find<QWidget>("PageControl1")->isVisible());
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->tabBar()->mapTo(Form1, QPoint()).y(), Form1->menuBar()->height())
        << "the tab bar stays at the top";
    // Larger, only the page control's own frame moves out with its edges.
    if (c.Delta.width() >= 0 && c.Delta.height() >= 0) {
      EXPECT_TRUE(routeTab->grab(pageArea).toImage() == designedPage) << "the route tab's pixels changed";
    }
    if (c.Delta.isNull()) {
      EXPECT_TRUE(Form1->grab(QRect(QPoint(), DesignedClient())).toImage() == designed)
          << "the window's pixels changed";
      EXPECT_EQ(routeTab->minimumSize(), routeTab->size()) << "the page scrolls below its designed size only";
    }
  }
}

// Snapped to half of a 1920 x 1080 screen, every control can still be
// reached: the bottom right corner of the route tab scrolls into view.
TEST_F(ScreenFitTest, ASnappedWindowReachesTheTotalsButtonsAndResults) {
  ResizeClient(QSize(800, 500));
  FillEveryPanel();
  for (const char* name : {"btnCelkovy", "lblVysledek7", "Button5", "lblVysledek5", "btnVlakno"}) {
    auto* control = Find<QWidget>(name);
    ScrollBox()->ensureWidgetVisible(control, 0, 0);
    EXPECT_TRUE(WhollyOnView(control)) << name;
  }
}

TEST_F(ScreenFitTest, EveryControlOfTheJointPanelsAndTotalsCanBeScrolledIntoView) {
  FillEveryPanel();
  for (const QString& name : PanelAndTotalControls()) {
    auto* control = Find<QWidget>(name);
    ASSERT_NE(control, nullptr);
    if (QScrollArea* box = ScrollBox()) box->ensureWidgetVisible(control, 0, 0);
    EXPECT_TRUE(WhollyOnView(control)) << name.toStdString();
  }
}

// Where the user has scrolled elsewhere with the mouse, the next control
// that Tab reaches comes into view all the same, edits wholly and not only
// their text cursor.
TEST_F(ScreenFitTest, TabBringsEveryControlItReachesIntoView) {
  FillEveryPanel();
  Find<QWidget>("btnCelkovy")->setFocus(Qt::TabFocusReason);
  QStringList reached;
  // Round the whole chain of the route tab and a little beyond.
  for (int step = 0; step < 60; ++step) {
    if (QScrollArea* box = ScrollBox()) ScrollToCorner(*box, step % 2 == 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    reached << focus->objectName();
    EXPECT_TRUE(WhollyOnView(focus)) << "step " << step << ": " << focus->objectName().toStdString();
  }
  for (const char* name : {"cbTyp1", "edt5d", "Button5", "edtVlakno4b", "btnVlakno", "btnCelkovy"})
    EXPECT_TRUE(reached.contains(name)) << name;
}

// The focus coming back to the window, here after a warning that the
// user's Enter on a button drew and Enter closed, brings the focused control into view even
// where the user had scrolled away from it.
TEST_F(ScreenFitTest, TheFocusComingBackBringsItsControlIntoView) {
  Choose("cbTyp5", 2);
  Choose("cbOdchylka5", 5);
  SetText("edt5a", "6E-6");  // an offset beyond its limit: a warning
  auto* button = Find<QWidget>("Button5");
  button->setFocus(Qt::TabFocusReason);
  if (QScrollArea* box = ScrollBox()) ScrollToCorner(*box, true);
  boxes_.CloseWithEnter(true);
  QTest::keyClick(button, Qt::Key_Return);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  // The window takes the keyboard back once the platform has activated it.
  ASSERT_TRUE(QTest::qWaitFor([button] { return QApplication::focusWidget() == button; }));
  EXPECT_TRUE(WhollyOnView(button));
}

}  // namespace
}  // namespace velarion::testing
