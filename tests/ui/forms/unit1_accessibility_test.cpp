// What a screen reader hears: the names that Qt's accessibility interface
// gives the route tab's inputs, lists, buttons and results, at start-up and
// as type and model choices change the labels; the chart tab's list and
// charts; and the announcement of each new result.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ChartView.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

const char* const kLetters[] = {"a", "b", "c", "d"};

QString Id(int panel) { return QString::number(panel); }
QString Joint(int panel) { return "Spoj č. " + Id(panel); }

// Each caption of a joint's input as it is spoken: its unit in words, a
// quantity without a unit said with none.
QString Spoken(const QString& caption) {
  static const std::map<QString, QString> spoken{
      {"Útlum [dB]", "Útlum v decibelech"},
      {"NA zdrojového vlákna [-]", "NA zdrojového vlákna"},
      {"NA přijímacího vlákna [-]", "NA přijímacího vlákna"},
      {"Průměr zdrojového jádra [m]", "Průměr zdrojového jádra v metrech"},
      {"Průměr přijímacího jádra [m]", "Průměr přijímacího jádra v metrech"},
      {"Příčná odchylka vláken [m]", "Příčná odchylka vláken v metrech"},
      {"Poloměr jádra [m]", "Poloměr jádra v metrech"},
      {"Index lomu prostředí [-]", "Index lomu prostředí"},
      {"Úhel posunutí vláken [°]", "Úhel posunutí vláken ve stupních"},
      {"Numerická apertura vláken [-]", "Numerická apertura vláken"},
      {"Vzdálenost mezi vlákny [m]", "Vzdálenost mezi vlákny v metrech"},
      {"Průměr stopy LP01 [m]", "Průměr stopy LP01 v metrech"},
      {"Vlnová délka [m]", "Vlnová délka v metrech"},
  };
  const auto found = spoken.find(caption);
  EXPECT_TRUE(caption.isEmpty() || found != spoken.end()) << caption.toStdString();
  return found != spoken.end() ? found->second : caption;
}

// An input of a joint is read out with its joint and its caption spoken; a
// hidden one has no name.
QString JointInputName(int panel, const QString& caption) {
  return caption.isEmpty() ? caption : Joint(panel) + ", " + Spoken(caption);
}

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
  return face;
}

// The names of the controls that label a control for a screen reader.
QStringList LabelledBy(QWidget* widget) {
  QStringList labels;
  for (const auto& [other, relation] : Accessible(widget)->relations(QAccessible::Label))
    labels << other->text(QAccessible::Name);
  return labels;
}

class AccessibilityTest : public WindowTest {
 protected:
  QString Name(const QString& control) const {
    QAccessibleInterface* face = Accessible(Find<QWidget>(control));
    return face != nullptr ? face->text(QAccessible::Name) : QString("<no interface>");
  }

  // Every joint edit against its label: named by its joint and the caption
  // while on view, nameless while hidden (its label is empty and off view
  // then too, so that no screen reader reads it).
  void ExpectEditsNamedByTheirLabels(int n) const {
    for (const char* letter : kLetters) {
      SCOPED_TRACE(("edt" + Id(n) + letter).toStdString());
      const QString caption = Text("lbl" + Id(n) + letter);
      auto* edit = Find<QLineEdit>("edt" + Id(n) + letter);
      auto* label = Find<QLabel>("lbl" + Id(n) + letter);
      EXPECT_EQ(edit->isVisible(), !caption.isEmpty());
      EXPECT_EQ(label->isVisible(), !caption.isEmpty());
      EXPECT_EQ(Accessible(label)->state().invisible, caption.isEmpty());
      // The label names the joint too: a screen reader may read the edit by it.
      EXPECT_EQ(Name("lbl" + Id(n) + letter), JointInputName(n, caption));
      // A hidden edit keeps no stale caption: Qt completes its empty name
      // with its group box's title, should anything ask.
      EXPECT_EQ(edit->accessibleName(), JointInputName(n, caption));
      if (!caption.isEmpty()) {
        EXPECT_EQ(Name("edt" + Id(n) + letter), JointInputName(n, caption));
      } else {
        EXPECT_TRUE(Accessible(label)->relations(QAccessible::Label).isEmpty()) << "an empty label is labelled";
      }
      if (edit->isVisible()) {
        EXPECT_TRUE(LabelledBy(edit).contains(JointInputName(n, caption))) << LabelledBy(edit).join('|').toStdString();
      }
    }
  }

