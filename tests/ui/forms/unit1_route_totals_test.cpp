// The fibre total and the route total on the window. The order of a click's
// steps, which text ends it and what each total comes to are the core's
// rules, proved in its click tables; these tests prove the wiring: which
// edits feed a click, which label each result goes to, and that the labels
// are written as the steps come, around the boxes.

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <ostream>

#include "window_test_support.h"

namespace velarion::testing {
namespace {

QStringList ResultLabelNames() {
  QStringList names;
  for (int k = 1; k <= 7; ++k) names << QString("lblVysledek%1").arg(k);
  return names;
}

class TotalsTest : public WindowTest {
 public:
  using WindowTest::Choose;
  using WindowTest::SetText;

  void SetFibres(const QStringList& texts) {  // edtVlakno1a, 1b, 2a, ... 4b
    for (int k = 0; k < texts.size(); ++k)
      SetText(QString("edtVlakno%1%2").arg(k / 2 + 1).arg(k % 2 == 0 ? "a" : "b"), texts[k]);
  }

 protected:
  void SetUp() override {
    WindowTest::SetUp();
    boxes_.SetSnapshot([this] { return Results(); });
  }

  // lblVysledek1 to lblVysledek7.
  QStringList Results() const {
    QStringList results;
    for (const QString& name : ResultLabelNames()) results << Text(name);
    return results;
  }

