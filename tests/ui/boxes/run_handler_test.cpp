// An error thrown inside an event handler ends at the handler's edge: one
// box of the application's error display, captioned with the program's
// title and carrying its icon, shows the error's message (the full stop
// added by the display's rule) or nothing for an error of another kind, and
// the window goes on working.

#include <QMessageBox>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "RunHandler.h"
#include "errors.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

struct Thrown {
  const char* Name;
  std::function<void()> Throw;
  QString Shown;
};

void PrintTo(const Thrown& c, std::ostream* out) { *out << c.Name; }

class HandlerErrorTest : public WindowTest, public ::testing::WithParamInterface<Thrown> {};

TEST_P(HandlerErrorTest, EndsAtTheHandlersEdgeInOneErrorBox) {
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
  Choose("cbTyp1", 0);
  Click("Button1");
  EXPECT_EQ(Text("lblVysledek1"), "0,01");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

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

}  // namespace
}  // namespace velarion::testing
