// Thousands of random user actions on the real window: choices in every
// list, all kinds of text typed or pasted into every edit, every button,
// tab switches, the about box and its menu command. After each action the
// window must still answer, no error may have come from outside the
// program's own errors, boxes may only have come from a calculation, and
// every result label must show what it showed before or a number text as
// FormatNumber writes it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <random>

#include "errors.h"
#include "number_text.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

// The sanitizer build runs every action about twice as slowly: fewer
// actions there, the same time bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The same actions on every run and platform: a fixed number from a fixed
// seed, fewer where the sanitizers make each one slow. The reruns under
// another locale, theme or platform ask for fewer through
// VELARION_STRESS_ACTIONS: the same first actions, enough to come round to
// every control, at a cost that fits beside every other test.
constexpr int kActions = kSanitized ? 1500 : 3000;
constexpr std::mt19937::result_type kSeed = 20240611;

int ActionCount() {
  bool ok = false;
  const int asked = qEnvironmentVariableIntValue("VELARION_STRESS_ACTIONS", &ok);
  return ok && asked > 0 ? asked : kActions;
}

// Texts up to this length are typed key by key; a longer one comes in one
// piece, pasted or from an input method, as a user would enter it.
constexpr int kLongestTypedText = 48;
constexpr int kHugeTextLength = 5000;

// Texts a user might type that lie at the edges of what a number text is.
const QStringList& EdgeTexts() {
  // clang-format off
  static const QStringList texts{
      "", "0", "-0", "+0", "1E400", "-1E400", "1E-5000", "1E-320", "4,9E-324", "2,4E-324",
      "1,7976931348623157E308", "1,8E308", "-1,7976931348623158E308", ",", ".", "5,25E-6", "5.25E-6",
      "1,,2", "1E", "E5", "e-5", "+", "-", " 1 ", "\t1", "0x10", "INF", "-INF", "NAN", "nan", "1e5",
      "30E-6", "6E-6", "90", "1550E-9", "0,0000000000000000000001", "１２", "٣", "1\u00a0000",
      "Příliš žluťoučký kůň úpěl ďábelské ódy", "😀🔥", "1,5😀", "שלום עולם", "مرحبا 12",
      "\u200f1,5", "\ufeff1", "1\r\n", "\n", "\x1b[31m", QString(QChar(0)) + "1",
  };
  // clang-format on
  return texts;
}

// Characters random texts are made of: what numbers hold, letters, Czech
// letters, right-to-left letters, emoji halves and whole, controls.
const QString& RandomCharacters() {
  static const QString characters = QString::fromUtf8("0123456789,.,.eEE+--  xXaInf ěščřžýáíéůúďťňĚŠ") +
                                    QString::fromUtf8("אבגعربي😀€µ°") + QChar(0x0009) + QChar(0x000a) + QChar(0x007f) +
                                    QChar(0x200e) + QChar(0xd83d) + QChar(0xfffd);
  return characters;
}

enum class Way { Keys, Paste, InputMethod };

// Types `text` as a keyboard sends it: one key per character (an emoji is one
// key too), the character as the key's text, its key code where it has one.
// A list opened by a key (the space bar opens one) takes the keys after it.
void TypeKeys(QWidget* target, const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    const bool printableAscii = character > U' ' && character < 0x7f;
    const Qt::Key key = character == U' ' ? Qt::Key_Space
                        : printableAscii  ? static_cast<Qt::Key>(QChar::toUpper(character))
                                          : Qt::Key_unknown;
    QWidget* receiver = QApplication::activePopupWidget() != nullptr ? KeyTarget() : target;
    QTest::sendKeyEvent(QTest::Click, receiver, key, QString::fromUcs4(&character, 1), Qt::NoModifier);
  }
}

struct Action {
  const char* Kind;
  QString Control;  // the object name, or what was acted on
  QString Detail;
  bool Computes = false;  // a button: only these may put boxes on view
};

class GuiStressTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (int n = 1; n <= 5; ++n) {
      const QString id = QString::number(n);
      listNames_ << "cbTyp" + id << "cbOdchylka" + id;
      for (const char* letter : {"a", "b", "c", "d"}) editNames_ << "edt" + id + letter;
      buttons_ << Find<QPushButton>("Button" + id);
    }
    listNames_ << "cbGraf";
    for (int k = 1; k <= 4; ++k) editNames_ << QString("edtVlakno%1a").arg(k) << QString("edtVlakno%1b").arg(k);
    buttons_ << Find<QPushButton>("btnVlakno") << Find<QPushButton>("btnCelkovy");
    for (int k = 1; k <= 7; ++k) results_ << Find<QLabel>(QString("lblVysledek%1").arg(k));
    pages_ = Find<QTabWidget>("PageControl1");
  }

  // The controls of those names that exist now: a panel builds its model
  // list and inputs on its first type choice.
  template <class T>
  QList<T*> Existing(const QStringList& names) const {
    QList<T*> controls;
    for (const QString& name : names)
      if (T* control = FindIn<T>(name)) controls << control;
    return controls;
  }

  template <class T>
  T Pick(const QList<T>& from) {
    return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random_)];
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // One of the controls on view, or none. Every other time it is the one
  // used least so far, so that inputs only some choices show get their turn.
  template <class T>
  T* PickOnView(const QList<T*>& controls) {
    QList<T*> shown;
    for (T* control : controls)
      if (control->isVisible()) shown << control;
    if (shown.isEmpty()) return nullptr;
    if (Chance(0.5)) return Pick(shown);
    return *std::min_element(shown.begin(), shown.end(), [this](const T* left, const T* right) {
      return uses_[left->objectName()] < uses_[right->objectName()];
    });
  }

  // The user clicks into the main window before working in it.
  void BackToTheMainWindow() {
    if (QApplication::activeWindow() == Form1) return;
    Form1->activateWindow();
    QCoreApplication::processEvents();
  }

  void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
  }
  void PressInPopup(Qt::Key key) {
    QWidget* target = KeyTarget();
    if (target != nullptr) Press(target, key);
  }

  QString RandomText() {
    switch (Between(0, 4)) {
      case 0:
      case 1:
        return Pick(EdgeTexts());
      case 2: {
        QString huge;
        const QString pattern = Pick(QStringList{"9", "0", "1,", "x", "ž", "😀", "1E-"});
        while (huge.size() < kHugeTextLength) huge += pattern;
        return Chance(0.5) ? huge : "1," + huge;
      }
      default: {
        QString text;
        const int length = Between(0, 40);
        for (int k = 0; k < length; ++k) text += RandomCharacters()[Between(0, RandomCharacters().size() - 1)];
        return text;
      }
    }
  }

  // --- The actions ---------------------------------------------------------

  Action ChooseInList() {
    QComboBox* list = PickOnView(Existing<QComboBox>(listNames_));
    if (list == nullptr) return SwitchTab();
    list->setFocus(Qt::OtherFocusReason);
    Action action{"list", list->objectName(), {}};
    switch (Between(0, 4)) {
      case 0: {
        const Qt::Key key =
            Pick(QList<Qt::Key>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp});
        action.Detail = QString("key %1").arg(key, 0, 16);
        Press(list, key);
        break;
      }
      case 1: {  // typing the start of an item, or anything else
        const QString typed = Chance(0.7) && list->count() > 0
                                  ? list->itemText(Between(0, list->count() - 1)).left(Between(1, 4))
                                  : RandomText().left(3);
        action.Detail = "typed " + typed;
        // The user paused since the last key: the list searches afresh, so
        // that the run does not hang on how quickly the actions came.
        list->view()->keyboardSearch(QString());
        TypeKeys(list, typed);
        QCoreApplication::processEvents();
        if (QApplication::activePopupWidget() != nullptr) PressInPopup(Chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        break;
      }
      case 2:
      case 3: {  // the opened list: F4, Alt+Down or a click; moves; Enter or Esc
        const int how = Between(0, 2);
        if (how == 0) Press(list, Qt::Key_F4);
        if (how == 1) Press(list, Qt::Key_Down, Qt::AltModifier);
        if (how == 2) QTest::mouseClick(list, Qt::LeftButton);
        QCoreApplication::processEvents();
        const int moves = Between(0, 9);
        for (int k = 0; k < moves; ++k) PressInPopup(Chance(0.7) ? Qt::Key_Down : Qt::Key_Up);
        const bool cancel = Chance(0.15);
        PressInPopup(cancel ? Qt::Key_Escape : Qt::Key_Return);
        action.Detail = QString("popup %1, %2 moves, %3").arg(how).arg(moves).arg(cancel ? "Esc" : "Enter");
        break;
      }
      default: {
        const int index = Between(0, list->count() - 1);
        action.Detail = QString("choose %1").arg(index);
        Choose(list, index);
        break;
      }
    }
    return action;
  }

  Action TypeIntoEdit() {
    QLineEdit* edit = PickOnView(Existing<QLineEdit>(editNames_));
    if (edit == nullptr) return SwitchTab();
    QTest::mouseClick(edit, Qt::LeftButton);
    if (Chance(0.8)) {  // replace what is there
      Press(edit, Qt::Key_A, Qt::ControlModifier);
      Press(edit, Qt::Key_Delete);
    } else if (Chance(0.5)) {
      const int count = Between(1, 5);
      for (int k = 0; k < count; ++k) Press(edit, Qt::Key_Backspace);
    }
    const QString text = RandomText();
    Way way = text.size() <= kLongestTypedText ? Way::Keys : Way::Paste;
    if (Chance(0.3)) way = Chance(0.5) ? Way::Paste : Way::InputMethod;
    switch (way) {
      case Way::Keys:
        TypeKeys(edit, text);
        break;
      case Way::Paste:
        QGuiApplication::clipboard()->setText(text);
        Press(edit, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
        break;
      }
    }
    QCoreApplication::processEvents();
    const char* ways[] = {"keys", "paste", "input method"};
    return {"edit", edit->objectName(),
            QString("%1 %2 chars: %3").arg(ways[static_cast<int>(way)]).arg(text.size()).arg(text.left(40))};
  }

  Action PressButton() {
    QPushButton* button = PickOnView(buttons_);
    if (button == nullptr) return SwitchTab();
    const int how = Between(0, 2);
    if (how == 0) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      button->setFocus(Qt::TabFocusReason);
      Press(button, how == 1 ? Qt::Key_Return : Qt::Key_Space);
    }
    QCoreApplication::processEvents();
    const char* ways[] = {"click", "Enter", "Space"};
    return {"button", button->objectName(), ways[how], true};
  }

  Action SwitchTab() {
    const int how = Between(0, 1);
    const int before = pages_->currentIndex();
    if (how == 0) {
      QTabBar* tabs = pages_->tabBar();
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1 - before).center());
    } else {
      QWidget* inside = pages_->currentWidget()->focusWidget();
      Press(inside != nullptr ? inside : pages_, Qt::Key_Tab, Qt::ControlModifier);
    }
    QCoreApplication::processEvents();
    return {"tab", pages_->currentWidget()->objectName(), how == 0 ? "click" : "Ctrl+Tab"};
  }

  // The about box, by its menu command or Ctrl+O, and away again by its
  // button, its close box, or not at all; Esc in it does nothing.
  Action AboutBox() {
    if (Form2->isVisible() && Chance(0.7)) {
      const int how = Between(0, 2);
      if (how == 0) QTest::mouseClick(Find<QPushButton>("btnOk"), Qt::LeftButton);
      if (how == 1) Form2->close();
      if (how == 2) Press(Form2, Qt::Key_Escape);
      QCoreApplication::processEvents();
      const char* ways[] = {"OK", "close box", "Esc"};
      return {"about", "Form2", ways[how]};
    }
    const bool shortcut = Chance(0.5);
    if (shortcut) {
      QWidget* focus = QApplication::focusWidget();
      Press(focus != nullptr && focus->window() == Form1 ? focus : static_cast<QWidget*>(Form1), Qt::Key_O,
            Qt::ControlModifier);
    } else {
      Find<QAction>("Oprogramu1")->trigger();
    }
    QCoreApplication::processEvents();
    return {"about", "Oprogramu1", shortcut ? "Ctrl+O" : "menu"};
  }

  // The system's number format changes while the program runs.
  Action ChangeLocale() {
    separator_ = separator_ == ',' ? '.' : ',';
    const char now = separator_;
    Form1->SetDecimalSeparatorSource([now] { return now; });
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(Form1, &change);
    return {"locale", "Form1", QString("separator %1").arg(now)};
  }

  Action RandomAction() {
    const int roll = Between(0, 99);
    if (roll < 30) return ChooseInList();
    if (roll < 62) return TypeIntoEdit();
    if (roll < 88) return PressButton();
    if (roll < 94) return SwitchTab();
    if (roll < 99) return AboutBox();
    return ChangeLocale();
  }

  // --- The checks after each action ----------------------------------------

  // Empty, or a text that FormatNumber writes: it reads back to a double
  // that FormatNumber writes the same way.
  static bool IsNumberText(const QString& text, char separator) {
    if (text.isEmpty() || text == "INF" || text == "-INF" || text == "NAN") return true;
    const std::string written = text.toStdString();
    // The largest doubles round up past the largest double in 15 digits, so
    // their one text reads back as an overflow.
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (written == FormatNumber(kLargest, separator) || written == FormatNumber(-kLargest, separator)) return true;
    try {
      return FormatNumber(ParseNumber(written, separator), separator) == written;
    } catch (const Exception&) {
      return false;
    }
  }

  QStringList Results() const {
    QStringList texts;
    for (const QLabel* label : results_) texts << label->text();
    return texts;
  }

  // Everything wrong after `action`, or nothing.
  QStringList Problems(const Action& action, const QStringList& resultsBefore, std::size_t boxesBefore) {
    QStringList problems;
    if (QApplication::activePopupWidget() != nullptr) {
      problems << "a list was left open";
      QApplication::activePopupWidget()->close();
    }
    if (QApplication::activeModalWidget() != nullptr) problems << "a modal box is still on view";
    for (std::size_t k = boxesBefore; k < boxes_.Boxes().size(); ++k) {
      const TSeenBox& box = boxes_.Boxes()[k];
      const QString seen = "a box \"" + box.Caption + "\": \"" + box.Text.left(80) + "\"";
      if (!action.Computes) problems << seen + " from an action that computes nothing";
      if (box.Caption == ErrorDisplayCaption() && box.Text.isEmpty())
        problems << "the error display showed an error that is not one of the program's own";
      if (box.Caption != WarningCaption() && box.Caption != MathNoticeCaption() && box.Caption != ErrorDisplayCaption())
        problems << seen + " of an unknown kind";
    }
    // The window still answers.
    if (!Form1->isVisible() || Form1->windowTitle() != "Velarion" || pages_->count() != 2)
      problems << "the main window no longer answers";
    const QStringList after = Results();
    for (int k = 0; k < after.size(); ++k)
      if (after[k] != resultsBefore[k] && !IsNumberText(after[k], Form1->DecimalSeparator()))
        problems << QString("lblVysledek%1 shows \"%2\"").arg(k + 1).arg(after[k].left(80));
    return problems;
  }

  std::mt19937 random_{kSeed};
  std::map<QString, int> uses_;  // actions per control
  char separator_ = ',';
  QStringList listNames_;
  QStringList editNames_;
  QList<QPushButton*> buttons_;
  QList<QLabel*> results_;
  QTabWidget* pages_ = nullptr;
};

