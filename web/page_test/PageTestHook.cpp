// What the page's browser test reads from the running window. The window
// draws into a canvas, which a browser's driver can see only as pixels, so
// the test build of the page adds these questions, asked from the
// page's JavaScript through the module (embind), and the open message box,
// which the program tells the page. The program's own page has none of them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <string>

#include "AppFonts.h"

namespace {

QWidget* ControlNamed(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) return window;
    if (auto* control = window->findChild<QWidget*>(name)) return control;
  }
  return nullptr;
}

// The text a user reads on the control: an edit's or a label's text, a
// list's chosen item, a button's caption, a page control's chosen tab; an
// empty text for any other control or for none of that name.
std::string ControlText(const std::string& name) {
  QWidget* control = ControlNamed(QString::fromStdString(name));
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    text = edit->text();
  else if (auto* label = qobject_cast<QLabel*>(control))
    text = label->text();
  else if (auto* list = qobject_cast<QComboBox*>(control))
    text = list->currentText();
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    text = button->text();
  else if (auto* tabs = qobject_cast<QTabWidget*>(control))
    text = tabs->tabText(tabs->currentIndex());
  return text.toStdString();
}

// The control that has the keyboard, by name ("tabs" for the page
// control's tab bar, which has none of its own), and the visible windows'
// names, so that the test can say where the keys went.
std::string Focus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return {};
  return qobject_cast<QTabBar*>(focus) != nullptr ? std::string("tabs") : focus->objectName().toStdString();
}

// The face a control's text is drawn in, as the font system matched it
// ("diagram": the face of the names under the route diagram, which are
// drawn rather than shown by a control).
std::string FaceOf(const std::string& name) {
  if (name == "diagram") return QFontInfo(velarion::DiagramFont()).family().toStdString();
  QWidget* control = ControlNamed(QString::fromStdString(name));
  return control != nullptr ? control->fontInfo().family().toStdString() : std::string();
}

std::string VisibleWindows() {
  QString names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) names += window->objectName() + QLatin1Char(' ');
  return names.trimmed().toStdString();
}

// The open message box, as its caption and its text on two lines, in the
// page's window.velarionOpenBox, and an empty text once it is closed. While
// a box is open the program waits inside the box's event loop, and the
// page's calls into it would wait too: the box tells the page instead.
class TOpenBoxToPage : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
      const QString text =
          event->type() == QEvent::Show ? box->windowTitle() + QLatin1Char('\n') + box->text() : QString();
      emscripten::val::global("window").set("velarionOpenBox", text.toStdString());
    }
    return false;
  }
};

void WatchBoxes() {
  emscripten::val::global("window").set("velarionOpenBox", std::string());
  qApp->installEventFilter(new TOpenBoxToPage);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchBoxes)

EMSCRIPTEN_BINDINGS(velarion_page_test) {
  emscripten::function("controlText", &ControlText);
  emscripten::function("focus", &Focus);
  emscripten::function("faceOf", &FaceOf);
  emscripten::function("visibleWindows", &VisibleWindows);
}
