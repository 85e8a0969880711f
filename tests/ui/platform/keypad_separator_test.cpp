// The keypad's decimal key in the number edits: it types the decimal
// separator in force, whichever mark the keyboard layout gives it, in every
// number edit of the window; the main keyboard's "." and "," type
// themselves; what was typed is read by the same rules as ever.

#include <QLineEdit>
#include <QTest>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

class KeypadSeparatorTest : public WindowTest {
 protected:
  // Every panel a connector with its four inputs on view.
  void ShowEveryJointInput() {
    for (int n = 1; n <= 5; ++n) {
      Choose(QString("cbTyp%1").arg(n), 2);
      Choose(QString("cbOdchylka%1").arg(n), 4);
    }
  }

  QList<QLineEdit*> NumberEdits() const {
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : Form1->findChildren<QLineEdit*>())
      if (edit->objectName().startsWith("edt")) edits << edit;
    return edits;
  }

  // Empties the edit and types 1, the key, 5.
  static QString TypeAroundKey(QLineEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, key, modifiers);
    QTest::keyClick(edit, Qt::Key_5);
    return edit->text();
  }
};

TEST_F(KeypadSeparatorTest, TheKeypadsDecimalKeyTypesTheSeparatorInForceInEveryNumberEdit) {
  struct Case {
    char Separator;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Typed;
  };
  const Case cases[] = {
      // The keypad: KP_Decimal gives "." on a Czech layout, KP_Separator ",".
      {',', Qt::Key_Period, Qt::KeypadModifier, "1,5"},
      {',', Qt::Key_Comma, Qt::KeypadModifier, "1,5"},
      {'.', Qt::Key_Period, Qt::KeypadModifier, "1.5"},
      {'.', Qt::Key_Comma, Qt::KeypadModifier, "1.5"},
      // The main keyboard types what its key shows.
      {',', Qt::Key_Period, Qt::NoModifier, "1.5"},
      {',', Qt::Key_Comma, Qt::NoModifier, "1,5"},
      {'.', Qt::Key_Comma, Qt::NoModifier, "1,5"},
      {'.', Qt::Key_Period, Qt::NoModifier, "1.5"},
  };
  ShowEveryJointInput();
  const QList<QLineEdit*> edits = NumberEdits();
  ASSERT_EQ(edits.size(), 8 + 5 * 4);
  for (const Case& c : cases) {
    UseSeparator(c.Separator);
    for (QLineEdit* edit : edits) {
      SCOPED_TRACE(::testing::Message() << edit->objectName().toStdString() << ", separator " << c.Separator << ", key "
                                        << c.Key << ", keypad " << c.Modifiers.testFlag(Qt::KeypadModifier));
      EXPECT_EQ(TypeAroundKey(edit, c.Key, c.Modifiers), c.Typed);
    }
  }
}

// With Num Lock off the same key is the keypad's Delete.
TEST_F(KeypadSeparatorTest, TheKeypadsDeleteStillDeletes) {
  auto* edit = Find<QLineEdit>("edtVlakno1a");
  SetText("edtVlakno1a", "123");
  edit->setCursorPosition(1);
  QTest::keyClick(edit, Qt::Key_Delete, Qt::KeypadModifier);
  EXPECT_EQ(edit->text(), "13");
}

// What the key typed is a number under the separator in force; the main
// keyboard's other mark is refused as before.
TEST_F(KeypadSeparatorTest, WhatTheKeyTypedIsReadAsANumber) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    UseSeparator(separator);
    SetText("edtVlakno1a", "1000");
    auto* attenuation = Find<QLineEdit>("edtVlakno1b");
    TypeAroundKey(attenuation, Qt::Key_Period, Qt::KeypadModifier);
    Click("btnVlakno");
    EXPECT_EQ(Text("lblVysledek6"), QString("1") + QLatin1Char(separator) + "5");
    EXPECT_TRUE(boxes_.Boxes().empty());
  }
  UseSeparator(',');
  TypeAroundKey(Find<QLineEdit>("edtVlakno1b"), Qt::Key_Period, Qt::NoModifier);
  Click("btnVlakno");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Text, "'1.5' is not a valid floating point value.");
  EXPECT_EQ(Text("lblVysledek6"), "1,5") << "the result of the last good click stays";
}

}  // namespace
}  // namespace velarion::testing
