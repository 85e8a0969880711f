// The main window and the about box as they stand when the message loop
// starts: places and sizes, texts, hints, fonts, the menu, and the order in
// which Tab walks the controls.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

using StartUpTest = WindowTest;

// How a control's size is given by the form.
enum class Size {
  Fixed,        // width and height as in the table
  ToCaption,    // left-aligned label: left, top and height fixed, wide enough for its caption
  RightEdgeAt,  // right-justified label: right edge, top and height fixed
};

// One row of the layout table: the control's object name, the object name of its direct parent,
// and its rectangle in that parent's coordinates. The rows are brace-initialised by position, so
// the order of the fields matters, and a row that sets the last flag must also spell out its
// Sizing.
struct Place {
  QString Name;
  QString Container;
  QRect Rect;  // for RightEdgeAt, Rect.left() + Rect.width() is the right edge
  Size Sizing = Size::Fixed;
  // A joint panel's model list and inputs, built by its first type choice.
  bool OnFirstTypeChoice = false;
};

// Returns the whole table afresh on each call: single controls as literal rows, then the repeated
// groups from loops that work out names and offsets. A ToCaption row carries width 0 because its
// width is measured against the caption and not read from here.
std::vector<Place> DesignedPlaces() {
  std::vector<Place> places{
      {"Image1", "TabSheet1", {0, 0, 873, 209}},
      {"Panel3", "TabSheet1", {880, 8, 225, 97}},
      {"Panel1", "TabSheet1", {880, 112, 225, 97}},
      {"Panel2", "TabSheet1", {8, 216, 1097, 401}},
      {"lblNadpis6", "Panel3", {8, 8, 0, 13}, Size::ToCaption},
      {"lblVysledek6", "Panel3", {0, 24, 217, 16}, Size::RightEdgeAt},
      {"btnVlakno", "Panel3", {120, 56, 97, 33}},
      {"lblNadpis7", "Panel1", {8, 8, 0, 13}, Size::ToCaption},
      {"lblVysledek7", "Panel1", {0, 24, 219, 16}, Size::RightEdgeAt},
      {"btnCelkovy", "Panel1", {120, 56, 97, 33}},
      {"GroupBox6", "TabSheet2", {328, 48, 737, 529}},
      {"cbGraf", "TabSheet2", {16, 56, 297, 21}},
      {"Panel4", "TabSheet2", {328, 584, 737, 33}},
      {"lblGraf", "Panel4", {8, 8, 0, 13}, Size::ToCaption},
      {"lblNazev1", "TForm2", {8, 16, 466, 20}},
      {"lblNazev2", "TForm2", {120, 56, 257, 16}},
      {"lblNazev3", "TForm2", {120, 89, 257, 16}},
      {"btnOk", "TForm2", {192, 128, 121, 25}},
  };
  // The sections are not evenly spaced (steps of 192, 208 and 192), so their left edges are listed
  // and not computed from k.
  const int sectionLefts[] = {72, 264, 472, 664};
  // Each section adds two caption and edit pairs, the edit 16 pixels below its caption's top:
  // caption at 24 with edit at 40, caption at 64 with edit at 80.
  for (int k = 1; k <= 4; ++k) {
    const int left = sectionLefts[k - 1];
    places.push_back({QString("lblVlakno%1a").arg(k), "TabSheet1", {left, 24, 0, 13}, Size::ToCaption});
    places.push_back({QString("edtVlakno%1a").arg(k), "TabSheet1", {left, 40, 145, 21}});
    places.push_back({QString("lblVlakno%1b").arg(k), "TabSheet1", {left, 64, 0, 13}, Size::ToCaption});
    places.push_back({QString("edtVlakno%1b").arg(k), "TabSheet1", {left, 80, 145, 21}});
  }
  // These five images share one rectangle and lie on top of each other in the group box, so their
  // places alone do not tell them apart.
  for (int k = 2; k <= 6; ++k) places.push_back({QString("Image%1").arg(k), "GroupBox6", {16, 24, 705, 489}});
  for (int n = 1; n <= 5; ++n) {
    const QString box = QString("GroupBox%1").arg(n);
    // The panels stand 216 apart and are 201 wide, which leaves gaps of 15. Panel 1 starts at 16
    // and panel 5 at 16 + 216 * 4 = 880, ending at 1081, inside the 1097 of Panel2.
    places.push_back({box, "Panel2", {16 + 216 * (n - 1), 8, 201, 385}});
    places.push_back({QString("cbTyp%1").arg(n), box, {8, 24, 185, 21}});
    // The trailing true marks a control that must be missing at start-up and is compared with its
    // place after a type has been chosen.
    places.push_back({QString("cbOdchylka%1").arg(n), box, {8, 56, 185, 21}, Size::Fixed, true});
    const char* letters = "abcd";
    // The four inputs repeat every 48 pixels. For k = 3 the label is at 88 + 144 = 232 and the
    // edit at 104 + 144 = 248, so the edit ends at 269, just above the button at 280.
    for (int k = 0; k < 4; ++k) {
      const QString input = QString::number(n) + QLatin1Char(letters[k]);
      places.push_back({"lbl" + input, box, {8, 88 + 48 * k, 0, 13}, Size::ToCaption, true});
      places.push_back({"edt" + input, box, {8, 104 + 48 * k, 185, 21}, Size::Fixed, true});
    }
    places.push_back({QString("Button%1").arg(n), box, {8, 280, 185, 41}});
    places.push_back({QString("lblNadpis%1").arg(n), box, {8, 336, 0, 13}, Size::ToCaption});
    places.push_back({QString("lblVysledek%1").arg(n), box, {0, 352, 193, 16}, Size::RightEdgeAt});
  }
  return places;
}

