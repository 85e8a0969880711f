#include <QApplication>
#include <QLabel>

// One label in a window: what a Qt Widgets page costs before any program
// of its own.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Velarion"));
  label.show();
  return QApplication::exec();
}
