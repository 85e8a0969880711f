// What the page's browser test reads from the running window. The window
// draws into a canvas, which a browser's driver can see only as pixels, so
// the test build of the page adds these questions, asked from the
// page's JavaScript through the module (embind). The program's own page has
// none of them.
#include <emscripten/bind.h>

#include <private/qthread_p.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <string>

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

// The open modal box as its caption and its text on two lines, its caption
// alone for a window that is not a message box, or nothing.
std::string OpenBox() {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr) return {};
  QString text = box->windowTitle();
  if (auto* message = qobject_cast<QMessageBox*>(box)) text += QLatin1Char('\n') + message->text();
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

std::string VisibleWindows() {
  QString names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) names += window->objectName() + QLatin1Char(' ');
  return names.trimmed().toStdString();
}

// The events posted and not yet delivered: each receiver's class and the
// event's type, so that an event that never leaves the queue can be named.
std::string PendingEvents() {
  QString text;
  QThreadData* data = QThreadData::current();
  for (int k = 0; k < data->postEventList.size(); ++k) {
    const QPostEvent& posted = data->postEventList.at(k);
    if (posted.event == nullptr) continue;
    text += QString::fromLatin1(posted.receiver->metaObject()->className()) + QLatin1Char('/') +
            posted.receiver->objectName() + QLatin1Char(':') + QString::number(posted.event->type()) + QLatin1Char(' ');
  }
  return text.trimmed().toStdString();
}

}  // namespace

EMSCRIPTEN_BINDINGS(velarion_page_test) {
  emscripten::function("controlText", &ControlText);
  emscripten::function("openBox", &OpenBox);
  emscripten::function("focus", &Focus);
  emscripten::function("visibleWindows", &VisibleWindows);
  emscripten::function("pendingEvents", &PendingEvents);
}