// Compares one control with its row. The ASSERT checks return from this helper alone, so one
// missing control is reported and the caller still goes on to the next row; the trace puts the
// control's name on each failure.
void ExpectAtItsPlace(const Place& place, QWidget* widget) {
  SCOPED_TRACE(place.Name.toStdString());
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->parentWidget(), nullptr);
  // geometry() is relative to the parent, so the numbers below mean something only if the parent
  // is the expected one.
  EXPECT_EQ(widget->parentWidget()->objectName(), place.Container);
  const QRect actual = widget->geometry();
  switch (place.Sizing) {
    case Size::Fixed:
      EXPECT_EQ(actual, place.Rect);
      break;
    case Size::ToCaption: {
      EXPECT_EQ(actual.topLeft(), place.Rect.topLeft());
      EXPECT_EQ(actual.height(), place.Rect.height());
      auto* label = qobject_cast<QLabel*>(widget);
      ASSERT_NE(label, nullptr);
      // A lower bound, since the caption's width depends on the font metrics of the machine: the
      // text must not be cut off, but the label may be wider.
      EXPECT_GE(actual.width(), label->fontMetrics().horizontalAdvance(label->text()));
      break;
    }
    case Size::RightEdgeAt:
      // The RightEdgeAt rows all have left 0, so the width by itself is the right edge.
      // lblVysledek6 must end at x = 217 in Panel3, wherever its own left edge falls.
      EXPECT_EQ(actual.x() + actual.width(), place.Rect.width());
      EXPECT_EQ(actual.y(), place.Rect.y());
      EXPECT_EQ(actual.height(), place.Rect.height());
      EXPECT_TRUE(qobject_cast<QLabel*>(widget)->alignment() & Qt::AlignRight);
      break;
  }
}

// Goes through the table twice. Before any choice the flagged controls must not exist and the
// others must be in place; after a choice in all five panels the flagged ones are compared as
// well.
TEST_F(StartUpTest, EveryControlStandsInItsContainerAtItsDesignedPlace) {
  for (const Place& place : DesignedPlaces()) {
    if (place.OnFirstTypeChoice)
      EXPECT_EQ(FindIn<QWidget>(place.Name), nullptr) << place.Name.toStdString() << " built at start-up";
    else
      ExpectAtItsPlace(place, FindIn<QWidget>(place.Name));
  }
  // Index 2 is a valid entry of each type list, and any first choice is enough to build the late
  // controls. All panels are switched before the second pass because that pass looks at the late
  // controls of all five.
  for (int n = 1; n <= 5; ++n) Choose(QString("cbTyp%1").arg(n), 2);
  for (const Place& place : DesignedPlaces())
    if (place.OnFirstTypeChoice) ExpectAtItsPlace(place, FindIn<QWidget>(place.Name));
}