  // The names of edits a to d, less the joint they carry; a panel builds
  // its edits on its first type choice, and none is read out before.
  QStringList EditCaptions(int n) const {
    QStringList names;
    for (const char* letter : kLetters) {
      const QWidget* edit = FindIn<QWidget>("edt" + Id(n) + letter);
      const QString name = edit != nullptr ? edit->accessibleName() : QString();
      const QString joint = Joint(n) + ", ";
      EXPECT_TRUE(name.isEmpty() || name.startsWith(joint)) << name.toStdString();
      names << (name.startsWith(joint) ? name.mid(joint.size()) : name);
    }
    return names;
  }
};

struct Named {
  QString Control;
  QString Name;
};

std::vector<Named> StartUpNames() {
  std::vector<Named> names{
      {"btnVlakno", "Celkový útlum vláken v decibelech, Vypočítat"},
      {"lblVysledek6", "Celkový útlum vláken v decibelech"},
      {"btnCelkovy", "Celkový útlum opické trasy v decibelech, Vypočítat"},
      {"lblVysledek7", "Celkový útlum opické trasy v decibelech"},
  };
  // The four fibre sections' edits, told apart by their section.
  for (int k = 1; k <= 4; ++k) {
    names.push_back({QString("edtVlakno%1a").arg(k), QString("Úsek %1, Délka vlákna v metrech").arg(k)});
    names.push_back(
        {QString("edtVlakno%1b").arg(k), QString("Úsek %1, Měrný útlum vlákna v decibelech na kilometr").arg(k)});
  }
  names.push_back({"cbGraf", "Graf, typ odchylky"});
  for (int n = 1; n <= 5; ++n) {
    names.push_back({"cbTyp" + Id(n), Joint(n) + ", typ spoje"});
    names.push_back({"Button" + Id(n), Joint(n) + ", Vypočítat"});
    names.push_back({"lblVysledek" + Id(n), Joint(n) + ", Útlum spoje v decibelech"});
  }
  return names;
}

// A panel's model list and input labels, which its first type choice
// builds: named from the start, the labels empty until a choice fills them.
std::vector<Named> BuiltOnFirstChoiceNames() {
  std::vector<Named> names;
  for (int n = 1; n <= 5; ++n) {
    names.push_back({"cbOdchylka" + Id(n), Joint(n) + ", typ odchylky"});
    for (const char* letter : kLetters) names.push_back({"lbl" + Id(n) + letter, ""});
  }
  return names;
}

TEST_F(AccessibilityTest, AtStartUpEveryControlIsNamedByItsLabelOrItsJoint) {
  for (const Named& expected : StartUpNames())
    EXPECT_EQ(Name(expected.Control), expected.Name) << expected.Control.toStdString();
  for (int k = 1; k <= 4; ++k) {
    // The labels that label the edits name the section too.
    EXPECT_EQ(LabelledBy(Find<QWidget>(QString("edtVlakno%1a").arg(k))),
              QStringList{QString("Úsek %1, Délka vlákna v metrech").arg(k)});
    EXPECT_EQ(LabelledBy(Find<QWidget>(QString("edtVlakno%1b").arg(k))),
              QStringList{QString("Úsek %1, Měrný útlum vlákna v decibelech na kilometr").arg(k)});
  }
  // A connector shows its model list and no input yet.
  for (int n = 1; n <= 5; ++n) Choose("cbTyp" + Id(n), 2);
  for (const Named& expected : BuiltOnFirstChoiceNames())
    EXPECT_EQ(Name(expected.Control), expected.Name) << expected.Control.toStdString();
}

