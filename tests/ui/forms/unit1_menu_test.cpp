// The menu commands and the about box: shown modeless and in front, only
// one, hidden by "OK" or its close box, deaf to Esc; Ctrl+K from anywhere in
// the main window, F10 into the menu bar, and the program's end while the
// about box is on view.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

class MenuTest : public WindowTest {
 protected:
  void PressCtrl(Qt::Key key) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form1;
    QTest::keyClick(target, key, Qt::ControlModifier);
  }

  void ShowAboutBox() {
    PressCtrl(Qt::Key_O);
    ASSERT_TRUE(WaitUntilActive(Form2));
  }

  // Qt counts a window active while its dialog has the keyboard, and the
  // about box active while the main window has it (QTest's
  // qWaitForWindowActive too): only the application's active window says
  // where the keyboard is.
  static bool WaitUntilActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }

  // The user clicks the window's title bar: the window system activates it.
  static void ActivateAsTheUserDoes(QWidget* window) {
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(WaitUntilActive(window));
  }

  static int AboutBoxes() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<TForm2*>(window) != nullptr) ++count;
    return count;
  }
};

TEST_F(MenuTest, CtrlOShowsTheAboutBoxModelessInFrontWithOkFocused) {
  ShowAboutBox();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_TRUE(Form2->isActiveWindow());
  EXPECT_EQ(Form2->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Form2->pos(), QPoint(410, 260));
  EXPECT_EQ(Form2->windowTitle(), "O programu ..");
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("btnOk"));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(MenuTest, TheMenuItemShowsTheAboutBoxToo) {
  auto* menuBar = Find<QMenuBar>("MainMenu1");
  auto* help = Find<QMenu>("Npovda1");
  QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(help->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  auto* about = Find<QAction>("Oprogramu1");
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());
  EXPECT_TRUE(WaitUntilActive(Form2));
}

TEST_F(MenuTest, ASecondCommandBringsTheSameBoxBackToTheFront) {
  ShowAboutBox();
  ActivateAsTheUserDoes(Form1);
  ASSERT_FALSE(Form2->isActiveWindow());
  ShowAboutBox();
  EXPECT_TRUE(Form2->isActiveWindow());
  EXPECT_EQ(AboutBoxes(), 1);
}

TEST_F(MenuTest, TheMainWindowGoesOnWorkingWhileTheAboutBoxIsOnView) {
  ShowAboutBox();
  Choose("cbTyp1", 0);
  Click("Button1");
  SetText("edtVlakno1a", "1000");
  SetText("edtVlakno1b", "0,3");
  Click("btnVlakno");
  EXPECT_EQ(Text("lblVysledek1"), "0,01");
  EXPECT_EQ(Text("lblVysledek6"), "0,3");
  EXPECT_TRUE(Form2->isVisible());
}

struct HideWay {
  const char* Name;
  std::function<void()> Hide;
};

void PrintTo(const HideWay& c, std::ostream* out) { *out << c.Name; }

class AboutBoxHidingTest : public MenuTest, public ::testing::WithParamInterface<HideWay> {};

TEST_P(AboutBoxHidingTest, HidesTheBoxAndTheNextCommandShowsItAgainWhereItWas) {
  ShowAboutBox();
  Form2->move(50, 60);
  Form2->resize(500, 200);
  GetParam().Hide();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isVisible());

  ActivateAsTheUserDoes(Form1);
  ShowAboutBox();
  EXPECT_EQ(Form2->pos(), QPoint(50, 60));
  EXPECT_EQ(Form2->size(), QSize(500, 200));
  EXPECT_EQ(AboutBoxes(), 1);
}

QPushButton* OkButton() { return Form2->findChild<QPushButton*>("btnOk"); }

