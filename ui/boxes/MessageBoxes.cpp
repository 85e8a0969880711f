#include "MessageBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include "DialogOwner.h"
#include "ProgramMessageBox.h"

namespace velarion {
namespace {

// Every box of the program, centred on the screen of the window the user
// was working in; as an application-modal box it blocks every window of the
// program until it is closed. It is a dialog of the main window for the
// window system, which keeps it above that window (a Wayland compositor
// places it there and frames it as a dialog). Closing it, by key or by
// mouse, gives the keyboard back to the window the user was in, so that
// Enter on a button can be followed by Tab and Ctrl+O works at once; a
// parentless box leaves that to the window manager otherwise, and without
// one no window would have the focus.
void ShowErrorBox(const QString& caption, const QString& text) {
  // Right after another box the window system may not have given the
  // keyboard back yet: the user is in the main window then.
  const QPointer<QWidget> userWindow =
      QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : MainWindowOnView();
  TProgramMessageBox box(caption, text);
  const QWidget* owner = MainWindowOnView();
  MakeTransientFor(box, owner != nullptr ? owner : userWindow.data());
  if (userWindow != nullptr) box.setScreen(userWindow->screen());
  box.exec();
  if (userWindow != nullptr) GiveKeyboardTo(*userWindow);
}

QString ExecutableFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

QString ApplicationTitleFor(const QString& executablePath) {
  const QString name = QFileInfo(executablePath).completeBaseName();
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitleFor(QCoreApplication::applicationFilePath()); }

QString ErrorDisplayText(const QString& message) {
  if (message.isEmpty()) return message;
  // Compare whole characters, so that a letter outside the basic plane also
  // counts as a letter.
  const char32_t last = message.toUcs4().back();
  return last > U'.' ? message + QLatin1Char('.') : message;
}

void ShowApplicationError(const QString& message) { ShowErrorBox(ApplicationTitle(), ErrorDisplayText(message)); }

void ShowWarningDialog(const QString& text) { ShowErrorBox(QStringLiteral("Error"), text); }

void ShowMathNotice(const QString& text) { ShowErrorBox(ExecutableFileName(), text); }

}  // namespace velarion
