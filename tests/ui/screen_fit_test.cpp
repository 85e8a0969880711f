// The main window on the screen it opens on. CTest runs this program once per
// screen size and scale (tests/ui/CMakeLists.txt) and says whether that
// screen holds the window as designed. On every screen the frame lies in the
// screen's free area and every control of the joint panels and the totals
// can be brought into view; where the screen holds the design, the window
// keeps its designed place and size.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
  static QScrollArea* ScrollBox() { return Form1->findChild<QScrollArea*>(); }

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
    names << "Panel3" << "lblNadpis6" << "lblVysledek6" << "btnVlakno";
    names << "Panel1" << "lblNadpis7" << "lblVysledek7" << "btnCelkovy";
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
  const QSize designedClient = kDesignedPageControl + QSize(0, Form1->menuBar()->height());
  EXPECT_EQ(frame.size(), designedClient.grownBy(margins).boundedTo(FreeArea().size()));
}

TEST_F(ScreenFitTest, TheDesignStandsWhereTheScreenHoldsItAndScrollsWhereNot) {
  auto* pages = Find<QTabWidget>("PageControl1");
  EXPECT_EQ(pages->size(), kDesignedPageControl);
  if (designFits_) {
    EXPECT_EQ(Form1->pos(), kDesignedPosition);
    EXPECT_EQ(Form1->centralWidget(), pages);
    EXPECT_EQ(ScrollBox(), nullptr);
    return;
  }
  QScrollArea* box = ScrollBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Form1->centralWidget(), box);
  EXPECT_EQ(box->widget(), pages);
  EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << "the scroll box stays out of the tab chain";
  // A scroll bar wherever the page control overflows, for the mouse.
  const QSize view = box->viewport()->size();
  EXPECT_EQ(box->horizontalScrollBar()->isVisible(), view.width() < kDesignedPageControl.width());
  EXPECT_EQ(box->verticalScrollBar()->isVisible(), view.height() < kDesignedPageControl.height());
  EXPECT_TRUE(box->horizontalScrollBar()->isVisible() || box->verticalScrollBar()->isVisible());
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
