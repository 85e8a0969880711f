// Not a test by itself: builds the main window under the locale of its
// environment, chooses "Svár" in joint 1 and prints the default text that
// the window wrote, so that the test of the system's separator
// (tests/ui/platform/system_locale_watch_test.cpp) can start it under
// several locales.

#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "Application.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  velarion::TApplication application(argc, argv);
  velarion::TForm1 window;
  auto* types = window.findChild<QComboBox*>("cbTyp1");
  types->setCurrentIndex(0);
  emit types->activated(0);  // as the list reports a user's choice
  std::printf("%s\n", window.findChild<QLineEdit*>("edt1a")->text().toUtf8().constData());
  return 0;
}
