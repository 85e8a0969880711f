#pragma once

#include <QAbstractNativeEventFilter>

namespace velarion {

// The decimal separator of the user's number format as it stands now; a
// full stop where the format has none that a number text can hold.
char SystemDecimalSeparator();

// Word of a change of the user's number format for the windows. Qt tells the
// windows itself on Linux and macOS; on Windows it does not pass the
// system's announcement (WM_SETTINGCHANGE for "intl") on, so this filter of
// the application's native events sends every top-level window the same
// LocaleChange event that Qt sends elsewhere. It does nothing on other
// platforms.
class TSystemLocaleWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace velarion
