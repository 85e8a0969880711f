// The application's error display: its caption, the full-stop rule, what an
// error of another kind shows, and that no error gets past a handler or the
// application object into Qt's event loop.

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "calc/errors.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

struct TitleCase {
  QString Path;
  QString Title;
};

// Only the last extension goes, and the first character keeps its case while the rest is lowered:
// "My.Tool.bin" gives "My.tool", and "name" does not become "Name". The Ú row shows that the
// lowering must handle letters beyond ASCII.
TEST(ApplicationTitleTest, IsTheFileNameWithoutExtensionWithItsTailInLowerCase) {
  const TitleCase cases[] = {
      {"/usr/bin/velarion", "velarion"},
      {"/opt/tools/Velarion.exe", "Velarion"},
      {"/opt/tools/VELARION.EXE", "Velarion"},
      {"C:/Program Files/Trasa/ÚtlumTRASY.exe", "Útlumtrasy"},
      {"/home/user/build/My.Tool.bin", "My.tool"},
      {"relative/name", "name"},
  };
  for (const TitleCase& c : cases) EXPECT_EQ(ApplicationTitleFor(c.Path), c.Title) << c.Path.toStdString();
}

struct StopCase {
  QString Message;
  QString Shown;
};

// The last character alone decides. A slash is the code right after the full stop, so it gets one,
// as do digits and letters; the comma, dash, closing bracket and exclamation mark sort before it
// and get none. An empty message stays empty.
TEST(ErrorDisplayTextTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  const StopCase cases[] = {
      {"", ""},
      {"abc", "abc."},
      {"ends in digit 5", "ends in digit 5."},
      {"Floating point overflow", "Floating point overflow."},
      {"Už je to hotové!", "Už je to hotové!"},
      {"(in brackets)", "(in brackets)"},
      {"already stopped.", "already stopped."},
      {"a slash/", "a slash/."},
      {"a dash -", "a dash -"},
      {"a comma,", "a comma,"},
      {"hrubý útlum ř", "hrubý útlum ř."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
  };
  for (const StopCase& c : cases) EXPECT_EQ(ErrorDisplayText(c.Message), c.Shown) << c.Message.toStdString();
}

// Throw is a callable so that a row can throw a type of its own, even an int. Name also becomes
// the test's name suffix, so it must be unique and hold only letters and digits.
struct Thrown {
  const char* Name;
  std::function<void()> Throw;
  QString Shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const Thrown& c, std::ostream* out) { *out << c.Name; }

class HandlerErrorTest : public WindowTest, public ::testing::WithParamInterface<Thrown> {};

TEST_P(HandlerErrorTest, EndsAtTheHandlersEdgeInOneErrorBox) {
  // Stays false only if the exception really left the body; a handler resumed after the throw
  // would set it.
  bool after = false;
  RunHandler([&] {
    GetParam().Throw();
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  const TSeenBox& box = boxes_.Boxes()[0];
  EXPECT_EQ(box.Caption, ErrorDisplayCaption());
  EXPECT_EQ(box.Text, GetParam().Shown);
  EXPECT_EQ(box.Icon, QMessageBox::Critical);
  EXPECT_EQ(box.ButtonCount, 1);
  EXPECT_EQ(box.Modality, Qt::ApplicationModal);
  EXPECT_EQ(box.TitleBarIcon, ProgramIcon());

  // The window stays usable.
  boxes_.Clear();
  // Panel 1 with type 0 computes its default 0,01, which shows that lists and buttons still react
  // after the error. The boxes were cleared first, so the last check counts new ones only.
  Choose("cbTyp1", 0);
  Click("Button1");
  EXPECT_EQ(Text("lblVysledek1"), "0,01");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// The application's own errors show their message under the full-stop rule. Any other thrown type
// still gives a box, but an empty one: "internal detail" must not reach the user.
const Thrown kThrown[] = {
    {"ConversionError", [] { throw EConvertError("'1,2,3' is not a valid floating point value"); },
     "'1,2,3' is not a valid floating point value."},
    {"ZeroDivide", [] { throw EZeroDivide(); }, "Floating point division by zero."},
    {"OwnErrorEndingInExclamation", [] { throw Exception("Hotovo!"); }, "Hotovo!"},
    {"OtherStandardError", [] { throw std::runtime_error("internal detail"); }, ""},
    {"NotAnExceptionClass", [] { throw 42; }, ""},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HandlerErrorTest, ::testing::ValuesIn(kThrown),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowTest, TheApplicationObjectShowsAnErrorThatNoHandlerCaught) {
  // An object whose event handling fails outside any handler of the window.
  class Failing : public QObject {
   public:
    bool event(QEvent* event) override {
      // Only the User event fails; others take QObject's normal path.
      if (event->type() == QEvent::User) throw EOverflow();
      return QObject::event(event);
    }
  } failing;
  QEvent event(QEvent::User);
  // The error has to come back as a plain false from sendEvent. If it passed through, the test
  // would end here with an uncaught exception.
  EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Caption, ErrorDisplayCaption());
  EXPECT_EQ(boxes_.Boxes()[0].Text, "Floating point overflow.");
}

}  // namespace
}  // namespace velarion::testing
