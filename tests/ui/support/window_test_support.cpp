/*
 * Sets up one application object for the whole test program, builds both windows afresh for each
 * test and drives them with simulated keys and clicks. A modal box holds the test up in an event
 * loop of its own; the box reader's timer still fires in that loop, records the box and closes it.
 * The test then goes on and examines the records.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "AppLook.h"
#include "Application.h"
#include "MessageBoxes.h"
#include "requested_platform.h"

namespace velarion::testing {
namespace {

// The program's own application object, with the program's fonts, for the
// whole test program; headless unless the caller chose a platform.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Started by hand rather than by CTest: the same large offscreen screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", VELARION_TEST_PLATFORM);
    application_ = std::make_unique<TApplication>(argc_, argv_);
    InstallApplicationLook();
    ExitUnlessOnRequestedPlatform();
  }
  void TearDown() override { application_.reset(); }

 private:
  // Qt needs argc and argv for as long as the application object lives, so they are members
  // declared before application_ and outlast it.
  int argc_ = 1;
  char name_[16] = "window_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<TApplication> application_;
};

// Runs during static initialisation, before the tests start; googletest takes ownership and
// deletes the environment.
[[maybe_unused]] ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

constexpr int kPollMilliseconds = 5;

}  // namespace

TModalBoxReader::TModalBoxReader() {
  timer_.setInterval(kPollMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

// Handles at most one box per tick. A box not yet visible is left for a later tick, so its
// geometry and window handle are read only once it is shown.
void TModalBoxReader::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  TSeenBox seen;
  seen.Caption = box->windowTitle();
  seen.Text = box->text();
  seen.Icon = box->icon();
  seen.ButtonCount = static_cast<int>(box->buttons().size());
  if (!box->buttons().isEmpty()) seen.ButtonText = box->buttons().front()->text();
  seen.Modality = box->windowModality();
  seen.HasParent = box->parentWidget() != nullptr;
  if (box->windowHandle() != nullptr) seen.TransientParent = box->windowHandle()->transientParent();
  seen.Flags = box->windowFlags();
  // With screen centre (959, 539) and box centre (959, 530) this gives (0, -9): negative y means
  // above the middle.
  seen.CentreOffset = box->frameGeometry().center() - box->screen()->geometry().center();
  seen.TitleBarIcon = box->windowIcon().pixmap(32, 32).toImage();
  if (snapshot_) seen.Snapshot = snapshot_();
  if (closeWithEnter_) {
    QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::keyClick(focus, Qt::Key_Return);
    seen.ClosedByEnter = !box->isVisible();
    // The record is copied here, so ClosedByEnter has to be set before and the forced reject has
    // to come after.
    boxes_.push_back(seen);
    if (box->isVisible()) box->reject();
    return;
  }
  boxes_.push_back(seen);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok != nullptr)
    QTest::mouseClick(ok, Qt::LeftButton);
  else
    box->reject();  // never leave a test waiting, whatever the box holds
}

QStringList TModalBoxReader::Captions() const {
  QStringList captions;
  for (const TSeenBox& box : boxes_) captions << box.Caption;
  return captions;
}

QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
  return QApplication::focusWidget();
}

QString WarningCaption() { return QStringLiteral("Error"); }

// The file name keeps its extension, so on Windows the caption ends in ".exe".
QString MathNoticeCaption() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

QString ErrorDisplayCaption() { return ApplicationTitle(); }

QImage ProgramIcon() { return QIcon(QStringLiteral(":/icons/velarion.png")).pixmap(32, 32).toImage(); }

void WindowTest::SetUp() {
  Form1 = new TForm1;
  Form2 = new TForm2;
  UseSeparator(',');
  Form1->show();
  Form1->activateWindow();
  // Failing here skips the test body, but TearDown still runs and deletes both windows.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void WindowTest::TearDown() {
  delete Form2;
  delete Form1;
  // FindIn tests these pointers for null, so they must not be left dangling.
  Form2 = nullptr;
  Form1 = nullptr;
}

void WindowTest::UseSeparator(char separator) {
  // Captured by value, because the window keeps the function after this call has returned.
  Form1->SetDecimalSeparatorSource([separator] { return separator; });
}

void WindowTest::Choose(QComboBox* list, int index) {
  ASSERT_NE(list, nullptr);
  list->showPopup();
  QAbstractItemView* view = list->view();
  // This only moves the highlight; the Return key makes the choice and closes the list.
  view->setCurrentIndex(list->model()->index(index, 0));
  QTest::keyClick(view, Qt::Key_Return);
}

void WindowTest::Click(const QString& buttonName) {
  auto* button = Find<QPushButton>(buttonName);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::SetText(const QString& editName, const QString& text) {
  auto* edit = Find<QLineEdit>(editName);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  // Typed characters pass through the edit's own input rules, so a rejected one shows up here. An
  // empty text just leaves the edit cleared.
  ASSERT_EQ(edit->text(), text);
}

QString WindowTest::Text(const QString& controlName) const {
  // FindIn records no failure on a miss, so the kinds can be tried in turn and only a name
  // matching none of them fails the test.
  if (auto* edit = FindIn<QLineEdit>(controlName)) return edit->text();
  if (auto* label = FindIn<QLabel>(controlName)) return label->text();
  if (auto* list = FindIn<QComboBox>(controlName)) return list->currentText();
  if (auto* button = FindIn<QAbstractButton>(controlName)) return button->text();
  ADD_FAILURE() << "no control with a text named " << controlName.toStdString();
  return {};
}

}  // namespace velarion::testing
