// Every caption fits its control whatever font the desktop asks for, and
// every character of it is drawn in the face the control names or the
// fallback it states: at start-up, under each joint type and loss model, on
// the chart tab and in the about box; also after the application font is
// changed while the program runs, and (test.sh) under the qt6ct platform
// theme at 12 pt. The menus, message boxes, list pop-ups and hints keep the
// window font too.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <sstream>

#include "AppFonts.h"
#include "ProgramMessageBox.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

// One caption against the room its control gives it.
struct TCaption {
  QString Text;
  int Room = 0;    // width the control leaves for the text
  int Height = 0;  // height the control leaves for a line
};

QString Plain(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

// The captions a control shows and the room for each; none for a control
// that shows no caption.
std::vector<TCaption> CaptionsOf(QWidget* control) {
  QStyle* style = control->style();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->text().isEmpty()) return {};
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    return {{label->text(), room.width(), room.height()}};
  }
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return {{Plain(button->text()), room.width() - margin, room.height()}};
  }
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QString shown = list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
    return {{shown, field.width(), field.height()}};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect room =
        style->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return {{edit->text(), room.width(), room.height()}};
  }
  if (auto* box = qobject_cast<QGroupBox*>(control)) {
    if (box->title().isEmpty()) return {};
    // The title stands on the frame line between the box's two edges.
    const int indent = box->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    return {{box->title(), box->width() - 2 * indent, box->height()}};
  }
  if (auto* tabs = qobject_cast<QTabBar*>(control)) {
    std::vector<TCaption> captions;
    for (int k = 0; k < tabs->count(); ++k) {
      QStyleOptionTab option;
      option.initFrom(tabs);
      option.rect = tabs->tabRect(k);
      option.text = tabs->tabText(k);
      const QRect room = style->subElementRect(QStyle::SE_TabBarTabText, &option, tabs);
      captions.push_back({Plain(tabs->tabText(k)), room.width(), room.height()});
    }
    return captions;
  }
  return {};
}

// Every caption on view in `window` that is wider than its control's room or
// drawn in a font taller than the control leaves for a line.
::testing::AssertionResult EveryCaptionFits(QWidget* window) {
  std::ostringstream faults;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    const QFontMetrics metrics = control->fontMetrics();
    for (const TCaption& caption : CaptionsOf(control)) {
      const int width = metrics.horizontalAdvance(caption.Text);
      if (width > caption.Room || metrics.height() > caption.Height)
        faults << "\n  " << control->objectName().toStdString() << " \"" << caption.Text.toStdString()
               << "\": " << width << " px wide in " << caption.Room << ", font " << metrics.height() << " px high in "
               << caption.Height << " (" << QFontInfo(control->font()).family().toStdString() << " "
               << QFontInfo(control->font()).pixelSize() << " px)";
    }
  }
  if (faults.tellp() == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "captions cut off:" << faults.str();
}

// Every character of every caption on view in `window` drawn by a face that
// has it, and that face one the control's font names: its designed face or
// a fallback it states, never one the font system picked by itself. Where
// the designed face lacks a character (a bitmap face of another code page),
// the stated fallback must draw it.
::testing::AssertionResult EveryCharacterHasItsFace(QWidget* window) {
  std::ostringstream faults;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    const QFont font = control->font();
    QStringList stated = font.families();
    stated << font.family();
    for (const TCaption& caption : CaptionsOf(control)) {
      QTextLayout layout(caption.Text, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        const QList<quint32> glyphs = run.glyphIndexes();
        const bool missing = std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
        if (!stated.contains(face, Qt::CaseInsensitive) || missing)
          faults << "\n  " << control->objectName().toStdString() << " \"" << caption.Text.toStdString()
                 << "\": drawn in " << face.toStdString() << (missing ? " with a missing glyph" : "") << ", not one of "
                 << stated.join(QStringLiteral(", ")).toStdString();
      }
    }
  }
  if (faults.tellp() == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "characters in a face the control does not name:" << faults.str();
}

// The window font as the program designs it, at this screen's density.
QFont WindowFont() { return SansFont(11, false); }

::testing::AssertionResult HasWindowFont(const QString& what, const QFont& font) {
  const QFontInfo info(font), designed(WindowFont());
  if (info.family() == designed.family() && info.pixelSize() == designed.pixelSize() && info.bold() == designed.bold())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what.toStdString() << ": " << info.family().toStdString() << " "
                                       << info.pixelSize() << " px instead of " << designed.family().toStdString()
                                       << " " << designed.pixelSize() << " px";
}

