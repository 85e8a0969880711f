#pragma once

// Shared by the window tests: the application object, the two windows built
// as at start-up, a reader of every modal box the program puts up, and
// choosing list items the way a user does.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace velarion::testing {

// One modal box as the user saw it, read just before "OK" was pressed.
struct TSeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int ButtonCount = 0;
  QString ButtonText;
  Qt::WindowModality Modality = Qt::NonModal;
  bool HasParent = false;
  QWindow* TransientParent = nullptr;  // the window the window system keeps it above
  Qt::WindowFlags Flags;
  QPoint CentreOffset;         // box centre, frame included, minus screen centre
  QImage TitleBarIcon;         // its window icon at 32 x 32 pixels
  QStringList Snapshot;        // what the test asked to see at that moment
  bool ClosedByEnter = false;  // Enter on its focused button closed it
};

// Watches for modal boxes: whenever one is on view it is read and closed by
// clicking its "OK" (or, if asked, by pressing Enter as a keyboard user
// does), so that a test never waits for a person.
class TModalBoxReader : public QObject {
 public:
  TModalBoxReader();

  // Called at every box, e.g. to read the result labels at that moment.
  void SetSnapshot(std::function<QStringList()> snapshot) { snapshot_ = std::move(snapshot); }

  // Closes each box by Enter on its focused control instead of a click; a
  // box that Enter leaves open is closed anyway and recorded as such.
  void CloseWithEnter(bool enter) { closeWithEnter_ = enter; }

  const std::vector<TSeenBox>& Boxes() const { return boxes_; }
  QStringList Captions() const;
  void Clear() { boxes_.clear(); }

 private:
  void Poll();

  QTimer timer_;
  std::function<QStringList()> snapshot_;
  std::vector<TSeenBox> boxes_;
  bool closeWithEnter_ = false;
};

// Where a key the user presses now goes: the open list of a drop-down list
// if one is open, otherwise the control with the focus (or nothing).
QWidget* KeyTarget();

// The caption of each kind of box, as the program makes them.
QString WarningCaption();       // "Error"
QString MathNoticeCaption();    // the executable's file name
QString ErrorDisplayCaption();  // the application's title

// The program's icon at 32 x 32 pixels (the task bar's picture, not the main
// window's), as the message boxes carry it.
QImage ProgramIcon();

// The windows as main() makes them, the main window on view and active,
// numbers in the user's format with a decimal comma unless a test says
// otherwise.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class T>
  T* Find(const QString& name) const {
    T* widget = FindIn<T>(name);
    if (widget == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
    return widget;
  }

  // A control of the main window or, failing that, of the about box.
  template <class T>
  T* FindIn(const QString& name) const {
    if (T* widget = Form1 != nullptr ? Form1->findChild<T*>(name) : nullptr) return widget;
    return Form2 != nullptr ? Form2->findChild<T*>(name) : nullptr;
  }

  // Pins the decimal separator of the main window.
  void UseSeparator(char separator);

  // Chooses item `index` of a list as a user does: opens its list, moves to
  // the item and presses Enter.
  static void Choose(QComboBox* list, int index);
  void Choose(const QString& listName, int index) { Choose(Find<QComboBox>(listName), index); }

  void Click(const QString& buttonName);
  void SetText(const QString& editName, const QString& text);
  QString Text(const QString& controlName) const;  // of an edit or a label

  TModalBoxReader boxes_;
};

}  // namespace velarion::testing