  // Puts a caption in every result label, so that a label the click must
  // leave alone is seen to be left alone.
  void MarkResults() {
    for (const QString& name : ResultLabelNames()) FindIn<QLabel>(name)->setText("old");
  }
};

TEST_F(TotalsTest, RouteButtonAtStartUpWritesOnlyTheTwoTotals) {
  MarkResults();
  Click("btnCelkovy");
  EXPECT_EQ(Results(), QStringList({"old", "old", "old", "old", "old", "0", "0"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Every edit differs, so that two edits swapped between sections would give
// another sum: 1 x 0,1 + 2 x 0,2 + 3 x 0,3 + 4 x 0,4 = 3.
TEST_F(TotalsTest, FibreButtonReadsEachSectionsEditsAndWritesOnlyTheFibreLabel) {
  SetFibres({"1000", "0,1", "2000", "0,2", "3000", "0,3", "4000", "0,4"});
  MarkResults();
  Click("btnVlakno");
  EXPECT_EQ(Results(), QStringList({"old", "old", "old", "old", "old", "3", "old"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(TotalsTest, RouteButtonWritesTheLabelsOfJointsWithALossAndLeavesTheOthers) {
  SetFibres({"800", "0,5", "600", "0,25"});
  Choose("cbTyp1", 0);
  Choose("cbTyp2", 1);
  Choose("cbTyp3", 2);  // a connector without a model
  MarkResults();
  FindIn<QLabel>("lblVysledek3")->setText("");  // as the type choice left it
  Click("btnCelkovy");
  EXPECT_EQ(Results(), QStringList({"0,01", "0,1", "", "old", "old", "0,55", "0,66"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(TotalsTest, RouteButtonReadsEachJointsEditsAsTheyStandWithoutItsOwnButton) {
  Choose("cbTyp1", 0);
  Click("Button1");
  SetText("edt1a", "0,03");
  Click("btnCelkovy");
  EXPECT_EQ(Text("lblVysledek1"), "0,03");
  EXPECT_EQ(Text("lblVysledek7"), "0,03");
}

TEST_F(TotalsTest, AConnectorSwitchedAwayAndBackComputesItsEarlierModelFromTheHiddenEdits) {
  Choose("cbTyp5", 2);
  Choose("cbOdchylka5", 0);  // a "0,22", b "0,18"
  Choose("cbTyp5", 0);       // a "0,01"
  Choose("cbTyp5", 2);
  EXPECT_EQ(Text("lblVysledek5"), "");
  Click("btnCelkovy");
  // -10 log10((0,18 / 0,01)^2)
  EXPECT_EQ(Text("lblVysledek5"), "-25,1054501020661");
  EXPECT_EQ(Text("lblVysledek7"), "-25,1054501020661");
}

TEST_F(TotalsTest, EachJointsLabelIsWrittenBeforeTheNextJointsWarningShows) {
  Choose("cbTyp1", 0);
  for (const char* n : {"2", "4"}) {
    Choose(QString("cbTyp") + n, 2);
    Choose(QString("cbOdchylka") + n, 5);  // SM lateral offset
    SetText(QString("edt") + n + "a", "6E-6");
  }
  Choose("cbTyp3", 1);
  MarkResults();
  Click("btnCelkovy");

  ASSERT_EQ(boxes_.Captions(), QStringList({WarningCaption(), WarningCaption()}));
  // At joint 2's warning only joint 1 has been written; at joint 4's,
  // joints 1 to 3.
  EXPECT_EQ(boxes_.Boxes()[0].Snapshot, QStringList({"0,01", "old", "old", "old", "old", "old", "old"}));
  EXPECT_EQ(boxes_.Boxes()[1].Snapshot, QStringList({"0,01", "5,67241772281798", "0,1", "old", "old", "old", "old"}));
  EXPECT_EQ(Results(),
            QStringList({"0,01", "5,67241772281798", "0,1", "5,67241772281798", "old", "0", "11,454835445636"}));
}

// A joint's warning and its notice show before its label is written, each in
// its own kind of box; the label and the route total then show "NAN".
TEST_F(TotalsTest, AJointsWarningAndNoticeShowBeforeItsLabelIsWritten) {
  SetFibres({"800", "0,5"});
  Choose("cbTyp3", 2);
  Choose("cbOdchylka3", 2);
  SetText("edt3a", "30E-6");
  MarkResults();
  Click("btnCelkovy");
  ASSERT_EQ(boxes_.Captions(), QStringList({WarningCaption(), MathNoticeCaption()}));
  for (const auto& box : boxes_.Boxes()) EXPECT_EQ(box.Snapshot[2], "old");
  EXPECT_EQ(Results(), QStringList({"old", "old", "NAN", "old", "old", "0,4", "NAN"}));
}

// A click that ends with an error shows it in the error box. Labels written
// before the error already carry their new captions when the box shows;
// every other label keeps the one it had.
struct FailingClick {
  const char* Name;
  const char* Button;
  std::function<void(TotalsTest&)> Arrange;
  QString Message;
  QStringList Results;  // when the box shows and after it; MarkResults() ran before the click
};

void PrintTo(const FailingClick& c, std::ostream* out) { *out << c.Name; }

class FailingClickTest : public TotalsTest, public ::testing::WithParamInterface<FailingClick> {};

TEST_P(FailingClickTest, TheErrorShowsAfterTheLabelsWrittenBeforeIt) {
  const FailingClick& c = GetParam();
  c.Arrange(*this);
  MarkResults();
  Click(c.Button);
  ASSERT_EQ(boxes_.Captions(), QStringList({ErrorDisplayCaption()}));
  EXPECT_EQ(boxes_.Boxes()[0].Text, c.Message);
  EXPECT_EQ(boxes_.Boxes()[0].Snapshot, c.Results);
  EXPECT_EQ(Results(), c.Results);
}

const FailingClick kFailingClicks[] = {
    {"FibreEditNotANumber",
     "btnVlakno",
     [](TotalsTest& t) {
       t.SetFibres({"800", "0,5", "600", "0,25"});
       t.SetText("edtVlakno3a", "");  // named: read before 3b
       t.SetText("edtVlakno3b", "y");
     },
     "'' is not a valid floating point value.",
     {"old", "old", "old", "old", "old", "old", "old"}},
    {"JointEditNotANumber",
     "btnCelkovy",
     [](TotalsTest& t) {
       t.Choose("cbTyp1", 0);
       t.Choose("cbTyp2", 2);
       t.Choose("cbOdchylka2", 0);
       t.SetText("edt2b", "x");
     },
     "'x' is not a valid floating point value.",
     {"0,01", "old", "old", "old", "old", "old", "old"}},
    {"RouteSumOverflow",
     "btnCelkovy",
     [](TotalsTest& t) {
       t.Choose("cbTyp1", 0);
       t.SetText("edt1a", "1E308");
       t.Choose("cbTyp2", 0);
       t.SetText("edt2a", "1E308");
     },
     "Floating point overflow.",
     {"1E308", "1E308", "old", "old", "old", "0", "old"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailingClickTest, ::testing::ValuesIn(kFailingClicks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TotalsTest, TotalsReadAndWriteNumbersWithADecimalPointInSuchALocale) {
  UseSeparator('.');
  SetFibres({"800", "0.5", "600", "0.25"});
  Choose("cbTyp1", 0);
  Click("btnCelkovy");
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_EQ(Results(), QStringList({"0.01", "", "", "", "", "0.55", "0.56"}));
}

}  // namespace
}  // namespace velarion::testing
