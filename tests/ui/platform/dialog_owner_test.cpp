// The message boxes and the about box belong to the main window for the
// window system: a dialog of it (kept above it, centred on it by Wayland
// compositors, framed as a dialog, without minimise and maximise boxes),
// while staying without a parent widget. When one closes, by key or by
// mouse, the keyboard is back in the window and at the control the user
// was in, so that Ctrl+O works at once.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

bool WaitUntilActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

::testing::AssertionResult IsADialogOfTheMainWindow(QWindow* transientParent, Qt::WindowFlags flags) {
  if (transientParent != Form1->windowHandle())
    return ::testing::AssertionFailure() << "not transient for the main window";
  if ((flags & Qt::WindowType_Mask) != Qt::Dialog) return ::testing::AssertionFailure() << "not a dialog";
  if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
    return ::testing::AssertionFailure() << "minimise or maximise box";
  return ::testing::AssertionSuccess();
}

class BoxOwnerTest : public WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool ByKey() const { return GetParam(); }

  // Ctrl+O from where the keyboard is: the about box comes to the front.
  static void PressCtrlO() {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form1;
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
  }
};

// One kind of box each: a range warning and a math notice from one click,
// then the error display for a text that is not a number.
TEST_P(BoxOwnerTest, EveryMessageBoxIsADialogOfTheMainWindowAndGivesTheKeyboardBack) {
  boxes_.CloseWithEnter(ByKey());
  Choose("cbTyp2", 2);
  Choose("cbOdchylka2", 2);
  SetText("edt2a", "30E-6");  // beyond the core radius: a warning, then a math notice
  auto* button = Find<QPushButton>("Button2");
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Space);
  ASSERT_EQ(boxes_.Boxes().size(), 2u);
  ASSERT_TRUE(WaitUntilActive(Form1));
  EXPECT_EQ(QApplication::focusWidget(), button);
  SetText("edt2b", "abc");
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Return);

  ASSERT_EQ(boxes_.Captions(), (QStringList{WarningCaption(), MathNoticeCaption(), ErrorDisplayCaption()}));
  for (const TSeenBox& box : boxes_.Boxes()) {
    SCOPED_TRACE(box.Caption.toStdString());
    EXPECT_TRUE(IsADialogOfTheMainWindow(box.TransientParent, box.Flags));
    EXPECT_FALSE(box.HasParent);
    EXPECT_EQ(box.Modality, Qt::ApplicationModal);
    if (ByKey()) {
      EXPECT_TRUE(box.ClosedByEnter);
    }
  }
  ASSERT_TRUE(WaitUntilActive(Form1));
  EXPECT_EQ(QApplication::focusWidget(), button);
  PressCtrlO();
  EXPECT_TRUE(WaitUntilActive(Form2)) << "Ctrl+O right after the box";
}

TEST_P(BoxOwnerTest, TheAboutBoxIsADialogOfTheMainWindowAndGivesTheKeyboardBack) {
  auto* edit = Find<QLineEdit>("edtVlakno2b");
  edit->setFocus(Qt::TabFocusReason);
  PressCtrlO();
  ASSERT_TRUE(WaitUntilActive(Form2));
  EXPECT_TRUE(IsADialogOfTheMainWindow(Form2->windowHandle()->transientParent(), Form2->windowFlags()));
  EXPECT_EQ(Form2->parentWidget(), nullptr);
  EXPECT_EQ(Form2->pos(), QPoint(410, 260));

  auto* ok = Form2->findChild<QPushButton*>("btnOk");
  ASSERT_EQ(QApplication::focusWidget(), ok);
  if (ByKey()) {
    QTest::keyClick(ok, Qt::Key_Space);
  } else {
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  ASSERT_FALSE(Form2->isVisible());
  ASSERT_TRUE(WaitUntilActive(Form1));
  EXPECT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClick(edit, Qt::Key_5);
  EXPECT_EQ(edit->text(), "5") << "typing goes on where it was, over the text Tab selected";

  // The close box, as the window system sends it.
  PressCtrlO();
  ASSERT_TRUE(WaitUntilActive(Form2));
  Form2->close();
  ASSERT_TRUE(WaitUntilActive(Form1));
  EXPECT_EQ(QApplication::focusWidget(), edit);
  PressCtrlO();
  EXPECT_TRUE(WaitUntilActive(Form2));
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, BoxOwnerTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Key" : "Mouse"); });

}  // namespace
}  // namespace velarion::testing
