// The window's fonts as Qt really resolves them on this machine: the designed
// sizes and weights must come out of an installed face, and the texts must fit
// the widths the window was laid out for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <string>

#include "AppFonts.h"

namespace {

TEST(AppFontsTest, WindowFontIsTheDesignedFaceWhereInstalled) {
  const QFontInfo info(QApplication::font());
  // Installed: on Windows, known to its font system; elsewhere also the file
  // of wine's font package, which the program loads itself.
  bool installed = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
#ifndef Q_OS_WIN
  installed = installed || QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
#endif
  if (!installed) GTEST_SKIP() << "MS Sans Serif is not installed (wine's fonts package brings it)";
  EXPECT_EQ(info.family(), QStringLiteral("MS Sans Serif"));
}

TEST(AppFontsTest, WindowFontIsRegularAndFitsTheLabels) {
  EXPECT_FALSE(QFontInfo(QApplication::font()).bold());
  // The route tab's labels are 13 px high and size themselves to the text.
  EXPECT_LE(QFontMetrics(QApplication::font()).height(), 13);
}

// The window font is settled once at start-up, with the font system asked
// once whether "MS Sans Serif" is there; it must be the face every other
// 11 px sans text of the program (chart numbers, caption checks) gets.
TEST(AppFontsTest, TheInstalledWindowFontIsTheSans11PxFont) {
  const QFont sans = velarion::SansFont(11, false);
  EXPECT_EQ(QApplication::font().families(), sans.families());
  EXPECT_EQ(QApplication::font().pixelSize(), 11);
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QFontInfo(sans).family());
}

// A bitmap face cannot be made bold or larger by Qt; the result and about
// fonts must resolve to a face that really is bold at the asked size.
TEST(AppFontsTest, DerivedFontsResolveToTheirSizeAndWeight) {
  struct Case {
    const char* name;
    QFont font;
    int pixelSize;
    bool bold;
    bool underline;
  };
  const Case cases[] = {
      {"result", velarion::ResultFont(), 13, true, true},
      {"about title", velarion::AboutTitleFont(), 16, true, false},
      {"about name", velarion::AboutNameFont(), 13, true, false},
      {"diagram", velarion::DiagramFont(), 11, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QFontInfo info(c.font);
    EXPECT_EQ(info.pixelSize(), c.pixelSize) << info.family().toStdString();
    EXPECT_EQ(info.bold(), c.bold) << info.family().toStdString();
    EXPECT_EQ(info.underline(), c.underline);
  }
  // Result labels are 16 px high.
  EXPECT_LE(QFontMetrics(velarion::ResultFont()).height(), 16);
}

TEST(AppFontsTest, DiagramNamesAreSetInASerifFace) {
  const QString family = QFontInfo(velarion::DiagramFont()).family();
  EXPECT_TRUE(family.contains(QStringLiteral("Serif")) || family == QStringLiteral("Times New Roman") ||
              family == QStringLiteral("Tinos") || family == QStringLiteral("Nimbus Roman"))
      << family.toStdString();
}

// fontconfig's usual stand-in for "MS Sans Serif", DejaVu Sans, is too wide
// for these: the attenuation label would run into joint 2's column.
TEST(AppFontsTest, TextsFitTheWidthsTheWindowIsLaidOutFor) {
  struct Case {
    const char* text;
    QFont font;
    int maxWidth;
    const char* room;
  };
  const Case cases[] = {
      {"Měrný útlum vlákna [dB/km]", QApplication::font(), 223 - 72, "from the section's left edge to joint 2"},
      {"Délka vlákna [m]", QApplication::font(), 223 - 72, "from the section's left edge to joint 2"},
      {"Celkový útlum opické trasy [dB]", QApplication::font(), 225 - 2 * 8, "the totals panel less its margins"},
      {"Celkový útlum vláken [dB]", QApplication::font(), 225 - 2 * 8, "the totals panel less its margins"},
      {"-8.88888888888889E-308", velarion::ResultFont(), 185, "a joint panel's result label"},
      {"Spoj č. 5", velarion::DiagramFont(), 60, "a joint's name under the diagram"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_LE(QFontMetrics(c.font).horizontalAdvance(QString::fromUtf8(c.text)), c.maxWidth)
        << c.room << " in " << QFontInfo(c.font).family().toStdString();
  }
}

}  // namespace