// A list is read out by its caption on every desktop, with the chosen item
// (the prompt before any choice) as its value, and labelled by its group box.
TEST_F(AccessibilityTest, ListsKeepTheirCaptionAsNameWithTheChosenItemAsValue) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Accessible(Find<QWidget>("cbTyp" + Id(n)))->text(QAccessible::Value), "Vyberte typ spoje");
    Choose("cbTyp" + Id(n), 2);
    Choose("cbOdchylka" + Id(n), n);
    for (const char* list : {"cbTyp", "cbOdchylka"}) {
      auto* combo = Find<QComboBox>(list + Id(n));
      QAccessibleInterface* face = Accessible(combo);
      EXPECT_EQ(face->role(), QAccessible::ComboBox);
      EXPECT_EQ(face->text(QAccessible::Value), combo->currentText());
      // AT-SPI passes the shown text on through the text interface.
      ASSERT_NE(face->textInterface(), nullptr);
      EXPECT_EQ(face->textInterface()->text(0, face->textInterface()->characterCount()), combo->currentText());
      EXPECT_TRUE(LabelledBy(combo).contains(Joint(n))) << LabelledBy(combo).join('|').toStdString();
      ASSERT_EQ(face->childCount(), 1) << "the open list";
      EXPECT_EQ(face->child(0)->object(), combo->view());
    }
    EXPECT_EQ(Name("cbTyp" + Id(n)), Joint(n) + ", typ spoje");
    EXPECT_EQ(Name("cbOdchylka" + Id(n)), Joint(n) + ", typ odchylky");
  }
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  Choose("cbGraf", 3);
  EXPECT_EQ(Name("cbGraf"), "Graf, typ odchylky");
  EXPECT_EQ(Accessible(Find<QWidget>("cbGraf"))->text(QAccessible::Value), "Ztráty úhlovou odchylkou os vláken");
}

// A screen reader's command on a list opens it, as a click does.
TEST_F(AccessibilityTest, AListOpensOnAScreenReadersCommand) {
  auto* list = Find<QComboBox>("cbTyp1");
  QAccessibleActionInterface* actions = Accessible(list)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(list->view()->isVisible());
  EXPECT_TRUE(Accessible(list)->state().expanded);
  list->hidePopup();
}

// Each step changes which inputs are on view and what their labels say;
// the edits' names follow in the panel that was chosen in and nowhere else.
struct Step {
  const char* List;  // "cbTyp" or "cbOdchylka"
  int Index;
  QStringList Names;  // the spoken names of edits a to d after the step, less their joint
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps{
      {"cbTyp", 0, {"Útlum v decibelech", "", "", ""}},
      {"cbTyp", 2, {"", "", "", ""}},
      {"cbOdchylka",
       4,
       {"Vzdálenost mezi vlákny v metrech", "Numerická apertura vláken", "Poloměr jádra v metrech",
        "Index lomu prostředí"}},
      {"cbOdchylka", 0, {"NA zdrojového vlákna", "NA přijímacího vlákna", "", ""}},
      {"cbOdchylka",
       6,
       {"Index lomu prostředí", "Průměr stopy LP01 v metrech", "Úhel posunutí vláken ve stupních",
        "Vlnová délka v metrech"}},
      {"cbOdchylka", 3, {"Index lomu prostředí", "Úhel posunutí vláken ve stupních", "Numerická apertura vláken", ""}},
      {"cbTyp", 1, {"Útlum v decibelech", "", "", ""}},
      {"cbTyp", 2, {"", "", "", ""}},
      {"cbOdchylka", 1, {"Průměr zdrojového jádra v metrech", "Průměr přijímacího jádra v metrech", "", ""}},
  };
  return steps;
}

