#include "Application.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "RunHandler.h"

namespace velarion {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  installNativeEventFilter(&localeWatch_);
  TranslateQtTexts();
}

void TApplication::TranslateQtTexts() {
  // The window is Czech; under another locale Qt's texts stay in English
  // rather than in a third language.
  if (QLocale().language() != QLocale::Czech) return;
  const QString folders[] = {QDir(applicationDirPath()).filePath(QStringLiteral("translations")),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString& folder : folders) {
    if (qtTexts_.load(QStringLiteral("qtbase_cs"), folder)) {
      installTranslator(&qtTexts_);
      return;
    }
  }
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
