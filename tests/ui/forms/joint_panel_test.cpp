// The five joint panels: what each type and loss-model choice puts on view,
// the defaults in the user's number format, and a joint's computation with
// its warnings, notices and errors in the order the user sees them.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "window_test_support.h"

namespace velarion::testing {
namespace {

// The order is that of the inputs: position k here matches Inputs[k] of a model row, and the
// letter ends the control's name, as in "edt1a".
const char* const kLetters[] = {"a", "b", "c", "d"};

// Control names end in the panel's number, from 1 to 5, with a letter after it for labels and
// edits.
QString Id(int panel) { return QString::number(panel); }

// Replaces the decimal comma of a default as the window must write it.
QString InFormat(QString text, char separator) { return text.replace(',', QChar(separator)); }

// Tests take a snapshot of the other panels before an action and compare it with one taken after.
// It works on strings, so a failed comparison prints the texts that differ.
class JointPanelTest : public WindowTest {
 protected:
  // Everything the user can see of panel n, to prove that a choice in one
  // panel leaves the others alone. A panel's model list and inputs are built
  // on its first type choice; until then they stand as "not built".
  QStringList PanelState(int n) const {
    QStringList state;
    for (const char* list : {"cbTyp", "cbOdchylka"}) {
      auto* combo = FindIn<QComboBox>(list + Id(n));
      if (combo == nullptr) {
        // The placeholder keeps an unbuilt control in the snapshot, so a panel whose controls get
        // built by a choice made elsewhere no longer compares equal.
        state << kNotBuilt;
        continue;
      }
      state << QString::number(combo->currentIndex()) << QString::number(combo->isVisible());
    }
    for (const char* letter : kLetters) {
      auto* edit = FindIn<QLineEdit>("edt" + Id(n) + letter);
      if (edit == nullptr) {
        state << kNotBuilt;
        continue;
      }
      // The hint and visibility are recorded along with the texts, because a choice can change
      // these while the text of a hidden edit stays.
      state << Text("lbl" + Id(n) + letter) << edit->text() << edit->toolTip() << QString::number(edit->isVisible());
    }
    // The result label needs no check for null: it is there before the first type choice.
    return state << Text("lblVysledek" + Id(n));
  }

  // States come in rising panel order with n left out, so two calls with the same n can be
  // compared directly.
  std::vector<QStringList> OtherPanels(int n) const {
    std::vector<QStringList> states;
    for (int other = 1; other <= 5; ++other)
      if (other != n) states.push_back(PanelState(other));
    return states;
  }

  // The texts of panel n's four edits, or kNotBuilt for each before the
  // panel's first type choice.
  QStringList InputTexts(int n) const {
    QStringList texts;
    for (const char* letter : kLetters) {
      const QString name = "edt" + Id(n) + letter;
      texts << (FindIn<QLineEdit>(name) != nullptr ? Text(name) : kNotBuilt);
    }
    return texts;
  }

  // A control not built yet is not on view either.
  bool Shown(const QString& name) const {
    // The null check has to come first, since tests ask about edits of panels where no type has
    // been chosen.
    const QWidget* control = FindIn<QWidget>(name);
    return control != nullptr && control->isVisible();
  }