TEST_F(GuiStressTest, ThousandsOfRandomActionsLeaveTheWindowWorkingAndItsResultsWellFormed) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::map<std::string, int> byKind;
  int actions = 0;
  std::size_t errorsShown = 0;
  const int actionCount = ActionCount();
  while (actions < actionCount) {
    BackToTheMainWindow();
    const QStringList resultsBefore = Results();
    const std::size_t boxesBefore = boxes_.Boxes().size();
    const Action action = RandomAction();
    ++actions;
    ++byKind[action.Kind];
    ++uses_[action.Control];
    QCoreApplication::processEvents();
    const QStringList problems = Problems(action, resultsBefore, boxesBefore);
    if (!problems.isEmpty()) {
      ADD_FAILURE() << "after action " << actions << " (" << action.Kind << " " << action.Control.toStdString() << ", "
                    << action.Detail.toStdString() << "): " << problems.join("; ").toStdString();
      break;
    }
    // Keep the reader's record short; count what the run has seen.
    for (std::size_t k = boxesBefore; k < boxes_.Boxes().size(); ++k)
      errorsShown += boxes_.Boxes()[k].Caption == ErrorDisplayCaption() ? 1 : 0;
    if (boxes_.Boxes().size() > 1000) boxes_.Clear();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  // Numbers through Qt, which never follows the C library's locale: the tests
  // also run under a locale with a decimal comma.
  std::printf("%d actions in %s s (seed %u%s):", actions, qPrintable(QString::number(seconds, 'f', 1)),
              static_cast<unsigned>(kSeed), kSanitized ? ", sanitizer build" : "");
  for (const auto& [kind, count] : byKind) std::printf(" %s %d", kind.c_str(), count);
  std::printf("; %zu errors shown by the error display\n", errorsShown);
  RecordProperty("actions", actions);
  RecordProperty("seconds", QString::number(seconds).toStdString());

  // The run has come round to every control.
  QStringList names = listNames_ + editNames_;
  for (const QPushButton* button : buttons_) names << button->objectName();
  for (const QString& name : names) EXPECT_GT(uses_[name], 0) << name.toStdString() << " never used";
  EXPECT_GT(uses_["Oprogramu1"], 0);
  EXPECT_GT(errorsShown, 0u) << "the run never reached an error of the program";
}

}  // namespace
}  // namespace velarion::testing
