// What a screen reader hears: the names that Qt's accessibility interface
// gives the route tab's inputs, lists, buttons and results, at start-up and
// as type and model choices change the labels.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

const char* const kLetters[] = {"a", "b", "c", "d"};

QString Id(int panel) { return QString::number(panel); }
QString Joint(int panel) { return "Spoj č. " + Id(panel); }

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

  // Every joint edit against its label: named by the caption while on view,
  // nameless while hidden (its label is empty then too).
  void ExpectEditsNamedByTheirLabels(int n) const {
    for (const char* letter : kLetters) {
      SCOPED_TRACE(("edt" + Id(n) + letter).toStdString());
      const QString caption = Text("lbl" + Id(n) + letter);
      auto* edit = Find<QLineEdit>("edt" + Id(n) + letter);
      EXPECT_EQ(edit->isVisible(), !caption.isEmpty());
      EXPECT_EQ(Name("edt" + Id(n) + letter), caption);
      if (edit->isVisible()) {
        EXPECT_TRUE(LabelledBy(edit).contains(caption));
      }
    }
  }

  QStringList EditNames(int n) const {
    QStringList names;
    for (const char* letter : kLetters) names << Name("edt" + Id(n) + letter);
    return names;
  }
};

struct Named {
  QString Control;
  QString Name;
};

std::vector<Named> StartUpNames() {
  std::vector<Named> names{
      {"btnVlakno", "Celkový útlum vláken [dB] – Vypočítat"},
      {"lblVysledek6", "Celkový útlum vláken [dB]"},
      {"btnCelkovy", "Celkový útlum opické trasy [dB] – Vypočítat"},
      {"lblVysledek7", "Celkový útlum opické trasy [dB]"},
  };
  for (int k = 1; k <= 4; ++k) {
    names.push_back({QString("edtVlakno%1a").arg(k), "Délka vlákna [m]"});
    names.push_back({QString("edtVlakno%1b").arg(k), "Měrný útlum vlákna [dB/km]"});
  }
  for (int n = 1; n <= 5; ++n) {
    names.push_back({"cbTyp" + Id(n), Joint(n) + " – typ spoje"});
    names.push_back({"cbOdchylka" + Id(n), Joint(n) + " – typ odchylky"});
    names.push_back({"Button" + Id(n), Joint(n) + " – Vypočítat"});
    names.push_back({"lblVysledek" + Id(n), Joint(n) + " – Útlum spoje [dB]"});
    for (const char* letter : kLetters) names.push_back({"edt" + Id(n) + letter, ""});
  }
  return names;
}

TEST_F(AccessibilityTest, AtStartUpEveryControlIsNamedByItsLabelOrItsJoint) {
  for (const Named& expected : StartUpNames())
    EXPECT_EQ(Name(expected.Control), expected.Name) << expected.Control.toStdString();
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(LabelledBy(Find<QWidget>(QString("edtVlakno%1a").arg(k))), QStringList{"Délka vlákna [m]"});
    EXPECT_EQ(LabelledBy(Find<QWidget>(QString("edtVlakno%1b").arg(k))),
              QStringList{"Měrný útlum vlákna [dB/km]"});
  }
}

// Qt on Linux reads a list out by its chosen item and tells its joint through
// the group box that labels it; the list's own name is read while nothing is
// chosen, and on the other desktops always.
TEST_F(AccessibilityTest, ListsKeepTheirJointsNameAndAreLabelledByTheirGroupBox) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    Choose("cbTyp" + Id(n), 2);
    Choose("cbOdchylka" + Id(n), n);
    for (const char* list : {"cbTyp", "cbOdchylka"}) {
      auto* combo = Find<QComboBox>(list + Id(n));
      EXPECT_EQ(Accessible(combo)->text(QAccessible::Value), combo->currentText());
      EXPECT_TRUE(LabelledBy(combo).contains(Joint(n))) << LabelledBy(combo).join('|').toStdString();
    }
    EXPECT_EQ(Find<QComboBox>("cbTyp" + Id(n))->accessibleName(), Joint(n) + " – typ spoje");
    EXPECT_EQ(Find<QComboBox>("cbOdchylka" + Id(n))->accessibleName(), Joint(n) + " – typ odchylky");
  }
}

// Each step changes which inputs are on view and what their labels say;
// the edits' names follow in the panel that was chosen in and nowhere else.
struct Step {
  const char* List;  // "cbTyp" or "cbOdchylka"
  int Index;
  QStringList Names;  // of edits a to d after the step
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps{
      {"cbTyp", 0, {"Útlum [dB]", "", "", ""}},
      {"cbTyp", 2, {"", "", "", ""}},
      {"cbOdchylka", 4,
       {"Vzdálenost mezi vlákny [m]", "Numerická apertura vláken [-]", "Poloměr jádra [m]",
        "Index lomu prostředí [-]"}},
      {"cbOdchylka", 0, {"NA zdrojového vlákna [-]", "NA přijímacího vlákna [-]", "", ""}},
      {"cbOdchylka", 6,
       {"Index lomu prostředí [-]", "Průměr stopy LP01 [m]", "Úhel posunutí vláken [°]", "Vlnová délka [m]"}},
      {"cbOdchylka", 3,
       {"Index lomu prostředí [-]", "Úhel posunutí vláken [°]", "Numerická apertura vláken [-]", ""}},
      {"cbTyp", 1, {"Útlum [dB]", "", "", ""}},
      {"cbTyp", 2, {"", "", "", ""}},
      {"cbOdchylka", 1, {"Průměr zdrojového jádra [m]", "Průměr přijímacího jádra [m]", "", ""}},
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
      if (QString(step.List) == "cbOdchylka" && !Find<QWidget>("cbOdchylka" + Id(n))->isVisible()) {
        Choose("cbTyp" + Id(n), 2);
        names[n] = {"", "", "", ""};
      }
      Choose(step.List + Id(n), step.Index);
      names[n] = step.Names;
      for (int panel = 1; panel <= 5; ++panel) EXPECT_EQ(EditNames(panel), names[panel]) << panel;
      ExpectEditsNamedByTheirLabels(n);
    }
  }
}

TEST_F(AccessibilityTest, ResultsAreReadWithWhatTheyAreAndTheValueOnView) {
  Choose("cbTyp3", 0);
  Click("Button3");
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3 – Útlum spoje [dB]: 0,01");
  Choose("cbTyp3", 1);  // a type choice empties the result
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3 – Útlum spoje [dB]");
  SetText("edtVlakno2a", "1000");
  SetText("edtVlakno2b", "0,5");
  Click("btnCelkovy");
  EXPECT_EQ(Name("lblVysledek3"), "Spoj č. 3 – Útlum spoje [dB]: 0,1");
  EXPECT_EQ(Name("lblVysledek6"), "Celkový útlum vláken [dB]: 0,5");
  EXPECT_EQ(Name("lblVysledek7"), "Celkový útlum opické trasy [dB]: 0,6");
  EXPECT_EQ(Name("lblVysledek1"), "Spoj č. 1 – Útlum spoje [dB]") << "no type: nothing written";
}

}  // namespace
}  // namespace velarion::testing
