// The accessibility room on its own: plain controls set up as the room sets
// them up are named and valued as a screen reader needs, a chart is read as
// a chart with its axes, and the announcer says a result once, when asked.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "AccessibleChart.h"
#include "AccessibleInterfaces.h"
#include "AccessibleNames.h"
#include "ChartView.h"
#include "ResultAnnouncer.h"
#include "room_test_support.h"

namespace velarion::testing {
namespace {

// A window with the room's interfaces installed, holding a drop-down list of
// joint types and an announcer.
class AccessibilityRoomTest : public ::testing::Test {
 protected:
  AccessibilityRoomTest() : list_(new QComboBox(&window_)), announcer_(new TResultAnnouncer(&window_)) {
    InstallAccessibleInterfaces();
    list_->addItems({QStringLiteral("Svár"), QStringLiteral("Mechanický spoj"), QStringLiteral("Konektor")});
    list_->setPlaceholderText(QStringLiteral("Vyberte typ"));
    list_->setCurrentIndex(-1);
    list_->setAccessibleName(PartName(QStringLiteral("Spoj č. 2"), QStringLiteral("typ spoje")));
    window_.resize(300, 200);
  }

  static QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
  }

  QWidget window_;
  QComboBox* list_;
  TResultAnnouncer* announcer_;
};

TEST(AccessibleNamesTest, APartIsNamedAfterItsWholeWithAPause) {
  EXPECT_EQ(PartName(QStringLiteral("Spoj č. 3"), QStringLiteral("typ spoje")), QStringLiteral("Spoj č. 3, typ spoje"));
  EXPECT_EQ(PartName(QStringLiteral("Celkový útlum vláken [dB]"), QStringLiteral("Vypočítat")),
            QStringLiteral("Celkový útlum vláken v decibelech, Vypočítat"));
}

TEST_F(AccessibilityRoomTest, AListKeepsItsCaptionAsNameWithTheChoiceAsValueAndText) {
  QAccessibleInterface* face = Accessible(list_);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::ComboBox);
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(text, nullptr) << "the shown text as AT-SPI passes it on";
  for (const int index : {-1, 0, 2}) {
    list_->setCurrentIndex(index);
    const QString shown = index < 0 ? QStringLiteral("Vyberte typ") : list_->itemText(index);
    SCOPED_TRACE(shown.toStdString());
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Spoj č. 2, typ spoje"));
    EXPECT_EQ(face->text(QAccessible::Value), shown);
    EXPECT_EQ(text->characterCount(), shown.size());
    EXPECT_EQ(text->text(0, text->characterCount()), shown);
    EXPECT_EQ(text->selectionCount(), 0) << "read-only, without a selection";
  }
}

TEST_F(AccessibilityRoomTest, AListsOneChildIsItsOpenListWhichItsActionOpensAndCloses) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QAccessibleInterface* face = Accessible(list_);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->childCount(), 1);
  EXPECT_EQ(face->child(0)->object(), list_->view());
  EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
  EXPECT_TRUE(face->state().collapsed);

  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(list_->view()->isVisible());
  EXPECT_TRUE(face->state().expanded);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(list_->view()->isVisible());
  EXPECT_TRUE(face->state().collapsed);
}

// An empty label is nameless; one with text or a name of its own is named by it.
TEST_F(AccessibilityRoomTest, ACaptionIsNamedByItsNameOrItsText) {
  struct Case {
    const char* Text;
    const char* AccessibleName;
    const char* Heard;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Délka vlákna [m]", "", "Délka vlákna v metrech"},
      {"0,15", "Celkový útlum vláken [dB], 0,15", "Celkový útlum vláken [dB], 0,15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    QLabel label(QString::fromUtf8(c.Text), &window_);
    label.setAccessibleName(QString::fromUtf8(c.AccessibleName));
    QAccessibleInterface* face = Accessible(&label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.Heard));
  }
}