TEST_F(StartUpTest, WindowsHaveTheirDesignedCaptionsPlacesAndClientSizes) {
  EXPECT_EQ(Form1->windowTitle(), "Velarion");
  EXPECT_EQ(Form1->pos(), QPoint(101, 29));
  auto* pages = Find<QTabWidget>("PageControl1");
  EXPECT_EQ(Form1->centralWidget(), pages);
  EXPECT_EQ(pages->size(), QSize(1123, 654));

  EXPECT_EQ(Form2->windowTitle(), "O programu ..");
  EXPECT_EQ(Form2->pos(), QPoint(410, 260));
  EXPECT_EQ(Form2->size(), QSize(478, 163));
  EXPECT_FALSE(Form2->isVisible());

  // The casts give the braced list one element type, which the loop needs in order to deduce it.
  for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
    // An icon that was never set yields a null pixmap, so asking for a 32 by 32 one shows that an
    // image is really there.
    EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull()) << window->objectName().toStdString();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  }
  // The main window is an ordinary window; the about box a dialog of it,
  // framed as one on every desktop.
  EXPECT_EQ(Form1->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowMinMaxButtonsHint);
  // The window type is compared as a whole. Qt::Dialog contains the bit of Qt::Window, so a plain
  // "flags & Qt::Dialog" would be non-zero for an ordinary window too.
  EXPECT_EQ(Form2->windowType(), Qt::Dialog);
  // The hint is a mask of two bits. Here neither may be set, while the comparison with the full
  // mask for the main window demands both.
  EXPECT_FALSE(Form2->windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST_F(StartUpTest, GrowingTheWindowGrowsOnlyThePageControl) {
  auto* pages = Find<QTabWidget>("PageControl1");
  auto* panel = Find<QWidget>("Panel2");
  // Taken before the resize, so that the comparison at the end is with the panel's own earlier
  // place and not with the table.
  const QRect panelPlace = panel->geometry();
  Form1->resize(Form1->width() + 200, Form1->height() + 100);
  // The central widget gets its new size through layout events, which have to be handled before it
  // is measured.
  QCoreApplication::processEvents();
  // The start-up size of 1123 by 654 plus the 200 and 100 added to the window; the menu bar keeps
  // its height, so the whole growth reaches the page control.
  EXPECT_EQ(pages->size(), QSize(1323, 754));
  EXPECT_EQ(panel->geometry(), panelPlace);
}

// A control's name with the text expected of it; used for captions and edit contents here and for
// tool tips in the hint test.
struct Caption {
  QString Name;
  QString Text;
};

TEST_F(StartUpTest, ControlsShowTheirStartUpTexts) {
  std::vector<Caption> captions{
      {"lblNadpis6", "Celkový útlum vláken [dB]"},
      {"lblVysledek6", ""},
      {"btnVlakno", "Vypočítat"},
      {"lblNadpis7", "Celkový útlum opické trasy [dB]"},
      {"lblVysledek7", ""},
      {"btnCelkovy", "Vypočítat"},
      {"cbGraf", ""},
      {"lblGraf", ""},
      {"lblNazev1", "Bakalářská práce: Velarion"},
      {"btnOk", "OK"},
  };
  for (int k = 1; k <= 4; ++k) {
    captions.push_back({QString("lblVlakno%1a").arg(k), "Délka vlákna [m]"});
    captions.push_back({QString("lblVlakno%1b").arg(k), "Měrný útlum vlákna [dB/km]"});
    captions.push_back({QString("edtVlakno%1a").arg(k), "0"});
    captions.push_back({QString("edtVlakno%1b").arg(k), "0"});
  }
  for (const Caption& caption : captions) EXPECT_EQ(Text(caption.Name), caption.Text) << caption.Name.toStdString();

  // For these two lines it is enough that there is some text, so their wording can change without
  // touching this test.
  EXPECT_FALSE(Text("lblNazev2").isEmpty());
  EXPECT_FALSE(Text("lblNazev3").isEmpty());
  for (const char* name : {"lblNazev1", "lblNazev2", "lblNazev3"})
    EXPECT_EQ(Find<QLabel>(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << name;

  auto* pages = Find<QTabWidget>("PageControl1");
  // Stops the test if a page is missing, because widget() returns null for an index out of range
  // and the lines below dereference it.
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->tabText(0), "Optická trasa");
  EXPECT_EQ(pages->tabText(1), "Graf");
  EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet1");
  EXPECT_EQ(pages->widget(1)->objectName(), "TabSheet2");
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(pages->tabPosition(), QTabWidget::North);
}

TEST_F(StartUpTest, ChartTabShowsAnEmptyFrameAndTheListPrompt) {
  // isVisible() is false for anything on a page that is not in front. Without this switch the
  // frame would count as hidden, and the check that the images are hidden would pass without
  // proving anything.
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  auto* frame = Find<QGroupBox>("GroupBox6");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->title(), "Graf");
  for (int k = 2; k <= 6; ++k) EXPECT_FALSE(Find<QWidget>(QString("Image%1").arg(k))->isVisible()) << k;
  auto* list = Find<QComboBox>("cbGraf");
  // With the index at -1 nothing is selected, and that is when the combo box shows its
  // placeholder; the prompt is therefore no entry of the list and is not counted among the items.
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->placeholderText(), "Vyberte typ odchylky");
  const QStringList items{"Ztráty numerickou aperturou vláken", "Ztráty průřezem jádra",
                          "Ztráty příčnou odchylkou os vláken", "Ztráty úhlovou odchylkou os vláken",
                          "Ztráty oddálením konců vláken"};
  // The counts are compared first, so that the loop below cannot run past the end of the expected
  // list.
  ASSERT_EQ(list->count(), items.size());
  for (int k = 0; k < list->count(); ++k) EXPECT_EQ(list->itemText(k), items[k]);
  EXPECT_TRUE(Find<QWidget>("Panel4")->isVisible());
  EXPECT_EQ(Text("lblGraf"), "");
}

