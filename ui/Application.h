#pragma once

#include <QApplication>

namespace velarion {

// The application object. Every handler catches its own errors (RunHandler);
// this only stands behind them, so that an error out of any other code that
// Qt calls is shown in the error display instead of ending the program.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace velarion