// A plain widget made a dialog window (the about box is one) is a dialog to a
// screen reader too; a plain window is not.
TEST(AccessibleDialogTest, APlainWidgetMadeADialogWindowIsADialog) {
  InstallAccessibleInterfaces();
  QWidget dialog(nullptr, Qt::Dialog);
  QWidget window;
  ASSERT_NE(QAccessible::queryAccessibleInterface(&dialog), nullptr);
  ASSERT_NE(QAccessible::queryAccessibleInterface(&window), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
  EXPECT_NE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
}

TEST(AccessibleChartTest, EachChartIsReadAsAChartWithItsAxesAndCurves) {
  const char* const descriptions[] = {
      "Vodorovná osa, NA 2 ku NA 1, od 0,81 do 1,01. Svislá osa, a NA v decibelech, od 0 do 1,8.",
      "Vodorovná osa, d 2 ku d 1 v mikrometrech, od 0,88 do 1,01. Svislá osa, a jádra v decibelech, od 0 do 1,2.",
      "Vodorovná osa, x v mikrometrech, od 0 do 25. Svislá osa, a RAD v decibelech, od 0 do 6. Křivky, MM, SM.",
      "Vodorovná osa, Θ ve stupních, od 0 do 10. Svislá osa, a úhl v decibelech, od 0 do 14. Křivky, MM, SM.",
      "Vodorovná osa, z v mikrometrech, od 0 do 250. Svislá osa, a axial v decibelech, od 0 do 8. Křivky, MM, SM.",
  };
  InstallAccessibleInterfaces();
  for (int chart = 0; chart < 5; ++chart) {
    SCOPED_TRACE(chart);
    EXPECT_EQ(SpokenChartDescription(chart), QString::fromUtf8(descriptions[chart]));
    TChartView view(chart);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Chart);
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(descriptions[chart]));
  }
}

TEST_F(AccessibilityRoomTest, TheAnnouncerIsANotificationWithoutPixelsOrFocus) {
  QAccessibleInterface* face = Accessible(announcer_);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Notification);
  EXPECT_EQ(announcer_->size(), QSize(0, 0));
  EXPECT_EQ(announcer_->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(announcer_->isHidden()) << "nothing to say at start-up";
}

// A result is said once the click is done, as the announcer's name coming
// on view; one withdrawn before then is never said.
TEST_F(AccessibilityRoomTest, TheAnnouncerSaysWhatItKeptOnceWhenPresented) {
  TResultAnnouncer::Announce(list_, QStringLiteral("0,15"));
  EXPECT_TRUE(announcer_->isHidden()) << "kept until the click is done";
  TResultAnnouncer::Present(window_);
  EXPECT_FALSE(announcer_->isHidden());
  EXPECT_EQ(announcer_->accessibleName(), QStringLiteral("0,15"));

  announcer_->hide();
  TResultAnnouncer::Present(window_);
  EXPECT_TRUE(announcer_->isHidden()) << "said once only";

  TResultAnnouncer::Announce(list_, QStringLiteral("0,6"));
  TResultAnnouncer::Withdraw(window_);
  TResultAnnouncer::Present(window_);
  EXPECT_TRUE(announcer_->isHidden()) << "a withdrawn result";
  EXPECT_EQ(announcer_->accessibleName(), QStringLiteral("0,15"));
}

TEST_F(AccessibilityRoomTest, AControlOfAWindowWithoutAnAnnouncerHasNothingSaid) {
  QWidget other;
  QLabel control(&other);
  TResultAnnouncer::Announce(&control, QStringLiteral("0,15"));
  TResultAnnouncer::Present(other);
  TResultAnnouncer::Present(window_);
  EXPECT_TRUE(announcer_->isHidden()) << "another window's announcer";
}

// A closed list moved from the keyboard says its new item; a move made by
// the program, while the list has no keyboard, says nothing.
TEST_F(AccessibilityRoomTest, AClosedListWithTheKeyboardSaysTheItemItMovesTo) {
  AnnounceClosedListChoices(list_);
  auto* edit = new QLineEdit(&window_);
  window_.show();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));

  edit->setFocus();
  ASSERT_FALSE(list_->hasFocus());
  list_->setCurrentIndex(1);
  EXPECT_TRUE(announcer_->isHidden()) << "moved without the keyboard";

  list_->setFocus();
  ASSERT_TRUE(list_->hasFocus());
  QTest::keyClick(list_, Qt::Key_Down);
  EXPECT_EQ(list_->currentIndex(), 2);
  EXPECT_FALSE(announcer_->isHidden());
  EXPECT_EQ(announcer_->accessibleName(), QStringLiteral("Konektor"));
}

}  // namespace
}  // namespace velarion::testing