  // Differs from the empty string on purpose: an edit that exists but is empty must not pass for
  // one that is not built.
  static inline const QString kNotBuilt = QStringLiteral("<not built>");
};

// --- Choosing the joint type -------------------------------------------------

struct TypeRow {
  // Tests pick a row by its position in kTypeRows, so the rows must stay in the order of the type
  // list.
  int Index;
  bool ModelListShown;
  QString LabelA;
  QString DefaultA;  // empty: edit a hidden and left as it was
  QString HintA;
};

// Defaults are written with a comma and pass through InFormat before a comparison. Hints are
// compared as they stand, whatever the separator.
const TypeRow kTypeRows[] = {
    {0, false, "Útlum [dB]", "0,01", "Útlum sváru 0,01 - 0,05dB"},
    {1, false, "Útlum [dB]", "0,1", "Útlum spojky 0,1 - 0,3dB"},
    {2, true, "", "", ""},
};

// The parameter is the type's index and the decimal separator.
class TypeChoiceTest : public JointPanelTest, public ::testing::WithParamInterface<std::tuple<int, char>> {};

TEST_P(TypeChoiceTest, EachTypePutsItsRowOnViewInEveryPanel) {
  const auto [type, separator] = GetParam();
  const TypeRow& row = kTypeRows[type];
  UseSeparator(separator);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    // From a connector with all four inputs typed over and a result on view.
    Choose("cbTyp" + Id(n), 2);
    // Model 4 is the one with four inputs, so all four edits are on view and carry its hints
    // before the type is chosen.
    Choose("cbOdchylka" + Id(n), 4);
    Click("Button" + Id(n));
    // Without a result on view, the later check that the type choice clears it would prove
    // nothing.
    ASSERT_NE(Text("lblVysledek" + Id(n)), "");
    for (const char* letter : kLetters) SetText("edt" + Id(n) + letter, QString("typed ") + letter);
    // Taken after the set-up and right before the choice under test, so that only this choice can
    // make a difference. Panels after n are still unbuilt at this point.
    const auto others = OtherPanels(n);

    Choose("cbTyp" + Id(n), type);

    EXPECT_EQ(Shown("cbOdchylka" + Id(n)), row.ModelListShown);
    // Hiding the model list must not reset it: the index stays 4 for a splice too.
    EXPECT_EQ(FindIn<QComboBox>("cbOdchylka" + Id(n))->currentIndex(), 4) << "the model stays chosen";
    EXPECT_EQ(Text("lblVysledek" + Id(n)), "");
    EXPECT_EQ(Text("lbl" + Id(n) + "a"), row.LabelA);
    // These inputs go out of view even for the connector with model 4 still chosen; they return
    // only when a model is chosen again.
    for (const char* letter : {"b", "c", "d"}) {
      EXPECT_EQ(Text("lbl" + Id(n) + letter), "");
      EXPECT_FALSE(Shown("edt" + Id(n) + letter));
      EXPECT_EQ(Text("edt" + Id(n) + letter), QString("typed ") + letter) << "hidden edits keep their text";
    }
    auto* editA = FindIn<QLineEdit>("edt" + Id(n) + "a");
    // The connector has no input of its own. Edit a therefore keeps both the typed text and the
    // hint that model 4 gave it, the one for the gap between fibres.
    if (row.DefaultA.isEmpty()) {
      EXPECT_FALSE(editA->isVisible());
      EXPECT_EQ(editA->text(), "typed a");
      EXPECT_EQ(editA->toolTip(), "Zadejte vzdálenost mezi vlákny, v desítkách µm");
    } else {
      EXPECT_TRUE(editA->isVisible());
      // With a point as separator the default "0,01" must appear as "0.01", while the hint still
      // reads "0,01 - 0,05dB".
      EXPECT_EQ(editA->text(), InFormat(row.DefaultA, separator));
      EXPECT_EQ(editA->toolTip(), row.HintA) << "hints stay the fixed texts";
    }
    EXPECT_EQ(OtherPanels(n), others);
  }
}

// Three types with two separators give six tests, each running through the five panels.
INSTANTIATE_TEST_SUITE_P(TypesAndSeparators, TypeChoiceTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(',', '.')));

// A type choice writes its default without regard to what was typed, and choosing the current item
// again counts as a choice: "0,04" goes back to "0,01".
TEST_F(JointPanelTest, SpliceDefaultsOverwriteTheEditOnEverySelection) {
  Choose("cbTyp1", 0);
  SetText("edt1a", "0,04");
  Choose("cbTyp1", 0);  // the item that is already chosen
  EXPECT_EQ(Text("edt1a"), "0,01");
  SetText("edt1a", "0,2");
  Choose("cbTyp1", 1);
  EXPECT_EQ(Text("edt1a"), "0,1");
  EXPECT_EQ(FindIn<QLineEdit>("edt1a")->toolTip(), "Útlum spojky 0,1 - 0,3dB");
}

