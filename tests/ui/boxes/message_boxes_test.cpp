// The texts of the application's error display: its caption, the program's
// title made from the executable's name, and the full-stop rule for its
// message.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "MessageBoxes.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace velarion {
namespace {

struct TitleCase {
  QString Path;
  QString Title;
};

// Only the last extension goes and the first character keeps its case:
// "/home/user/build/My.Tool.bin" gives "My.Tool", then "My.tool", while "velarion" is not
// capitalised. Non-ASCII letters must survive, as the "Ú" does.
TEST(ApplicationTitleTest, IsTheFileNameWithoutExtensionWithItsTailInLowerCase) {
  const TitleCase cases[] = {
      {"/usr/bin/velarion", "velarion"},           {"/opt/tools/Velarion.exe", "Velarion"},
      {"/opt/tools/VELARION.EXE", "Velarion"},     {"C:/Program Files/Trasa/ÚtlumTRASY.exe", "Útlumtrasy"},
      {"/home/user/build/My.Tool.bin", "My.tool"}, {"relative/name", "name"},
  };
  // EXPECT rather than ASSERT, so one failing path does not hide the cases after it.
  for (const TitleCase& c : cases) EXPECT_EQ(ApplicationTitleFor(c.Path), c.Title) << c.Path.toStdString();
}

struct StopCase {
  QString Message;
  QString Shown;
};

TEST(ErrorDisplayTextTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  // The last character's code decides against '.' (0x2E). '/' (0x2F) is the nearest one above and
  // gains a stop; '-' (0x2D) is the nearest below and gains none, like ',', ')' and '!'. An equal
  // code adds no second stop, and an empty message stays empty.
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

}  // namespace
}  // namespace velarion
