// Builds the real main window on the current display, fills it in as a user
// would and writes PNG pictures of it: the route tab with all five joints and
// the four fibre sections computed, and the chart tab once per chart.
// Used by scripts/screenshots.sh and scripts/screenshots-wayland.sh; not a
// test and not part of the program.
//
//   screenshot_driver <output folder>
//   screenshot_driver --boxes <seconds>
//
// The second form writes nothing: it opens the about box and then, from a
// click in the main window, the error box, and leaves both on view for the
// given time, for a picture taken by the window system's own screenshot
// tool (under Wayland the program cannot see where its windows are).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "AppLook.h"
#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace velarion;

namespace {

template <typename T>
T& Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) {
    std::fprintf(stderr, "screenshot_driver: no control %s\n", name);
    std::exit(1);
  }
  return *child;
}

// A choice in a list the way the user makes it: the list's own signal.
void Choose(QWidget& window, const char* list, int item) {
  auto& combo = Child<QComboBox>(window, list);
  combo.setCurrentIndex(item);
  emit combo.activated(item);
}

void Type(QWidget& window, const char* edit, const QString& text) {
  auto& line = Child<QLineEdit>(window, edit);
  line.selectAll();
  QTest::keyClicks(&line, text);
}

void Click(QWidget& window, const char* button) {
  QTest::mouseClick(&Child<QPushButton>(window, button), Qt::LeftButton);
}

// Warnings and notices that the inputs draw are read out and closed, so the
// pictures show the window as it stands after each calculation.
void CloseModalBoxes() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    std::fprintf(stderr, "screenshot_driver: closed box \"%s\": %s\n", qPrintable(box->windowTitle()),
                 qPrintable(box->text()));
    box->defaultButton() != nullptr ? box->defaultButton()->click() : box->reject();
  }
}

bool Save(QWidget& window, const QString& path) {
  QApplication::processEvents();
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "screenshot_driver: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void FillRoute(TForm1& window) {
  const QChar point = QLatin1Char(window.DecimalSeparator());
  auto decimal = [point](QString text) { return text.replace(QLatin1Char(','), point); };

  Choose(window, "cbTyp1", 0);  // Svár
  Choose(window, "cbTyp2", 1);  // Mechanická spojka
  Choose(window, "cbTyp3", 2);  // Konektor: MM, gap between the ends
  Choose(window, "cbOdchylka3", 4);
  Choose(window, "cbTyp4", 2);  // Konektor: SM, tilt
  Choose(window, "cbOdchylka4", 6);
  Choose(window, "cbTyp5", 2);  // Konektor: mismatch of numerical aperture
  Choose(window, "cbOdchylka5", 0);
  Type(window, "edt3a", QStringLiteral("5E-6"));
  Type(window, "edt4c", decimal(QStringLiteral("0,5")));

  const char* lengths[] = {"edtVlakno1a", "edtVlakno2a", "edtVlakno3a", "edtVlakno4a"};
  const char* attenuations[] = {"edtVlakno1b", "edtVlakno2b", "edtVlakno3b", "edtVlakno4b"};
  const QString lengthTexts[] = {QStringLiteral("1200"), QStringLiteral("850"), QStringLiteral("2300"),
                                 QStringLiteral("400")};
  const QString attenuationTexts[] = {decimal(QStringLiteral("0,35")), decimal(QStringLiteral("0,4")),
                                      decimal(QStringLiteral("2,5")), decimal(QStringLiteral("0,5"))};
  for (int k = 0; k < 4; ++k) {
    Type(window, lengths[k], lengthTexts[k]);
    Type(window, attenuations[k], attenuationTexts[k]);
  }

  for (const char* button : {"Button1", "Button2", "Button3", "Button4", "Button5", "btnVlakno", "btnCelkovy"})
    Click(window, button);
}

}  // namespace

// The about box, then a text that is not a number and the fibre total's
// button: the error box stays open until the time is up. No key or mouse
// event is made up here: a Wayland compositor without a seat has no
// keyboard to send them from.
int ShowBoxes(TForm1& window, int seconds) {
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
  Child<QAction>(window, "Oprogramu1").trigger();
  QTest::qWait(500);
  Child<QLineEdit>(window, "edtVlakno1a").setText(QStringLiteral("abc"));
  QTimer::singleShot(500, [&window] { Child<QPushButton>(window, "btnVlakno").click(); });
  return QApplication::exec();
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  const bool boxes = argc == 3 && QByteArray(argv[1]) == "--boxes";
  if (argc != 2 && !boxes) {
    std::fprintf(stderr, "usage: screenshot_driver <output folder> | --boxes <seconds>\n");
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  InstallApplicationLook();
  TForm1 window;
  Form1 = &window;
  TForm2 aboutBox;
  Form2 = &aboutBox;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  if (boxes) {
    const int shown = ShowBoxes(window, QByteArray(argv[2]).toInt());
    Form2 = nullptr;
    Form1 = nullptr;
    return shown;
  }

  QTimer modalWatch;
  QObject::connect(&modalWatch, &QTimer::timeout, &CloseModalBoxes);
  modalWatch.start(20);

  bool saved = Save(window, output.filePath(QStringLiteral("route-startup-grab.png")));
  FillRoute(window);
  saved &= Save(window, output.filePath(QStringLiteral("route-filled.png")));

  Child<QTabWidget>(window, "PageControl1").setCurrentIndex(1);
  for (int chart = 0; chart < 5; ++chart) {
    Choose(window, "cbGraf", chart);
    saved &= Save(window, output.filePath(QStringLiteral("chart-%1.png").arg(chart + 1)));
  }
  Form2 = nullptr;
  Form1 = nullptr;
  return saved ? 0 : 1;
}