TEST_F(StartUpTest, EveryJointPanelStartsWithoutAType) {
  // The panels differ only in their number, so one loop builds the names from it; the trace tells
  // which panel failed.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const QString id = QString::number(n);
    EXPECT_EQ(Find<QGroupBox>("GroupBox" + id)->title(), "Spoj č. " + id);
    auto* types = Find<QComboBox>("cbTyp" + id);
    EXPECT_TRUE(types->isVisible());
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(types->placeholderText(), "Vyberte typ spoje");
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->itemText(0), "Svár");
    EXPECT_EQ(types->itemText(1), "Mechanická spojka");
    EXPECT_EQ(types->itemText(2), "Konektor");
    // Off view until a type is chosen, and so not built before.
    EXPECT_EQ(FindIn<QComboBox>("cbOdchylka" + id), nullptr);
    // The null results are what is wanted here: a control that existed but was hidden would fail
    // this check.
    for (const char* letter : {"a", "b", "c", "d"}) {
      EXPECT_EQ(FindIn<QLabel>("lbl" + id + letter), nullptr);
      EXPECT_EQ(FindIn<QLineEdit>("edt" + id + letter), nullptr);
    }
    auto* button = Find<QPushButton>("Button" + id);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "Vypočítat");
    EXPECT_EQ(Text("lblNadpis" + id), "Útlum spoje [dB]");
    EXPECT_EQ(Text("lblVysledek" + id), "");
  }
}