TEST_F(AccessibilityTest, EditNamesFollowEveryTypeAndModelChoiceInTheirOwnPanel) {
  // A different panel takes each step, so that every panel is seen to rename
  // its own edits and leave the others' names alone.
  std::vector<QStringList> names(6, QStringList{"", "", "", ""});
  for (int round = 0; round < 5; ++round) {
    for (std::size_t k = 0; k < Steps().size(); ++k) {
      const Step& step = Steps()[k];
      const int n = 1 + static_cast<int>((k + round) % 5);
      SCOPED_TRACE(::testing::Message() << "panel " << n << ", step " << k);
      // A model choice needs the connector on view in that panel.
      const QWidget* models = FindIn<QWidget>("cbOdchylka" + Id(n));
      if (QString(step.List) == "cbOdchylka" && (models == nullptr || !models->isVisible())) {
        Choose("cbTyp" + Id(n), 2);
        names[n] = {"", "", "", ""};
      }
      Choose(step.List + Id(n), step.Index);
      names[n] = step.Names;
      for (int panel = 1; panel <= 5; ++panel) EXPECT_EQ(EditCaptions(panel), names[panel]) << panel;
      ExpectEditsNamedByTheirLabels(n);
    }
  }
}

TEST_F(AccessibilityTest, ResultsAreReadWithWhatTheyAreAndTheValueOnView) {
  Choose("cbTyp3", 0);
  Click("Button3");
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3, Útlum spoje v decibelech, 0,01");
  Choose("cbTyp3", 1);  // a type choice empties the result
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3, Útlum spoje v decibelech");
  SetText("edtVlakno2a", "1000");
  SetText("edtVlakno2b", "0,5");
  Click("btnCelkovy");
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3, Útlum spoje v decibelech, 0,1");
  EXPECT_EQ(Name("lblVysledek6"), "Celkový útlum vláken v decibelech, 0,5");
  EXPECT_EQ(Name("lblVysledek7"), "Celkový útlum opické trasy v decibelech, 0,6");
  EXPECT_EQ(Name("lblVysledek1"), "Spoj č. 1, Útlum spoje v decibelech") << "no type: nothing written";
}

// Each chart is read out as a chart by its title, with its axes and curves
// as its description; the picture on view is the one chosen.
TEST_F(AccessibilityTest, EveryChartIsAChartWithItsTitleAndAxes) {
  const QStringList descriptions{
      "Vodorovná osa, NA 2 ku NA 1, od 0,81 do 1,01. Svislá osa, a NA v decibelech, od 0 do 1,8.",
      "Vodorovná osa, d 2 ku d 1 v mikrometrech, od 0,88 do 1,01. Svislá osa, a jádra v decibelech, od 0 do 1,2.",
      "Vodorovná osa, x v mikrometrech, od 0 do 25. Svislá osa, a RAD v decibelech, od 0 do 6. Křivky, MM, SM.",
      "Vodorovná osa, Θ ve stupních, od 0 do 10. Svislá osa, a úhl v decibelech, od 0 do 14. Křivky, MM, SM.",
      "Vodorovná osa, z v mikrometrech, od 0 do 250. Svislá osa, a axial v decibelech, od 0 do 8. Křivky, MM, SM.",
  };
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    Choose("cbGraf", k);
    auto* chart = Find<QWidget>(QString("Image%1").arg(k + 2));
    ASSERT_TRUE(chart->isVisible());
    QAccessibleInterface* face = Accessible(chart);
    EXPECT_EQ(face->role(), QAccessible::Chart);
    EXPECT_EQ(face->text(QAccessible::Name), Text("lblGraf"));
    EXPECT_EQ(face->text(QAccessible::Description), descriptions[k]);
    EXPECT_FALSE(face->state().invisible);
  }
}

