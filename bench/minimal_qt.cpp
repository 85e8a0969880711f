// The yardstick of the start-up measurement: the smallest Qt Widgets program,
// one window with one label, built like velarion (scripts/bench-startup.sh).

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Velarion"));
  label.setWindowTitle(QStringLiteral("minimal_qt"));
  label.show();
  return QApplication::exec();
}
