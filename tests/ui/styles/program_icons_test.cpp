// The program's icons and the overflow arrows of the designed style are read
// with the PNG reader built into Qt: they must be the very pictures Qt makes
// from the same files, in every size and, at a screen ratio of 2, with the
// "@2x" pictures; and the window built as at start-up must leave the
// system's image plugins unloaded, which is what reading them so is for.

#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>

#include "DesignedStyle.h"
#include "ProgramIcons.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

struct IconCase {
  const char* Name;
  std::function<QIcon()> Ours;
  std::function<QIcon()> Qts;  // the same files as QIcon or Qt's classic style reads them
};

void PrintTo(const IconCase& icon, std::ostream* out) { *out << icon.Name; }

QIcon ClassicStyleIcon(QStyle::StandardPixmap which) {
  const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
  return classic->standardIcon(which);
}

QIcon DesignedStyleIcon(QStyle::StandardPixmap which) {
  const std::unique_ptr<QStyle> designed(TDesignedStyle::Create());
  return designed->standardIcon(which);
}

const IconCase kIcons[] = {
    {"window", [] { return WindowIcon(); }, [] { return QIcon(QStringLiteral(":/icons/velarion-window.png")); }},
    {"program", [] { return velarion::ProgramIcon(); }, [] { return QIcon(QStringLiteral(":/icons/velarion.png")); }},
    {"menu bar overflow", [] { return DesignedStyleIcon(QStyle::SP_ToolBarHorizontalExtensionButton); },
     [] { return ClassicStyleIcon(QStyle::SP_ToolBarHorizontalExtensionButton); }},
    {"tool bar overflow", [] { return DesignedStyleIcon(QStyle::SP_ToolBarVerticalExtensionButton); },
     [] { return ClassicStyleIcon(QStyle::SP_ToolBarVerticalExtensionButton); }},
};

class ProgramIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(ProgramIconTest, IsThePictureQtMakesFromTheSameFiles) {
  const QIcon ours = GetParam().Ours();
  const QIcon qts = GetParam().Qts();
  ASSERT_FALSE(qts.availableSizes().isEmpty()) << "Qt's own icon has no picture";
  EXPECT_EQ(ours.availableSizes(), qts.availableSizes());
  for (const QSize& size : qts.availableSizes()) {
    for (qreal ratio : {1.0, 2.0}) {
      const QImage expected = qts.pixmap(size, ratio).toImage();
      EXPECT_EQ(ours.pixmap(size, ratio).toImage(), expected)
          << size.width() << "x" << size.height() << " at ratio " << ratio;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Icons, ProgramIconTest, ::testing::ValuesIn(kIcons),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                           QString name = QString::fromLatin1(info.param.Name);
                           return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

// The screens' ratio of the run (2 in the run with QT_SCALE_FACTOR=2) picks
// the sharper window icon, as Qt does.
TEST(ProgramIconRatioTest, TheSharperPictureIsTakenOnAScreenThatWantsIt) {
  const QSize designed = QIcon(QStringLiteral(":/icons/velarion-window.png")).availableSizes().value(0);
  const bool wantsSharper = qApp->devicePixelRatio() > 1.0;
  EXPECT_EQ(WindowIcon().availableSizes().contains(designed * 2), wantsSharper)
      << "screen ratio " << qApp->devicePixelRatio();
}

// The image plugins a process has loaded, from the kernel's list of its
// mappings; Linux only.
QStringList LoadedImagePlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  QStringList plugins;
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return plugins;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.contains("/imageformats/")) plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
  plugins.removeDuplicates();
  return plugins;
}

class StartUpPluginTest : public WindowTest {
 protected:
  void SetUp() override {
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
      GTEST_SKIP() << "the loaded libraries are read from Linux's /proc";
    // CTest runs every test in a process of its own; run by hand, an
    // earlier test may have loaded them.
    if (!LoadedImagePlugins().isEmpty()) GTEST_SKIP() << "an earlier test loaded image plugins";
    WindowTest::SetUp();
  }
};

TEST_F(StartUpPluginTest, TheWindowOnViewHasLoadedNoImagePlugin) {
  Form1->repaint();
  QTest::qWait(0);
  EXPECT_FALSE(Form1->windowIcon().isNull());
  EXPECT_FALSE(Form2->windowIcon().isNull());
  EXPECT_EQ(LoadedImagePlugins(), QStringList());
}

}  // namespace
}  // namespace velarion::testing
