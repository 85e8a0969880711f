#include "SystemLocaleWatch.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cwchar>
#endif

namespace velarion {
namespace {

char SeparatorOf(const QString& point) {
  if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
  return '.';
}

}  // namespace

char SystemDecimalSeparator() {
#ifdef Q_OS_WIN
  // Qt keeps the format it found at start-up when the user picks another
  // one; the system's own answer is always the current one.
  wchar_t point[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8) > 0)
    return SeparatorOf(QString::fromWCharArray(point));
#endif
  return SeparatorOf(QLocale::system().decimalPoint());
}

bool TSystemLocaleWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef Q_OS_WIN
  if (eventType != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  const auto* area = reinterpret_cast<const wchar_t*>(msg->lParam);
  if (msg->message == WM_SETTINGCHANGE && area != nullptr && std::wcscmp(area, L"intl") == 0) {
    QEvent change(QEvent::LocaleChange);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) QCoreApplication::sendEvent(window, &change);
  }
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
#endif
  return false;  // the message goes on to Qt as before
}

}  // namespace velarion