class CaptionFitTest : public WindowTest {
 protected:
  // A platform theme sets its font once the event loop runs, and the
  // widgets learn of it from posted events.
  void SetUp() override {
    WindowTest::SetUp();
    QTest::qWait(100);
  }

  // Route tab, every choice of joint panel 1, the chart tab with each
  // chart, and the about box: each checked as the user sees it.
  void ExpectOfEveryView(const std::function<::testing::AssertionResult(QWidget*)>& check) {
    EXPECT_TRUE(check(Form1)) << "route tab at start-up";
    for (int type = 0; type < 3; ++type) {
      Choose("cbTyp1", type);
      EXPECT_TRUE(check(Form1)) << "joint type " << type;
    }
    for (int model = 0; model < 8; ++model) {
      Choose("cbOdchylka1", model);
      EXPECT_TRUE(check(Form1)) << "loss model " << model;
    }
    Click("Button1");
    EXPECT_TRUE(check(Form1)) << "with a result";
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    for (int chart = 0; chart < 5; ++chart) {
      Choose("cbGraf", chart);
      EXPECT_TRUE(check(Form1)) << "chart " << chart;
    }
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    EXPECT_TRUE(check(Form2)) << "about box";
  }

  void ExpectEveryViewFits() { ExpectOfEveryView(EveryCaptionFits); }

  // The controls that live outside the two windows' trees.
  void ExpectPopUpsKeepTheWindowFont() {
    EXPECT_TRUE(HasWindowFont("menu Soubor", Find<QMenu>("Soubor1")->font()));
    EXPECT_TRUE(HasWindowFont("menu bar", Find<QWidget>("MainMenu1")->font()));
    EXPECT_TRUE(HasWindowFont("hint", QToolTip::font()));
    auto* list = Find<QComboBox>("cbTyp2");
    list->showPopup();
    EXPECT_TRUE(HasWindowFont("open list", list->view()->font()));
    list->hidePopup();
    TProgramMessageBox box(QStringLiteral("Error"), QStringLiteral("Příčná odchylka os vláken musí být volena"));
    EXPECT_TRUE(HasWindowFont("message box", box.font()));
  }
};

TEST_F(CaptionFitTest, EveryCharacterIsDrawnInTheDesignedFaceOrItsStatedFallback) {
  ExpectOfEveryView(EveryCharacterHasItsFace);
}

TEST_F(CaptionFitTest, EveryCaptionFitsWithTheDesktopsFont) {
  ExpectEveryViewFits();
  ExpectPopUpsKeepTheWindowFont();
}

// A font change while the program runs (a theme's settings changed, or any
// other code setting the application font) changes nothing on view.
TEST_F(CaptionFitTest, ALaterApplicationFontChangesNothing) {
  QFont large(QStringLiteral("DejaVu Serif"));
  large.setPointSize(14);
  QApplication::setFont(large);
  QApplication::setFont(large, "QMenu");
  QTest::qWait(100);
  EXPECT_TRUE(HasWindowFont("application", QApplication::font()));
  EXPECT_TRUE(HasWindowFont("fibre label", Find<QLabel>("lblVlakno1b")->font()));
  ExpectEveryViewFits();
  ExpectPopUpsKeepTheWindowFont();
}

// test.sh runs the window tests once more under the qt6ct platform theme,
// telling the font its configuration sets; a run in which the theme failed
// to load would prove nothing, so the theme's own font is checked first.
TEST_F(CaptionFitTest, ThePlatformThemesOwnFontIsInForceYetUnused) {
  const QString expected = qEnvironmentVariable("VELARION_THEME_FONT");
  if (expected.isEmpty()) GTEST_SKIP() << "run without a platform theme font to check";
  QFont themeFont;
  ASSERT_TRUE(themeFont.fromString(expected));
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  EXPECT_EQ(general.family(), themeFont.family()) << "the theme " << qgetenv("QT_QPA_PLATFORMTHEME").constData();
  EXPECT_EQ(general.pointSize(), themeFont.pointSize());
  EXPECT_GT(QFontInfo(general).pixelSize(), QFontInfo(WindowFont()).pixelSize())
      << "a theme font no larger than the window's proves nothing";
  EXPECT_TRUE(HasWindowFont("application", QApplication::font()));
  EXPECT_TRUE(HasWindowFont("type list", Find<QWidget>("cbTyp1")->font()));
}

}  // namespace
}  // namespace velarion::testing
