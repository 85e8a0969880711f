// The tab "Graf" driven as a user drives it: items of cbGraf chosen from its
// list, the tabs switched by clicking them. After every choice exactly one
// chart is on view, with its caption under the frame.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "ChartView.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

// The tests use an item's position here as its index in cbGraf, in kCaptions and in PictureName(),
// and their loops run to kItems.size(). An item added or moved here must therefore be added or
// moved in kCaptions too.
const QStringList kItems{"Ztráty numerickou aperturou vláken", "Ztráty průřezem jádra",
                         "Ztráty příčnou odchylkou os vláken", "Ztráty úhlovou odchylkou os vláken",
                         "Ztráty oddálením konců vláken"};

// The last caption is two adjacent literals that the compiler joins into one. A comma between them
// would make a sixth entry and cut the fifth short.
const QStringList kCaptions{
    "Závislost útlumu na změně numerické apertury",
    "Závislost útlumu na rozdílných průměrech vlákna",
    "Závislost útlumu na příčném posuvu os vláken, při průměru jádra a = 25 µm, wo = 5,25 µm",
    "Závislost útlumu na úhlové odchylce, při vlnové délce = 1550nm, wo = 5,25 µm, n = 1, NA = 0,22",
    "Závislost útlumu na oddálení konců vláken, při vlnové délce = 1550nm, wo = 5,25 µm, n = 1, a = 25 "
    "µm, NA = 0,22",
};

// Picture numbers run two ahead of the item index: item 0 is Image2, item 4 is Image6.
QString PictureName(int item) { return QString("Image%1").arg(item + 2); }

class ChartViewerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ClickTab(1);
  }

  // tabRect() is in the tab bar's own coordinates, so the click must go to the bar and not to
  // PageControl1.
  void ClickTab(int index) {
    QTabBar* tabs = Find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    ASSERT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), index);
  }

  void ChooseChart(int item) { Choose("cbGraf", item); }

  // isVisible() is also false when a parent is hidden, so the list is empty while another tab is
  // in front.
  QStringList PicturesOnView() const {
    QStringList names;
    for (int item = 0; item < kItems.size(); ++item)
      if (Find<QWidget>(PictureName(item))->isVisible()) names << PictureName(item);
    return names;
  }

  // What the user sees after choosing item: that chart alone, its caption,
  // the item's text in the list.
  void ExpectChartOnView(int item) {
    SCOPED_TRACE("item " + std::to_string(item));
    // Comparing the whole list also catches an earlier chart left on view beside the chosen one.
    EXPECT_EQ(PicturesOnView(), QStringList{PictureName(item)});
    EXPECT_EQ(Text("lblGraf"), kCaptions[item]);
    EXPECT_EQ(Find<QComboBox>("cbGraf")->currentIndex(), item);
    EXPECT_EQ(Find<QComboBox>("cbGraf")->currentText(), kItems[item]);
  }
};

TEST_F(ChartViewerTest, EachItemInTurnShowsExactlyItsChartAndCaption) {
  for (int item = 0; item < kItems.size(); ++item) {
    ChooseChart(item);
    ExpectChartOnView(item);
  }
}

TEST_F(ChartViewerTest, ChoosingTheSameItemAgainKeepsItsChartAndCaption) {
  ChooseChart(2);
  ChooseChart(2);
  ExpectChartOnView(2);
}

TEST_F(ChartViewerTest, GoingBackFromTheLastItemToTheFirstHidesTheLastChart) {
  ChooseChart(4);
  ExpectChartOnView(4);
  ChooseChart(0);
  ExpectChartOnView(0);
  EXPECT_FALSE(Find<QWidget>(PictureName(4))->isVisible());
}

TEST_F(ChartViewerTest, TheChartAndCaptionStayWhileTheUserIsOnTheRouteTab) {
  ChooseChart(3);
  ClickTab(0);
  // The picture is hidden here through its tab page; the check after the return to the tab shows
  // that the choice itself was kept.
  EXPECT_FALSE(Find<QWidget>(PictureName(3))->isVisible()) << "the route tab is in front";
  ClickTab(1);
  ExpectChartOnView(3);
}

TEST_F(ChartViewerTest, EachPictureBoxShowsItsChartAsDrawnFromTheLossModels) {
  for (int item = 0; item < kItems.size(); ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    ChooseChart(item);
    auto* picture = Find<QWidget>(PictureName(item));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(16, 24, 705, 489));
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Image comparison takes in size and format as well as pixels, so both sides are first
    // converted to the same format.
    EXPECT_TRUE(shown == TChartView::Render(item).convertToFormat(QImage::Format_RGB32));
  }
}

// Records the caption at every moment a picture is shown or hidden, to see
// that the caption changes right after the chosen picture comes into view.
class TPictureWatcher : public QObject {
 public:
  struct TMoment {
    QString Picture;
    bool Shown;
    QString Caption;
  };

  explicit TPictureWatcher(const QLabel* caption) : caption_(caption) {}

  // A filter runs before the watched widget handles the event, so the caption is read as it stands
  // at that moment. Returning false lets the event go on to the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
      moments.push_back({watched->objectName(), event->type() == QEvent::Show, caption_->text()});
    return false;
  }

  std::vector<TMoment> moments;

 private:
  // Not owned; the label must outlive the watcher's use.
  const QLabel* caption_;
};

TEST_F(ChartViewerTest, TheCaptionChangesRightAfterTheChosenPictureIsShown) {
  ChooseChart(4);
  TPictureWatcher watcher(Find<QLabel>("lblGraf"));
  // The filters go in after item 4 is chosen, so only the switch to item 0 is recorded. All five
  // pictures are watched, so an event from an uninvolved one would raise the count above two.
  for (int item = 0; item < kItems.size(); ++item) Find<QWidget>(PictureName(item))->installEventFilter(&watcher);

  ChooseChart(0);

  // Fatal on a mismatch, because the lines below index both moments.
  ASSERT_EQ(watcher.moments.size(), 2u);
  EXPECT_EQ(watcher.moments[0].Picture, PictureName(0));
  EXPECT_TRUE(watcher.moments[0].Shown);
  EXPECT_EQ(watcher.moments[0].Caption, kCaptions[4]) << "chart 1 comes into view first";
  EXPECT_EQ(watcher.moments[1].Picture, PictureName(4));
  EXPECT_FALSE(watcher.moments[1].Shown);
  EXPECT_EQ(watcher.moments[1].Caption, kCaptions[0]) << "the caption follows at once";
}

TEST_F(ChartViewerTest, TheLongestCaptionFitsOnOneLineInItsPanel) {
  ChooseChart(4);
  auto* caption = Find<QLabel>("lblGraf");
  auto* panel = Find<QWidget>("Panel4");
  EXPECT_FALSE(caption->wordWrap());
  // x() and y() are relative to the parent, so the bounds below mean something only if the panel
  // is the label's direct parent.
  EXPECT_EQ(caption->parentWidget(), panel);
  const int textWidth = caption->fontMetrics().horizontalAdvance(kCaptions[4]);
  EXPECT_GE(caption->width(), textWidth);
  EXPECT_LE(caption->x() + caption->width(), panel->width());
  EXPECT_LE(caption->y() + caption->height(), panel->height());
}

}  // namespace
}  // namespace velarion::testing