TEST_F(JointPanelTest, ConnectorShowsThePromptUntilAModelIsChosenAndKeepsTheModelAfterwards) {
  Choose("cbTyp2", 2);
  auto* models = FindIn<QComboBox>("cbOdchylka2");
  EXPECT_TRUE(models->isVisible());
  // No model is preselected. Index -1 makes the combo box show its placeholder, while its current
  // text stays empty.
  EXPECT_EQ(models->currentIndex(), -1);
  EXPECT_EQ(models->currentText(), "");
  EXPECT_EQ(models->placeholderText(), "Vyberte typ odchylky");

  Choose("cbOdchylka2", 1);
  // The model fills a and b. The splice chosen next overwrites a only, which is why a ends as
  // "0,01" while b still holds "47E-6".
  EXPECT_EQ(Text("edt2a"), "53E-6");
  EXPECT_EQ(Text("edt2b"), "47E-6");
  Choose("cbTyp2", 0);
  Choose("cbTyp2", 2);
  // Back at the connector the model is still selected, but its inputs stay hidden and their labels
  // empty until the user picks a model again.
  EXPECT_EQ(models->currentIndex(), 1);
  EXPECT_EQ(models->currentText(), "Ztráty průřezem jádra");
  for (const char* letter : kLetters) {
    EXPECT_FALSE(Shown(QString("edt2") + letter));
    EXPECT_EQ(Text(QString("lbl2") + letter), "");
  }
  EXPECT_EQ(Text("edt2a"), "0,01") << "the splice default stays in the hidden edit";
  EXPECT_EQ(Text("edt2b"), "47E-6");
}

TEST_F(JointPanelTest, ListsReactToTheUsersChoicesOnly) {
  auto* types = FindIn<QComboBox>("cbTyp1");
  types->setCurrentIndex(0);  // not a choice by the user: nothing happens
  // QComboBox emits activated only for a choice by the user, whereas setCurrentIndex in code emits
  // just the index change. Handlers tied to the latter would put the input on view here.
  EXPECT_FALSE(Shown("edt1a"));
  EXPECT_FALSE(Shown("lbl1a"));

  types->setFocus();
  QTest::keyClick(types, Qt::Key_K);  // typing picks the item it begins
  EXPECT_EQ(types->currentIndex(), 2);
  EXPECT_TRUE(Shown("cbOdchylka1"));
  // An arrow key on the closed list is a choice like any other: it moves from the connector to the
  // item above, hides the model list and writes that type's default.
  QTest::keyClick(types, Qt::Key_Up);
  EXPECT_EQ(types->currentIndex(), 1);
  EXPECT_FALSE(Shown("cbOdchylka1"));
  EXPECT_EQ(Text("edt1a"), "0,1");
}

// --- Choosing the loss model -------------------------------------------------

struct Input {
  QString Label, Default, Hint;
};

// The position in ModelRows is the model's index in the list. Item is compared with the list's
// text, so a changed order on either side fails at once.
struct ModelRow {
  QString Item;
  std::vector<Input> Inputs;  // the inputs on view, a first
};

// Inputs shared by several models are defined once. The same input can sit at different letters:
// this one is a for both tilt models, d for the multimode gap and c for the single-mode gap.
const Input kAir{"Index lomu prostředí [-]", "1", "Pro vzduch: n = 1"};
const Input kSpot{"Průměr stopy LP01 [m]", "5,25E-6", "Pro 1310nm: 4,4 - 4,9µm; pro 1550nm: 4,75 - 5,75µm"};
const Input kWave{"Vlnová délka [m]", "1550E-9", "Pro SM: 1330nm; 1500nm"};
const Input kGap{"Vzdálenost mezi vlákny [m]", "0", "Zadejte vzdálenost mezi vlákny, v desítkách µm"};
const Input kOffset{"Příčná odchylka vláken [m]", "0",
                    "Zadejte příčnou odchylku vláken, maximální hodnota do poloměru jádra"};