const HideWay kHideWays[] = {
    {"OkClicked", [] { QTest::mouseClick(OkButton(), Qt::LeftButton); }},
    {"EnterOnOk", [] { QTest::keyClick(OkButton(), Qt::Key_Return); }},
    {"SpaceOnOk", [] { QTest::keyClick(OkButton(), Qt::Key_Space); }},
    {"CloseBox", [] { Form2->close(); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxHidingTest, ::testing::ValuesIn(kHideWays),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MenuTest, EscInTheAboutBoxDoesNothing) {
  ShowAboutBox();
  QTest::keyClick(OkButton(), Qt::Key_Escape);
  QTest::keyClick(Form2, Qt::Key_Escape);
  EXPECT_TRUE(Form2->isVisible());
}

// Ctrl+K closes the main window at once wherever the focus is, edits
// included (whose own Ctrl+K would delete to the end of the line), without
// asking anything.
class CtrlKTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CtrlKTest, ClosesTheMainWindowAtOnce) {
  const QString focus = GetParam();
  if (focus == "cbGraf") Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  if (focus == "edt3a") Choose("cbTyp3", 0);
  auto* widget = Find<QWidget>(focus);
  widget->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), widget);
  auto* edit = qobject_cast<QLineEdit*>(widget);
  if (edit != nullptr) edit->setCursorPosition(0);
  const QString textBefore = edit != nullptr ? edit->text() : QString();

  PressCtrl(Qt::Key_K);

  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(boxes_.Boxes().empty());
  if (edit != nullptr) {
    EXPECT_EQ(edit->text(), textBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(FocusPlaces, CtrlKTest,
                         ::testing::Values("edtVlakno2b", "edt3a", "cbTyp1", "btnCelkovy", "cbGraf"));

// F10 drops the first menu down from wherever the focus is in the main
// window; the arrow keys go on to the next menu and into the items, Esc
// leaves the menus without running anything.
class F10Test : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(F10Test, OpensTheMenuBarAtItsFirstMenu) {
  const QString focus = GetParam();
  if (focus == "cbGraf") Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  auto* widget = Find<QWidget>(focus);
  widget->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), widget);

  QTest::keyClick(widget, Qt::Key_F10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no menu dropped down";
  EXPECT_EQ(menu->objectName(), "Soubor1");
  EXPECT_EQ(Find<QMenuBar>("MainMenu1")->activeAction(), Find<QMenu>("Soubor1")->menuAction());

  QTest::keyClick(menu, Qt::Key_Right);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "Npovda1");
  QTest::keyClick(menu, Qt::Key_Down);
  EXPECT_EQ(menu->activeAction(), Find<QAction>("Oprogramu1"));

  while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(boxes_.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(FocusPlaces, F10Test, ::testing::Values("edtVlakno2b", "cbTyp1", "btnCelkovy", "cbGraf"));

// The program's message loop ends when the main window closes, also with the
// about box on view.
class ProgramEndTest : public MenuTest, public ::testing::WithParamInterface<HideWay> {};

TEST_P(ProgramEndTest, ClosingTheMainWindowEndsTheLoopWithTheAboutBoxOnView) {
  bool aboutBoxWasOnView = false;
  QTimer::singleShot(0, Form1, [this, &aboutBoxWasOnView] {
    ShowAboutBox();
    aboutBoxWasOnView = Form2->isVisible();
    ActivateAsTheUserDoes(Form1);
    GetParam().Hide();
  });
  QTimer failSafe;
  failSafe.setSingleShot(true);
  QObject::connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  failSafe.start(10000);

  EXPECT_EQ(QApplication::exec(), 0) << "the loop did not end by itself";
  EXPECT_TRUE(aboutBoxWasOnView);
  EXPECT_FALSE(Form1->isVisible());
}

const HideWay kMainWindowCloseWays[] = {
    {"CloseBox", [] { Form1->close(); }},
    {"CtrlK", [] { QTest::keyClick(Form1, Qt::Key_K, Qt::ControlModifier); }},
    {"MenuCommand", [] { Form1->findChild<QAction*>("Konec1")->trigger(); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEndTest, ::testing::ValuesIn(kMainWindowCloseWays),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace velarion::testing
