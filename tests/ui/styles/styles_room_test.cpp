// The styles room on its own: its icons come from its own resources, its
// fonts are asked for as the window was laid out, the keeper holds the
// application font against later changes, and fixed grounds get text that
// goes with them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <tuple>
#include <utility>

#include "AppFonts.h"
#include "FixedColours.h"
#include "FontKeeper.h"
#include "PngIcon.h"
#include "ProgramIcons.h"
#include "room_test_support.h"

namespace velarion::testing {
namespace {

// Each icon's pictures: the designed one and its "@2x" twice as large.
struct IconFiles {
  const char* Name;
  QString File;
  QString SharperFile;
};

const IconFiles kIconFiles[] = {
    {"window", QStringLiteral(":/icons/velarion-window.png"), QStringLiteral(":/icons/velarion-window@2x.png")},
    {"program", QStringLiteral(":/icons/velarion.png"), QStringLiteral(":/icons/velarion@2x.png")},
};

// A file's picture as an icon hands it out: through a pixmap, whose pixel
// format and rounding are the platform's.
QImage FilePicture(const QString& file) { return QPixmap::fromImage(QImage(file, "png")).toImage(); }

TEST(StylesRoomIconTest, EveryPictureIsInTheRoomsOwnResources) {
  for (const char* file : {"velarion-window.png", "velarion-window@2x.png", "velarion-window.svg", "velarion.png",
                           "velarion@2x.png", "velarion.svg"}) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/") + QLatin1String(file))) << file;
  }
}

TEST(StylesRoomIconTest, EachPictureLoadsAtItsOwnSizeAndRatio) {
  for (const IconFiles& icon : kIconFiles) {
    SCOPED_TRACE(icon.Name);
    for (const auto& [file, pixels, ratio] : {std::tuple{icon.File, 32, 1.0}, std::tuple{icon.SharperFile, 64, 2.0}}) {
      SCOPED_TRACE(file.toStdString());
      const QIcon loaded = PngIcon({file});
      ASSERT_FALSE(loaded.isNull()) << "a picture the room cannot read";
      const QImage picture = loaded.pixmap(QSize(32, 32), ratio).toImage();
      EXPECT_EQ(picture.size(), QSize(pixels, pixels));
      EXPECT_EQ(picture.devicePixelRatio(), ratio);
      EXPECT_EQ(picture, FilePicture(file));
    }
  }
}

// Each icon holds its designed 32 x 32 picture, the very one in the resources.
TEST(StylesRoomIconTest, TheProgramsIconsAreTheirDesignedPictures) {
  const std::pair<QIcon, QString> icons[] = {{WindowIcon(), kIconFiles[0].File}, {ProgramIcon(), kIconFiles[1].File}};
  for (const auto& [icon, file] : icons) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage(), FilePicture(file));
  }
}

TEST(StylesRoomIconTest, AMissingFileMakesNoPicture) {
  EXPECT_TRUE(PngIcon({QStringLiteral(":/icons/none.png")}).isNull());
}

// What each font of the room asks the font system for.
TEST(StylesRoomFontTest, EachFontAsksForItsDesignedSizeAndWeight) {
  struct Case {
    const char* Name;
    QFont Font;
    int PixelSize;
    bool Bold;
    bool Underline;
    QFont::StyleHint Hint;
  };
  const Case cases[] = {
      {"sans 11", SansFont(11, false), 11, false, false, QFont::SansSerif},
      {"sans 13 bold", SansFont(13, true), 13, true, false, QFont::SansSerif},
      {"serif 14", SerifFont(14), 14, false, false, QFont::Serif},
      {"result", ResultFont(), 13, true, true, QFont::SansSerif},
      {"about title", AboutTitleFont(), 16, true, false, QFont::SansSerif},
      {"about name", AboutNameFont(), 13, true, false, QFont::SansSerif},
      {"diagram", DiagramFont(), 11, false, false, QFont::Serif},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Font.pixelSize(), c.PixelSize);
    EXPECT_EQ(c.Font.bold(), c.Bold);
    EXPECT_EQ(c.Font.underline(), c.Underline);
    EXPECT_EQ(c.Font.styleHint(), c.Hint);
  }
  // The diagram's five names are drawn in its own face alone.
  EXPECT_TRUE(DiagramFont().styleStrategy() & QFont::NoFontMerging);
}

// Once installed, a font set for the whole application or for a class of
// widgets, as a platform theme sets one, gives way to the designed font.
TEST(StylesRoomFontTest, TheKeeperPutsTheDesignedFontBack) {
  QMenu menu;  // a class of widgets that themes give a font of their own
  const QFont designed = SansFont(11, false);
  TFontKeeper::Install(designed);
  EXPECT_EQ(QApplication::font(), designed);

  QFont themed(QStringLiteral("DejaVu Sans"));
  themed.setPixelSize(17);
  QApplication::setFont(themed);
  EXPECT_EQ(QApplication::font(), designed) << "the whole application's font";
  QApplication::setFont(themed, "QMenu");
  QCoreApplication::sendPostedEvents();  // the class's widgets are told by a posted event
  EXPECT_EQ(QApplication::font(&menu), designed) << "a class's font";
  EXPECT_EQ(QApplication::font(), designed);
}

// A dark palette as desktops set it, with fixed white and black grounds
// over it.
class StylesRoomColourTest : public ::testing::Test {
 protected:
  StylesRoomColourTest() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    window_.setPalette(dark);
    white_ = FixedGround(Qt::white);
    black_ = FixedGround(Qt::black);
    plain_ = new QLabel(QStringLiteral("bez vlastního pozadí"), &window_);
    own_ = FixedGround(Qt::white);
    QPalette palette = own_->palette();
    palette.setColor(QPalette::WindowText, Qt::darkBlue);
    own_->setPalette(palette);
  }

  QLabel* FixedGround(const QColor& ground) {
    auto* label = new QLabel(QStringLiteral("Spoj"), &window_);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ground);
    label->setPalette(palette);
    return label;
  }

  static QColor Text(const QLabel* label, QPalette::ColorGroup group) {
    return label->palette().color(group, QPalette::WindowText);
  }

  QWidget window_;
  QLabel* white_;
  QLabel* black_;
  QLabel* plain_;
  QLabel* own_;  // a fixed ground with a text colour of its own
};

TEST_F(StylesRoomColourTest, FixedGroundsGetTextThatContrastsWithThem) {
  const QColor themedText = Text(plain_, QPalette::Active);
  MatchTextToFixedBackgrounds(&window_);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    SCOPED_TRACE(group);
    EXPECT_EQ(Text(white_, group), QColor(Qt::black));
    EXPECT_EQ(Text(black_, group), QColor(Qt::white));
  }
  // A disabled control's text lies half way to its ground.
  EXPECT_EQ(Text(white_, QPalette::Disabled).rgb(), QColor::fromRgbF(0.5, 0.5, 0.5).rgb());
  EXPECT_EQ(Text(plain_, QPalette::Active), themedText) << "a control without a ground of its own";
  EXPECT_EQ(Text(own_, QPalette::Active), QColor(Qt::darkBlue)) << "a text colour set with the ground";
}

}  // namespace
}  // namespace velarion::testing