// A panel's first type choice builds its model list and its inputs as they
// stood at start-up: the list with its prompt and eight models, the edits
// empty and without hints; a connector then shows the list and no input.
TEST_F(StartUpTest, TheFirstTypeChoiceBuildsTheModelListAndEmptyInputs) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const QString id = QString::number(n);
    // A connector (index 2) with no model chosen yet: the panel's list is on view, while its
    // labels and edits exist but stay hidden.
    Choose("cbTyp" + id, 2);
    auto* models = Find<QComboBox>("cbOdchylka" + id);
    ASSERT_NE(models, nullptr);
    EXPECT_TRUE(models->isVisible());
    EXPECT_EQ(models->currentIndex(), -1);
    EXPECT_EQ(models->placeholderText(), "Vyberte typ odchylky");
    EXPECT_EQ(models->count(), 8);
    for (const char* letter : {"a", "b", "c", "d"}) {
      auto* label = Find<QLabel>("lbl" + id + letter);
      auto* edit = Find<QLineEdit>("edt" + id + letter);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(label->text(), "");
      EXPECT_FALSE(label->isVisible());
      // The label is tied to its edit as its buddy, which links the two for accessibility even
      // while both are hidden.
      EXPECT_EQ(label->buddy(), edit);
      EXPECT_FALSE(edit->isVisible());
      EXPECT_EQ(edit->text(), "");
      EXPECT_EQ(edit->toolTip(), "");
    }
    // A screen reader walks the panel's controls in their order on screen,
    // top to bottom, the late ones included.
    QStringList order;
    // children() lists widgets in stacking order, and a new child goes to the end. Controls built
    // late would thus follow the button and the result labels unless they are moved into place,
    // which is what this comparison detects.
    for (const QObject* child : Find<QWidget>("GroupBox" + id)->children())
      if (child->isWidgetType()) order << child->objectName();
    // The lists are compared whole, so an additional child widget in the group box fails the test
    // just as a wrong order does.
    EXPECT_EQ(order, QStringList({"cbTyp" + id, "cbOdchylka" + id, "lbl" + id + "a", "edt" + id + "a", "lbl" + id + "b",
                                  "edt" + id + "b", "lbl" + id + "c", "edt" + id + "c", "lbl" + id + "d",
                                  "edt" + id + "d", "Button" + id, "lblNadpis" + id, "lblVysledek" + id}));
  }
}

TEST_F(StartUpTest, InputsCarryTheirHintsAndNothingElseOnTheRouteTabDoes) {
  const QString attenuationHint =
      "MM: pro 850nm do 4dB/km, pro 1300nm do 2dB/km; SM: pro 1310nm do 0,5dB/km, pro 1550nm do "
      "0,4dB/km";
  // The chart list has a prompt but no tool tip; it is named here because the sweep below covers
  // the route tab alone.
  std::vector<Caption> hints{{"cbGraf", ""}};
  for (int k = 1; k <= 4; ++k) {
    hints.push_back({QString("edtVlakno%1a").arg(k), "Zadejte délku optického vlákna"});
    hints.push_back({QString("edtVlakno%1b").arg(k), attenuationHint});
  }
  for (int n = 1; n <= 5; ++n) hints.push_back({QString("cbTyp%1").arg(n), "Vyberte typ spoje"});
  for (const Caption& hint : hints)
    EXPECT_EQ(Find<QWidget>(hint.Name)->toolTip(), hint.Text) << hint.Name.toStdString();

  // Labels, panels, group boxes, buttons and the diagram show no hint; nor
  // do the input labels that a panel's first type choice builds.
  const auto expectNoOtherHints = [this] {
    // findChildren() searches the whole subtree, so controls inside the panels and group boxes are
    // covered without being named.
    for (QWidget* widget : Find<QWidget>("TabSheet1")->findChildren<QWidget*>()) {
      // Edits and combo boxes are left out because they may carry hints of their own, which are
      // checked by name elsewhere in this test.
      if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) continue;
      // Widgets directly inside a combo box are parts that Qt creates for it, not controls of the
      // form.
      if (widget->parentWidget() != nullptr && qobject_cast<QComboBox*>(widget->parentWidget())) continue;
      EXPECT_EQ(widget->toolTip(), "") << widget->objectName().toStdString();
    }
  };
  // Run once on the window as it starts and again after the choices, because the input labels do
  // not exist during the first run.
  expectNoOtherHints();
  for (int n = 1; n <= 5; ++n) {
    Choose(QString("cbTyp%1").arg(n), 2);
    EXPECT_EQ(Find<QWidget>(QString("cbOdchylka%1").arg(n))->toolTip(), "Vyberte typ odchylky") << n;
  }
  expectNoOtherHints();
}