// What a screen reader reads of the window leaves no sign for a speech
// engine to say as a word (a bracket, a slash, a colon, a semicolon), in
// every type and model of a joint; a spoken hint says the numbers its shown
// hint says, in their order, and an edit's name holds the words its caption
// shows, for a user who names a control by what he sees.
TEST_F(AccessibilityTest, NamesAndHintsAreSpokenInWordsWithTheShownWordsAndNumbers) {
  const QRegularExpression sign("[\\[\\]/:;]");
  const QRegularExpression number("\\d+(,\\d+)?");
  const QRegularExpression unit("\\s*\\[[^\\]]*\\]");
  const auto numbers = [&number](const QString& text) {
    QStringList found;
    for (auto match = number.globalMatch(text); match.hasNext();) found << match.next().captured();
    return found;
  };
  const auto expectInWords = [&](const QString& choice) {
    SCOPED_TRACE(choice.toStdString());
    for (QWidget* widget : Form1->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      SCOPED_TRACE(widget->objectName().toStdString());
      QAccessibleInterface* face = Accessible(widget);
      const QString name = face->text(QAccessible::Name);
      const QString description = face->text(QAccessible::Description);
      EXPECT_FALSE(name.contains(sign)) << name.toStdString();
      EXPECT_FALSE(description.contains(sign)) << description.toStdString();
      if (!widget->toolTip().isEmpty() && !description.isEmpty()) {
        EXPECT_EQ(numbers(description), numbers(widget->toolTip())) << description.toStdString();
      }
      auto* label = qobject_cast<QLabel*>(widget);
      if (label != nullptr && label->buddy() != nullptr && !label->text().isEmpty()) {
        const QString shown = label->text().remove(unit);
        EXPECT_TRUE(Accessible(label->buddy())->text(QAccessible::Name).contains(shown)) << shown.toStdString();
      }
    }
  };
  expectInWords("start-up");
  for (int type = 0; type < 2; ++type) {
    Choose("cbTyp1", type);
    expectInWords(QString("type %1").arg(type));
  }
  Choose("cbTyp1", 2);
  for (int model = 0; model < Find<QComboBox>("cbOdchylka1")->count(); ++model) {
    Choose("cbOdchylka1", model);
    expectInWords(QString("model %1").arg(model));
  }
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  for (int chart = 0; chart < Find<QComboBox>("cbGraf")->count(); ++chart) {
    Choose("cbGraf", chart);
    expectInWords(QString("chart %1").arg(chart));
  }
}

// What the accessibility bridge is told, as a screen reader would hear it.
struct Heard {
  QAccessible::Event Type;
  QAccessible::Role Role;
  QString Name;
  bool OverABox;  // a modal box was up at that moment
  QString Value;  // of a value change: what UI Automation speaks on Windows
};

std::vector<Heard>& Events() {
  static std::vector<Heard> events;
  return events;
}

void RecordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* face = event->accessibleInterface();
  if (face == nullptr) return;
  QString value;
  if (event->type() == QAccessible::ValueChanged)
    value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  Events().push_back({event->type(), face->role(), face->text(QAccessible::Name),
                      QApplication::activeModalWidget() != nullptr, value});
}

class AnnouncementTest : public AccessibilityTest {
 protected:
  static void SetScreenReaderActive(bool active) {
    QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(bridge, nullptr);
    bridge->setActive(active);
    ASSERT_EQ(QAccessible::isActive(), active);
  }

  void SetUp() override {
    AccessibilityTest::SetUp();
    // Qt tells the bridge nothing until a screen reader has asked for it.
    SetScreenReaderActive(true);
    previous_ = QAccessible::installUpdateHandler(RecordEvent);
    Events().clear();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    SetScreenReaderActive(false);
    AccessibilityTest::TearDown();
  }

