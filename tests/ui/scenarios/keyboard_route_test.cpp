// One whole route worked out from the keyboard alone: Tab and Backtab along
// the designed order, items chosen with the keys a user has for a list,
// values typed, Enter and Space on the focused buttons, and the one warning
// closed with Enter.

#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>
#include <cmath>

#include "number_text.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

class KeyboardRouteTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    boxes_.CloseWithEnter(true);
  }

  static QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "<nothing>";
    return qobject_cast<QTabBar*>(focus) != nullptr ? QString("tabs") : focus->objectName();
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no control has the keyboard";
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();  // as the event loop does between two keys
  }

  void Type(const QString& text) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no control has the keyboard";
    QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
  }

  // Moves the focus with Tab (or Backtab) along `stops`, each of which must
  // take the focus in turn.
  void TabTo(const QStringList& stops, bool backwards = false) {
    for (const QString& stop : stops) {
      Press(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
      ASSERT_EQ(FocusName(), stop);
    }
  }
  void BacktabTo(const QStringList& stops) { TabTo(stops, true); }
};

const QString kLateral = "Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";

TEST_F(KeyboardRouteTest, AWholeRouteFromTheKeyboardAlone) {
  // The program starts with the page control's tabs focused; the route
  // total is the next stop.
  ASSERT_EQ(FocusName(), "tabs");
  ASSERT_NO_FATAL_FAILURE(TabTo({"btnCelkovy", "cbTyp1"}));

  // Joint 1: Down picks the first type, "Svár"; its edit takes a typed loss
  // (Tab into an edit selects its text, so typing replaces the default).
  Press(Qt::Key_Down);
  ASSERT_NO_FATAL_FAILURE(TabTo({"edt1a"}));
  Type("0,05");
  ASSERT_NO_FATAL_FAILURE(TabTo({"Button1"}));
  Press(Qt::Key_Return);
  EXPECT_EQ(Text("lblVysledek1"), "0,05");

  // Joint 2: typing an item's first letter picks it.
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbTyp2"}));
  Type("m");
  ASSERT_EQ(Text("cbTyp2"), "Mechanická spojka");
  ASSERT_NO_FATAL_FAILURE(TabTo({"edt2a"}));
  Type("0,3");
  ASSERT_NO_FATAL_FAILURE(TabTo({"Button2"}));
  Press(Qt::Key_Space);
  EXPECT_EQ(Text("lblVysledek2"), "0,3");

  // Joint 3 has its button first: choose with the opened list (Alt+Down,
  // F4), then go back to the button with Backtab.
  ASSERT_NO_FATAL_FAILURE(TabTo({"Button3", "cbTyp3"}));
  Press(Qt::Key_Down, Qt::AltModifier);
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  ASSERT_EQ(Text("cbTyp3"), "Konektor");
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbOdchylka3"}));
  Press(Qt::Key_F4);
  Press(Qt::Key_Home);
  Press(Qt::Key_Return);
  ASSERT_EQ(Text("cbOdchylka3"), "Ztráty numerickou aperturou");
  TabTo({"edt3a", "edt3b"});  // the defaults 0,22 and 0,18 stay
  ASSERT_NO_FATAL_FAILURE(BacktabTo({"edt3a", "cbOdchylka3", "cbTyp3", "Button3"}));
  Press(Qt::Key_Return);
  EXPECT_EQ(Text("lblVysledek3"), "1,743003514378");

  // Joint 4: a connector by its letter, the model by Down twice.
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbTyp3", "cbOdchylka3", "edt3a", "edt3b", "Button4", "cbTyp4"}));
  Type("k");
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbOdchylka4"}));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  ASSERT_EQ(Text("cbOdchylka4"), "Ztráty průřezem jádra");
  ASSERT_NO_FATAL_FAILURE(BacktabTo({"cbTyp4", "Button4"}));
  Press(Qt::Key_Space);
  EXPECT_EQ(Text("lblVysledek4"), "1,04356023330143");

  // Joint 5: an offset beyond its limit brings the range warning, which
  // Enter closes; the calculation then goes on.
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbTyp4", "cbOdchylka4", "edt4a", "edt4b", "Button5", "cbTyp5"}));
  Type("k");
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbOdchylka5"}));
  Type("s");
  ASSERT_EQ(Text("cbOdchylka5"), "SM - Ztráty příčnou odchylkou");
  ASSERT_NO_FATAL_FAILURE(TabTo({"edt5a"}));
  Type("6E-6");
  ASSERT_NO_FATAL_FAILURE(BacktabTo({"cbOdchylka5", "cbTyp5", "Button5"}));
  Press(Qt::Key_Return);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Caption, WarningCaption());
  EXPECT_EQ(boxes_.Boxes()[0].Text, kLateral);
  EXPECT_TRUE(boxes_.Boxes()[0].ClosedByEnter);
  EXPECT_EQ(Text("lblVysledek5"), "5,67241772281798");
  EXPECT_EQ(FocusName(), "Button5") << "the keyboard is back on the button after the box";

  // The fibre sections, then the fibre total by Space.
  ASSERT_NO_FATAL_FAILURE(TabTo({"cbTyp5", "cbOdchylka5", "edt5a", "edt5b"}));
  const QStringList fibres{"1000", "0,5", "2000", "0,25", "500", "0,4", "1500", "0,2"};
  for (int k = 0; k < fibres.size(); ++k) {
    ASSERT_NO_FATAL_FAILURE(TabTo({QString("edtVlakno%1%2").arg(k / 2 + 1).arg(k % 2 == 0 ? "a" : "b")}));
    Type(fibres[k]);
  }
  ASSERT_NO_FATAL_FAILURE(TabTo({"btnVlakno"}));
  Press(Qt::Key_Space);
  EXPECT_EQ(Text("lblVysledek6"), "1,5");

  // Round through the tabs to the route total, and Enter: every joint again
  // (joint 5 warns again), the fibres, and their sum.
  ASSERT_NO_FATAL_FAILURE(TabTo({"tabs", "btnCelkovy"}));
  boxes_.Clear();
  Press(Qt::Key_Return);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Text, kLateral);
  EXPECT_TRUE(boxes_.Boxes()[0].ClosedByEnter);
  EXPECT_EQ(FocusName(), "btnCelkovy");
  const QStringList joints{"0,05", "0,3", "1,743003514378", "1,04356023330143", "5,67241772281798"};
  double sum = 1.5;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Text(QString("lblVysledek%1").arg(n)), joints[n - 1]) << n;
    sum += ParseNumber(joints[n - 1].toStdString(), ',');
  }
  EXPECT_EQ(Text("lblVysledek6"), "1,5");
  // The shown joints are rounded to 15 digits; the total is of the unrounded losses.
  EXPECT_NEAR(ParseNumber(Text("lblVysledek7").toStdString(), ','), sum, 1e-12);
  EXPECT_EQ(Text("lblVysledek7").left(8), "10,30898");
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the page from whatever control has the
// keyboard, a closed list included (which would take the keys as a search
// and open its pop-up), and the focus goes with the page.
TEST_F(KeyboardRouteTest, CtrlTabTurnsThePageFromEveryKindOfControl) {
  auto* pages = Find<QTabWidget>("PageControl1");
  const struct {
    const char* Control;
    Qt::KeyboardModifiers Modifiers;
    Qt::Key Key;
  } cases[] = {
      {"cbTyp1", Qt::ControlModifier, Qt::Key_Tab},
      {"edtVlakno2a", Qt::ControlModifier, Qt::Key_Tab},
      {"btnCelkovy", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab},
      {"cbGraf", Qt::ControlModifier, Qt::Key_Tab},
      {"cbGraf", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.Control) + (test.Key == Qt::Key_Tab ? " Ctrl+Tab" : " Ctrl+Shift+Tab"));
    auto* control = Find<QWidget>(test.Control);
    for (int page = 0; page < pages->count(); ++page) {
      if (pages->widget(page)->isAncestorOf(control)) pages->setCurrentIndex(page);
    }
    ASSERT_TRUE(pages->currentWidget()->isAncestorOf(control));
    control->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(FocusName(), test.Control);
    const int before = pages->currentIndex();
    Press(test.Key, test.Modifiers);
    EXPECT_EQ(pages->currentIndex(), 1 - before);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a list opened";
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || pages->currentWidget()->isAncestorOf(focus) || focus == pages->tabBar())
        << "the focus stayed on the hidden page: " << FocusName().toStdString();
  }
}

}  // namespace
}  // namespace velarion::testing
