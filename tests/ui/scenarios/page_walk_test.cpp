// The walk that the browser test plays on the page (tests/web/page_walk.json),
// played here on the Linux window with the same keys and read with the same
// expectations, with either decimal separator: what the page must show is
// what this window shows.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include "MessageBoxes.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

// The walk's texts are written with a decimal comma: a comma between two
// digits becomes the run's separator.
QString Localised(QString text, QChar separator) {
  // The lookarounds match the comma alone and leave both digits in place, so "0,05" becomes "0.05"
  // in the point run, while a comma followed by a space stays. In the comma run the replacement
  // changes nothing.
  static const QRegularExpression decimalComma(QStringLiteral("(?<=\\d),(?=\\d)"));
  // The title goes in last, so the separator is never swapped inside it.
  return text.replace(decimalComma, QString(separator)).replace(QStringLiteral("{program}"), ApplicationTitle());
}

// A resource that does not open, or text that is not valid JSON, gives an empty array rather than
// an error; the test's check on the number of steps catches it.
QJsonArray WalkSteps() {
  QFile file(QStringLiteral(":/web/page_walk.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("steps")).toArray();
}

struct TKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

// The walk's key names, as a keyboard gives them.
bool KeyNamed(const QString& name, TKey* key) {
  static const std::pair<const char*, TKey> kKeys[] = {
      {"Tab", {Qt::Key_Tab, Qt::NoModifier}},       {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
      {"Return", {Qt::Key_Return, Qt::NoModifier}}, {"Space", {Qt::Key_Space, Qt::NoModifier}},
      {"Down", {Qt::Key_Down, Qt::NoModifier}},     {"Right", {Qt::Key_Right, Qt::NoModifier}},
      {"Ctrl+O", {Qt::Key_O, Qt::ControlModifier}},
  };
  for (const auto& [keyName, value] : kKeys) {
    if (name == QLatin1String(keyName)) {
      *key = value;
      return true;
    }
  }
  // An unknown name leaves *key as it was, so the caller must check the result before using it.
  return false;
}

class PageWalkTest : public WindowTest, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    UseSeparator(GetParam());
    boxes_.CloseWithEnter(true);
  }

  static QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return QStringLiteral("<nothing>");
    // The page control makes its tab bar itself, so the bar goes by a fixed name here instead of
    // its object name.
    return qobject_cast<QTabBar*>(focus) != nullptr ? QStringLiteral("tabs") : focus->objectName();
  }

  static QString VisibleWindows() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !window->objectName().isEmpty()) names << window->objectName();
    }
    // Qt promises no order for its top-level widgets; sorting makes the joined text comparable, so
    // the walk must list its windows in the same sorted order.
    names.sort();
    return names.join(QLatin1Char(' '));
  }

  // A control's text as the page's hook gives it: the page control's is its
  // chosen tab's.
  QString ShownText(const QString& name) const {
    if (auto* tabs = FindIn<QTabWidget>(name)) return tabs->tabText(tabs->currentIndex());
    return Text(name);
  }

  // An object such as {"type": "0,05"} is typed as text with the run's separator; a plain string
  // names one key. A fatal failure only leaves this method, so the caller has to stop the test
  // itself.
  void Play(const QJsonValue& key) {
    // Looked up anew for each key, as the key before may have moved the focus.
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no control has the keyboard";
    if (key.isObject()) {
      QTest::keyClicks(target, Localised(key.toObject().value(QStringLiteral("type")).toString(), GetParam()));
    } else {
      TKey named{};
      ASSERT_TRUE(KeyNamed(key.toString(), &named)) << "a key the walk does not know: " << key.toString().toStdString();
      QTest::keyClick(target, named.Key, named.Modifiers);
    }
    QCoreApplication::processEvents();
  }
};

TEST_P(PageWalkTest, TheWindowShowsWhatTheWalkExpects) {
  const QJsonArray steps = WalkSteps();
  // With no steps the loop below would check nothing and the test would pass.
  ASSERT_GE(steps.size(), 5) << "the walk was not read";
  const QChar separator(GetParam());
  ASSERT_EQ(FocusName(), "tabs");
  for (const QJsonValue& stepValue : steps) {
    const QJsonObject step = stepValue.toObject();
    SCOPED_TRACE(step.value(QStringLiteral("what")).toString().toStdString());
    // Counts only the boxes that this step's keys bring up.
    boxes_.Clear();
    for (const QJsonValue& key : step.value(QStringLiteral("keys")).toArray()) ASSERT_NO_FATAL_FAILURE(Play(key));
    const QJsonObject box = step.value(QStringLiteral("box")).toObject();
    // A step without "box" reads as an empty object and so demands that no box appeared. The
    // message is evaluated only on failure, when front() has an element.
    if (box.isEmpty()) {
      EXPECT_TRUE(boxes_.Boxes().empty()) << "a box: " << boxes_.Boxes().front().Text.toStdString();
    } else {
      ASSERT_EQ(boxes_.Boxes().size(), 1u);
      EXPECT_EQ(boxes_.Boxes()[0].Caption, Localised(box.value(QStringLiteral("caption")).toString(), separator));
      EXPECT_EQ(boxes_.Boxes()[0].Text, Localised(box.value(QStringLiteral("text")).toString(), separator));
      EXPECT_TRUE(boxes_.Boxes()[0].ClosedByEnter);
    }
    // Fatal, because the next step's keys would otherwise go to the wrong control.
    if (step.contains(QStringLiteral("focus"))) {
      ASSERT_EQ(FocusName(), step.value(QStringLiteral("focus")).toString());
    }
    const QJsonObject texts = step.value(QStringLiteral("texts")).toObject();
    for (auto text = texts.begin(); text != texts.end(); ++text)
      EXPECT_EQ(ShownText(text.key()), Localised(text.value().toString(), separator)) << text.key().toStdString();
    // Windows may show or hide a little after the key, so the list is polled until it matches or
    // the wait times out.
    if (step.contains(QStringLiteral("windows"))) {
      const QString windows = step.value(QStringLiteral("windows")).toString();
      ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleWindows() == windows; })) << VisibleWindows().toStdString();
    }
  }
}

// Test names allow no punctuation, so each separator is spelt out, as in ".../DecimalComma".
INSTANTIATE_TEST_SUITE_P(Separators, PageWalkTest, ::testing::Values(',', '.'), [](const auto& info) {
  return std::string(info.param == ',' ? "DecimalComma" : "DecimalPoint");
});

}  // namespace
}  // namespace velarion::testing