  // The notifications that came on view since the last call: what a screen
  // reader speaks for an object without the focus.
  static QStringList Announcements() {
    QTest::qWait(10);  // a click's results are announced once it is done
    QStringList spoken;
    for (const Heard& heard : Events()) {
      if (heard.Type != QAccessible::ObjectShow || heard.Role != QAccessible::Notification) continue;
      EXPECT_FALSE(heard.OverABox) << heard.Name.toStdString();
      spoken << heard.Name;
    }
    Events().clear();
    return spoken;
  }

  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AnnouncementTest, EveryComputationAnnouncesItsResultOnce) {
  EXPECT_EQ(Announcements(), QStringList{}) << "nothing at start-up";
  Choose("cbTyp3", 0);
  EXPECT_EQ(Announcements(), QStringList{}) << "a type choice in the open list empties the result: nothing to say";
  Click("Button3");
  EXPECT_EQ(Announcements(), QStringList{"Spoj č. 3, Útlum spoje v decibelech, 0,01"});
  Click("Button3");
  EXPECT_EQ(Announcements(), QStringList{"Spoj č. 3, Útlum spoje v decibelech, 0,01"}) << "the same result again";
  SetText("edtVlakno2a", "1000");
  SetText("edtVlakno2b", "0,5");
  Click("btnVlakno");
  EXPECT_EQ(Announcements(), QStringList{"Celkový útlum vláken v decibelech, 0,5"});
  // Six results in one click: the route total, which ends it, is said.
  Click("btnCelkovy");
  EXPECT_EQ(Announcements(), QStringList{"Celkový útlum opické trasy v decibelech, 0,51"});
}

TEST_F(AnnouncementTest, AFailedClickAnnouncesNothingAndKeepsTheResult) {
  Choose("cbTyp1", 0);
  Click("Button1");
  EXPECT_EQ(Announcements().size(), 1u);
  SetText("edt1a", "abc");
  Click("Button1");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(Announcements(), QStringList{});
  EXPECT_EQ(Text("lblVysledek1"), "0,01");
}

// A warning in the middle of the route total: the box is read out while it is
// up, the results come after it.
TEST_F(AnnouncementTest, NoResultIsAnnouncedOverABox) {
  Choose("cbTyp1", 0);
  Choose("cbTyp5", 2);
  Choose("cbOdchylka5", 2);
  SetText("edt5a", "30E-6");  // beyond the core radius: a warning, then a math notice
  Click("btnCelkovy");
  EXPECT_EQ(boxes_.Captions().size(), 2u);
  EXPECT_EQ(Announcements(), QStringList{"Celkový útlum opické trasy v decibelech, NAN"});
}

// A list moved from the keyboard while closed says its new item, as a value
// change (which Qt raises as a UI Automation notification on Windows) and as
// an announcement (which Orca speaks); in the open list the screen reader follows the highlighted item itself, and a
// list changed by the program says nothing.
TEST_F(AnnouncementTest, AClosedListMovedFromTheKeyboardSaysItsNewItem) {
  const struct {
    const char* List;
    Qt::Key Key;
    QString Said;
  } cases[] = {
      {"cbTyp1", Qt::Key_Down, "Svár"},
      {"cbTyp1", Qt::Key_Down, "Mechanická spojka"},
      {"cbTyp1", Qt::Key_End, "Konektor"},
      {"cbOdchylka1", Qt::Key_Down, "Ztráty numerickou aperturou"},
      {"cbOdchylka1", Qt::Key_Down, "Ztráty průřezem jádra"},
      {"cbGraf", Qt::Key_Down, "Ztráty numerickou aperturou vláken"},
      {"cbGraf", Qt::Key_Down, "Ztráty průřezem jádra"},
      {"cbGraf", Qt::Key_Up, "Ztráty numerickou aperturou vláken"},
  };
  auto* pages = Find<QTabWidget>("PageControl1");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.List);
    if (QString(test.List) == "cbGraf") pages->setCurrentIndex(1);
    auto* list = Find<QComboBox>(test.List);
    // A page just turned settles first: on a real window platform its
    // focus comes back a moment later, and only a focused list is said.
    QTest::qWait(20);
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); })) << "the list never got the focus";
    Announcements();
    QTest::keyClick(list, test.Key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QStringList values;
    for (const Heard& heard : Events())
      if (heard.Type == QAccessible::ValueChanged && heard.Role == QAccessible::ComboBox) values << heard.Value;
    EXPECT_EQ(values, QStringList{test.Said}) << "the value change a Windows screen reader hears";
    EXPECT_EQ(Announcements(), QStringList{test.Said});
  }
  // The open list, and the program's own change.
  Choose("cbTyp2", 1);
  EXPECT_EQ(Announcements(), QStringList{});
  Find<QComboBox>("cbTyp1")->setCurrentIndex(0);
  EXPECT_EQ(Announcements(), QStringList{});
}

