// The yardstick of the start-up measurement: the smallest Qt Widgets program,
// one window with one label, built like velarion (scripts/bench-startup.sh).
//
//   minimal_qt [--size <width>x<height>]
//
// With --size the window opens at that size instead of the label's own:
// what a window as large as velarion's costs without anything in it.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Velarion"));
  label.setWindowTitle(QStringLiteral("minimal_qt"));
  const QStringList arguments = QApplication::arguments();
  const qsizetype size = arguments.indexOf(QStringLiteral("--size"));
  if (size > 0 && size + 1 < arguments.size()) {
    const QStringList sides = arguments[size + 1].split(QLatin1Char('x'));
    bool width = false, height = false;
    if (sides.size() == 2) label.resize(sides[0].toInt(&width), sides[1].toInt(&height));
    if (!width || !height) return 2;
  }
  label.show();
  return QApplication::exec();
}