TEST_F(StartUpTest, ResultsAndAboutBoxUseTheirFontsAndEverythingElseTheWindowFont) {
  // The expected font of one control. Sizes are in pixels, not points, so they do not depend on
  // the screen's resolution.
  struct FontOf {
    QString Name;
    int PixelSize;
    bool Bold;
    bool Underline;
  };
  // The results' underline is drawn by the labels themselves, clear of the
  // commas (result_label_test), so their font has none of its own.
  std::vector<FontOf> fonts{{"lblVysledek6", 13, true, false}, {"lblVysledek7", 13, true, false},
                            {"lblNazev1", 16, true, false},    {"lblNazev2", 13, true, false},
                            {"lblNazev3", 13, true, false},    {"btnOk", 11, false, false},
                            {"edtVlakno1a", 11, false, false}, {"lblVlakno1a", 11, false, false},
                            {"lblNadpis6", 11, false, false},  {"btnCelkovy", 11, false, false}};
  for (int n = 1; n <= 5; ++n) {
    fonts.push_back({QString("lblVysledek%1").arg(n), 13, true, false});
    fonts.push_back({QString("lblNadpis%1").arg(n), 11, false, false});
    fonts.push_back({QString("cbTyp%1").arg(n), 11, false, false});
    // Built by the type choice, with the font of the window as it stands.
    Choose(QString("cbTyp%1").arg(n), 0);
    // These two exist only after the choice just made; the fonts are read in the loop further
    // down, when all five panels have been built.
    fonts.push_back({QString("lbl%1a").arg(n), 11, false, false});
    fonts.push_back({QString("edt%1a").arg(n), 11, false, false});
  }
  for (const FontOf& expected : fonts) {
    SCOPED_TRACE(expected.Name.toStdString());
    // font() gives the font in effect, with what the control inherits from its parents already
    // merged in, so it does not matter where the font was set.
    const QFont font = Find<QWidget>(expected.Name)->font();
    // pixelSize() is -1 for a font whose size was given in points, so this also fails if a
    // control's font is set that way.
    EXPECT_EQ(font.pixelSize(), expected.PixelSize);
    EXPECT_EQ(font.bold(), expected.Bold);
    EXPECT_EQ(font.underline(), expected.Underline);
  }
}

