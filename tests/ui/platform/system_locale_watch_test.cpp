// The decimal separator that the window takes from the system's number
// format (SystemDecimalSeparator), seen in tools/separator_probe started
// under each locale.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "separator_probe_command.h"

namespace velarion::testing {
namespace {

// The window as started under a locale: the separator comes from the
// system's number format, a full stop where the locale has none.
struct LocaleCase {
  const char* Locale;
  QString Default;
};

TEST(SystemLocaleTest, DefaultsAreWrittenWithTheSystemsDecimalSeparator) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "On Windows the number format is the user's regional setting, which a "
                  "program started here takes from the user, not from its environment";
#endif
  const LocaleCase cases[] = {{"cs_CZ.UTF-8", "0,01"}, {"de_DE.UTF-8", "0,01"}, {"en_US.UTF-8", "0.01"}, {"C", "0.01"}};
  for (const LocaleCase& c : cases) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", c.Locale);
    // Started by hand rather than by CTest: the tests' own platform.
    if (!environment.contains("QT_QPA_PLATFORM")) environment.insert("QT_QPA_PLATFORM", VELARION_TEST_PLATFORM);
    probe.setProcessEnvironment(environment);
    QStringList command = QString(kSeparatorProbeCommand).split('\n');
    const QString program = command.takeFirst();
    probe.start(program, command);
    ASSERT_TRUE(probe.waitForFinished(30000)) << c.Locale << ": " << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << c.Locale;
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), c.Default) << c.Locale;
  }
}

}  // namespace
}  // namespace velarion::testing