const Input kRadius{"Poloměr jádra [m]", "25E-6", "Pro MM: 23,5 - 26,5µm"};
const Input kAperture{"Numerická apertura vláken [-]", "0,22", "Pro MM: 0,18 - 0,22"};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<ModelRow>& ModelRows() {
  static const std::vector<ModelRow> rows{
      {"Ztráty numerickou aperturou",
       {{"NA zdrojového vlákna [-]", "0,22", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15"},
        {"NA přijímacího vlákna [-]", "0,18", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15"}}},
      {"Ztráty průřezem jádra",
       {{"Průměr zdrojového jádra [m]", "53E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm"},
        {"Průměr přijímacího jádra [m]", "47E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm"}}},
      {"MM - Ztráty příčnou odchylkou", {kOffset, kRadius}},
      {"MM - Ztráty úhlovou odchylkou",
       {kAir, {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 15°"}, kAperture}},
      {"MM - Ztráty oddálením vláken", {kGap, kAperture, kRadius, kAir}},
      {"SM - Ztráty příčnou odchylkou", {kOffset, kSpot}},
      {"SM - Ztráty úhlovou odchylkou",
       {kAir,
        kSpot,
        {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 90°"},
        kWave}},
      {"SM - Ztráty oddálením vláken", {kGap, kWave, kAir, kSpot}},
  };
  return rows;
}

// The parameter is the model's index and the decimal separator.
class ModelChoiceTest : public JointPanelTest, public ::testing::WithParamInterface<std::tuple<int, char>> {};

TEST_P(ModelChoiceTest, EachModelShowsItsInputsWithDefaultsAndHintsInEveryPanel) {
  const auto [model, separator] = GetParam();
  const ModelRow& row = ModelRows()[model];
  // Inputs are filled from a onwards without gaps, so the count alone tells which edits must be on
  // view: two inputs mean a and b.
  const int shown = static_cast<int>(row.Inputs.size());
  UseSeparator(separator);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    // From the model with all four inputs, typed over, and a result on view.
    Choose("cbTyp" + Id(n), 2);
    // Stops the test if the list's order differs from the table's; the checks below would
    // otherwise compare one model with another's row.
    ASSERT_EQ(FindIn<QComboBox>("cbOdchylka" + Id(n))->itemText(model), row.Item);
    Choose("cbOdchylka" + Id(n), 4);
    Click("Button" + Id(n));
    // Saved because a model choice leaves the old result standing, unlike a type choice, which
    // clears it.
    const QString result = Text("lblVysledek" + Id(n));
    ASSERT_NE(result, "");
    for (const char* letter : kLetters) SetText("edt" + Id(n) + letter, QString("typed ") + letter);
    const auto others = OtherPanels(n);

    Choose("cbOdchylka" + Id(n), model);

    EXPECT_EQ(Text("lblVysledek" + Id(n)), result) << "a model choice keeps the result";
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(kLetters[k]);
      auto* edit = FindIn<QLineEdit>("edt" + Id(n) + kLetters[k]);
      // Model 0 has two inputs: a and b must show its defaults, while c and d are hidden and still
      // read "typed c" and "typed d".
      if (k < shown) {
        EXPECT_EQ(Text("lbl" + Id(n) + kLetters[k]), row.Inputs[k].Label);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->text(), InFormat(row.Inputs[k].Default, separator));
        EXPECT_EQ(edit->toolTip(), row.Inputs[k].Hint);
      } else {
        EXPECT_EQ(Text("lbl" + Id(n) + kLetters[k]), "");
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(edit->text(), QString("typed ") + kLetters[k]);
        // A hidden edit keeps the hint of the model that last used it, here model 4 from the
        // set-up. When model 4 itself is tested, all four edits are shown and this branch is not
        // reached.
        EXPECT_EQ(edit->toolTip(), ModelRows()[4].Inputs[k].Hint);
      }
    }
    EXPECT_EQ(OtherPanels(n), others);
  }
}

// Eight models with two separators give sixteen tests.
INSTANTIATE_TEST_SUITE_P(ModelsAndSeparators, ModelChoiceTest,
                         ::testing::Combine(::testing::Range(0, 8), ::testing::Values(',', '.')));

// As with the types, picking the current model again writes its defaults over typed values. Going
// on to model 0, which uses only a and b, hides c and d but leaves model 4's values "25E-6" and
// "1" in them.
TEST_F(JointPanelTest, ChoosingTheSameModelAgainRestoresItsDefaults) {
  Choose("cbTyp4", 2);
  Choose("cbOdchylka4", 4);
  SetText("edt4a", "20E-6");
  SetText("edt4d", "1,5");
  Choose("cbOdchylka4", 4);
  EXPECT_EQ(Text("edt4a"), "0");
  EXPECT_EQ(Text("edt4d"), "1");
  Choose("cbOdchylka4", 0);
  EXPECT_FALSE(Shown("edt4c"));
  EXPECT_FALSE(Shown("edt4d"));
  EXPECT_EQ(Text("lbl4c"), "");
  EXPECT_EQ(Text("edt4c"), "25E-6");
  EXPECT_EQ(Text("edt4d"), "1");
}

// --- Computing a joint ----------------------------------------------------------

enum class Kind { Warning, Notice, Error };

// Sort decides which caption the box must have; the icon and the single button are the same for
// the three kinds.
struct ExpectedBox {
  Kind Sort;
  QString Text;
};

// A marker is needed because the empty string is itself an expected result, for the cases with no
// type or no model chosen.
constexpr auto kKeep = "<unchanged>";

// The test makes the choices, computes once with the defaults if they are complete, types Texts
// and computes again. Boxes and Result describe the second computation only.
struct ComputeCase {
  const char* Name;
  int Type;                                            // -1: none chosen
  int Model;                                           // -1: none chosen
  std::vector<std::pair<const char*, QString>> Texts;  // typed after a first computation
  std::vector<ExpectedBox> Boxes;
  QString Result;  // kKeep: what the first computation showed
};

// Expected from both lateral models, the multimode and the single-mode one.
const QString kLateral = "Příčná odchylka os vláken musí být volena do hodnoty poloměru jádra!";

// Results can be checked by hand: the aperture defaults give 20·log10(0,22/0,18) = 1,743..., and
// the 6 µm offset gives 10·log10(e)·(6/5,25)² = 5,672... Limits count as exceeded when just
// reached: 90 degrees warns, and so does an offset of 0 with a radius of 0. A warning or notice
// does not stop the computation, so NAN or INF may still be written; an error stops it and leaves
// the old result.
const ComputeCase kComputeCases[] = {
    {"NoTypeChosen", -1, -1, {}, {}, ""},
    {"ConnectorWithoutModel", 2, -1, {}, {}, ""},
    {"SpliceDefault", 0, -1, {}, {}, "0,01"},
    {"MechanicalSpliceTyped", 1, -1, {{"a", "0,25"}}, {}, "0,25"},
    {"SpliceNotANumber", 0, -1, {{"a", "abc"}}, {{Kind::Error, "'abc' is not a valid floating point value."}}, kKeep},
    {"SpliceEmpty", 0, -1, {{"a", ""}}, {{Kind::Error, "'' is not a valid floating point value."}}, kKeep},
    {"ApertureDefaults", 2, 0, {}, {}, "1,743003514378"},
    {"UnusedEditsAreNeverRead", 2, 0, {{"c", "abc"}, {"d", ""}}, {}, "1,743003514378"},
    {"CoreDiameterDefaults", 2, 1, {}, {}, "1,04356023330143"},
    {"LateralBeyondTheCoreRadius",
     2,
     2,
     {{"a", "30E-6"}, {"b", "25E-6"}},
     {{Kind::Warning, kLateral}, {Kind::Notice, "log10: DOMAIN error"}},
     "NAN"},
    {"TiltBeyondFifteenDegrees",
     2,
     3,
     {{"b", "20"}},
     {{Kind::Warning, "Úhel posunutí os vláken volte do 15°!"}, {Kind::Notice, "log10: DOMAIN error"}},
     "NAN"},
    {"SingleModeTiltAtNinetyDegrees",
     2,
     6,
     {{"c", "90"}},
     {{Kind::Warning, "Úhel posunutí os vláken volte do 90°!"}},
     "491,74422370262"},
    {"SingleModeOffsetBeyondLimit", 2, 5, {{"a", "6E-6"}}, {{Kind::Warning, kLateral}}, "5,67241772281798"},
    {"ApertureDivisionByZero", 2, 0, {{"a", "0"}}, {{Kind::Error, "Floating point division by zero."}}, kKeep},
    {"ApertureZeroTransmission", 2, 0, {{"b", "0"}}, {{Kind::Notice, "log10: SING error"}}, "INF"},
    {"WarningThenInvalidOperation",
     2,
     2,
     {{"a", "0"}, {"b", "0"}},
     {{Kind::Warning, kLateral}, {Kind::Error, "Invalid floating point operation."}},
     kKeep},
    {"NotANumberComesBeforeAnyWarning",
     2,
     2,
     {{"a", "30E-6"}, {"b", "x"}},
     {{Kind::Error, "'x' is not a valid floating point value."}},
     kKeep},
};

// Names the case in GoogleTest's output instead of dumping its bytes.
void PrintTo(const ComputeCase& c, std::ostream* out) { *out << c.Name; }

class ComputeTest : public JointPanelTest, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeTest, ButtonShowsTheBoxesInOrderAndWritesOnlyItsResult) {
  const ComputeCase& c = GetParam();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    // A case with -1 makes no choice, so the button is also tried on a panel whose inputs may not
    // exist yet.
    if (c.Type >= 0) Choose("cbTyp" + Id(n), c.Type);
    if (c.Model >= 0) Choose("cbOdchylka" + Id(n), c.Model);
    QString before = Text("lblVysledek" + Id(n));
    // Only a splice, or a connector with a model, can compute. For the other cases the label is
    // left as it was.
    const bool complete = c.Type == 0 || c.Type == 1 || (c.Type == 2 && c.Model >= 0);
    if (complete) {
      Click("Button" + Id(n));  // a first result, with the defaults
      // Read again after the first computation, since this is what must remain when the second one
      // fails: "abc" in a splice leaves "0,01" on view.
      before = Text("lblVysledek" + Id(n));
    }
    // The defaults must compute without any box, and boxes seen later then belong to the second
    // click alone.
    ASSERT_TRUE(boxes_.Boxes().empty());
    for (const auto& [letter, text] : c.Texts) SetText("edt" + Id(n) + letter, text);
    const auto others = OtherPanels(n);
    // Taken after the typing, so the comparison below shows that computing does not tidy up or
    // rewrite an input, not even "abc".
    const QStringList inputs = InputTexts(n);

    Click("Button" + Id(n));

    // An assertion that ends the test, because the loop below reads the seen boxes by the index of
    // the expected ones.
    ASSERT_EQ(boxes_.Boxes().size(), c.Boxes.size());
    for (std::size_t k = 0; k < c.Boxes.size(); ++k) {
      const TSeenBox& seen = boxes_.Boxes()[k];
      const QString caption = c.Boxes[k].Sort == Kind::Warning  ? WarningCaption()
                              : c.Boxes[k].Sort == Kind::Notice ? MathNoticeCaption()
                                                                : ErrorDisplayCaption();
      EXPECT_EQ(seen.Caption, caption) << k;
      EXPECT_EQ(seen.Text, c.Boxes[k].Text) << k;
      EXPECT_EQ(seen.Icon, QMessageBox::Critical);
      EXPECT_EQ(seen.ButtonCount, 1);
      EXPECT_EQ(seen.ButtonText, "OK");
      EXPECT_EQ(seen.Modality, Qt::ApplicationModal);
      EXPECT_FALSE(seen.TitleBarIcon.isNull());
      EXPECT_EQ(seen.TitleBarIcon, ProgramIcon()) << "the program's icon in the title bar";
      if (c.Boxes[k].Sort == Kind::Warning) {
        // The warning stands apart from the window, which is why it is measured against the
        // screen. Only warnings are checked for this.
        EXPECT_FALSE(seen.HasParent);
        // Centred with its frame, within the rounding of halves.
        EXPECT_LE(std::abs(seen.CentreOffset.x()), 1) << "centred on the screen";
        EXPECT_LE(std::abs(seen.CentreOffset.y()), 1) << "centred on the screen";
      }
    }
    // Both constants and results are compared as text, so the number of digits and the decimal
    // comma count as well.
    EXPECT_EQ(Text("lblVysledek" + Id(n)), c.Result == kKeep ? before : c.Result);
    EXPECT_EQ(InputTexts(n), inputs);
    EXPECT_EQ(OtherPanels(n), others);
    // The list of boxes is shared by the five rounds; left full, it would fail the next panel's
    // check that no box has appeared.
    boxes_.Clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeTest, ::testing::ValuesIn(kComputeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(JointPanelTest, EnterOrSpaceOnTheFocusedButtonComputes) {
  Choose("cbTyp3", 0);
  auto* button = FindIn<QPushButton>("Button3");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(Text("lblVysledek3"), "0,01");
  // A changed input makes the second result differ from the first, so the Space key cannot pass on
  // what Return left behind.
  SetText("edt3a", "0,02");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(Text("lblVysledek3"), "0,02");
}

// --- The decimal separator ---------------------------------------------------------

class SeparatorTest : public JointPanelTest, public ::testing::WithParamInterface<char> {};

// Defaults are written and read back with the same separator. If the two sides disagreed, "0,01"
// or "5,25E-6" would end in an error box.
TEST_P(SeparatorTest, TheProgramAcceptsItsOwnDefaults) {
  const char separator = GetParam();
  UseSeparator(separator);
  Choose("cbTyp1", 0);
  Click("Button1");
  Choose("cbTyp2", 2);
  Choose("cbOdchylka2", 7);  // "5,25E-6" in input d
  Click("Button2");
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_EQ(Text("lblVysledek1"), InFormat("0,01", separator));
  // With the default gap of 0 the loss is exactly 0, which has no decimals and so reads the same
  // with either separator.
  EXPECT_EQ(Text("lblVysledek2"), "0");
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, SeparatorTest, ::testing::Values(',', '.'));

// The system's word that the user's number format has changed, as the
// application gets it: on Windows the message that every window receives,
// broadcast as the Control Panel broadcasts it where the windows are native
// ones (the windows platform), else handed to the application's native event
// filters as Qt hands each message it gets (the offscreen platform has no
// native window to send it to); elsewhere Qt's own event.
void AnnounceNumberFormatChange() {
#ifdef Q_OS_WIN
  // The text that Windows sends with this message to name the international settings as the area
  // that changed.
  static const wchar_t kArea[] = L"intl";
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    DWORD_PTR result = 0;
    // The timeout of 5000 ms applies to each window, and hung ones are skipped, so another program
    // cannot block the test for good. Zero means failure. The assertion returns from this helper
    // only; the calling test runs on.
    ASSERT_NE(SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(kArea),
                                  SMTO_ABORTIFHUNG, 5000, &result),
              0);
    // Handles what the broadcast left in the event queue before the caller looks at the result.
    QCoreApplication::processEvents();
    return;
  }
  MSG message{};
  message.message = WM_SETTINGCHANGE;
  message.lParam = reinterpret_cast<LPARAM>(kArea);
  qintptr result = 0;
  // The first argument is the type name under which Qt passes Windows messages to native filters;
  // a filter that compares it would ignore the message under another name.
  QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message, &result);
#else
  // sendEvent delivers at once, so the change has been handled when this function returns.
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
#endif
}

TEST_F(JointPanelTest, TheSeparatorIsTakenAgainWhenTheSystemAnnouncesALocaleChange) {
  char system = ',';
  // The source refers to the local variable, so assigning to it later changes what the form gets
  // when it asks again. The variable must outlive these calls.
  Form1->SetDecimalSeparatorSource([&system] { return system; });
  Choose("cbTyp1", 0);
  EXPECT_EQ(Text("edt1a"), "0,01");

  system = '.';
  AnnounceNumberFormatChange();

  // A default written after the announcement uses the point, and the result follows it.
  Choose("cbTyp2", 1);
  EXPECT_EQ(Text("edt2a"), "0.1");
  Click("Button2");
  EXPECT_EQ(Text("lblVysledek2"), "0.1");
  // Panel 1 was filled before the change and its text is not converted, so the old "0,01" is now
  // refused. The error quotes the text as it stands in the edit.
  Click("Button1");  // "0,01" is no number with a decimal point
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Text, "'0,01' is not a valid floating point value.");
}

}  // namespace
}  // namespace velarion::testing