// An access letter would show as an "&" in the action's text, which text() keeps. Comparing the
// full texts therefore also proves that there is none: "&Soubor" would not equal "Soubor".
TEST_F(StartUpTest, MenuHasTwoCommandsWithCtrlShortcutsAndNoAccessLetters) {
  auto* menuBar = Find<QMenuBar>("MainMenu1");
  EXPECT_EQ(Form1->menuBar(), menuBar);
  const QList<QAction*> menus = menuBar->actions();
  // The sizes are asserted before the lists are indexed, here and for the items of each menu.
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->menu()->objectName(), "Soubor1");
  EXPECT_EQ(menus[0]->text(), "Soubor");
  EXPECT_EQ(menus[1]->menu()->objectName(), "Npovda1");
  EXPECT_EQ(menus[1]->text(), "Nápověda");

  const QList<QAction*> fileItems = menus[0]->menu()->actions();
  ASSERT_EQ(fileItems.size(), 1);
  EXPECT_EQ(fileItems[0]->objectName(), "Konec1");
  EXPECT_EQ(fileItems[0]->text(), "Konec");
  EXPECT_EQ(fileItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

  const QList<QAction*> helpItems = menus[1]->menu()->actions();
  ASSERT_EQ(helpItems.size(), 1);
  EXPECT_EQ(helpItems[0]->objectName(), "Oprogramu1");
  EXPECT_EQ(helpItems[0]->text(), "O programu ..");
  EXPECT_EQ(helpItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

// Tab walks the route tab in the designed order, skipping hidden controls,
// and comes back round through the page control's tabs.
class TabOrderTest : public WindowTest {
 protected:
  // Sets the focus on the start control, presses Tab the given number of times and records where
  // the focus is after each press. The start itself is not recorded, so its name appears in the
  // result only when the walk comes back to it.
  QStringList WalkFrom(const QString& start, int steps) {
    Find<QWidget>(start)->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int k = 0; k < steps; ++k) {
      QWidget* focus = QApplication::focusWidget();
      // If no control has the focus, the walk ends early. The list is then shorter than expected
      // and the comparison fails, instead of a key being sent to a null widget.
      if (focus == nullptr) break;
      QTest::keyClick(focus, Qt::Key_Tab);
      QWidget* next = QApplication::focusWidget();
      // The tab bar belongs to the page control and is not one of the form's named controls, so it
      // gets a fixed word in the list.
      visited << (qobject_cast<QTabBar*>(next) ? QString("tabs") : next->objectName());
    }
    return visited;
  }

  // The stretch that both route tab tests share, unaffected by the choices in the joint panels:
  // each section's two edits, then the button that follows them.
  static QStringList FibreSectionsAndTotal() {
    return {"edtVlakno1a", "edtVlakno1b", "edtVlakno2a", "edtVlakno2b", "edtVlakno3a",
            "edtVlakno3b", "edtVlakno4a", "edtVlakno4b", "btnVlakno"};
  }
};

TEST_F(TabOrderTest, StartUpOrderSkipsTheHiddenListsAndEdits) {
  // In panels 1 and 2 the type list comes before the button, in panels 3 to 5 after it. The model
  // lists and edits are absent because no type has been chosen.
  QStringList expected{"cbTyp1", "Button1", "cbTyp2", "Button2", "Button3",
                       "cbTyp3", "Button4", "cbTyp4", "Button5", "cbTyp5"};
  expected << FibreSectionsAndTotal() << "tabs"
           << "btnCelkovy";
  // The walk starts at btnCelkovy and takes as many steps as there are names: 10 in the panels, 9
  // in the fibre sections, the tabs and btnCelkovy itself, 21 in all. Ending where it began shows
  // that the chain closes.
  EXPECT_EQ(WalkFrom("btnCelkovy", expected.size()), expected);
}

// The panels build their model lists and inputs on their first type choice,
// in whatever order the user takes them; the order Tab walks is the same.
class PanelTabOrderTest : public TabOrderTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(PanelTabOrderTest, PanelsOneAndTwoEndWithTheirButtonThreeToFiveStartWithIt) {
  // The parameter sets only the order in which the panels are opened. In each one the type must
  // come first, because the model list does not exist before it.
  for (int n : GetParam()) {
    Choose(QString("cbTyp%1").arg(n), 2);
    Choose(QString("cbOdchylka%1").arg(n), 4);  // a model with all four inputs
  }
  QStringList expected;
  // Built in panel order 1 to 5, not in the order of the parameter, so all instances are compared
  // with the same 46 names.
  for (int n = 1; n <= 5; ++n) {
    const QString id = QString::number(n);
    QStringList inputs{"cbTyp" + id,     "cbOdchylka" + id, "edt" + id + "a",
                       "edt" + id + "b", "edt" + id + "c",  "edt" + id + "d"};
    if (n <= 2)
      expected << inputs << "Button" + id;
    else
      expected << "Button" + id << inputs;
  }
  expected << FibreSectionsAndTotal() << "tabs"
           << "btnCelkovy";
  EXPECT_EQ(WalkFrom("btnCelkovy", expected.size()), expected);
}

// Ascending, descending and mixed orders, so that a tab order that depended on which panel was
// built first would fail in at least one of them.
INSTANTIATE_TEST_SUITE_P(FirstChoiceOrders, PanelTabOrderTest,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{5, 4, 3, 2, 1},
                                           std::vector<int>{3, 1, 5, 2, 4}));

TEST_F(TabOrderTest, OnTheChartTabOnlyTheListTakesTheFocus) {
  // The page has to be in front before the walk starts, since a control on a hidden page cannot
  // hold the focus.
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  // Four steps are two full rounds, which shows that the focus keeps going between the tabs and
  // the list and stops nowhere else.
  EXPECT_EQ(WalkFrom("cbGraf", 4), QStringList({"tabs", "cbGraf", "tabs", "cbGraf"}));
}

}  // namespace
}  // namespace velarion::testing
