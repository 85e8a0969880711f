/*
 * Hooks a native event filter into the application and turns exceptions that escape event delivery
 * into an error display.
 */
#include "ui/Application.h"

#include "ui/HandlerGuard.h"

namespace velarion {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  installNativeEventFilter(&localeWatch_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}

}  // namespace velarion
