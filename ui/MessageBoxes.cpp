#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include "ui/ProgramMessageBox.h"

namespace velarion {
namespace {

// Every box of the program, centred on the screen of the window the user
// was working in; as an application-modal box it blocks every window of the
// program until it is closed. Closing it gives the keyboard back to that
// window, so that Enter on a button can be followed by Tab; a parentless box
// leaves that to the window manager otherwise, and without one no window
// would have the focus.
void ShowErrorBox(const QString& caption, const QString& text) {
  const QPointer<QWidget> userWindow = QApplication::activeWindow();
  TProgramMessageBox box(caption, text);
  if (userWindow != nullptr) box.setScreen(userWindow->screen());
  box.exec();
  if (userWindow != nullptr) userWindow->activateWindow();
}

QString ExecutableFileName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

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

void ShowApplicationError(const QString& message) {
  ShowErrorBox(ApplicationTitle(), ErrorDisplayText(message));
}

void ShowWarningDialog(const QString& text) { ShowErrorBox(QStringLiteral("Error"), text); }

void ShowMathNotice(const QString& text) { ShowErrorBox(ExecutableFileName(), text); }

}  // namespace velarion
