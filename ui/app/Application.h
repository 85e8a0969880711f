#pragma once

#include <QApplication>
#include <QTranslator>

#include "RunningMark.h"
#include "SystemLocaleWatch.h"

namespace velarion {

// The application object. Every handler catches its own errors (RunHandler);
// this only stands behind them, so that an error out of any other code that
// Qt calls is shown in the error display instead of ending the program. It
// also passes the system's word of a new number format on to the windows,
// and gives Qt's own texts in Czech under a Czech locale.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Qt's Czech texts: from a "translations" folder beside the program
  // where it ships them itself (Windows), else from Qt's own.
  void TranslateQtTexts();

  TRunningMark runningMark_;
  QTranslator qtTexts_;
  TSystemLocaleWatch localeWatch_;
};

}  // namespace velarion