// From F10 on, the focus a screen reader is told of stays in the menus: the
// next menu does not hand it back to the control beneath for a moment. Esc
// on the menu bar returns it to that control, which is said again.
class MenuFocusTest : public AnnouncementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuFocusTest, TheMenusKeepTheFocusUntilEscReturnsIt) {
  const QString name = GetParam();
  Find<QTabWidget>("PageControl1")->setCurrentIndex(name == "cbGraf" ? 1 : 0);
  auto* control = Find<QWidget>(name);
  control->setFocus();
  QCoreApplication::processEvents();
  Events().clear();

  QTest::keyClick(control, Qt::Key_F10);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, key);
  }
  QStringList focused;
  for (const Heard& heard : Events()) {
    if (heard.Type != QAccessible::Focus) continue;
    focused << heard.Name;
    const bool menu = heard.Role == QAccessible::MenuItem || heard.Role == QAccessible::PopupMenu ||
                      heard.Role == QAccessible::MenuBar;
    EXPECT_TRUE(menu) << heard.Name.toStdString() << " has the focus over the open menu";
  }
  ASSERT_FALSE(focused.isEmpty());
  EXPECT_EQ(focused.back(), "O programu ..");
  EXPECT_TRUE(focused.contains("Konec"));

  Events().clear();
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), control);
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().Type, QAccessible::Focus);
  EXPECT_EQ(Events().back().Name, Accessible(control)->text(QAccessible::Name));
}

INSTANTIATE_TEST_SUITE_P(FocusPlaces, MenuFocusTest, ::testing::Values("edtVlakno2b", "cbTyp1", "cbGraf"));

// The about box is a dialog to a screen reader, which reads its title and
// its lines (the labels that label nothing) when it opens.
TEST_F(AccessibilityTest, TheAboutBoxIsADialogWithItsLinesInside) {
  ASSERT_NE(Form2, nullptr);
  QAccessibleInterface* box = Accessible(Form2);
  EXPECT_EQ(box->role(), QAccessible::Dialog);
  // Said without the title's dots and the lines' colons.
  EXPECT_EQ(box->text(QAccessible::Name), "O programu");
  QStringList lines;
  for (int k = 0; k < box->childCount(); ++k) {
    if (box->child(k)->role() == QAccessible::StaticText) lines << box->child(k)->text(QAccessible::Name);
  }
  EXPECT_EQ(lines, (QStringList{"Bakalářská práce, Velarion", "Autor, tým Velarion", "Vedoucí práce, tým Velarion"}));
}

// The chart on view takes the focus by Tab from its list and is read as a
// chart by its title; the hidden ones are passed by.
TEST_F(AccessibilityTest, TheChartOnViewIsReachedByTabFromItsList) {
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  Choose("cbGraf", 3);
  auto* list = Find<QComboBox>("cbGraf");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Tab);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName(), "Image5");
  EXPECT_EQ(Accessible(focus)->role(), QAccessible::Chart);
  EXPECT_EQ(Accessible(focus)->text(QAccessible::Name), Text("lblGraf"));
  EXPECT_TRUE(Accessible(focus)->state().focused);

  // Seen too: a focus frame in the chart's white margin, gone with the focus.
  const QImage rendered = TChartView::Render(3);
  const auto differing = [&rendered](QWidget* chart) {
    const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QPoint> points;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != rendered.pixel(x, y)) points.emplace_back(x, y);
    return points;
  };
  const std::vector<QPoint> frame = differing(focus);
  EXPECT_GT(frame.size(), 500u) << "a frame around the chart";
  for (const QPoint& point : frame) {
    const int fromEdge =
        std::min({point.x(), point.y(), focus->width() - 1 - point.x(), focus->height() - 1 - point.y()});
    ASSERT_LE(fromEdge, 2) << "the frame covers the chart at " << point.x() << "," << point.y();
  }
  QTest::keyClick(focus, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_TRUE(differing(focus).empty());
}

// An edit reached by Tab, or by Shift+Tab, selects all it holds; a screen
// reader hears of the focus first and reads the edit with its whole text
// selected, once: the selection's own event comes after the focus, and
// before the next key. The
// text is one run of attributes, so that a line split by them keeps its
// last character ("0,22", not "0,2").
TEST_F(AnnouncementTest, AnEditReachedByTabIsFocusedBeforeItsSelectionAndReadWhole) {
  Choose("cbTyp1", 2);
  Choose("cbOdchylka1", 0);
  // The chosen list's popup has taken the activation with it.
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  struct Move {
    const char* From;
    Qt::Key Key;
    const char* To;
  };
  for (const Move& move : {Move{"cbOdchylka1", Qt::Key_Tab, "edt1a"}, Move{"Button1", Qt::Key_Backtab, "edt1b"},
                           Move{"edtVlakno1a", Qt::Key_Tab, "edtVlakno1b"}}) {
    SCOPED_TRACE(move.To);
    auto* from = Find<QWidget>(move.From);
    from->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), from);
    Events().clear();
    QTest::keyClick(from, move.Key);
    QCoreApplication::processEvents();  // as the event loop does after a key
    auto* edit = Find<QLineEdit>(move.To);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    ASSERT_EQ(edit->selectedText(), edit->text()) << "all selected";
    const QString name = Accessible(edit)->text(QAccessible::Name);
    std::vector<QAccessible::Event> heard;
    for (const Heard& event : Events())
      if (event.Name == name) heard.push_back(event.Type);
    const auto focus = std::find(heard.begin(), heard.end(), QAccessible::Focus);
    const auto selection = std::find(heard.begin(), heard.end(), QAccessible::TextSelectionChanged);
    ASSERT_NE(focus, heard.end());
    EXPECT_LT(focus, selection) << "the selection is heard before the focus";

    QAccessibleTextInterface* text = Accessible(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    ASSERT_GT(count, 0);
    EXPECT_EQ(text->text(0, count), edit->text());
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count));
    for (int offset = 0; offset < count; ++offset) {
      text->attributes(offset, &start, &end);
      EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << "at " << offset;
    }
    // Each character's place on the screen, left to right inside the edit.
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(count - 1);
    EXPECT_TRUE(QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(first.center()));
    if (count > 1) EXPECT_LT(first.left(), last.left());
    EXPECT_EQ(text->offsetAtPoint(QPoint(first.left() + 1, first.center().y())), 0);
  }
}

TEST_F(AnnouncementTest, TheAnnouncerHasNoPixelsAndNoFocus) {
  Choose("cbTyp2", 1);
  Click("Button2");
  Announcements();
  auto* announcer = Form1->findChild<QWidget*>("ResultAnnouncer");
  ASSERT_NE(announcer, nullptr);
  EXPECT_TRUE(announcer->size().isEmpty());
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Accessible(announcer)->text(QAccessible::Name), "Spoj č. 2, Útlum spoje v decibelech, 0,1");
}

}  // namespace
}  // namespace velarion::testing
